#include "exercises/SwitchAccess.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "exercises/Keypad.h"
#include "platform/Dialogs.h"
#include "switching/ScanTime.h"
#include "ui/HighlightFrame.h"

namespace
{
bool isSwitchKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

ScanClock* clockOr(ScanClock* given, std::unique_ptr<ScanClock>& own)
{
    if (given) return given;
    own = std::make_unique<TimerClock>();
    return own.get();
}
} // namespace

SwitchAccess::SwitchAccess(QWidget* screen, std::function<Groups()> stops, std::function<bool()> mayScan,
                           ScanClock* clock)
    : QObject(screen), m_clock(clockOr(clock, m_ownClock)), scanner(*m_clock), m_screen(screen),
      m_stops(std::move(stops)), m_mayScan(std::move(mayScan))
{
    scanner.setParent(this);
    frame = new HighlightFrame(screen);
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &SwitchAccess::follow);
    m_readingLimit.setSingleShot(true);
    m_readingLimit.setInterval(30000);
    connect(&m_readingLimit, &QTimer::timeout, this, [this] { setReading(false); });
    m_namingLimit.setSingleShot(true);
    m_namingLimit.setInterval(5000);
    connect(&m_namingLimit, &QTimer::timeout, this, [this] { setNaming(false); });
    connect(&scanner, &Scanner::highlightChanged, this, &SwitchAccess::showFrame);
    connect(&scanner, &Scanner::chosen, this, &SwitchAccess::choose);
    screen->installEventFilter(this);
}

SwitchAccess::~SwitchAccess()
{
    if (m_filtering) qApp->removeEventFilter(this);
}

void SwitchAccess::setSettings(const ScanSettings& settings)
{
    // The keys are watched only while there is a switch.
    if (settings.isOn() != m_filtering) {
        m_filtering = settings.isOn();
        m_filtering ? qApp->installEventFilter(this) : qApp->removeEventFilter(this);
    }
    scanner.setSettings(settings);
    update();
    emit settingsChanged();
}

void SwitchAccess::setReading(bool reading)
{
    m_reading = reading;
    // Held at once; let go only once the event that ended the reading has passed, since it may start
    // the next one (a box closes, and the next exercise is read).
    if (reading) {
        scanner.setHeld(true);
        m_readingLimit.start();
    } else {
        m_readingLimit.stop();
        m_settle.start();
    }
}

void SwitchAccess::setNaming(bool naming)
{
    naming ? m_namingLimit.start() : m_namingLimit.stop();
    scanner.setNaming(naming);
}

void SwitchAccess::update()
{
    Groups groups = m_stops ? m_stops() : Groups{};
    m_buttons.clear();
    QList<QList<int>> numbered;
    for (const QList<QAbstractButton*>& g : std::as_const(groups)) {
        QList<int> stops;
        for (QAbstractButton* b : g) {
            stops << int(m_buttons.size());
            m_buttons << b;
        }
        numbered << stops;
    }
    scanner.setEnabled(mayScan());
    scanner.setStops(numbered);
}

bool SwitchAccess::mayScan() const
{
    return m_screen && m_screen->isVisible() && m_screen->isActiveWindow() && !Dialogs::boxIsUp(m_screen) &&
           (!m_mayScan || m_mayScan());
}

// Whether the screen may be scanned and whether something is being read, as they stand now.
void SwitchAccess::follow()
{
    scanner.setEnabled(mayScan());
    scanner.setHeld(m_reading);
}

int SwitchAccess::extraTimeMs(const QList<QStringList>& rows, const QString& answer) const
{
    return scanning::extraTimeMs(settings(), scanning::reach(rows, answer));
}

void SwitchAccess::showFrame(const QList<int>& stops, bool speak)
{
    QRect area;
    QStringList labels;
    for (int stop : stops)
        if (QAbstractButton* b = m_buttons.value(stop)) {
            area |= QRect(b->mapTo(m_screen, QPoint(0, 0)), b->size());
            labels << b->text();
        }
    frame->frame(area);
    if (speak && !labels.isEmpty()) emit highlighted(labels);
}

void SwitchAccess::choose(int stop)
{
    QAbstractButton* b = m_buttons.value(stop);
    if (!b) return;
    // A tile looks pressed a moment, as under a finger, and types as it goes down.
    if (qobject_cast<Keypad*>(b->parentWidget()))
        b->animateClick();
    else
        b->click();
}

bool SwitchAccess::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_screen) {
        switch (e->type()) {
        case QEvent::Resize:
            // The frame follows what it frames, once the screen has laid it out again.
            QMetaObject::invokeMethod(
                this, [this] { showFrame(scanner.highlighted(), false); }, Qt::QueuedConnection);
            break;
        case QEvent::DynamicPropertyChange:
            if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() != Dialogs::BoxesUpProperty)
                break;
            [[fallthrough]];
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // Stopped at once; going on once the screen has settled. A press waiting out its
            // acceptance time in a box that went belongs to no box that comes.
            m_boxDown = 0;
            if (!mayScan()) scanner.setEnabled(false);
            m_settle.start();
            break;
        default:
            break;
        }
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (!w || !m_screen || !isSwitchKey(k->key())) return false;
    if (w->window() == m_screen) return screenKey(k);
    if (w->window()->isModal() && Dialogs::boxIsUp(m_screen)) return boxKey(w->window(), k);
    return false;
}

// On the screen the switches are the scan's, whatever has the focus; a held switch does not repeat.
bool SwitchAccess::screenKey(const QKeyEvent* k)
{
    if (!scanner.isActive()) return false;
    if (k->isAutoRepeat()) return true;
    return k->type() == QEvent::KeyPress ? scanner.switchDown(k->key()) : scanner.switchUp(k->key());
}

// In a box over the screen the switch answers it, but a held switch does not (its box would be gone
// before it was heard), nor a bounce, nor a press let go before the acceptance time (that one counts
// as it is let go); with two switches the first moves between the box's buttons.
bool SwitchAccess::boxKey(QWidget* box, const QKeyEvent* k)
{
    if (m_replaying) return false;
    if (k->isAutoRepeat()) return true;
    const qint64 now = m_clock->now();
    const int acceptance = settings().acceptanceMs;
    if (k->type() == QEvent::KeyRelease) {
        m_lastRelease = now;
        if (acceptance <= 0 || k->key() != m_boxDown) return false;
        m_boxDown = 0;
        if (now - m_boxDownAt >= acceptance) boxPress(box, k->key());
        return true;
    }
    if (m_lastRelease >= 0 && now - m_lastRelease < settings().releaseMs) return true;
    if (acceptance > 0) {
        m_boxDown = k->key();
        m_boxDownAt = now;
        return true;
    }
    if (settings().mode == ScanSettings::Mode::TwoSwitches && k->key() == Qt::Key_Space) {
        boxPress(box, k->key());
        return true;
    }
    return false;
}

// A press that counts in a box: with two switches the first moves to the next button; otherwise the
// button with the focus (or the box's default) takes it as a key.
void SwitchAccess::boxPress(QWidget* box, int key)
{
    QWidget* to = box->focusWidget() ? box->focusWidget() : box;
    if (settings().mode == ScanSettings::Mode::TwoSwitches && key == Qt::Key_Space) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &tab);
        return;
    }
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    const QPointer<QWidget> target(to);
    m_replaying = true;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &down);
    if (target) {
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &up);
    }
    m_replaying = false;
}
