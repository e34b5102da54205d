#pragma once
// A small chart of the parents' view, painted at the widget's own size in device pixels, so it is
// sharp at every scale: bars (series per day) or a line with points (share right per series).
// Its numbers are also in a table or a label beside it, for the keyboard and screen readers.
#include <QList>
#include <QString>
#include <QWidget>

class FigureChart : public QWidget
{
    Q_OBJECT
public:
    enum class Style { Bars, Line };
    explicit FigureChart(Style style, QWidget* parent = nullptr);

    // values from 0 to maximum; the labels under the first and the last value.
    void setValues(const QList<double>& values, double maximum, const QString& firstLabel,
                   const QString& lastLabel, const QString& maximumLabel);
    const QList<double>& values() const { return m_values; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Style m_style;
    QList<double> m_values;
    double m_maximum = 1;
    QString m_first, m_last, m_top;
};
