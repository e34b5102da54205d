#pragma once
// What a child knows of each value at a glance: a bar per value, as high as the chance of a right
// answer, green where the child knows it, orange where it is learning it, red where not yet; a value
// never asked is only outlined, in grey; the value under each bar and the mark of mastery across.
// Painted at the widget's own size in device pixels; its words are in the table beside it and in
// its accessible description.
#include "history/Figures.h"

#include <QWidget>

class SkillChart : public QWidget
{
    Q_OBJECT
public:
    explicit SkillChart(QWidget* parent = nullptr);
    void setRows(const QList<SkillRow>& rows);
    const QList<SkillRow>& rows() const { return m_rows; }

    // The colour of a band, also for the legend.
    static QColor colour(SkillModel::Band band);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<SkillRow> m_rows;
};
