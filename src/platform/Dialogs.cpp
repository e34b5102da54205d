#include "platform/Dialogs.h"

#include "platform/Schaal.h"

#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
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
double schaalOp(QWidget* dlg, QWidget* parent)
{
    const double s = schaal::schermFactor(parent ? parent->screen() : dlg->screen());
    if (s <= 1) return s;
    QFont f = dlg->font();
    f.setPixelSize(int(std::lround(QFontInfo(f).pixelSize() * s)));
    dlg->setFont(f);
    // The message box gives its text label a font of its own.
    for (QWidget* w : dlg->findChildren<QWidget*>())
        w->setFont(f);
    return s;
}
} // namespace

Dialogs::Answer QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                   Buttons buttons)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning, title,
                    shown(text),
                    buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No), parent);
    box.setObjectName(QStringLiteral("msgBox"));
    box.setDefaultButton(buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    if (schaalOp(&box, parent) > 1) {
        // The box wraps its text at a width meant for the system's font; give each line its room.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics fm(label->font());
            int breed = 0;
            for (const QString& regel : label->text().split(QLatin1Char('\n')))
                breed = std::max(breed, fm.horizontalAdvance(regel));
            const QScreen* scherm = parent ? parent->screen() : box.screen();
            const int max = scherm ? scherm->availableGeometry().width() * 8 / 10 : breed;
            label->setMinimumWidth(std::min(breed + fm.averageCharWidth(), max));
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
    schaalOp(&dlg, parent);
    if (dlg.exec() != QDialog::Accepted) return QString();
    return dlg.textValue();
}
