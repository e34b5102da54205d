#pragma once
// A word-wrapped label whose runs of several spaces end a line. The goodbye text pads each phrase
// with spaces so that the next one starts a new line; Qt lets spaces hang past the right edge, so
// plain word wrap would join "Fijn zo !" and "Bedankt" on one line.
#include <QLabel>

class PhraseLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text cut at every run of two or more spaces.
    static QStringList phrases(const QString& text);
    // The lines as drawn: each phrase, word-wrapped again only when wider than the label.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
