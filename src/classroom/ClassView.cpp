/*
 * Shows a table of the class's children, built from this computer's answers and the server's, and
 * lets the user export it or wipe one child. reload reads the local store on the calling thread,
 * then starts a reader thread that queries the server and summarises both into a Reading. That
 * Reading comes back to the application's thread, where show fills the table and m_children.
 * exportClass and removeChild work from m_children, so they act on what was last shown. A
 * generation number makes the late result of an earlier reload fall away.
 */
#include "classroom/ClassView.h"

#include "classroom/ClassConnection.h"
#include "history/AnswerStore.h"
#include "platform/Dialogs.h"
#include "ui/Looks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace
{
const QString Title = QStringLiteral("De klas");
} // namespace

// What the server gave, made ready off the screen's thread.
struct ClassView::Reading {
    // When set, the reading failed and the two lists below are empty.
    QString error;
    QList<classanswers::ChildSummary> children;
    QStringList lookalikes;
};

ClassView::ClassView(ClassSettings settings, std::shared_ptr<AnswerStore> store,
                     std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings)), m_store(std::move(store)),
      m_dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("ClassView"));
    setWindowTitle(Title);
    setFont(looks::arial(10));
    auto* page = new QVBoxLayout(this);
    m_ui.statusLabel = new QLabel(this);
    m_ui.statusLabel->setObjectName(QStringLiteral("classStatusLabel"));
    m_ui.statusLabel->setWordWrap(true);
    page->addWidget(m_ui.statusLabel);
    m_ui.noteLabel = new QLabel(this);
    m_ui.noteLabel->setObjectName(QStringLiteral("lookalikeLabel"));
    m_ui.noteLabel->setWordWrap(true);
    m_ui.noteLabel->hide();
    page->addWidget(m_ui.noteLabel);
    m_ui.classTable =
        looks::table(this, "classTable", QStringLiteral("de kinderen van de klas"),
                     {QStringLiteral("Kind"), QStringLiteral("Laatst gespeeld"), QStringLiteral("Reeksen"),
                      QStringLiteral("Antwoorden"), QStringLiteral("Goed"), QStringLiteral("Vindt moeilijk"),
                      QStringLiteral("Kent al"), QStringLiteral("Hulp nodig")});
    m_ui.classTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui.classTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 6, "Kent al", takes the spare width; this has to follow the line above, which sets
    // the mode of every column.
    m_ui.classTable->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    page->addWidget(m_ui.classTable, 1);

    auto* row = new QHBoxLayout;
    m_ui.reloadButton = new QPushButton(QStringLiteral("&Vernieuwen"), this);
    m_ui.exportButton = new QPushButton(QStringLiteral("Klas e&xporteren (CSV)…"), this);
    m_ui.removeChildButton = new QPushButton(QStringLiteral("Wis de gegevens van dit kind"), this);
    m_ui.reloadButton->setObjectName(QStringLiteral("reloadButton"));
    m_ui.exportButton->setObjectName(QStringLiteral("classExportButton"));
    m_ui.removeChildButton->setObjectName(QStringLiteral("classRemoveChildButton"));
    for (QPushButton* b : {m_ui.reloadButton, m_ui.exportButton, m_ui.removeChildButton})
        row->addWidget(b);
    row->addStretch(1);
    page->addLayout(row);

    connect(m_ui.reloadButton, &QPushButton::clicked, this, &ClassView::reload);
    connect(m_ui.exportButton, &QPushButton::clicked, this, &ClassView::exportClass);
    connect(m_ui.removeChildButton, &QPushButton::clicked, this, &ClassView::removeChild);
    // Kept in a replaceable member, so a file name can be supplied without the dialog; an empty
    // result counts as cancelled.
    chooseExportFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Klas exporteren"), suggested,
                                            QStringLiteral("CSV-bestanden (*.csv)"));
    };
    // The result arrives through the event loop, so whoever creates the view can still connect to
    // loaded() after this constructor returns.
    reload();
}

