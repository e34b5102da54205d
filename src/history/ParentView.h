#pragma once
// The parents' view: every child who played, and for the chosen child how often it played, how
// many answers of each series were right, how long an answer takes and what it misses most; what
// it knows of each value, and whether it practises "op maat".
// Numbers and letters apart, with and without the clock apart. Reached from the info screen behind
// the grown-ups' gate. Laid out with Qt's layouts, which grow with the window; its text grows with
// it too.
#include "history/Figures.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class AnswerStore;
class Dialogs;
class FigureChart;
class SkillChart;
class SkillsPage;
class QCheckBox;
class QTabWidget;
class QBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class RandomSource;

class ParentView : public QWidget
{
    Q_OBJECT
public:
    // The weeks the per-day chart covers.
    static constexpr int Weeks = 4;

    // A page another part of the program adds to the view (the switch, the class): made afresh each
    // time the view opens, its tab titled by the page's windowTitle.
    using ExtraPage = std::function<QWidget*(QWidget* parent)>;

    // The view shares the store and the boxes with whoever opened it: it may outlive that window.
    ParentView(std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs,
               QList<ExtraPage> pages = {}, QWidget* parent = nullptr);

    // Asks the gate's sum over parent; on the right answer opens the view (maximised, deleted when
    // closed) and returns it, else returns null and nothing opens.
    static ParentView* openBehindGate(QWidget* parent, const std::shared_ptr<AnswerStore>& store,
                                      const std::shared_ptr<Dialogs>& dialogs, RandomSource& random,
                                      const QList<ExtraPage>& pages = {});

    // Puts in a page made elsewhere, in place of the open one with the same object name, or (page
    // null) takes that one away: a page that a choice made in another page turns on or off.
    void replacePage(const QString& objectName, QWidget* page);

    // The day the figures count back from; today unless a test says otherwise.
    void setToday(QDate today);
    // Reads the children again and shows the figures of the chosen one.
    void reload();
    // Where "Exporteren (CSV)…" writes; a file dialog unless a test says otherwise. Empty: cancel.
    // A name without an extension gets ".csv".
    std::function<QString(QWidget* parent, const QString& suggested)> chooseExportFile;

    // The controls, by what they show.
    struct Controls {
        QLabel* title = nullptr;
        QListWidget* childList = nullptr;
        QRadioButton* numbersOption = nullptr;
        QRadioButton* lettersOption = nullptr;
        QRadioButton* noClockOption = nullptr;
        QRadioButton* clockOption = nullptr;
        QLabel* dayLabel = nullptr;
        FigureChart* dayChart = nullptr;
        QLabel* shareLabel = nullptr;
        QLabel* averageLabel = nullptr;
        FigureChart* shareChart = nullptr;
        QTableWidget* seriesTable = nullptr;
        QLabel* missedTitle = nullptr;
        QLabel* missedLabel = nullptr;
        QTabWidget* tabs = nullptr; // the figures, and what the child knows
        // The page of what the child knows (SkillsPage), its controls here for the view's tests.
        QLabel* skillTitle = nullptr;
        QCheckBox* adaptiveCheck = nullptr; // "op maat", kept per child in the history
        QLabel* adaptiveNote = nullptr;     // what "op maat" does, or why it cannot now
        SkillChart* skillChart = nullptr;
        QTableWidget* skillTable = nullptr;
        QLabel* noticeLabel = nullptr; // a damaged file put aside, and what "Wis alles" does with it
        QLabel* errorLabel = nullptr;  // why answers are not kept
        QPushButton* exportButton = nullptr;
        QPushButton* removeChildButton = nullptr;
        QPushButton* removeAllButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    const Controls& ui() const { return m_ui; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QBoxLayout* buildChildren();
    QBoxLayout* buildSelectors();
    QBoxLayout* buildFigures();
    QBoxLayout* buildActions();
    QString chosenChild() const;
    Selection selection() const;
    void showChild();
    void showFigures();
    void showTable(const Figures& f);
    void showSkills();
    void exportChild();
    void removeChild();
    void removeAll();
    void tellFailure(const QString& what);

    std::shared_ptr<AnswerStore> m_store;
    std::shared_ptr<Dialogs> m_dialogs;
    Controls m_ui;
    SkillsPage* m_skills = nullptr;
    QDate m_today;
    QList<StoredAnswer> m_answers; // the chosen child's
};
