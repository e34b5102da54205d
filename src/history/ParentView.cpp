/*
 * Shows the answers of one child at a time from a shared store, as charts, a table and text, and
 * lets them be exported or erased. The constructor builds the controls and ends in reload, which
 * fills the list of children and calls showChild; that reads the child's answers into m_answers
 * and calls showFigures, which draws from m_answers, the selectors and m_today. Choosing another
 * child enters this chain at showChild, a selector at showFigures. Erasing returns to reload, so
 * that the view matches the store again. openBehindGate asks its sum before a view is made.
 */
#include "history/ParentView.h"

#include "history/AnswerStore.h"
#include "history/CsvExport.h"
#include "history/FigureChart.h"
#include "history/ParentGate.h"
#include "history/SkillsPage.h"
#include "history/ViewParts.h"
#include "platform/Dialogs.h"
#include "ui/Desktop.h"
#include "ui/Looks.h"
#include "ui/Scale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

namespace
{
const QString GateHint = QStringLiteral("Typ het antwoord in cijfers.");
// The size the view's text is drawn at 10 points for; larger windows get larger text.
const QSize DesignTwips(13500, 8880);

QRadioButton* option(QWidget* parent, const char* name, const QString& text)
{
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(QLatin1String(name));
    o->setFont(looks::arial(10, true));
    return o;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(looks::arial(10, true));
    return b;
}

// Two options in a box of their own, so the arrow keys move within the pair.
QWidget* pair(QWidget* parent, const char* name, QRadioButton*& first, const char* firstName,
              const QString& firstText, QRadioButton*& second, const char* secondName,
              const QString& secondText)
{
    // Radio buttons exclude each other among the children of one parent. Without a box for each
    // pair, choosing letters would also clear the choice of the clock.
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // first and second are references to the caller's own pointers, which are filled here.
    first = option(box, firstName, firstText);
    second = option(box, secondName, secondText);
    row->addWidget(first);
    row->addWidget(second);
    // Done before the caller connects toggled, so the default does not yet ask for figures while
    // the rest of the view is still being built.
    first->setChecked(true);
    return box;
}
} // namespace

