#pragma once
// The parents' view: every child who played, and for the chosen child how often it played, how
// many answers of each series were right, how long an answer takes and what it misses most.
// Numbers and letters apart, with and without the clock apart. Reached from the info screen behind
// the grown-ups' gate.
#include "history/Figures.h"

#include <QWidget>

#include <functional>
#include <memory>

class AnswerStore;
class Dialogs;
class FigureChart;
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

    // The view shares the store and the boxes with whoever opened it: it may outlive that window.
    ParentView(std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs,
               QWidget* parent = nullptr);

    // Asks the gate's sum over parent; on the right answer opens the view (maximised, deleted when
    // closed) and returns it, else returns null and nothing opens.
    static ParentView* openBehindGate(QWidget* parent, const std::shared_ptr<AnswerStore>& store,
                                      const std::shared_ptr<Dialogs>& dialogs, RandomSource& random);

    // The day the figures count back from; today unless a test says otherwise.
    void setToday(QDate today);
    // Reads the children again and shows the figures of the chosen one.
    void reload();
    // Where "Exporteren (CSV)…" writes; a file dialog unless a test says otherwise. Empty: cancel.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseExportFile;

    QLabel* titleLabel;
    QListWidget* childList;
    QRadioButton* numbersOption;
    QRadioButton* lettersOption;
    QRadioButton* noClockOption;
    QRadioButton* clockOption;
    QLabel* averageLabel;
    QLabel* dayLabel;
    FigureChart* dayChart;
    QLabel* shareLabel;
    FigureChart* shareChart;
    QTableWidget* seriesTable;
    QLabel* missedTitle;
    QLabel* missedLabel;
    QLabel* errorLabel;
    QPushButton* exportButton;
    QPushButton* removeChildButton;
    QPushButton* removeAllButton;
    QPushButton* closeButton;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString chosenChild() const;
    Selection selection() const;
    void showChild();
    void showFigures();
    void exportChild();
    void removeChild();
    void removeAll();

    std::shared_ptr<AnswerStore> m_store;
    std::shared_ptr<Dialogs> m_dialogs;
    QDate m_today;
    QList<StoredAnswer> m_answers; // the chosen child's
};
