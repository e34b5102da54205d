/*
 * Supplies the shared box title and builds the labels through looks::label with one fixed colour
 * and alignment.
 */
#include "history/ViewParts.h"

#include "ui/Looks.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace viewparts
{

QString title()
{
    return QStringLiteral("Voor ouders");
}

QLabel* heading(QWidget* parent, const char* name, const QString& text, double points, bool bold)
{
    QLabel* l = looks::label(parent, QLatin1String(name), text, looks::arial(points, bold), Qt::black);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A caller that wants markup must set the format again afterwards.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace viewparts
