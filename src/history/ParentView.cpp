#include "history/ParentView.h"

#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "history/CsvExport.h"
#include "history/FigureChart.h"
#include "history/ParentGate.h"
#include "history/SkillChart.h"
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
const QString Title = QStringLiteral("Voor ouders");
const QString GateHint = QStringLiteral("Typ het antwoord in cijfers.");
// The size the view's text is drawn at 10 points for; larger windows get larger text.
const QSize DesignTwips(13500, 8880);

QLabel* heading(QWidget* parent, const char* name, const QString& text, double points = 10, bool bold = true)
{
    QLabel* l = looks::label(parent, QLatin1String(name), text, looks::arial(points, bold), Qt::black);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A child's name is shown as it was typed, "<b>" and all.
    l->setTextFormat(Qt::PlainText);
    return l;
}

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
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    first = option(box, firstName, firstText);
    second = option(box, secondName, secondText);
    row->addWidget(first);
    row->addWidget(second);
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
    setWindowTitle(QStringLiteral("Tovirk - ") + Title);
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
    for (QBoxLayout* page : {buildFigures(), buildSkills()}) {
        auto* w = new QWidget;
        w->setFont(looks::arial(10));
        w->setLayout(page);
        m_ui.tabs->addTab(w, QString());
    }
    m_ui.tabs->setTabText(0, QStringLiteral("Hoe het gaat"));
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

    chooseExportFile = [](QWidget* parent, const QString& suggested) {
        // On the heap: should the view go while the dialog waits, the dialog goes with it, and is
        // not deleted a second time when this returns.
        const QPointer<QFileDialog> dialog = new QFileDialog(
            parent, QStringLiteral("Exporteren (CSV)"), suggested, QStringLiteral("CSV-bestanden (*.csv)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("csv"));
        const bool accepted = dialog->exec() == QDialog::Accepted;
        if (!dialog) return QString();
        const QStringList chosen = dialog->selectedFiles();
        delete dialog.data();
        return accepted && !chosen.isEmpty() ? chosen.front() : QString();
    };

    scale::follow(this, DesignTwips);
    reload();
}

QBoxLayout* ParentView::buildChildren()
{
    QLabel* title = heading(this, "childTitle", QStringLiteral("Kinderen"));
    m_ui.childList = new QListWidget(this);
    m_ui.childList->setObjectName(QStringLiteral("childList"));
    m_ui.childList->setAccessibleName(QStringLiteral("kinderen"));
    title->setBuddy(m_ui.childList);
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
    for (QRadioButton* o : {m_ui.numbersOption, m_ui.lettersOption, m_ui.noClockOption, m_ui.clockOption})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showFigures();
        });
    return row;
}

QBoxLayout* ParentView::buildFigures()
{
    m_ui.dayLabel =
        heading(this, "dayLabel", QStringLiteral("Reeksen per dag, de laatste %1 weken").arg(Weeks));
    m_ui.dayChart = new FigureChart(FigureChart::Style::Bars, this);
    m_ui.dayChart->setObjectName(QStringLiteral("dayChart"));
    m_ui.dayChart->setAccessibleName(m_ui.dayLabel->text());

    m_ui.shareLabel = heading(this, "shareLabel", QStringLiteral("Juiste antwoorden per reeks"));
    m_ui.averageLabel = heading(this, "averageLabel", QString(), 10, false);
    m_ui.averageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ui.shareChart = new FigureChart(FigureChart::Style::Line, this);
    m_ui.shareChart->setObjectName(QStringLiteral("shareChart"));
    m_ui.shareChart->setAccessibleName(m_ui.shareLabel->text());
    m_ui.shareChart->setAccessibleDescription(QStringLiteral("de cijfers staan in de tabel eronder"));

    m_ui.seriesTable = looks::table(this, "seriesTable", QStringLiteral("reeksen, de laatste eerst"),
                                    {QStringLiteral("Reeks van"), QStringLiteral("Opgaven"),
                                     QStringLiteral("Juist"), QStringLiteral("% juist")});
    m_ui.seriesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ui.seriesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    m_ui.missedTitle = heading(this, "missedTitle", QStringLiteral("Vaak gemist"));
    m_ui.missedLabel = heading(this, "missedLabel", QString(), 10, false);
    m_ui.missedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.missedLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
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
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 4);
    grid->setRowStretch(4, 4);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(grid, 1);
    return column;
}

