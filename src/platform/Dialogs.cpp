#include "platform/Dialogs.h"

#include "ui/Scale.h"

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
} // namespace

Dialogs::Answer QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                   Buttons buttons)
{
    GrowingMessageBox box(
        icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning, title, shown(text),
        buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No), parent);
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
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::No) return Answer::No;
    return Answer::Ok;
}

QString QtDialogs::input(QWidget* parent, const QString& title, const QString& prompt)
{
    QInputDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("inputBox"));
    dlg.setWindowTitle(title);
    dlg.setLabelText(shown(prompt));
    dlg.setTextValue(QString());
    dlg.setInputMode(QInputDialog::TextInput);
    scaleUp(&dlg, parent);
    if (dlg.exec() != QDialog::Accepted) return QString();
    return dlg.textValue();
}
