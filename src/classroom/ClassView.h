#pragma once
// The class in the parents' view ("De klas"): every child of the class as the server knows it,
// also those who never played on this computer, with who played when, how many of its answers were
// right, what it finds hard, what it knows already (from all its answers, here and on the server),
// and who needs help; the class as CSV; and a child's data wiped here and on the server. The server
// is read on a thread of its own: the page says "bezig" meanwhile and never holds up the screen.
#include "classroom/ClassAnswers.h"
#include "classroom/ClassSettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class AnswerStore;
class Dialogs;
class QLabel;
class QPushButton;
class QTableWidget;

class ClassView : public QWidget
{
    Q_OBJECT
public:
    ClassView(ClassSettings settings, std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs,
              QWidget* parent = nullptr);

    // Reads the class from the server again (on its own thread).
    void reload();
    // Where the CSV goes; a file dialog unless a test says otherwise. Empty: cancel.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseExportFile;

    struct Controls {
        QLabel* statusLabel = nullptr; // reading, or why the server could not be read
        QLabel* noteLabel = nullptr;   // names that look alike
        QTableWidget* classTable = nullptr;
        QPushButton* reloadButton = nullptr;
        QPushButton* exportButton = nullptr;
        QPushButton* removeChildButton = nullptr;
    };
    const Controls& ui() const { return m_ui; }
    // The class as last read.
    const QList<classanswers::ChildSummary>& children() const { return m_children; }

signals:
    void loaded();

private:
    struct Reading;
    void show(const Reading& r);
    void exportClass();
    void removeChild();

    ClassSettings m_settings;
    std::shared_ptr<AnswerStore> m_store;
    std::shared_ptr<Dialogs> m_dialogs;
    Controls m_ui;
    QList<classanswers::ChildSummary> m_children;
    int m_generation = 0;
};
