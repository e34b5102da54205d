#pragma once
// The info screen: who makes the program, how to reach the maker, and the terms of use.
#include <QPointer>
#include <QWidget>

#include <memory>

#include "history/ParentView.h"

class AnswerStore;
class Dialogs;
class ImageControl;
class LinkOpener;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RandomSource;

class frmGebruik : public QWidget
{
    Q_OBJECT
public:
    // mainScreen is shown again by the accept button; the screen deletes itself when closed.
    // answers: the history of answers the parents' view shows; without it that button is disabled.
    // The view shares it, and the screen's boxes, since it may stay open after this screen closes.
    frmGebruik(LinkOpener& opener, QWidget* mainScreen, std::shared_ptr<AnswerStore> answers = {},
               QWidget* parent = nullptr);
    ~frmGebruik() override;

    // Makes :/info/... (logo, hand pointer, terms) available; safe to call more than once.
    static void initResources();
    // The terms as shown: the shipped text, or in class mode (klas not empty) with the paragraph on
    // where the data goes telling that the answers also go to the school's server.
    static QString terms(const QString& klas = {});
    // This computer's class, empty when class mode is off: the terms say where the answers go.
    void setClass(const QString& klas);

    ImageControl* imgQuerno = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
    // "Voor ouders": the grown-ups' gate, then the parents' view.
    QPushButton* parentsButton = nullptr;
    // A page the parents' view shows besides its own (the switch's settings).
    void addParentPage(ParentView::ExtraPage page) { m_parentPages << std::move(page); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void lblMailClick();
    void lblURLClick();
    void cmdSluitClick();
    void parentsClick();

    LinkOpener& m_opener;
    QPointer<QWidget> m_mainScreen;
    std::shared_ptr<AnswerStore> m_answers;
    std::shared_ptr<Dialogs> m_dialogs;
    std::unique_ptr<RandomSource> m_random;
    QList<ParentView::ExtraPage> m_parentPages;
};
