/*
 * Builds a page with a chart, a table and a switch once, then refills them for each child shown.
 * showChild stores the child, gets a model from the store's answers, turns it into one list of
 * rows for both chart and table, and ends in showAdaptive, which sets the switch and its note from
 * the store. A click goes through chooseAdaptive, which tries to save the choice and then calls
 * showAdaptive again, so the switch shows what the store holds rather than what was clicked. The
 * store must not be null.
 */
#include "history/SkillsPage.h"

#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "history/SkillChart.h"
#include "history/ViewParts.h"
#include "platform/Dialogs.h"
#include "ui/Looks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

SkillsPage::SkillsPage(std::shared_ptr<AnswerStore> store, std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), m_store(std::move(store)), m_dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("skillsPage"));
    setFont(looks::arial(10));
    m_ui.title = viewparts::heading(this, "skillTitle", QString(), 12);
    m_ui.adaptiveCheck = new QCheckBox(QStringLiteral("&Op maat oefenen"), this);
    m_ui.adaptiveCheck->setObjectName(QStringLiteral("adaptiveCheck"));
    m_ui.adaptiveCheck->setFont(looks::arial(10, true));
    // clicked comes only from the user's action, not from setChecked; with toggled, showAdaptive
    // would call back into chooseAdaptive each time it changed the box.
    connect(m_ui.adaptiveCheck, &QCheckBox::clicked, this, &SkillsPage::chooseAdaptive);
    m_ui.adaptiveNote = viewparts::heading(this, "adaptiveNote", QString(), 10, false);
    m_ui.adaptiveNote->setWordWrap(true);

    m_ui.chart = new SkillChart(this);
    m_ui.chart->setObjectName(QStringLiteral("skillChart"));
    m_ui.chart->setAccessibleName(QStringLiteral("kans op een juist antwoord per waarde"));
    m_ui.chart->setAccessibleDescription(QString());
    auto* legend = viewparts::heading(this, "skillLegend", QString(), 10, false);
    // heading makes plain text labels; without this the span tags and entities would appear
    // literally.
    legend->setTextFormat(Qt::RichText);
    QStringList keys;
    // The squares take their colours from SkillChart::colour, so the legend follows any change
    // made to the bars there.
    for (const auto& [band, text] : {std::pair{SkillModel::Band::Mastered, QStringLiteral("kent het")},
                                     std::pair{SkillModel::Band::Learning, QStringLiteral("leert het")},
                                     std::pair{SkillModel::Band::NotYet, QStringLiteral("nog niet")}})
        keys << QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2")
                    .arg(SkillChart::colour(band).name(), text);
    legend->setText(
        keys.join(QStringLiteral("&nbsp;&nbsp;&nbsp;")) +
        QStringLiteral("&nbsp;&nbsp;&nbsp;(een open balk: nog niet geoefend; de groene lijn: gekend)"));
    legend->setWordWrap(true);

    m_ui.table = viewparts::table(this, "skillTable", QStringLiteral("wat het kind al kent, per waarde"),
                                  {QStringLiteral("Waarde"), QStringLiteral("Kans"), QStringLiteral("Stand"),
                                   QStringLiteral("Gevraagd")});
    QTableWidget* t = m_ui.table;
    t->horizontalHeaderItem(1)->setToolTip(QStringLiteral("de kans op een juist antwoord"));
    t->horizontalHeaderItem(3)->setToolTip(QStringLiteral("hoe vaak het gevraagd werd"));
    // The call without a column sets all columns, so the stretch for column 2 has to come after
    // it.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // "blijft moeilijk: oefen het eens samen" whole, over two lines where the column is narrow.
    t->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_ui.title, 0, 0, 1, 2);
    grid->addWidget(m_ui.adaptiveCheck, 1, 0, 1, 2);
    grid->addWidget(m_ui.adaptiveNote, 2, 0, 1, 2);
    grid->addWidget(m_ui.chart, 3, 0);
    // The table spans rows 3 and 4, standing beside both the chart and the legend under it.
    grid->addWidget(t, 3, 1, 2, 1);
    grid->addWidget(legend, 4, 0);
    grid->setRowStretch(3, 1);
    // Half each: the table's states stay on one line, its twelve to eighteen rows without scrolling.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void SkillsPage::showChild(const QString& child, Selection selection)
{
    // Must be set before showAdaptive runs below, which reads m_child, as do later clicks on the
    // switch.
    m_child = child;
    m_selection = selection;
    // A name of any length stays one line in the tab.
    const QString shortName = figures::shortened(child, 24);
    const QString title = child.isEmpty() ? QStringLiteral("Wat kent het kind al?")
                                          : QStringLiteral("Wat kent %1 al?").arg(shortName);
    // An "&" in a name is a letter, not a shortcut.
    m_tabTitle = QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
    m_ui.title->setText(
        title + QStringLiteral(" (") +
        (selection.kind == Kind::Numbers ? QStringLiteral("getallen") : QStringLiteral("letters")) +
        (selection.againstTheClock ? QStringLiteral(", tegen de tijd)") : QStringLiteral(")")));
    // Without a child the store is not read: a fresh model of the chosen kind still supplies rows
    // for the chart and table.
    const SkillModel model = child.isEmpty() ? SkillModel(selection.kind)
                                             : ChildPractice::rebuild(*m_store, child, selection.kind);
    const QList<SkillRow> rows = figures::skills(model, selection.againstTheClock);
    m_ui.chart->setRows(rows);
    QTableWidget* t = m_ui.table;
    // Rows left over from a longer list go here; in those that stay, setItem below deletes the old
    // item and the table owns the new one.
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const SkillRow& row = rows[r];
        const QStringList cells{row.shown, QStringLiteral("%1 %").arg(qRound(row.chance * 100)),
                                figures::bandText(row), QString::number(row.practised)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == 1 || c == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // The text uses the bar's colour with its brightness divided by 1.3, so the green's
            // 154 becomes 118 and reads better on a light ground. A value never practised is grey
            // whatever its band, to match its outlined bar.
            if (c == 2)
                item->setForeground(row.practised > 0 ? SkillChart::colour(row.band).darker(130)
                                                      : QColor(0x60, 0x60, 0x60));
            t->setItem(r, c, item);
        }
    }
    // Heights depend on the wrapped text, so this waits until the cells are filled.
    t->resizeRowsToContents();
    showAdaptive(shortName);
}

void SkillsPage::showAdaptive(const QString& shortName)
{
    // With no child the switch is off and disabled, and the store is not asked for a setting.
    const bool on = !m_child.isEmpty() && m_store->isAdaptive(m_child);
    m_ui.adaptiveCheck->setChecked(on);
    m_ui.adaptiveCheck->setEnabled(!m_child.isEmpty() && m_store->writable());
    // An unwritable store outranks the on or off text, even if the box is checked. With no child,
    // on is false, so the else branch gives the general explanation, which needs no name.
    if (!m_store->writable() && !m_child.isEmpty())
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

// Qt has already flipped the box when this is called. The conditions run left to right, so
// setAdaptive is reached only with a child and no box up, and the message appears only when that
// save fails. In all cases showAdaptive then reads the setting back, which undoes a flip that was
// not kept.
void SkillsPage::chooseAdaptive(bool on)
{
    // With a box up nothing is chosen: the box flips back below.
    if (!m_child.isEmpty() && !Dialogs::boxIsUp(this) && !m_store->setAdaptive(m_child, on))
        m_dialogs->message(this, viewparts::title(), QStringLiteral("De keuze kon niet bewaard worden."),
                           Dialogs::Icon::Exclamation);
    showAdaptive(figures::shortened(m_child, 24));
}
