#pragma once
// The top-10 screen: ten lines of the score file in a list that takes no input, and "Sluiten".
#include "platform/Folders.h"
#include "scores/ScoreTable.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class frmScores1 : public QWidget
{
    Q_OBJECT
public:
    explicit frmScores1(const Folders& folders, QWidget* parent = nullptr);

    // Caption, then ToonScores.
    void Form_Load();
    // Reads the score file into this screen's own table and fills lstScores with its ten lines.
    void ToonScores();
    // The list shows these lines, one row each.
    void showLines(const QStringList& lines);

    ScoreTable table;

    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QWidget* picDisabled;
    QListWidget* lstScores;
    QLabel* Label2;
    QLabel* Label4;
    QPushButton* cmdSluiten;

signals:
    // "Sluiten" (or Enter): the owner shows the goodbye screen and unloads this one.
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cmdSluiten_Click();

    Folders m_folders;
    bool m_closed = false;
};
