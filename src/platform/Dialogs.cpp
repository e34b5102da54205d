#include "platform/Dialogs.h"

#include "platform/Schaal.h"

#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <cmath>

namespace
{
// Our texts break lines with CR LF; Qt's labels break on LF alone.
QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
// Text and buttons grow with the screen as the program's own windows do; never below the system's size.
void schaalOp(QWidget* dlg, QWidget* parent)
{
    const double s = schaal::schermFactor(parent ? parent->screen() : dlg->screen());
    if (s <= 1) return;
    QFont f = dlg->font();
    f.setPixelSize(int(std::lround(QFontInfo(f).pixelSize() * s)));
    dlg->setFont(f);
    // The message box gives its text label a font of its own.
    for (QWidget* w : dlg->findChildren<QWidget*>())
        w->setFont(f);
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
    schaalOp(&box, parent);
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
