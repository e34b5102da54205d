#include "media/AnimGifPlayer.h"

#include "media/GifCut.h"
#include "ui/ImageControl.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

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
    reader.setAutoDetectImageFormat(false); // so no other image plugin is loaded to look at it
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
    if (QWidget* window = member0->window(); window && window != member0) window->installEventFilter(this);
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
    m_hidesBelow.clear();
    m_shownBelow = QImage();
    if (auto* first = qobject_cast<ImageControl*>(imgAnimGif.value(0))) first->setCovered(false);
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
        // A twin drawn at m_pictureScale times the size has its offsets m_pictureScale times as large too.
        const QRect design = scale::design(member0);
        if (design.isValid()) {
            scale::place(m, design.translated(frame.left * twips::perPixel / m_pictureScale,
                                              frame.top * twips::perPixel / m_pictureScale));
        } else {
            m->resize(member0->size());
            m->move(member0->pos() + QPoint(frame.left, frame.top) / m_pictureScale);
        }
        m->raise();
        imgAnimGif.append(m);
        member = m;
    }
    member->setProperty(tagProperty, QString::number(frame.delayMs));
    QImage picture;
    if (!decodeFrame(cutter.frameFile(frame), picture)) return Frame::Failed;
    noteCover(imgAnimGif.indexOf(member), picture, frame.left == 0 && frame.top == 0);
    member->setPixmap(QPixmap::fromImage(picture));
    return Frame::Loaded;
}

void AnimGifPlayer::noteCover(qsizetype member, const QImage& picture, bool placedAsFirst)
{
    if (member < 0) return;
    if (m_hidesBelow.size() <= member) m_hidesBelow.resize(member + 1);
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    if (member == 0) {
        m_shownBelow = alpha;
        m_hidesBelow[0] = false;
        return;
    }
    // Only a frame laid exactly over the first can hide it; after one that is not, none is known to.
    bool hides = placedAsFirst && !m_shownBelow.isNull() && alpha.size() == m_shownBelow.size();
    if (!hides) {
        m_shownBelow = QImage();
        m_hidesBelow[member] = false;
        return;
    }
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* front = alpha.constScanLine(y);
        uchar* behind = m_shownBelow.scanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (behind[x] != 0 && front[x] != 255) hides = false;
            behind[x] = std::max(behind[x], front[x]);
        }
    }
    m_hidesBelow[member] = hides;
}

int AnimGifPlayer::pictureScaleFor(const QString& path) const
{
    // On a large screen the owl drawn at three times the size, when it is there beside the file.
    const QWidget* member0 = imgAnimGif.value(0);
    if (!member0 || scale::current(member0->window()).s < 2) return 1;
    return QFileInfo::exists(twinPath(path)) ? 3 : 1;
}

QString AnimGifPlayer::twinPath(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("@3x.") + info.suffix());
}

bool AnimGifPlayer::eventFilter(QObject* o, QEvent* e)
{
    // The screen is laid out at its new size after this filter has seen the resize: look once that
    // is done, and take the owl that suits it.
    if (e->type() == QEvent::Resize && !m_path.isEmpty() && !m_lookPending) {
        m_lookPending = true;
        QTimer::singleShot(0, this, [this] {
            m_lookPending = false;
            if (!m_path.isEmpty() && pictureScaleFor(m_path) != m_pictureScale) LaadAnimGif(m_path);
        });
    }
    return QObject::eventFilter(o, e);
}

void AnimGifPlayer::LaadAnimGif(const QString& given)
{
    const QString requested = given; // given may be m_path itself, which is cleared here
    m_path.clear();
    m_pictureScale = pictureScaleFor(requested);
    const QString path = m_pictureScale == 1 ? requested : twinPath(requested);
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

    m_path = requested;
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
    const auto cover = [this](qsizetype k, bool covered) {
        if (auto* picture = qobject_cast<ImageControl*>(imgAnimGif[k])) picture->setCovered(covered);
    };
    if (AnimHuidig < AnimLaatste && AnimHuidig + 1 < imgAnimGif.size()) {
        ++AnimHuidig;
        // A frame that hides the ones behind it is the only one drawn while it stands in front.
        if (m_hidesBelow.value(AnimHuidig))
            for (qsizetype k = 0; k < AnimHuidig; ++k)
                cover(k, true);
        imgAnimGif[AnimHuidig]->setVisible(true);
    } else {
        AnimHuidig = 0;
        const qsizetype count = imgAnimGif.size();
        for (qsizetype k = 0; k < count; ++k)
            cover(k, false);
        for (qsizetype k = 1; k < count; ++k)
            imgAnimGif[k]->setVisible(false);
    }
    // A delay that is no number leaves the interval as it was.
    bool ok = false;
    const int ms = tag(imgAnimGif[AnimHuidig]).toInt(&ok);
    if (ok) setInterval(ms);
}