ParentView::ParentView(std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs,
                       QList<ExtraPage> pages, QWidget* parent)
    : QWidget(parent), m_store(std::move(store)), m_dialogs(std::move(dialogs)), m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("ParentView"));
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Tovirk - ") + viewparts::title());
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));
    setFont(looks::arial(10));

    // The tab order is the order made here: list, selectors, table, missed values, buttons.
    m_ui.title = looks::label(this, QStringLiteral("titleLabel"),
                              QStringLiteral("Voor ouders: zo gaat het met elk kind"), looks::arial(14, true),
                              QColor(0x00, 0x00, 0x80));
    auto* body = new QHBoxLayout;
    body->addLayout(buildChildren(), 1);
    auto* right = new QVBoxLayout;
    right->addLayout(buildSelectors());
    m_ui.tabs = new QTabWidget(this);
    m_ui.tabs->setObjectName(QStringLiteral("tabs"));
    m_ui.tabs->setFont(looks::arial(10, true));
    auto* figuresPage = new QWidget;
    figuresPage->setFont(looks::arial(10));
    // The charts and labels were made with the view as parent; setting the layout moves them to
    // figuresPage, so they show and hide with their tab.
    figuresPage->setLayout(buildFigures());
    m_ui.tabs->addTab(figuresPage, QStringLiteral("Hoe het gaat"));
    m_skills = new SkillsPage(m_store, m_dialogs);
    // The title stays empty until showSkills fills it in. That method uses index 1, so this page
    // must be the second one added.
    m_ui.tabs->addTab(m_skills, QString());
    // The page owns these controls; only the pointers are copied, so that ui() gives every control
    // in one place.
    m_ui.skillTitle = m_skills->ui().title;
    m_ui.adaptiveCheck = m_skills->ui().adaptiveCheck;
    m_ui.adaptiveNote = m_skills->ui().adaptiveNote;
    m_ui.skillChart = m_skills->ui().chart;
    m_ui.skillTable = m_skills->ui().table;
    // An empty function, or one that returns null, adds no tab. The extra pages come after the two
    // fixed ones, so their indexes start at 2.
    for (const ExtraPage& make : std::as_const(pages))
        if (QWidget* page = make ? make(m_ui.tabs) : nullptr) m_ui.tabs->addTab(page, page->windowTitle());
    right->addWidget(m_ui.tabs, 1);
    body->addLayout(right, 3);

    m_ui.noticeLabel =
        looks::label(this, QStringLiteral("noticeLabel"), QString(), looks::arial(10), Qt::black);
    m_ui.errorLabel = looks::label(this, QStringLiteral("errorLabel"), QString(), looks::arial(10, true),
                                   QColor(0xC0, 0x00, 0x00));
    for (QLabel* l : {m_ui.noticeLabel, m_ui.errorLabel}) {
        l->setWordWrap(true);
        // Lets a file name or an error text be copied with the mouse.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    auto* root = new QVBoxLayout(this);
    // The text grows with the window, so the window must not grow with what its text needs.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->addWidget(m_ui.title);
    root->addLayout(body, 1);
    root->addWidget(m_ui.noticeLabel);
    root->addWidget(m_ui.errorLabel);
    root->addLayout(buildActions());

    // The default way to ask for a path. It is a public member, so it can be replaced after
    // construction; an empty string stands for cancel.
    chooseExportFile = [](QWidget* parent, const QString& suggested) {
        // On the heap: should the view go while the dialog waits, the dialog goes with it, and is
        // not deleted a second time when this returns.
        const QPointer<QFileDialog> dialog = new QFileDialog(
            parent, QStringLiteral("Exporteren (CSV)"), suggested, QStringLiteral("CSV-bestanden (*.csv)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("csv"));
        const bool accepted = dialog->exec() == QDialog::Accepted;
        if (!dialog) return QString();
        // Read before the dialog is deleted, and used only if it was accepted.
        const QStringList chosen = dialog->selectedFiles();
        delete dialog.data();
        return accepted && !chosen.isEmpty() ? chosen.front() : QString();
    };

    scale::follow(this, DesignTwips);
    // Comes last: it writes to the labels, buttons and charts made above and to m_skills, which
    // must all exist by then.
    reload();
}

QBoxLayout* ParentView::buildChildren()
{
    QLabel* title = viewparts::heading(this, "childTitle", QStringLiteral("Kinderen"));
    m_ui.childList = new QListWidget(this);
    m_ui.childList->setObjectName(QStringLiteral("childList"));
    m_ui.childList->setAccessibleName(QStringLiteral("kinderen"));
    title->setBuddy(m_ui.childList);
    // The row number in the signal is dropped; showChild asks the list itself which child is
    // chosen. reload blocks this signal while it fills the list.
    connect(m_ui.childList, &QListWidget::currentRowChanged, this, &ParentView::showChild);
    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(m_ui.childList, 1);
    return column;
}

QBoxLayout* ParentView::buildSelectors()
{
    auto* row = new QHBoxLayout;
    row->addWidget(pair(this, "kindPair", m_ui.numbersOption, "numbersOption", QStringLiteral("&Getallen"),
                        m_ui.lettersOption, "lettersOption", QStringLiteral("&Letters")));
    row->addSpacing(fontMetrics().height());
    row->addWidget(pair(this, "clockPair", m_ui.noClockOption, "noClockOption",
                        QStringLiteral("&Zonder klok"), m_ui.clockOption, "clockOption",
                        QStringLiteral("&Tegen de tijd")));
    row->addStretch(1);
    // A switch within a pair sends toggled twice, once for the button that goes off and once for
    // the one that goes on. Acting on the second only draws the figures once per choice.
    for (QRadioButton* o : {m_ui.numbersOption, m_ui.lettersOption, m_ui.noClockOption, m_ui.clockOption})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showFigures();
        });
    return row;
}

