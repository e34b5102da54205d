#pragma once
// The pieces the parents' view and its pages are made of, so every page looks and reads alike.
#include <QString>
#include <QStringList>

#include "ui/Looks.h"

class QLabel;
class QTableWidget;
class QWidget;

namespace viewparts
{

// The title of the view's boxes.
QString title();

// A line of text in the view's font, left aligned, shown as typed (a child's name with "<b>" too).
QLabel* heading(QWidget* parent, const char* name, const QString& text, double points = 10, bool bold = true);

// A table to read, row by row (the same as the class's, made in the user-interface room).
using looks::table;

} // namespace viewparts
