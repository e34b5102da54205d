/*
 * Draws a bar chart of skill rows in one paint pass. setRows keeps a copy of the rows, renews the
 * spoken description from them and asks for a repaint; paintEvent then works the layout out anew
 * from the widget's size and font, so nothing about geometry is stored. The static colour serves
 * the bars here and callers outside.
 */
#include "history/SkillChart.h"

#include <QPainter>

#include <algorithm>

SkillChart::SkillChart(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle before it
    // can return early.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void SkillChart::setRows(const QList<SkillRow>& rows)
{
    m_rows = rows;
    setAccessibleDescription(figures::skillsText(rows));
    update();
}

QColor SkillChart::colour(SkillModel::Band band)
{
    switch (band) {
    case SkillModel::Band::Mastered:
        return {0x20, 0x9A, 0x3C};
    case SkillModel::Band::Learning:
        return {0xF0, 0x9A, 0x10};
    // NotYet leaves the switch for the red below, as would a value outside the listed bands.
    case SkillModel::Band::NotYet:
        break;
    }
    return {0xC8, 0x30, 0x30};
}

void SkillChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xE8));
    const QFontMetricsF fm(font());
    // Lines and margins grow with the font, which the screen's scale sets.
    const double unit = std::max(1.0, fm.height() / 12.0);
    const QString top = QStringLiteral("100 %");
    const double labelWidth = fm.horizontalAdvance(top) + 4 * unit;
    // The bottom edge lies one text height plus 4 units above the widget's edge, which leaves room
    // for the values under the bars.
    const QRectF plot(labelWidth + 2 * unit, fm.height() / 2 + 2 * unit, width() - labelWidth - 6 * unit,
                      height() - fm.height() * 1.5 - 6 * unit);
    if (plot.width() < 4 || plot.height() < 4) return;
    const auto y = [&](double chance) {
        return plot.bottom() - plot.height() * std::clamp(chance, 0.0, 1.0);
    };

    p.setPen(QPen(QColor(0x80, 0x80, 0x80), unit));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // The mark of mastery, and the half-way line.
    p.setPen(QPen(QColor(0x20, 0x9A, 0x3C), unit, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), y(SkillModel::MasteredAt)),
               QPointF(plot.right(), y(SkillModel::MasteredAt)));
    p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), unit, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), y(0.5)), QPointF(plot.right(), y(0.5)));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, plot.top() - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, top);
    p.drawText(QRectF(0, plot.bottom() - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    const qsizetype n = m_rows.size();
    if (n == 0) return;
    const double step = plot.width() / double(n);
    // With a plot 480 wide and 12 rows, step is 40, gap 8 and each bar 32 wide, 4 in from its
    // slot's left edge.
    const double gap = std::max(step * 0.2, unit);
    for (qsizetype i = 0; i < n; ++i) {
        const SkillRow& r = m_rows[i];
        const QRectF bar(plot.left() + step * double(i) + gap / 2, y(r.chance), step - gap,
                         plot.bottom() - y(r.chance));
        const QColor c = colour(r.band);
        if (r.practised > 0) {
            p.fillRect(bar, c);
        } else {
            // Never asked: what the model expects, not yet seen.
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5 * unit, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(bar);
        }
        // The outline branch leaves a grey dashed pen behind, so black is set again for each
        // value.
        p.setPen(Qt::black);
        p.drawText(QRectF(bar.left() - gap / 2, plot.bottom() + 2 * unit, step, fm.height()), Qt::AlignCenter,
                   r.shown);
    }
}