QBoxLayout* ParentView::buildFigures()
{
    // The heading names the same Weeks that showFigures hands to compute, so the text and the bars
    // cover one period.
    m_ui.dayLabel = viewparts::heading(this, "dayLabel",
                                       QStringLiteral("Reeksen per dag, de laatste %1 weken").arg(Weeks));
    m_ui.dayChart = new FigureChart(FigureChart::Style::Bars, this);
    m_ui.dayChart->setObjectName(QStringLiteral("dayChart"));
    m_ui.dayChart->setAccessibleName(m_ui.dayLabel->text());

    m_ui.shareLabel = viewparts::heading(this, "shareLabel", QStringLiteral("Juiste antwoorden per reeks"));
    m_ui.averageLabel = viewparts::heading(this, "averageLabel", QString(), 10, false);
    m_ui.averageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ui.shareChart = new FigureChart(FigureChart::Style::Line, this);
    m_ui.shareChart->setObjectName(QStringLiteral("shareChart"));
    m_ui.shareChart->setAccessibleName(m_ui.shareLabel->text());
    // This chart's description is fixed and points to the table. The day chart has no table, so
    // showFigures puts its numbers into its description each time.
    m_ui.shareChart->setAccessibleDescription(QStringLiteral("de cijfers staan in de tabel eronder"));

    m_ui.seriesTable = viewparts::table(this, "seriesTable", QStringLiteral("reeksen, de laatste eerst"),
                                        {QStringLiteral("Reeks van"), QStringLiteral("Opgaven"),
                                         QStringLiteral("Juist"), QStringLiteral("% juist")});
    // The call without an index sets every column, so it has to come before the one that lets
    // column 0 fit its dates.
    m_ui.seriesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ui.seriesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    m_ui.missedTitle = viewparts::heading(this, "missedTitle", QStringLiteral("Vaak gemist"));
    m_ui.missedLabel = viewparts::heading(this, "missedLabel", QString(), 10, false);
    m_ui.missedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.missedLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must follow setTextInteractionFlags, which sets a focus policy of its own for selectable
    // text that only reacts to a click. With StrongFocus the Tab key reaches the text too.
    m_ui.missedLabel->setFocusPolicy(Qt::StrongFocus);

    auto* grid = new QGridLayout;
    grid->addWidget(m_ui.dayLabel, 0, 0, 1, 2);
    grid->addWidget(m_ui.dayChart, 1, 0, 1, 2);
    grid->addWidget(m_ui.shareLabel, 2, 0);
    grid->addWidget(m_ui.averageLabel, 2, 1);
    grid->addWidget(m_ui.shareChart, 3, 0, 1, 2);
    grid->addWidget(m_ui.seriesTable, 4, 0);
    auto* missed = new QVBoxLayout;
    missed->addWidget(m_ui.missedTitle);
    missed->addWidget(m_ui.missedLabel, 1);
    grid->addLayout(missed, 4, 1);
    // Spare height goes 3 : 4 : 4 to the day chart, the share chart and the table. The heading
    // rows 0 and 2 have no stretch and keep the height they need.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 4);
    grid->setRowStretch(4, 4);
    // The table gets two thirds of the spare width and the missed values one third; the charts
    // span both columns.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(grid, 1);
    return column;
}

