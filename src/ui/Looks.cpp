/*
 * Builds fonts, sets palette colours and makes ready-styled labels and tables for the screens.
 * Font sizes are given in points, which scale::layOut later reads as a widget's design size and
 * turns into pixels.
 */
#include "ui/Looks.h"

#include "ui/TextLabel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

namespace looks
{

QFont font(const QString& family, double points, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    // The palette is copied, edited and set back, so colours given earlier to other roles stay as
    // they were.
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void setTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void fill(QWidget* w, const QColor& c)
{
    // A child widget does not paint its Window colour by itself; without this flag the colour set
    // next would not show.
    w->setAutoFillBackground(true);
    setColour(w, QPalette::Window, c);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& f, const QColor& c)
{
    auto* l = new TextLabel(text, parent);
    l->setObjectName(name);
    l->setFont(f);
    setTextColour(l, c);
    return l;
}

// The header takes a font of its own from the platform; a design font makes it grow with the rest.
QTableWidget* table(QWidget* parent, const char* name, const QString& accessibleName,
                    const QStringList& headers)
{
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(QLatin1String(name));
    t->setAccessibleName(accessibleName);
    t->setHorizontalHeaderLabels(headers);
    t->horizontalHeader()->setFont(arial(10));
    t->verticalHeader()->hide();
    // Row heights follow their contents, so the rows grow when the table's font does.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setTabKeyNavigation(false);
    return t;
}

} // namespace looks
