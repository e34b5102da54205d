#pragma once
// A thick frame around what a switch-scanning child can choose now: black outside, yellow inside,
// so it stands out on light and dark alike. It lets every click through, and moving it repaints
// only where it was and where it goes.
#include <QWidget>

class HighlightFrame : public QWidget
{
    Q_OBJECT
public:
    explicit HighlightFrame(QWidget* parent);
    // Frames area (in the parent's coordinates); an empty area hides the frame.
    void frame(const QRect& area);
    // The width of the frame's line for an area: large, and larger for larger things.
    static int lineWidth(const QRect& area);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_line = 6;
};