QBoxLayout* ParentView::buildActions()
{
    // The letter after & is the Alt key of a button. E, D, W and S here differ from G, L, Z and T
    // in the selectors; a letter used twice would only move the focus between its controls.
    m_ui.exportButton = button(this, "exportButton", QStringLiteral("&Exporteren (CSV)…"));
    m_ui.removeChildButton =
        button(this, "removeChildButton", QStringLiteral("Wis de gegevens van &dit kind"));
    m_ui.removeAllButton = button(this, "removeAllButton", QStringLiteral("&Wis alles"));
    m_ui.closeButton = button(this, "closeButton", QStringLiteral("&Sluiten"));
    looks::setColour(m_ui.closeButton, QPalette::Button, QColor(0xC0, 0xFF, 0xFF));
    connect(m_ui.exportButton, &QPushButton::clicked, this, &ParentView::exportChild);
    connect(m_ui.removeChildButton, &QPushButton::clicked, this, &ParentView::removeChild);
    connect(m_ui.removeAllButton, &QPushButton::clicked, this, &ParentView::removeAll);
    // Goes through closeEvent, so a waiting box holds this button back just as it does Escape.
    connect(m_ui.closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* row = new QHBoxLayout;
    row->addWidget(m_ui.exportButton);
    row->addWidget(m_ui.removeChildButton);
    row->addWidget(m_ui.removeAllButton);
    row->addStretch(1);
    row->addWidget(m_ui.closeButton);
    return row;
}

ParentView* ParentView::openBehindGate(QWidget* parent, const std::shared_ptr<AnswerStore>& store,
                                       const std::shared_ptr<Dialogs>& dialogs, RandomSource& random,
                                       const QList<ExtraPage>& pages)
{
    const parentgate::Question q = parentgate::make(random);
    const QString typed = dialogs->input(parent, viewparts::title(), q.text + QLatin1Char('\n') + GateHint);
    // An empty reply fails as well, and then no view is made.
    if (!parentgate::passes(q, typed)) return nullptr;
    // Made without a parent, so it does not go when the opening window does; the shared pointers
    // keep the store and the dialogs alive for it. With WA_DeleteOnClose it frees itself, so the
    // returned pointer is good only until the view closes.
    auto* view = new ParentView(store, dialogs, pages);
    view->setAttribute(Qt::WA_DeleteOnClose);
    desktop::showMaximised(view);
    return view;
}

void ParentView::replacePage(const QString& objectName, QWidget* page)
{
    // Starts at 1: the figures in tab 0 are never taken away.
    for (int i = 1; i < m_ui.tabs->count(); ++i)
        if (QWidget* old = m_ui.tabs->widget(i); old->objectName() == objectName) {
            m_ui.tabs->removeTab(i);
            // removeTab takes the page out of the tabs but does not delete it. deleteLater waits
            // for the event loop, so a signal handler still running in that page can finish first.
            old->deleteLater();
            break;
        }
    // Without a new page the work ends at the removal. With one, it is added whether or not an old
    // page of that name was found.
    if (!page) return;
    m_ui.tabs->addTab(page, page->windowTitle());
    // Its fonts and spacing at the size the rest of the view has now.
    const scale::Fit fit = scale::current(this);
    scale::layOut(this, fit);
    scale::growLayouts(this, fit.s);
}

void ParentView::setToday(QDate today)
{
    // The answers do not depend on the day, so drawing again is enough and the store is not read.
    m_today = today;
    showFigures();
}

void ParentView::reload()
{
    // Taken before the list is cleared, because the name is all that links the old choice to the
    // new rows.
    const QString was = chosenChild();
    QListWidget* list = m_ui.childList;
    {
        // Clearing, adding and choosing a row would each be able to call showChild on a
        // half-filled list. The block ends with this scope, and showChild is called once at the
        // end.
        const QSignalBlocker block(list);
        list->clear();
        for (const ChildEntry& c : m_store->children())
            list->addItem(c.name);
        // Row 0 is the fallback when the earlier child is gone or none was chosen. With the rows
        // An, Bo, Cas and Bo chosen before, row becomes 1.
        int row = 0;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == was) row = i;
        // An empty list keeps no current row; chosenChild then gives an empty string and showChild
        // shows empty figures.
        if (list->count() > 0) list->setCurrentRow(row);
    }
    m_ui.errorLabel->setText(m_store->error());
    m_ui.errorLabel->setVisible(!m_store->error().isEmpty());
    const QStringList damaged = m_store->damagedCopies();
    m_ui.noticeLabel->setText(
        damaged.isEmpty()
            ? QString()
            : QStringLiteral(
                  "Een beschadigd bestand met antwoorden is opzij gezet: %1. \"Wis alles\" en \"Wis de "
                  "gegevens van dit kind\" wissen het ook.")
                  .arg(QDir::toNativeSeparators(damaged.join(QStringLiteral(", ")))));
    m_ui.noticeLabel->setVisible(!damaged.isEmpty());
    // Also enabled when no child is listed but damaged copies remain, since there is then still
    // something to erase.
    m_ui.removeAllButton->setEnabled(m_store->writable() && (list->count() > 0 || !damaged.isEmpty()));
    // Called by hand because the list's own signal was blocked above, and needed even if the same
    // child is chosen: its answers may have changed.
    showChild();
}

