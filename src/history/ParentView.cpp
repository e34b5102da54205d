#include "history/ParentView.h"

#include "history/AnswerStore.h"
#include "history/CsvExport.h"
#include "history/FigureChart.h"
#include "history/ParentGate.h"
#include "platform/Dialogs.h"
#include "ui/Desktop.h"
#include "ui/Looks.h"
#include "ui/Scale.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>

namespace
{
const QString Title = QStringLiteral("Voor ouders");
const QString GateHint = QStringLiteral("Typ het antwoord in cijfers.");

QLabel* heading(QWidget* parent, const char* name, const QString& text, double points = 10, bool bold = true)
{
    QLabel* l = looks::label(parent, QLatin1String(name), text, looks::arial(points, bold), Qt::black);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QRadioButton* option(QWidget* pair, const char* name, const QString& text, int left, int width)
{
    auto* o = new QRadioButton(text, pair);
    o->setObjectName(QLatin1String(name));
    o->setFont(looks::arial(10, true));
    scale::place(o, left, 0, width, 420);
    return o;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(looks::arial(10, true));
    return b;
}
} // namespace

ParentView::ParentView(std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), m_store(std::move(store)), m_dialogs(std::move(dialogs)), m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("ParentView"));
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Tovirk - ") + Title);
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));
    setFont(looks::arial(10));

    titleLabel = looks::label(this, QStringLiteral("titleLabel"),
                              QStringLiteral("Voor ouders: zo gaat het met elk kind"), looks::arial(14, true),
                              QColor(0x00, 0x00, 0x80));
    scale::place(titleLabel, 240, 120, 13020, 480);

    QLabel* childTitle = heading(this, "childTitle", QStringLiteral("Kinderen"));
    scale::place(childTitle, 240, 720, 3120, 330);
    childList = new QListWidget(this);
    childList->setObjectName(QStringLiteral("childList"));
    childList->setAccessibleName(QStringLiteral("kinderen"));
    scale::place(childList, 240, 1080, 3120, 6240);
    childTitle->setBuddy(childList);

    // Two pairs of options, each in a box of its own, so the arrow keys move within a pair.
    auto* kindPair = new QWidget(this);
    kindPair->setObjectName(QStringLiteral("kindPair"));
    scale::place(kindPair, 3600, 660, 3840, 420);
    numbersOption = option(kindPair, "numbersOption", QStringLiteral("&Getallen"), 0, 1800);
    lettersOption = option(kindPair, "lettersOption", QStringLiteral("&Letters"), 1920, 1800);
    auto* clockPair = new QWidget(this);
    clockPair->setObjectName(QStringLiteral("clockPair"));
    scale::place(clockPair, 7680, 660, 5580, 420);
    noClockOption = option(clockPair, "noClockOption", QStringLiteral("&Zonder klok"), 0, 2400);
    clockOption = option(clockPair, "clockOption", QStringLiteral("&Tegen de tijd"), 2520, 2700);
    numbersOption->setChecked(true);
    noClockOption->setChecked(true);

    dayLabel = heading(this, "dayLabel", QStringLiteral("Reeksen per dag, de laatste %1 weken").arg(Weeks));
    scale::place(dayLabel, 3600, 1200, 9660, 330);
    dayChart = new FigureChart(FigureChart::Style::Bars, this);
    dayChart->setObjectName(QStringLiteral("dayChart"));
    dayChart->setAccessibleName(dayLabel->text());
    scale::place(dayChart, 3600, 1530, 9660, 1560);

    shareLabel = heading(this, "shareLabel", QStringLiteral("Juiste antwoorden per reeks"));
    scale::place(shareLabel, 3600, 3210, 4800, 330);
    averageLabel = heading(this, "averageLabel", QString(), 10, false);
    averageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scale::place(averageLabel, 8460, 3210, 4800, 330);
    shareChart = new FigureChart(FigureChart::Style::Line, this);
    shareChart->setObjectName(QStringLiteral("shareChart"));
    shareChart->setAccessibleName(shareLabel->text());
    shareChart->setAccessibleDescription(QStringLiteral("de cijfers staan in de tabel eronder"));
    scale::place(shareChart, 3600, 3540, 9660, 1800);

    seriesTable = new QTableWidget(0, 4, this);
    seriesTable->setObjectName(QStringLiteral("seriesTable"));
    seriesTable->setAccessibleName(QStringLiteral("reeksen, de laatste eerst"));
    seriesTable->setHorizontalHeaderLabels({QStringLiteral("Reeks van"), QStringLiteral("Opgaven"),
                                            QStringLiteral("Juist"), QStringLiteral("% juist")});
    // The header takes a font of its own from the platform; a design font makes it grow with the rest.
    seriesTable->horizontalHeader()->setFont(looks::arial(10));
    seriesTable->verticalHeader()->hide();
    seriesTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    seriesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    seriesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    seriesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seriesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    seriesTable->setTabKeyNavigation(false);
    scale::place(seriesTable, 3600, 5460, 6360, 1860);

    missedTitle = heading(this, "missedTitle", QStringLiteral("Vaak gemist"));
    scale::place(missedTitle, 10200, 5460, 3060, 330);
    missedLabel = heading(this, "missedLabel", QString(), 10, false);
    missedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    missedLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    missedLabel->setFocusPolicy(Qt::StrongFocus);
    scale::place(missedLabel, 10200, 5790, 3060, 1530);

    errorLabel = looks::label(this, QStringLiteral("errorLabel"), QString(), looks::arial(10, true),
                              QColor(0xC0, 0x00, 0x00));
    errorLabel->setWordWrap(true);
    scale::place(errorLabel, 240, 7380, 13020, 540);

    exportButton = button(this, "exportButton", QStringLiteral("&Exporteren (CSV)…"));
    scale::place(exportButton, 240, 8040, 2880, 600);
    removeChildButton = button(this, "removeChildButton", QStringLiteral("Wis de gegevens van &dit kind"));
    scale::place(removeChildButton, 3360, 8040, 3840, 600);
    removeAllButton = button(this, "removeAllButton", QStringLiteral("&Wis alles"));
    scale::place(removeAllButton, 7440, 8040, 2160, 600);
    closeButton = button(this, "closeButton", QStringLiteral("&Sluiten"));
    looks::setColour(closeButton, QPalette::Button, QColor(0xC0, 0xFF, 0xFF));
    scale::place(closeButton, 11100, 8040, 2160, 600);

    connect(childList, &QListWidget::currentRowChanged, this, &ParentView::showChild);
    for (QRadioButton* o : {numbersOption, lettersOption, noClockOption, clockOption})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showFigures();
        });
    connect(exportButton, &QPushButton::clicked, this, &ParentView::exportChild);
    connect(removeChildButton, &QPushButton::clicked, this, &ParentView::removeChild);
    connect(removeAllButton, &QPushButton::clicked, this, &ParentView::removeAll);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    chooseExportFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Exporteren (CSV)"), suggested,
                                            QStringLiteral("CSV-bestanden (*.csv)"));
    };

    // The tab order is the order made above: list, selectors, table, missed values, buttons.
    scale::follow(this, QSize(13500, 8880));
    reload();
}

