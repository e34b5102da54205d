#include "Dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

Dialogs::Answer QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                   Buttons buttons)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning, title, text,
                    buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No), parent);
    box.setObjectName(QStringLiteral("msgBox"));
    box.setDefaultButton(buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    const int r = box.exec();
    if (r == QMessageBox::Yes)
        return Answer::Yes;
    if (r == QMessageBox::No)
        return Answer::No;
    return Answer::Ok;
}

QString QtDialogs::input(QWidget* parent, const QString& title, const QString& prompt)
{
    QInputDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("inputBox"));
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(QString());
    dlg.setInputMode(QInputDialog::TextInput);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}