QString ParentView::chosenChild() const
{
    // No current item means an empty list; the callers take the empty name as no child.
    const QListWidgetItem* item = m_ui.childList->currentItem();
    return item ? item->text() : QString();
}

Selection ParentView::selection() const
{
    // One button of each pair is enough to read, since exactly one of the two is checked.
    return {m_ui.numbersOption->isChecked() ? Kind::Numbers : Kind::Letters, m_ui.clockOption->isChecked()};
}

void ParentView::showChild()
{
    const QString child = chosenChild();
    m_answers = child.isEmpty() ? QList<StoredAnswer>() : m_store->answersOf(child);
    // Looks at all answers of the child, not only those that match the selectors, because the
    // export writes them all.
    m_ui.exportButton->setEnabled(!m_answers.isEmpty());
    m_ui.removeChildButton->setEnabled(m_store->writable() && !child.isEmpty());
    // Open on what the child played last: one child who only did letters shows them at once.
    const Selection last = figures::lastPlayed(m_answers, selection());
    // Without answers lastPlayed gives back the present selection, so the buttons stay as they
    // are.
    for (QRadioButton* o : {last.kind == Kind::Numbers ? m_ui.numbersOption : m_ui.lettersOption,
                            last.againstTheClock ? m_ui.clockOption : m_ui.noClockOption}) {
        const QSignalBlocker quiet(o); // the figures follow once, below
        // Only the button that goes on is silenced. Its partner may still send toggled with false,
        // which the connected handler ignores.
        o->setChecked(true);
    }
    showFigures();
}

void ParentView::showFigures()
{
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    const Figures f = figures::compute(m_answers, selection(), m_today, Weeks);
    m_ui.averageLabel->setText(figures::averageText(f));

    QList<double> days;
    // Starts at 1, so the scale of the chart does not end at 0 when nothing was played in the
    // period.
    int most = 1;
    for (const DayCount& d : f.perDay) {
        days << d.series;
        most = std::max(most, d.series);
    }
    const QString dayFormat = QStringLiteral("d MMM");
    m_ui.dayChart->setAccessibleDescription(figures::dayText(f, Weeks));
    // front and back need no check here: compute always gives at least one day, and 28 of them for
    // 4 weeks.
    m_ui.dayChart->setValues(days, most, nl.toString(f.perDay.front().day, dayFormat),
                             nl.toString(f.perDay.back().day, dayFormat), QString::number(most));

    QList<double> shares;
    // From a fraction to a percentage, to fit the scale of 100 below: 3 right out of 4 gives 75.
    for (const SeriesShare& s : f.shares)
        shares << s.share() * 100;
    const QString yearFormat = QStringLiteral("d MMM yyyy");
    // Unlike the days, the series can be absent altogether, so the first and last date are read
    // only when there is one. These dates carry the year because the series are not limited to the
    // period of the day chart.
    m_ui.shareChart->setValues(
        shares, 100,
        f.shares.isEmpty() ? QString() : nl.toString(f.shares.front().started.date(), yearFormat),
        f.shares.isEmpty() ? QString() : nl.toString(f.shares.back().started.date(), yearFormat),
        QStringLiteral("100 %"));
    showTable(f);
    m_ui.missedLabel->setText(figures::missedText(f));
    // The page of skills depends on the same child and selectors, so every new drawing of the
    // figures brings it along.
    showSkills();
}

void ParentView::showSkills()
{
    m_skills->showChild(chosenChild(), selection());
    // Asked for after showChild, so the title belongs to the child and selection just shown.
    m_ui.tabs->setTabText(1, m_skills->tabTitle());
}