ParentView* ParentView::openBehindGate(QWidget* parent, const std::shared_ptr<AnswerStore>& store,
                                       const std::shared_ptr<Dialogs>& dialogs, RandomSource& random)
{
    const parentgate::Question q = parentgate::make(random);
    const QString typed = dialogs->input(parent, Title, q.text + QLatin1Char('\n') + GateHint);
    if (!parentgate::passes(q, typed)) return nullptr;
    auto* view = new ParentView(store, dialogs);
    view->setAttribute(Qt::WA_DeleteOnClose);
    desktop::showMaximised(view);
    return view;
}

void ParentView::setToday(QDate today)
{
    m_today = today;
    showFigures();
}

void ParentView::reload()
{
    const QString was = chosenChild();
    const QSignalBlocker block(childList);
    childList->clear();
    for (const ChildEntry& c : m_store->children())
        childList->addItem(c.name);
    int row = 0;
    for (int i = 0; i < childList->count(); ++i)
        if (childList->item(i)->text() == was) row = i;
    if (childList->count() > 0) childList->setCurrentRow(row);
    errorLabel->setText(m_store->error());
    removeAllButton->setEnabled(m_store->writable() && childList->count() > 0);
    showChild();
}

QString ParentView::chosenChild() const
{
    const QListWidgetItem* item = childList->currentItem();
    return item ? item->text() : QString();
}

Selection ParentView::selection() const
{
    return {numbersOption->isChecked() ? Kind::Numbers : Kind::Letters, clockOption->isChecked()};
}