QBoxLayout* ParentView::buildSkills()
{
    m_ui.skillTitle = heading(this, "skillTitle", QString(), 12);
    m_ui.adaptiveCheck = new QCheckBox(QStringLiteral("&Op maat oefenen"), this);
    m_ui.adaptiveCheck->setObjectName(QStringLiteral("adaptiveCheck"));
    m_ui.adaptiveCheck->setFont(looks::arial(10, true));
    connect(m_ui.adaptiveCheck, &QCheckBox::clicked, this, &ParentView::chooseAdaptive);
    m_ui.adaptiveNote = heading(this, "adaptiveNote", QString(), 10, false);
    m_ui.adaptiveNote->setWordWrap(true);

    m_ui.skillChart = new SkillChart(this);
    m_ui.skillChart->setObjectName(QStringLiteral("skillChart"));
    m_ui.skillChart->setAccessibleName(QStringLiteral("kans op een juist antwoord per waarde"));
    m_ui.skillChart->setAccessibleDescription(QString());
    auto* legend = heading(this, "skillLegend", QString(), 10, false);
    legend->setTextFormat(Qt::RichText);
    QStringList keys;
    for (const auto& [band, text] : {std::pair{SkillModel::Band::Mastered, QStringLiteral("kent het")},
                                     std::pair{SkillModel::Band::Learning, QStringLiteral("leert het")},
                                     std::pair{SkillModel::Band::NotYet, QStringLiteral("nog niet")}})
        keys << QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2")
                    .arg(SkillChart::colour(band).name(), text);
    legend->setText(
        keys.join(QStringLiteral("&nbsp;&nbsp;&nbsp;")) +
        QStringLiteral("&nbsp;&nbsp;&nbsp;(een open balk: nog niet geoefend; de groene lijn: gekend)"));
    legend->setWordWrap(true);

    m_ui.skillTable = looks::table(this, "skillTable", QStringLiteral("wat het kind al kent, per waarde"),
                                   {QStringLiteral("Waarde"), QStringLiteral("Kans"), QStringLiteral("Stand"),
                                    QStringLiteral("Gevraagd")});
    QTableWidget* t = m_ui.skillTable;
    t->horizontalHeaderItem(1)->setToolTip(QStringLiteral("de kans op een juist antwoord"));
    t->horizontalHeaderItem(3)->setToolTip(QStringLiteral("hoe vaak het gevraagd werd"));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // "blijft moeilijk: oefen het eens samen" whole, over two lines where the column is narrow.
    t->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(m_ui.skillTitle, 0, 0, 1, 2);
    grid->addWidget(m_ui.adaptiveCheck, 1, 0, 1, 2);
    grid->addWidget(m_ui.adaptiveNote, 2, 0, 1, 2);
    grid->addWidget(m_ui.skillChart, 3, 0);
    grid->addWidget(t, 3, 1, 2, 1);
    grid->addWidget(legend, 4, 0);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    auto* column = new QVBoxLayout;
    column->addLayout(grid, 1);
    return column;
}

QBoxLayout* ParentView::buildActions()
{
    m_ui.exportButton = button(this, "exportButton", QStringLiteral("&Exporteren (CSV)…"));
    m_ui.removeChildButton =
        button(this, "removeChildButton", QStringLiteral("Wis de gegevens van &dit kind"));
    m_ui.removeAllButton = button(this, "removeAllButton", QStringLiteral("&Wis alles"));
    m_ui.closeButton = button(this, "closeButton", QStringLiteral("&Sluiten"));
    looks::setColour(m_ui.closeButton, QPalette::Button, QColor(0xC0, 0xFF, 0xFF));
    connect(m_ui.exportButton, &QPushButton::clicked, this, &ParentView::exportChild);
    connect(m_ui.removeChildButton, &QPushButton::clicked, this, &ParentView::removeChild);
    connect(m_ui.removeAllButton, &QPushButton::clicked, this, &ParentView::removeAll);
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
    const QString typed = dialogs->input(parent, Title, q.text + QLatin1Char('\n') + GateHint);
    if (!parentgate::passes(q, typed)) return nullptr;
    auto* view = new ParentView(store, dialogs, pages);
    view->setAttribute(Qt::WA_DeleteOnClose);
    desktop::showMaximised(view);
    return view;
}