void ParentView::showTable(const Figures& f)
{
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    QTableWidget* t = m_ui.seriesTable;
    t->setRowCount(int(f.shares.size()));
    for (int r = 0; r < f.shares.size(); ++r) {
        // f.shares runs from oldest to newest and is read from the end: with three series, row 0
        // takes index 2 and row 2 takes index 0.
        const SeriesShare& s = f.shares[f.shares.size() - 1 - r]; // the latest first
        // The cells follow the order of the headers set in buildFigures. The percentage is
        // rounded: 2 right out of 3 shows as 67.
        const QStringList cells{nl.toString(s.started, QStringLiteral("d MMM yyyy HH:mm")),
                                QString::number(s.answers), QString::number(s.right),
                                QString::number(qRound(s.share() * 100))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes over the item and deletes the one that was in the cell, so filling
            // it again leaves no old items behind.
            t->setItem(r, c, item);
        }
    }
}

void ParentView::exportChild()
{
    // The button is off without answers, but the check is repeated here; a second box is not
    // opened over one that still waits.
    if (m_answers.isEmpty() || Dialogs::boxIsUp(this)) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path;
    {
        // Lives for this inner block only, so it has ended before the file is written and before a
        // message about a failure is shown.
        const Dialogs::BoxUp up(this); // the file dialog is a box too
        path = chooseExportFile(this, QDir(folder).filePath(csvexport::fileName(chosenChild())));
    }
    if (path.isEmpty()) return;
    // The suffix set in the dialog covers only that dialog; a replaced chooseExportFile may give a
    // bare name. "jan" becomes "jan.csv", while "jan.txt" stays as it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    QString why;
    // Writes all of m_answers, both kinds and both clock settings, whatever the selectors show.
    if (!csvexport::write(path, m_answers, &why))
        m_dialogs->message(this, viewparts::title(),
                           QStringLiteral("Het bestand kon niet bewaard worden: %1").arg(why),
                           Dialogs::Icon::Exclamation);
}

void ParentView::removeChild()
{
    // Kept in a copy, so the question, the erasing and the failure text all name the same child.
    const QString child = chosenChild();
    if (child.isEmpty() || Dialogs::boxIsUp(this)) return;
    // The damaged copies put aside cannot be sorted by child: they go as a whole, and the question
    // says so.
    const QString copies = m_store->damagedCopies().isEmpty()
                               ? QString()
                               : QStringLiteral(" Ook de beschadigde kopieën van de antwoorden worden gewist "
                                                "(daarin staan ook andere kinderen).");
    // Any answer but Yes leaves the store untouched.
    if (m_dialogs->message(this, viewparts::title(),
                           QStringLiteral("Alle antwoorden van %1 wissen?%2").arg(child, copies),
                           Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    // A failure may still have erased a part, so reload follows in both cases and shows what the
    // store holds now.
    if (!m_store->removeChild(child)) tellFailure(QStringLiteral("De antwoorden van %1").arg(child));
    reload();
}

void ParentView::removeAll()
{
    if (Dialogs::boxIsUp(this)) return;
    if (m_dialogs->message(this, viewparts::title(),
                           QStringLiteral("De antwoorden van alle kinderen wissen?"),
                           Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    // As for one child, the view is read again after a failure too.
    if (!m_store->removeAll()) tellFailure(QStringLiteral("De antwoorden"));
    reload();
}

void ParentView::tellFailure(const QString& what)
{
    // what is the subject of a sentence with a plural verb, so callers pass a phrase that begins
    // with "De antwoorden".
    m_dialogs->message(
        this, viewparts::title(),
        QStringLiteral("%1 konden niet (helemaal) gewist worden. Probeer het later opnieuw.").arg(what),
        Dialogs::Icon::Exclamation);
}

// Closed through the accessibility bus or by a compositor while a box of the view waits, the view
// stays: the box is answered first.
void ParentView::closeEvent(QCloseEvent* e)
{
    if (Dialogs::boxIsUp(this)) {
        // An ignored close also stops WA_DeleteOnClose, so the view still exists when the waiting
        // box returns to the method that opened it.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void ParentView::keyPressEvent(QKeyEvent* e)
{
    // Escape arrives here only if the control with the focus left it unused. close goes through
    // closeEvent, so the rule for a waiting box holds for the key too.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
