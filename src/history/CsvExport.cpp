/*
 * Turns stored answers into the bytes of one spreadsheet file and saves them. toCsv() builds the
 * whole text in memory, one row per answer below Header, and write() hands it to the disk in one
 * go. Names, shown values and given answers pass through field(), so a semicolon in one cannot
 * shift the columns after it.
 */
#include "history/CsvExport.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace csvexport
{

namespace
{
// Twenty columns, in the order toCsv() fills them: seven about the series, nine values, four about
// the answer. A column changed here must change there too.
const QString Header =
    QStringLiteral("naam;reeks;begin reeks;datum en tijd;soort;tegen de tijd;lengte reeks;"
                   "w1;w2;w3;w4 (verborgen);w5;w6;w7;w8;w9;antwoord;juist;tijd om;seconden");
// Long enough for any name a parent would look for, short of every file system's limit.
constexpr qsizetype MaxNameInFile = 60;

QString yesNo(bool b)
{
    return b ? QStringLiteral("ja") : QStringLiteral("nee");
}

QString when(const QDateTime& t)
{
    // One stamp is kept in UTC and the other in local time; converting puts both columns on the
    // same clock.
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
} // namespace

QString field(const QString& text)
{
    QString t = text;
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    // Done before the quoting, so the apostrophe lands inside the quotes: =a;b becomes "'=a;b".
    if (!t.isEmpty() && formulaStart.contains(t.front())) t.prepend(QLatin1Char('\''));
    if (t.contains(Separator) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
        t.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too.
        t.replace(QLatin1String("\""), QLatin1String("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

QString seconds(double s)
{
    return QString::number(s, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString fileName(const QString& child)
{
    // Without the Unicode option \w knows only ASCII, and Zoë would become Zo_.
    static const QRegularExpression other(QStringLiteral("[^\\w -]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString name = child.trimmed();
    name.replace(other, QStringLiteral("_"));
    name.truncate(MaxNameInFile);
    return QStringLiteral("tovirk-%1.csv")
        .arg(name.trimmed().isEmpty() ? QStringLiteral("kind") : name.trimmed());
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
        row << field(a.given) << yesNo(a.right) << yesNo(a.timedOut) << seconds(a.seconds);
        out += row.join(Separator) + QStringLiteral("\r\n");
    }
    // The byte-order mark tells the spreadsheet the file is UTF-8, so "Zoë" stays Zoë.
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

bool write(const QString& path, const QList<StoredAnswer>& answers, QString* error)
{
    QSaveFile f(path);
    // A failed step skips the rest, and without commit() an existing file at path stays as it was.
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(toCsv(answers)) >= 0 && f.commit();
    if (!ok && error) *error = f.errorString();
    return ok;
}

} // namespace csvexport
