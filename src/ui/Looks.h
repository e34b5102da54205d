#pragma once
// Fonts and colours as the screens' layout tables give them, set the same way on every screen.
#include <QColor>
#include <QFont>
#include <QPalette>

class QLabel;
class QTableWidget;
class QWidget;

namespace looks
{
QFont font(const QString& family, double points, bool bold = false, bool underline = false);
inline QFont arial(double points, bool bold = false, bool underline = false)
{
    return font(QStringLiteral("Arial"), points, bold, underline);
}
// One colour role of a widget.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c);
// The text colour, whatever kind of control draws it (label, box or button).
void setTextColour(QWidget* w, const QColor& c);
// A solid background in the given colour.
void fill(QWidget* w, const QColor& c);
// A label with its name, text, font and text colour.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& f, const QColor& c);
// A table to read, row by row: not edited, Tab leaves it, its header in the design's font.
QTableWidget* table(QWidget* parent, const char* name, const QString& accessibleName,
                    const QStringList& headers);
} // namespace looks
