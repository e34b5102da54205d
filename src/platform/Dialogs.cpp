#include "platform/Dialogs.h"

#include "ui/Scale.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace
{
// Our texts break lines with CR LF; Qt's labels break on LF alone.
QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
// Margins, spacing and the buttons' icons grow with the text, once the box has laid itself out (an
// input box does so as it is shown).
class SpaceGrower : public QObject
{
public:
    SpaceGrower(QWidget* box, double s) : QObject(box), m_s(s) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || m_done) return false;
        m_done = true;
        scale::growLayouts(static_cast<QWidget*>(o), m_s);
        for (QAbstractButton* b : o->findChildren<QAbstractButton*>())
            b->setIconSize(b->iconSize() * m_s);
        return false;
    }

private:
    double m_s;
    bool m_done = false;
};

// Text and buttons grow with the screen as the program's own windows do; never below the system's size.
// Returns the factor.
double scaleUp(QWidget* dlg, QWidget* parent)
{
    const double s = scale::screenFactor(parent ? parent->screen() : dlg->screen());
    if (s <= 1) return s;
    QFont f = dlg->font();
    f.setPixelSize(int(std::lround(QFontInfo(f).pixelSize() * s)));
    dlg->setFont(f);
    // The message box gives its text label a font of its own.
    for (QWidget* w : dlg->findChildren<QWidget*>())
        w->setFont(f);
    new SpaceGrower(dlg, s);
    return s;
}

// QMessageBox sizes itself when shown and at every layout request, never wider than 1000 pixels
// whatever the screen: on a large screen that cuts off the scaled text. Each time it has sized
// itself, it grows to what its layout needs, never past the screen; the first time around the same
// centre, later where it stands.
class GrowingMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        grow();
    }
    bool event(QEvent* e) override
    {
        const bool r = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest) grow();
        return r;
    }

private:
    void grow()
    {
        if (!isVisible()) return;
        const int needed = layout()->totalMinimumSize().width();
        if (needed <= width()) return;
        const QRect old = geometry();
        const int newWidth = screen() ? std::min(needed, screen()->availableGeometry().width()) : needed;
        const int newHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(newWidth)
                                                            : layout()->totalMinimumSize().height();
        setFixedSize(newWidth, std::max(newHeight, old.height()));
        if (!m_grown) move(pos() - QPoint((width() - old.width()) / 2, (height() - old.height()) / 2));
        m_grown = true;
        // As QMessageBox does after sizing itself: the size set here asks for no new layout.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    bool m_grown = false;
};

const char* const BoxesUp = Dialogs::BoxesUpProperty;

void countBox(QObject* window, int step)
{
    if (window) window->setProperty(BoxesUp, window->property(BoxesUp).toInt() + step);
}

// A box lives on the heap under its parent: should the parent go away while the box waits (closed
// through the accessibility bus, say), Qt deletes the box with it and its event loop ends.
template <typename Box> struct OwnedBox {
    QPointer<Box> box;
    explicit OwnedBox(Box* b) : box(b) {}
    ~OwnedBox() { delete box.data(); }
    OwnedBox(const OwnedBox&) = delete;
    OwnedBox& operator=(const OwnedBox&) = delete;
};
} // namespace

Dialogs::BoxUp::BoxUp(QWidget* w) : m_window(w ? w->window() : nullptr)
{
    countBox(m_window, 1);
}

Dialogs::BoxUp::~BoxUp()
{
    countBox(m_window, -1);
}

bool Dialogs::boxIsUp(const QWidget* w)
{
    return w && w->window()->property(BoxesUp).toInt() > 0;
}

Dialogs::Answer QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                   Buttons buttons)
{
    const BoxUp up(parent);
    const OwnedBox<GrowingMessageBox> owned(new GrowingMessageBox(
        icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning, title, shown(text),
        buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No), parent));
    GrowingMessageBox& box = *owned.box;
    box.setObjectName(QStringLiteral("msgBox"));
    box.setDefaultButton(buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    if (scaleUp(&box, parent) > 1) {
        // The box wraps its text at a width meant for the system's font; give each line its room.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics fm(label->font());
            int newWidth = 0;
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                newWidth = std::max(newWidth, fm.horizontalAdvance(line));
            const QScreen* screen = parent ? parent->screen() : box.screen();
            const int max = screen ? screen->availableGeometry().width() * 8 / 10 : newWidth;
            label->setMinimumWidth(std::min(newWidth + fm.averageCharWidth(), max));
        }
    }
    const int r = box.exec();
    if (!owned.box) return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::No) return Answer::No;
    return Answer::Ok;
}

QString QtDialogs::input(QWidget* parent, const QString& title, const QString& prompt)
{
    const BoxUp up(parent);
    const OwnedBox<QInputDialog> owned(new QInputDialog(parent));
    QInputDialog& dlg = *owned.box;
    dlg.setObjectName(QStringLiteral("inputBox"));
    dlg.setWindowTitle(title);
    dlg.setLabelText(shown(prompt));
    dlg.setTextValue(QString());
    dlg.setInputMode(QInputDialog::TextInput);
    scaleUp(&dlg, parent);
    if (dlg.exec() != QDialog::Accepted || !owned.box) return QString();
    return dlg.textValue();
}