void ClassView::reload()
{
    // Each call takes a new number. If removeChild reloads while reading 4 is still under way,
    // m_generation becomes 5 and the result carrying 4 is dropped, whichever finishes first.
    const int generation = ++m_generation;
    m_ui.statusLabel->setText(
        QStringLiteral("Bezig met het lezen van klas %1 op de server…").arg(m_settings.klas));
    // show enables it again, on success and on failure alike.
    m_ui.reloadButton->setEnabled(false);
    // The local answers are read here (the store belongs to this thread); the server's on a thread.
    QList<StoredAnswer> local;
    if (m_store)
        for (const ChildEntry& c : m_store->children())
            local += m_store->answersOf(c.name);
    // The thread works on copies and leaves the view's members alone; self is merely carried along
    // there and looked at back on the application's thread.
    const ClassSettings settings = m_settings;
    QPointer<ClassView> self(this);
    QThread* reader = QThread::create([self, settings, local, generation] {
        Reading r;
        // Made, used and destroyed inside this thread, as one connection belongs to one thread;
        // its error text is copied into r before it goes.
        ClassConnection c(settings.service);
        auto server = c.answersOfClass(settings.klas, ClassConnection::Fields::Practice);
        if (!server) {
            r.error = c.error();
        } else {
            // Answers not yet sent are found only in local, so both lists go into the overview.
            // When the server can't be read, the local ones are not shown on their own.
            r.children = classanswers::overview(classanswers::unite(local, std::move(*server)));
            QStringList spellings;
            for (const classanswers::ChildSummary& s : std::as_const(r.children))
                spellings += s.spellings;
            r.lookalikes = classanswers::lookalikes(spellings);
        }
        // The application object is the receiver because the view may be gone by then. Widgets are
        // destroyed on that same thread, so self can't vanish between the test and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, r, generation] {
                if (self && generation == self->m_generation) self->show(r);
            },
            Qt::QueuedConnection);
    });
    // The thread object has no parent, so it is deleted through its own finished signal; connected
    // before start, so a quick finish is not missed.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void ClassView::show(const Reading& r)
{
    m_ui.reloadButton->setEnabled(true);
    // After a failure the table and m_children keep the previous reading, so the two still match
    // each other.
    if (!r.error.isEmpty()) {
        m_ui.statusLabel->setText(r.error);
        emit loaded();
        return;
    }
    // Row i of the table is m_children[i]: removeChild uses the row number as an index, so the two
    // must change together and keep one order.
    m_children = r.children;
    int help = 0;
    for (const auto& c : r.children)
        help += c.needsHelp ? 1 : 0;
    const QString children = r.children.size() == 1 ? QStringLiteral("1 kind")
                                                    : QStringLiteral("%1 kinderen").arg(r.children.size());
    const QString needHelp = help == 0   ? QStringLiteral("niemand heeft hulp nodig")
                             : help == 1 ? QStringLiteral("1 heeft hulp nodig")
                                         : QStringLiteral("%1 hebben hulp nodig").arg(help);
    // The three texts go into one arg call, which fills them in a single pass: a class name that
    // contains %2 is left as it is.
    m_ui.statusLabel->setText(
        QStringLiteral("Klas \"%1\": %2, %3.").arg(m_settings.klas, children, needHelp));
    m_ui.noteLabel->setVisible(!r.lookalikes.isEmpty());
    m_ui.noteLabel->setText(QStringLiteral("Deze namen lijken op elkaar en tellen als één kind: %1.")
                                .arg(r.lookalikes.join(QStringLiteral(", "))));
    QTableWidget* t = m_ui.classTable;
    t->setRowCount(int(r.children.size()));
    for (int i = 0; i < r.children.size(); ++i) {
        const classanswers::ChildSummary& c = r.children[i];
        QStringList hard;
        for (int v : c.hardest)
            hard << classanswers::shown(v, c.hardestKind);
        // The order must match the headings set in the constructor. With 7 right out of 8 the
        // share is 87.5, shown as 88%; without answers the cell stays empty, which avoids dividing
        // by zero.
        const QStringList cells = {c.name,
                                   c.lastAnswer.toLocalTime().toString(QStringLiteral("d-M-yyyy HH:mm")),
                                   QString::number(c.series),
                                   QString::number(c.answers),
                                   c.answers ? QStringLiteral("%1%").arg(qRound(100.0 * c.right / c.answers))
                                             : QString(),
                                   hard.join(QStringLiteral(", ")),
                                   c.known.join(QLatin1Char(' ')),
                                   c.needsHelp ? QStringLiteral("ja") : QString()};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            // Counts and shares line up by their last digit.
            if (col >= 2 && col <= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so a reload
            // needs no clearing first.
            t->setItem(i, col, item);
        }
    }
    emit loaded();
}

void ClassView::exportClass()
{
    if (!chooseExportFile) return;
    // Suggests a file in the home directory, such as "groep 3.csv" for the class "groep 3".
    QString file = chooseExportFile(this, QDir::home().filePath(m_settings.klas + QStringLiteral(".csv")));
    if (file.isEmpty()) return;
    if (!file.contains(QLatin1Char('.'))) file += QStringLiteral(".csv");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(classanswers::csv(m_children)) < 0)
        m_ui.statusLabel->setText(
            QStringLiteral("De klas kon niet bewaard worden in %1.").arg(QDir::toNativeSeparators(file)));
}

void ClassView::removeChild()
{
    const int row = m_ui.classTable->currentRow();
    // currentRow is -1 when no row is current, as in an empty table.
    if (row < 0 || row >= m_children.size() || Dialogs::boxIsUp(this)) return;
    // A copy, not a reference: a reading that arrives while the question is open replaces
    // m_children, and the child wiped must be the one named in the question.
    const classanswers::ChildSummary child = m_children[row];
    if (m_dialogs &&
        m_dialogs->message(
            this, Title,
            QStringLiteral("Alle antwoorden van %1 wissen, op deze computer en op de server van de klas?")
                .arg(child.name),
            Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    // The local store is asked once per spelling, because it removes by name; the server is asked
    // once, by the key that covers them all.
    if (m_store)
        for (const QString& name : child.spellings)
            m_store->removeChild(name);
    // A delete is short; it still waits at most the connection's time limit.
    ClassConnection c(m_settings.service, 3000);
    // No reload after a failure: it would at once overwrite the reason on the status label with
    // its own "Bezig" line.
    if (!c.removeChild(m_settings.klas, child.key)) {
        m_ui.statusLabel->setText(c.error());
        return;
    }
    reload();
}
