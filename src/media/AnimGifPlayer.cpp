#include "media/AnimGifPlayer.h"

#include "media/GifCut.h"
#include "platform/ImageControl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace
{
const char* const tagProperty = "Tag";

// The frame's own rectangle of the decoded picture: outside it the decoder may leave garbage.
bool decodeFrame(const QByteArray& gif, QImage& out)
{
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage full;
    if (!reader.read(&full) || full.isNull()) return false;
    const std::optional<QRect> rect = firstImageRect(gif);
    if (!rect) {
        out = full;
        return true;
    }
    out = full.copy(rect->intersected(full.rect()));
    return true;
}
} // namespace

AnimGifPlayer::AnimGifPlayer(QLabel* member0, Dialogs& dialogs, QWidget* dialogParent)
    : m_dialogs(dialogs), m_dialogParent(dialogParent)
{
    tmrAnimGif.setObjectName(QStringLiteral("tmrAnimGif"));
    tmrAnimGif.setInterval(0);
    connect(&tmrAnimGif, &QTimer::timeout, this, &AnimGifPlayer::tick);
    imgAnimGif.append(member0);
}

AnimGifPlayer::~AnimGifPlayer()
{
    ++m_run;
}

QString AnimGifPlayer::tag(const QLabel* member)
{
    return member->property(tagProperty).toString();
}

void AnimGifPlayer::setInterval(int ms)
{
    tmrAnimGif.setInterval(ms);
    setEnabled(m_enabled);
}

void AnimGifPlayer::setEnabled(bool on)
{
    m_enabled = on;
    const int ms = tmrAnimGif.interval();
    if (on && ms > 0)
        tmrAnimGif.start(ms);
    else
        tmrAnimGif.stop();
}

void AnimGifPlayer::fail()
{
    m_dialogs.message(m_dialogParent, QStringLiteral("OEPS ! EEN FOUT !"),
                      QStringLiteral("Bestand niet gevonden."), Dialogs::Icon::Exclamation,
                      Dialogs::Buttons::Ok);
}

void AnimGifPlayer::unloadMembers()
{
    const qsizetype count = imgAnimGif.size();
    for (qsizetype k = count - 1; k >= 1; --k)
        delete imgAnimGif.takeAt(k);
}

AnimGifPlayer::Frame AnimGifPlayer::processFrame(const GifCutter& cutter, const GifFrame& frame)
{
    if (!frame.complete) return Frame::Failed;
    QLabel* member0 = imgAnimGif.value(0);
    if (!member0) return Frame::Aborted;
    QLabel* member = member0;
    if (frame.number > 1) {
        auto* m = new ImageControl(member0->parentWidget(), member0->hasScaledContents());
        m->setObjectName(QStringLiteral("imgAnimGif_%1").arg(frame.number - 1));
        m->setAccessibleName(member0->accessibleName());
        m->hide();
        m->resize(member0->size());
        m->move(member0->pos() + QPoint(frame.left, frame.top));
        m->raise();
        imgAnimGif.append(m);
        member = m;
    }
    member->setProperty(tagProperty, QString::number(frame.delayMs));
    QImage picture;
    if (!decodeFrame(cutter.frameFile(frame), picture)) return Frame::Failed;
    member->setPixmap(QPixmap::fromImage(picture));
    return Frame::Loaded;
}

void AnimGifPlayer::LaadAnimGif(const QString& path)
{
    // Only a plain, visible file counts.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.isHidden()) {
        fail();
        return;
    }
    setEnabled(false);
    unloadMembers();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail();
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail();
        return;
    }
    file.close();

    const int run = ++m_run;
    QPointer<AnimGifPlayer> self(this);
    GifCutter cutter(bytes);
    GifFrame frame;
    for (;;) {
        const bool found = cutter.searchNext(frame);
        if (found) {
            const Frame result = processFrame(cutter, frame);
            if (result == Frame::Aborted) return;
            if (result == Frame::Failed) {
                fail();
                return;
            }
        }
        // Let the screen breathe between frames; a newer load or the end of the screen wins.
        QCoreApplication::processEvents();
        if (!self || m_run != run) return;
        if (!found) break;
    }
    if (cutter.lastFrame(frame)) {
        const Frame result = processFrame(cutter, frame);
        if (result == Frame::Aborted) return;
        if (result == Frame::Failed) {
            fail();
            return;
        }
    }

    AnimHuidig = 0;
    AnimLaatste = int(imgAnimGif.size()) - 1;
    // The first delay must fit a 16-bit interval; otherwise the interval stays as it was.
    bool ok = false;
    const int first = tag(imgAnimGif[0]).toInt(&ok);
    if (ok && first >= 0 && first <= 32767) tmrAnimGif.setInterval(first);
    setEnabled(true);
}

void AnimGifPlayer::tick()
{
    if (AnimHuidig < AnimLaatste && AnimHuidig + 1 < imgAnimGif.size()) {
        ++AnimHuidig;
        imgAnimGif[AnimHuidig]->setVisible(true);
    } else {
        AnimHuidig = 0;
        const qsizetype count = imgAnimGif.size();
        for (qsizetype k = 1; k < count; ++k)
            imgAnimGif[k]->setVisible(false);
    }
    // A delay that is no number leaves the interval as it was.
    bool ok = false;
    const int ms = tag(imgAnimGif[AnimHuidig]).toInt(&ok);
    if (ok) setInterval(ms);
}
