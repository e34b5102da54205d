#pragma once
// The animated picture: an animated GIF cut into one picture per frame, each frame in its own
// member of the imgAnimGif array, revealed one after another by tmrAnimGif, in an endless cycle.
#include "platform/Dialogs.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;
class QWidget;

class AnimGifPlayer : public QObject
{
    Q_OBJECT
public:
    // member0 is the designed picture; new members become its siblings.
    AnimGifPlayer(QLabel* member0, Dialogs& dialogs, QWidget* dialogParent);
    ~AnimGifPlayer() override;

    // path as the caller resolved it against the current folder.
    void LaadAnimGif(const QString& path);
    void tick();

    // The file drawn at three times the size that stands in for path on a large screen.
    static QString twinPath(const QString& path);
    // 1, or 3 while the twin is shown.
    int pictureScale() const { return m_pictureScale; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    QTimer tmrAnimGif;
    QList<QLabel*> imgAnimGif;
    int AnimHuidig = 0;
    int AnimLaatste = 0;

    // A member's Tag: its frame's delay in milliseconds, as text.
    static QString tag(const QLabel* member);

private:
    enum class Frame { Loaded, Failed, Aborted };
    Frame processFrame(const class GifCutter& cutter, const struct GifFrame& frame);
    void unloadMembers();
    void fail();
    // Timer interval and Enabled as the program sees them: 0 means no ticks.
    void setInterval(int ms);
    void setEnabled(bool on);
    int pictureScaleFor(const QString& path) const;
    // Whether the member's frame hides every frame before it, noted as the frames are read.
    void noteCover(qsizetype member, const QImage& picture, bool placedAsFirst);

    Dialogs& m_dialogs;
    QPointer<QWidget> m_dialogParent;
    bool m_enabled = false;
    int m_run = 0; // bumped by every load, so a load interrupted by a newer one stops
    int m_pictureScale = 1;
    bool m_lookPending = false; // a look at the size after a resize is on its way
    QString m_path;             // the file asked for by the last load that finished
    QList<bool> m_hidesBelow;   // per member: opaque wherever the frames before it show anything
    QImage m_shownBelow;        // the opacity of the frames read so far, where each shows most
};
