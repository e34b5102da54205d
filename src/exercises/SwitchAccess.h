#pragma once
// Switch access to the main screen, in one place: it takes the switches (Space, and Enter for a
// second switch) while the screen is scanned, also in a box over it; it knows what can be chosen
// (the keypad's rows and the buttons alone), shows the frame and presses what is chosen; it decides
// when the scan may move and speak: not while the screen is not the child's (a box, a panel,
// another window in front), and not while something is being read, which it is told of, so the
// screen still knows no voice.
#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "switching/ScanClock.h"
#include "switching/ScanSettings.h"
#include "switching/Scanner.h"

class HighlightFrame;
class QKeyEvent;
class QWidget;

class SwitchAccess : public QObject
{
    Q_OBJECT
    // First, as the scanner runs on it.
    std::unique_ptr<ScanClock> m_ownClock;
    ScanClock* m_clock;

public:
    using Groups = QList<QList<QAbstractButton*>>;
    // screen: the window scanned. stops: what can be chosen there now, in groups (a keypad row; a
    // button alone), asked whenever update() is called. mayScan: false while the screen is the
    // parent's (a settings panel open). clock: the scan's, the program's own when null.
    SwitchAccess(QWidget* screen, std::function<Groups()> stops, std::function<bool()> mayScan,
                 ScanClock* clock = nullptr);
    ~SwitchAccess() override;

    void setSettings(const ScanSettings& settings);
    const ScanSettings& settings() const { return scanner.settings(); }
    bool isOn() const { return settings().isOn(); }

    // Something is being read that must be heard whole (an exercise, a box, a typed character):
    // the frame waits, silent, and starts again on its first stop, longer, when it has been heard.
    void setReading(bool reading);
    // The words for where the frame stands are being said: waiting on it counts from their end.
    void setNaming(bool naming);
    // The screen changed what can be chosen, or whether it may be scanned: the scan starts over.
    void update();

    // The extra time a child on this switch gets to type answer on the keypad's rows.
    int extraTimeMs(const QList<QStringList>& rows, const QString& answer) const;

    Scanner scanner;
    HighlightFrame* frame = nullptr;

signals:
    // The frame came to these tiles or buttons (their texts): what the voice may say.
    void highlighted(const QStringList& labels);
    // A parent changed the settings.
    void settingsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool screenKey(const QKeyEvent* k);
    void boxPress(QWidget* box, int key);
    bool boxKey(QWidget* box, const QKeyEvent* k);
    void follow();
    void showFrame(const QList<int>& stops, bool speak);
    void choose(int stop);
    bool mayScan() const;

    QPointer<QWidget> m_screen;
    std::function<Groups()> m_stops;
    std::function<bool()> m_mayScan;
    QList<QPointer<QAbstractButton>> m_buttons; // the stops by number
    bool m_reading = false;
    bool m_filtering = false;
    qint64 m_lastRelease = -1; // of a switch in a box
    int m_boxDown = 0;         // a switch pressed in a box, waiting to be held long enough
    qint64 m_boxDownAt = -1;
    bool m_replaying = false; // a press that counted, handed to the box
    QTimer m_settle;          // the scan resumes once what ended has not been followed at once by more
    QTimer m_readingLimit;    // a voice that never tells its end holds the scan no longer than this
    QTimer m_namingLimit;     // nor the words of a stop
};
