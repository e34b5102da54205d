#include "history/CsvExport.h"

#include <QSaveFile>
#include <QStringList>

namespace csvexport
{

namespace
{
const QString Header =
    QStringLiteral("naam,reeks,begin reeks,datum en tijd,soort,tegen de tijd,lengte reeks,"
                   "w1,w2,w3,w4 (verborgen),w5,w6,w7,w8,w9,antwoord,juist,tijd om,seconden");

QString yesNo(bool b)
{
    return b ? QStringLiteral("ja") : QStringLiteral("nee");
}

QString when(const QDateTime& t)
{
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
} // namespace

QString field(const QString& text)
{
    QString t = text;
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    if (!t.isEmpty() && formulaStart.contains(t.front())) t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
        t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1String("\""), QLatin1String("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

QByteArray toCsv(const QList<StoredAnswer>& answers)
{
    QString out = Header + QStringLiteral("\r\n");
    for (const StoredAnswer& a : answers) {
        QStringList row;
        row << field(a.child) << QString::number(a.series) << when(a.seriesStarted) << when(a.at)
            << (a.kind == Kind::Numbers ? QStringLiteral("getallen") : QStringLiteral("letters"))
            << yesNo(a.againstTheClock) << QString::number(a.seriesLength);
        for (int i = 0; i < 9; ++i)
            row << field(a.sequence.shown(i, a.kind));
        row << field(a.given) << yesNo(a.right) << yesNo(a.timedOut) << QString::number(a.seconds, 'f', 3);
        out += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

bool write(const QString& path, const QList<StoredAnswer>& answers, QString* error)
{
    QSaveFile f(path);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(toCsv(answers)) >= 0 && f.commit();
    if (!ok && error) *error = f.errorString();
    return ok;
}

} // namespace csvexport
