#include "scores/frmScores1.h"

#include "platform/Algemeen.h"
#include "scores/ScoreFile.h"
#include "ui/Desktop.h"
#include "ui/Looks.h"
#include "ui/Scale.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <cmath>

namespace
{
const QString captionTail = QStringLiteral("  -  DE TOP 10.");

// Ten lines must fit the box: each line is exactly as tall as the font, without item padding.
class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height());
    }
};

QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& colour, double points,
              bool bold, bool underline)
{
    QLabel* l =
        looks::label(parent, QLatin1String(name), text, looks::arial(points, bold, underline), colour);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}
} // namespace

frmScores1::frmScores1(const Folders& folders, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_folders(folders)
{
    setObjectName(QStringLiteral("frmScores1"));
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    const QColor navy(0x00, 0x00, 0x80);
    Label3 = label(this, "Label3", QStringLiteral("Gebruikers :"), navy, 15.75, false, true);
    scale::place(Label3, 600, 120, 1935, 375);
    Label5 = label(this, "Label5", QStringLiteral("S"), navy, 15.75, false, true);
    scale::place(Label5, 4800, 120, 255, 375);
    Label6 = label(this, "Label6", QStringLiteral("N"), navy, 15.75, false, true);
    scale::place(Label6, 5520, 120, 495, 375);

    // The list sits in a disabled box: it shows the lines but cannot be clicked, scrolled or selected.
    picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    scale::place(picDisabled, 240, 600, 5895, 2775);
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setAccessibleName(QStringLiteral("De top 10"));
    scale::place(lstScores, 0, 0, 5895, 2760);
    lstScores->setSortingEnabled(false);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setUniformItemSizes(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(12);
    mono.setBold(true);
    mono.setStyleHint(QFont::TypeWriter); // the columns rely on a fixed-width font
    // Whole-pixel character cells, as the headings "S" and "N" were placed for: at 12 points the
    // cell is 9.6 pixels wide, which would leave the score column half a heading short.
    const double cell = QFontMetricsF(mono).horizontalAdvance(QLatin1Char('0'));
    mono.setLetterSpacing(QFont::AbsoluteSpacing, std::ceil(cell - 0.01) - cell);
    lstScores->setFont(mono);
    lstScores->setItemDelegate(new LineDelegate(lstScores));
    // Same colours in every state, or the disabled box would grey the lines out.
    QPalette lp = lstScores->palette();
    lp.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    lp.setColor(QPalette::Text, QColor(0x00, 0x00, 0xC0));
    lstScores->setPalette(lp);
    lstScores->addItem(QStringLiteral("lstScores"));

    Label2 = label(this, "Label2", QStringLiteral("S = Score"), Qt::black, 12, true, false);
    scale::place(Label2, 360, 3480, 2055, 375);
    Label4 = label(this, "Label4", QStringLiteral("N = Niveau"), Qt::black, 12, true, false);
    scale::place(Label4, 360, 3840, 2775, 375);

    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    scale::place(cmdSluiten, 3240, 3600, 1455, 585);
    cmdSluiten->setFont(looks::arial(18));
    looks::setColour(cmdSluiten, QPalette::Button, QColor(0xC0, 0xFF, 0xFF));
    cmdSluiten->setDefault(true);
    setFocusProxy(cmdSluiten);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    scale::fix(this, QSize(6435, 4305));
}

void frmScores1::Form_Load()
{
    setWindowTitle(QStringLiteral("  ") + AppTitle + captionTail);
    ToonScores();
}

void frmScores1::ToonScores()
{
    scorefile::read(scorefile::path(m_folders), table);
    showLines(table.lines());
}

void frmScores1::showLines(const QStringList& lines)
{
    lstScores->clear();
    lstScores->addItems(lines);
}

void frmScores1::cmdSluiten_Click()
{
    if (m_closed) return;
    m_closed = true;
    emit closeRequested();
}

// A plain widget has no default button; Enter goes to "Sluiten" here, and so does Escape.
void frmScores1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// A window manager may still offer to close the window; that also leads on to the goodbye screen,
// since nothing else is left open.
void frmScores1::closeEvent(QCloseEvent* e)
{
    if (desktop::isCloseRequest(this)) cmdSluiten_Click();
    QWidget::closeEvent(e);
}