void ParentView::showChild()
{
    const QString child = chosenChild();
    m_answers = child.isEmpty() ? QList<StoredAnswer>() : m_store->answersOf(child);
    exportButton->setEnabled(!m_answers.isEmpty());
    removeChildButton->setEnabled(m_store->writable() && !child.isEmpty());
    // Open on what the child played last: one child who only did letters shows them at once.
    const Selection last = figures::lastPlayed(m_answers, selection());
    for (QRadioButton* o : {last.kind == Kind::Numbers ? numbersOption : lettersOption,
                            last.againstTheClock ? clockOption : noClockOption}) {
        const QSignalBlocker quiet(o); // the figures follow once, below
        o->setChecked(true);
    }
    showFigures();
}

void ParentView::showFigures()
{
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    const Figures f = figures::compute(m_answers, selection(), m_today, Weeks);

    averageLabel->setText(f.answers == 0 ? QStringLiteral("Nog geen antwoorden")
                                         : QStringLiteral("Gemiddeld %1 s per antwoord (%2 %3)")
                                               .arg(nl.toString(f.averageSeconds, 'f', 1))
                                               .arg(f.answers)
                                               .arg(f.answers == 1 ? QStringLiteral("antwoord")
                                                                   : QStringLiteral("antwoorden")));

    QList<double> days;
    int most = 1;
    for (const DayCount& d : f.perDay) {
        days << d.series;
        most = std::max(most, d.series);
    }
    const QString dayFormat = QStringLiteral("d MMM");
    int series = 0, playDays = 0;
    for (const DayCount& d : f.perDay) {
        series += d.series;
        playDays += d.series > 0 ? 1 : 0;
    }
    // What the bars show, for a screen reader.
    dayChart->setAccessibleDescription(QStringLiteral("%1 reeksen op %2 dagen van de laatste %3 weken")
                                           .arg(series)
                                           .arg(playDays)
                                           .arg(Weeks));
    dayChart->setValues(days, most, nl.toString(f.perDay.front().day, dayFormat),
                        nl.toString(f.perDay.back().day, dayFormat), QString::number(most));

    QList<double> shares;
    for (const SeriesShare& s : f.shares)
        shares << s.share() * 100;
    shareChart->setValues(
        shares, 100,
        f.shares.isEmpty() ? QString()
                           : nl.toString(f.shares.front().started.date(), QStringLiteral("d MMM yyyy")),
        f.shares.isEmpty() ? QString()
                           : nl.toString(f.shares.back().started.date(), QStringLiteral("d MMM yyyy")),
        QStringLiteral("100 %"));

    seriesTable->setRowCount(int(f.shares.size()));
    for (int r = 0; r < f.shares.size(); ++r) {
        const SeriesShare& s = f.shares[f.shares.size() - 1 - r]; // the latest first
        const QStringList cells{nl.toString(s.started, QStringLiteral("d MMM yyyy HH:mm")),
                                QString::number(s.answers), QString::number(s.right),
                                QString::number(qRound(s.share() * 100))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            seriesTable->setItem(r, c, item);
        }
    }

    QStringList missed;
    for (const MissedValue& m : f.mostMissed)
        missed << QStringLiteral("%1: %2 keer").arg(m.shown).arg(m.count);
    missedLabel->setText(missed.isEmpty() ? QStringLiteral("niets") : missed.join(QLatin1Char('\n')));
}

void ParentView::exportChild()
{
    const QString child = chosenChild();
    if (m_answers.isEmpty() || Dialogs::boxIsUp(this)) return;
    QString safe = child;
    safe.replace(QRegularExpression(QStringLiteral("[^\\w -]")), QStringLiteral("_"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path;
    {
        const Dialogs::BoxUp up(this); // the file dialog is a box too
        path = chooseExportFile(this, QDir(folder).filePath(QStringLiteral("tovirk-%1.csv").arg(safe)));
    }
    if (path.isEmpty()) return;
    QString why;
    if (!csvexport::write(path, m_answers, &why))
        m_dialogs->message(this, Title, QStringLiteral("Het bestand kon niet bewaard worden: %1").arg(why),
                           Dialogs::Icon::Exclamation);
}

void ParentView::removeChild()
{
    const QString child = chosenChild();
    if (child.isEmpty() || Dialogs::boxIsUp(this)) return;
    if (m_dialogs->message(this, Title, QStringLiteral("Alle antwoorden van %1 wissen?").arg(child),
                           Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    m_store->removeChild(child);
    reload();
}

void ParentView::removeAll()
{
    if (Dialogs::boxIsUp(this)) return;
    if (m_dialogs->message(this, Title, QStringLiteral("De antwoorden van alle kinderen wissen?"),
                           Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    m_store->removeAll();
    reload();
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
