#pragma once
// The parents' view's page "Wat kent … al?": what the chosen child knows of each value of a kind, as
// a chart and a table, and whether it practises "op maat". Reads the child's answers from the store
// each time it is shown; the switch "op maat" is kept per child in the store.
#include "history/Figures.h"

#include <QWidget>

#include <memory>

class AnswerStore;
class Dialogs;
class QCheckBox;
class QLabel;
class QTableWidget;
class SkillChart;

class SkillsPage : public QWidget
{
    Q_OBJECT
public:
    SkillsPage(std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs,
               QWidget* parent = nullptr);

    // Shows what child (none: empty) knows of the kind and clock in selection.
    void showChild(const QString& child, Selection selection);
    // The page's tab title for the child shown, an "&" in a name kept as a letter.
    QString tabTitle() const { return m_tabTitle; }

    struct Controls {
        QLabel* title = nullptr;
        QCheckBox* adaptiveCheck = nullptr; // "op maat", kept per child in the history
        QLabel* adaptiveNote = nullptr;     // what "op maat" does, or why it cannot now
        SkillChart* chart = nullptr;
        QTableWidget* table = nullptr;
    };
    const Controls& ui() const { return m_ui; }

private:
    void chooseAdaptive(bool on);
    void showAdaptive(const QString& shortName);

    std::shared_ptr<AnswerStore> m_store;
    std::shared_ptr<Dialogs> m_dialogs;
    Controls m_ui;
    QString m_child;
    Selection m_selection{Kind::Numbers, false};
    QString m_tabTitle;
};
