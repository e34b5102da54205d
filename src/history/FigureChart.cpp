/*
 * Paints a list of numbers as bars or as a line, scaled to a given maximum. setValues() stores the
 * numbers and labels and asks for a repaint; paintEvent() works out the whole layout afresh from
 * the widget's size and font, so nothing needs updating on a resize. The frame and labels come
 * first, then the values over them.
 */
#include "history/FigureChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

FigureChart::FigureChart(Style style, QWidget* parent) : QWidget(parent), m_style(style)
{
    // Qt no longer clears the background, so paintEvent() must fill the whole rectangle before it
    // can return early.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FigureChart::setValues(const QList<double>& values, double maximum, const QString& firstLabel,
                            const QString& lastLabel, const QString& maximumLabel)
{
    m_values = values;
    // y() divides by this, so zero or less becomes 1.
    m_maximum = maximum > 0 ? maximum : 1;
    m_first = firstLabel;
    m_last = lastLabel;
    m_top = maximumLabel;
    update();
}

void FigureChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xE8));
    const QFontMetricsF fm(font());
    // Lines and margins grow with the font, which the screen's scale sets.
    const double unit = std::max(1.0, fm.height() / 12.0);
    const double labelWidth = fm.horizontalAdvance(m_top) + 4 * unit;
    // Half a text line stays free above, as the maximum's label is centred on the top edge, and a
    // full line below. With a font height of 24 (unit 2) and a widget 200 high, the plot runs from
    // 16 to 168 and the lower labels from 172 to 196.
    const QRectF plot(labelWidth + 2 * unit, fm.height() / 2 + 2 * unit, width() - labelWidth - 6 * unit,
                      height() - fm.height() * 1.5 - 6 * unit);
    if (plot.width() < 4 || plot.height() < 4) return;

    p.setPen(QPen(QColor(0x80, 0x80, 0x80), unit));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), unit, Qt::DashLine));
    p.drawLine(plot.topLeft(), plot.topRight());
    p.setPen(Qt::black);
    p.drawText(QRectF(0, plot.top() - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, m_top);
    p.drawText(QRectF(0, plot.bottom() - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const QRectF under(plot.left(), plot.bottom() + 2 * unit, plot.width(), fm.height());
    p.drawText(under, Qt::AlignLeft | Qt::AlignTop, m_first);
    p.drawText(under, Qt::AlignRight | Qt::AlignTop, m_last);

    const qsizetype n = m_values.size();
    if (n == 0) return;
    // Heights count down from the top in Qt, hence the subtraction. With a maximum of 10, 5 lands
    // halfway and 12 is held at the top edge.
    const auto y = [&](double v) {
        return plot.bottom() - plot.height() * std::clamp(v / m_maximum, 0.0, 1.0);
    };
    const QColor blue(0x00, 0x00, 0xC0);
    if (m_style == Style::Bars) {
        const double step = plot.width() / double(n);
        // At most a fifth of a slot, so crowded bars keep their width: slots of 10 at unit 1 give
        // bars of 8, slots of 5 bars of 4.
        const double gap = std::min(step * 0.2, 2 * unit);
        for (qsizetype i = 0; i < n; ++i) {
            // A zero draws nothing but keeps its slot, so later bars stay in place.
            if (m_values[i] <= 0) continue;
            const double x = plot.left() + step * double(i) + gap / 2;
            p.fillRect(QRectF(x, y(m_values[i]), step - gap, plot.bottom() - y(m_values[i])), blue);
        }
        return;
    }
    // n points span n - 1 steps, which puts the first and last on the plot's edges, above their
    // labels. A single point has no step and goes in the middle.
    const double step = n > 1 ? plot.width() / double(n - 1) : 0;
    const auto x = [&](qsizetype i) { return n > 1 ? plot.left() + step * double(i) : plot.center().x(); };
    QPainterPath line;
    line.moveTo(x(0), y(m_values[0]));
    for (qsizetype i = 1; i < n; ++i)
        line.lineTo(x(i), y(m_values[i]));
    p.setPen(QPen(blue, 1.5 * unit));
    p.drawPath(line);
    // Points only while they stand apart.
    if (step >= 4 * unit || n == 1) {
        // A single value makes a path without a segment, so its dot is all there is to see.
        p.setBrush(blue);
        for (qsizetype i = 0; i < n; ++i)
            p.drawEllipse(QPointF(x(i), y(m_values[i])), 2.5 * unit, 2.5 * unit);
    }
}