void ParentView::replacePage(const QString& objectName, QWidget* page)
{
    for (int i = 1; i < m_ui.tabs->count(); ++i)
        if (QWidget* old = m_ui.tabs->widget(i); old->objectName() == objectName) {
            m_ui.tabs->removeTab(i);
            old->deleteLater();
            break;
        }
    if (!page) return;
    m_ui.tabs->addTab(page, page->windowTitle());
    // Its fonts and spacing at the size the rest of the view has now.
    const scale::Fit fit = scale::current(this);
    scale::layOut(this, fit);
    scale::growLayouts(this, fit.s);
}

void ParentView::setToday(QDate today)
{
    m_today = today;
    showFigures();
}

void ParentView::reload()
{
    const QString was = chosenChild();
    QListWidget* list = m_ui.childList;
    {
        const QSignalBlocker block(list);
        list->clear();
        for (const ChildEntry& c : m_store->children())
            list->addItem(c.name);
        int row = 0;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == was) row = i;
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
    m_ui.removeAllButton->setEnabled(m_store->writable() && (list->count() > 0 || !damaged.isEmpty()));
    showChild();
}

QString ParentView::chosenChild() const
{
    const QListWidgetItem* item = m_ui.childList->currentItem();
    return item ? item->text() : QString();
}

Selection ParentView::selection() const
{
    return {m_ui.numbersOption->isChecked() ? Kind::Numbers : Kind::Letters, m_ui.clockOption->isChecked()};
}

