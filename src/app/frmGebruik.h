#pragma once
// The info screen: who makes the program, how to reach the maker, and the terms of use.
#include <QPointer>
#include <QWidget>

class ImageControl;
class LinkOpener;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmGebruik : public QWidget
{
    Q_OBJECT
public:
    // mainScreen is shown again by the accept button; the screen deletes itself when closed.
    frmGebruik(LinkOpener& opener, QWidget* mainScreen, QWidget* parent = nullptr);

    // Makes :/info/... (logo, hand pointer, terms) available; safe to call more than once.
    static void initResources();

    ImageControl* imgQuerno = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void lblMailClick();
    void lblURLClick();
    void cmdSluitClick();

    LinkOpener& m_opener;
    QPointer<QWidget> m_mainScreen;
};
