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
    l->setTextFormat(Qt::PlainText);
    return l;
}

QTableWidget* table(QWidget* parent, const char* name, const QString& accessibleName,
                    const QStringList& headers)
{
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(QLatin1String(name));
    t->setAccessibleName(accessibleName);
    t->setHorizontalHeaderLabels(headers);
    // The header takes a font of its own from the platform; a design font makes it grow with the rest.
    t->horizontalHeader()->setFont(looks::arial(10));
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setTabKeyNavigation(false);
    return t;
}

} // namespace viewparts