void ParentView::showChild()
{
    const QString child = chosenChild();
    m_answers = child.isEmpty() ? QList<StoredAnswer>() : m_store->answersOf(child);
    m_ui.exportButton->setEnabled(!m_answers.isEmpty());
    m_ui.removeChildButton->setEnabled(m_store->writable() && !child.isEmpty());
    // Open on what the child played last: one child who only did letters shows them at once.
    const Selection last = figures::lastPlayed(m_answers, selection());
    for (QRadioButton* o : {last.kind == Kind::Numbers ? m_ui.numbersOption : m_ui.lettersOption,
                            last.againstTheClock ? m_ui.clockOption : m_ui.noClockOption}) {
        const QSignalBlocker quiet(o); // the figures follow once, below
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
    int most = 1;
    for (const DayCount& d : f.perDay) {
        days << d.series;
        most = std::max(most, d.series);
    }
    const QString dayFormat = QStringLiteral("d MMM");
    m_ui.dayChart->setAccessibleDescription(figures::dayText(f, Weeks));
    m_ui.dayChart->setValues(days, most, nl.toString(f.perDay.front().day, dayFormat),
                             nl.toString(f.perDay.back().day, dayFormat), QString::number(most));

    QList<double> shares;
    for (const SeriesShare& s : f.shares)
        shares << s.share() * 100;
    const QString yearFormat = QStringLiteral("d MMM yyyy");
    m_ui.shareChart->setValues(
        shares, 100,
        f.shares.isEmpty() ? QString() : nl.toString(f.shares.front().started.date(), yearFormat),
        f.shares.isEmpty() ? QString() : nl.toString(f.shares.back().started.date(), yearFormat),
        QStringLiteral("100 %"));
    showTable(f);
    m_ui.missedLabel->setText(figures::missedText(f));
    showSkills();
}

void ParentView::showSkills()
{
    const QString child = chosenChild();
    // A name of any length stays one line in the tab.
    const QString shortName = figures::shortened(child, 24);
    const QString title = child.isEmpty() ? QStringLiteral("Wat kent het kind al?")
                                          : QStringLiteral("Wat kent %1 al?").arg(shortName);
    // An "&" in a name is a letter, not a shortcut.
    m_ui.tabs->setTabText(1, QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
    m_ui.skillTitle->setText(
        title + QStringLiteral(" (") +
        (selection().kind == Kind::Numbers ? QStringLiteral("getallen") : QStringLiteral("letters")) +
        (selection().againstTheClock ? QStringLiteral(", tegen de tijd)") : QStringLiteral(")")));
    const SkillModel model = child.isEmpty() ? SkillModel(selection().kind)
                                             : ChildPractice::rebuild(*m_store, child, selection().kind);
    const QList<SkillRow> rows = figures::skills(model, selection().againstTheClock);
    m_ui.skillChart->setRows(rows);
    QTableWidget* t = m_ui.skillTable;
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const SkillRow& row = rows[r];
        const QStringList cells{row.shown, QStringLiteral("%1 %").arg(qRound(row.chance * 100)),
                                figures::bandText(row), QString::number(row.practised)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == 1 || c == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (c == 2)
                item->setForeground(row.practised > 0 ? SkillChart::colour(row.band).darker(130)
                                                      : QColor(0x60, 0x60, 0x60));
            t->setItem(r, c, item);
        }
    }
    t->resizeRowsToContents();

    const bool on = !child.isEmpty() && m_store->isAdaptive(child);
    m_ui.adaptiveCheck->setChecked(on);
    m_ui.adaptiveCheck->setEnabled(!child.isEmpty() && m_store->writable());
    if (!m_store->writable() && !child.isEmpty())
        m_ui.adaptiveNote->setText(QStringLiteral(
            "De antwoorden kunnen nu niet gelezen of bewaard worden: Tovirk kiest de oefeningen "
            "willekeurig, zoals zonder \"op maat\"."));
    else
        m_ui.adaptiveNote->setText(
            on ? QStringLiteral(
                     "Tovirk kiest elke oefening zo dat %1 vooral oefent wat het aan het leren is, soms iets "
                     "nieuws en af en toe iets wat het al kent.")
                     .arg(shortName)
               : QStringLiteral(
                     "Uit: elke oefening is willekeurig, zoals altijd. Aan: Tovirk kiest de oefeningen uit "
                     "wat het kind zelf al kent en nog niet kent."));
}

void ParentView::chooseAdaptive(bool on)
{
    const QString child = chosenChild();
    if (child.isEmpty() || Dialogs::boxIsUp(this)) {
        showSkills(); // the box flips back: nothing was chosen
        return;
    }
    if (!m_store->setAdaptive(child, on))
        m_dialogs->message(this, Title, QStringLiteral("De keuze kon niet bewaard worden."),
                           Dialogs::Icon::Exclamation);
    showSkills();
}

void ParentView::showTable(const Figures& f)
{
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    QTableWidget* t = m_ui.seriesTable;
    t->setRowCount(int(f.shares.size()));
    for (int r = 0; r < f.shares.size(); ++r) {
        const SeriesShare& s = f.shares[f.shares.size() - 1 - r]; // the latest first
        const QStringList cells{nl.toString(s.started, QStringLiteral("d MMM yyyy HH:mm")),
                                QString::number(s.answers), QString::number(s.right),
                                QString::number(qRound(s.share() * 100))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
    }
}

void ParentView::exportChild()
{
    if (m_answers.isEmpty() || Dialogs::boxIsUp(this)) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path;
    {
        const Dialogs::BoxUp up(this); // the file dialog is a box too
        path = chooseExportFile(this, QDir(folder).filePath(csvexport::fileName(chosenChild())));
    }
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    QString why;
    if (!csvexport::write(path, m_answers, &why))
        m_dialogs->message(this, Title, QStringLiteral("Het bestand kon niet bewaard worden: %1").arg(why),
                           Dialogs::Icon::Exclamation);
}

void ParentView::removeChild()
{
    const QString child = chosenChild();
    if (child.isEmpty() || Dialogs::boxIsUp(this)) return;
    // The damaged copies put aside cannot be sorted by child: they go as a whole, and the question
    // says so.
    const QString copies = m_store->damagedCopies().isEmpty()
                               ? QString()
                               : QStringLiteral(" Ook de beschadigde kopieën van de antwoorden worden gewist "
                                                "(daarin staan ook andere kinderen).");
    if (m_dialogs->message(this, Title, QStringLiteral("Alle antwoorden van %1 wissen?%2").arg(child, copies),
                           Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    if (!m_store->removeChild(child)) tellFailure(QStringLiteral("De antwoorden van %1").arg(child));
    reload();
}

void ParentView::removeAll()
{
    if (Dialogs::boxIsUp(this)) return;
    if (m_dialogs->message(this, Title, QStringLiteral("De antwoorden van alle kinderen wissen?"),
                           Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    if (!m_store->removeAll()) tellFailure(QStringLiteral("De antwoorden"));
    reload();
}

void ParentView::tellFailure(const QString& what)
{
    m_dialogs->message(
        this, Title,
        QStringLiteral("%1 konden niet (helemaal) gewist worden. Probeer het later opnieuw.").arg(what),
        Dialogs::Icon::Exclamation);
}

// Closed through the accessibility bus or by a compositor while a box of the view waits, the view
// stays: the box is answered first.
void ParentView::closeEvent(QCloseEvent* e)
{
    if (Dialogs::boxIsUp(this)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void ParentView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
