/*
 * Draws a label's text itself: phrases cuts it at runs of spaces, shownLines wraps each piece to
 * the label's width, and paintEvent draws the lines downward from the top. The lines are worked
 * out again at each paint, so no stored layout has to follow a new text, font or width.
 */
#include "scores/PhraseLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

QStringList PhraseLabel::phrases(const QString& text)
{
    static const QRegularExpression runs(QStringLiteral(" {2,}"));
    return text.split(runs, Qt::SkipEmptyParts);
}

QStringList PhraseLabel::shownLines() const
{
    QStringList out;
    for (const QString& phrase : phrases(text())) {
        QTextLayout layout(phrase, font());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(contentsRect().width());
            // A wrapped line includes the space it broke at, which would push right-aligned text
            // off its edge.
            out << phrase.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}

void PhraseLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // Lines one font height apart, without the extra leading: four lines fit the box they were made for.
    const QFontMetrics fm(font());
    const QRect r = contentsRect();
    int y = r.top();
    for (const QString& line : shownLines()) {
        p.drawText(QRect(r.left(), y, r.width(), fm.height()), int(alignment() & Qt::AlignHorizontal_Mask),
                   line);
        y += fm.height();
    }
}
