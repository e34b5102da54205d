#include "classroom/ClassConnection.h"

#include <QDateTime>
#include <QDeadlineTimer>

#include <libpq-fe.h>
#include <poll.h>

#include <cstdlib>
#include <vector>

const QString ClassConnection::SchemaFile = QStringLiteral("klas-schema.sql");

// The server's rows as libpq holds them: read cell by cell where they are, without a copy per cell.
struct ClassConnection::Result {
    PGresult* res = nullptr;
    Result() = default;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result() { take(nullptr); }
    void take(PGresult* r)
    {
        if (res) PQclear(res);
        res = r;
    }
    int rows() const { return res ? PQntuples(res) : 0; }
    const char* cell(int row, int column) const { return PQgetvalue(res, row, column); }
    int length(int row, int column) const { return PQgetlength(res, row, column); }
    QString text(int row, int column) const
    {
        return PQgetisnull(res, row, column) ? QString()
                                             : QString::fromUtf8(cell(row, column), length(row, column));
    }
    bool flag(int row, int column) const { return cell(row, column)[0] == 't'; }
    qint64 number(int row, int column) const { return std::strtoll(cell(row, column), nullptr, 10); }
};

namespace
{

// What libpq said, reduced to its first line and told in Dutch where we know the case. libpq never
// puts a password in its messages; the service's name is ours to say.
QString explain(const QString& service, const QString& raw)
{
    const QString line = raw.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    const auto has = [&raw](const char* s) { return raw.contains(QLatin1String(s), Qt::CaseInsensitive); };
    QString what;
    if (has("definition of service"))
        what = QStringLiteral("de dienst \"%1\" staat niet in het bestand met diensten (~/.pg_service.conf, "
                              "PGSERVICEFILE of het systeembestand)")
                   .arg(service);
    else if (has("password authentication failed"))
        what = QStringLiteral("het wachtwoord klopt niet (zie ~/.pgpass of PGPASSFILE)");
    else if (has("no password supplied"))
        what = QStringLiteral("er staat geen wachtwoord voor deze dienst in ~/.pgpass of PGPASSFILE");
    else if (has("does not support SSL") || has("SSL"))
        what = QStringLiteral("de dienst eist een versleutelde verbinding (TLS) en die lukt niet");
    else if (has("row-level security") || has("permission denied"))
        what =
            QStringLiteral("deze rol mag dat niet op de server (de beheerder maakt haar lid van tovirk_klas "
                           "en zet haar klas in tovirk_klassen)");
    else if (has("Connection refused") || has("No such file or directory") || has("could not connect") ||
             has("could not translate host name") || has("server closed the connection") ||
             has("connection to server") || has("terminating connection"))
        what = QStringLiteral("de server is niet bereikbaar");
    else
        what = QStringLiteral("de server weigert");
    return line.isEmpty() ? what : what + QStringLiteral(" (") + line + QLatin1Char(')');
}

// Waits until the socket is ready for what libpq wants, within the deadline.
bool waitFor(int socket, bool forWriting, const QDeadlineTimer& deadline)
{
    if (socket < 0) return false;
    pollfd p{socket, short(forWriting ? POLLOUT : POLLIN), 0};
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left == 0) return false;
        const int r = ::poll(&p, 1, int(qMin<qint64>(left, 60000)));
        if (r > 0) return true;
        if (r == 0 && deadline.hasExpired()) return false;
        if (r < 0 && errno != EINTR) return false;
    }
}

QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

extern const char* const KlasSchemaSql;

QString ClassConnection::schemaSql()
{
    return QString::fromUtf8(KlasSchemaSql);
}

QString ClassConnection::childKey(const QString& name)
{
    return name.trimmed().toLower();
}

ClassConnection::ClassConnection(QString service, int timeoutMs)
    : m_service(std::move(service)), m_timeoutMs(timeoutMs)
{
}

ClassConnection::~ClassConnection()
{
    close();
}

bool ClassConnection::isOpen() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

void ClassConnection::close()
{
    if (m_conn) PQfinish(m_conn);
    m_conn = nullptr;
}

void ClassConnection::fail(const QString& what, const QString& detail)
{
    m_error = what + QStringLiteral(": ") + explain(m_service, detail) + QLatin1Char('.');
}

bool ClassConnection::open()
{
    if (isOpen()) return true;
    close();
    m_error.clear();
    if (m_service.trimmed().isEmpty()) {
        m_error = QStringLiteral("Geen dienst voor de klas ingesteld.");
        return false;
    }
    const QByteArray service = m_service.toUtf8();
    const QByteArray seconds = QByteArray::number(qMax(2, (m_timeoutMs + 999) / 1000));
    const QByteArray userTimeout = QByteArray::number(m_timeoutMs);
    // Keepalives and a TCP user timeout notice a network that went away in the middle of a
    // statement; the poll below bounds the rest.
    const char* keys[] = {"service",          "connect_timeout",  "application_name",
                          "keepalives",       "keepalives_idle",  "keepalives_interval",
                          "keepalives_count", "tcp_user_timeout", nullptr};
    const char* values[] = {service.constData(),
                            seconds.constData(),
                            "tovirk",
                            "1",
                            "5",
                            "2",
                            "2",
                            userTimeout.constData(),
                            nullptr};
    m_conn = PQconnectStartParams(keys, values, 0);
    // The server's notices (a shutdown on its way) are not for the child's stderr.
    if (m_conn)
        PQsetNoticeProcessor(
            m_conn, [](void*, const char*) {}, nullptr);
    const QDeadlineTimer deadline(m_timeoutMs);
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (m_conn && PQstatus(m_conn) != CONNECTION_BAD && state != PGRES_POLLING_OK &&
           state != PGRES_POLLING_FAILED) {
        if (!waitFor(PQsocket(m_conn), state == PGRES_POLLING_WRITING, deadline)) {
            close();
            m_error =
                QStringLiteral("Geen verbinding met de server van de klas (dienst \"%1\"): hij antwoordt "
                               "niet binnen %2 s.")
                    .arg(m_service)
                    .arg(m_timeoutMs / 1000.0);
            return false;
        }
        state = PQconnectPoll(m_conn);
    }
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        fail(QStringLiteral("Geen verbinding met de server van de klas (dienst \"%1\")").arg(m_service),
             m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)) : QString());
        close();
        return false;
    }
    PQsetnonblocking(m_conn, 1);
    // The server stops a statement of ours that runs too long, too.
    if (!exec(QStringLiteral("SET statement_timeout = %1").arg(m_timeoutMs), {})) return false;
    return checkSchema();
}

bool ClassConnection::exec(const QString& sql, const QVariantList& params, Result* result)
{
    if (!isOpen()) {
        m_error = QStringLiteral("Geen verbinding met de server van de klas.");
        return false;
    }
    const QByteArray statement = sql.toUtf8();
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;
    values.reserve(std::size_t(params.size()));
    for (const QVariant& p : params) {
        values.push_back(text(p).toUtf8());
        pointers.push_back(p.isNull() ? nullptr : values.back().constData());
    }
    const int sent = params.isEmpty() ? PQsendQuery(m_conn, statement.constData())
                                      : PQsendQueryParams(m_conn, statement.constData(), int(params.size()),
                                                          nullptr, pointers.data(), nullptr, nullptr, 0);
    const QDeadlineTimer deadline(m_timeoutMs);
    bool timedOut = false;
    if (sent) {
        int flushed = 1;
        while ((flushed = PQflush(m_conn)) == 1)
            if (!waitFor(PQsocket(m_conn), true, deadline)) {
                timedOut = true;
                break;
            }
        while (!timedOut && flushed == 0 && PQisBusy(m_conn)) {
            if (!waitFor(PQsocket(m_conn), false, deadline))
                timedOut = true;
            else if (!PQconsumeInput(m_conn))
                break;
        }
    }
    if (!sent || timedOut) {
        const QString why = timedOut ? QStringLiteral("Geen antwoord van de server van de klas binnen %1 s.")
                                           .arg(m_timeoutMs / 1000.0)
                                     : QString();
        if (!timedOut)
            fail(QStringLiteral("De verbinding met de server van de klas viel weg"),
                 QString::fromUtf8(PQerrorMessage(m_conn)));
        else
            m_error = why;
        // Whatever the server did with it, this connection is no longer to be trusted.
        close();
        return false;
    }
    bool ok = true;
    QString error;
    while (PGresult* r = PQgetResult(m_conn)) {
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_TUPLES_OK && result) {
            result->take(r);
            continue; // kept, cleared by the result
        } else if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            ok = false;
            error = QString::fromUtf8(PQresultErrorMessage(r));
        }
        PQclear(r);
    }
    if (!ok) {
        fail(PQstatus(m_conn) == CONNECTION_OK
                 ? QStringLiteral("De server van de klas weigert")
                 : QStringLiteral("De verbinding met de server van de klas viel weg"),
             error);
        if (PQstatus(m_conn) != CONNECTION_OK)
            close();
        else if (PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            exec(QStringLiteral("ROLLBACK"), {}); // leaves m_error as it is on success
    }
    return ok;
}

bool ClassConnection::checkSchema()
{
    Result r;
    if (!exec(QStringLiteral("SELECT to_regclass('tovirk_versie') IS NOT NULL, "
                             "to_regclass('tovirk_antwoorden') IS NOT NULL"),
              {}, &r) ||
        r.rows() == 0)
        return false;
    if (r.flag(0, 0)) {
        Result v;
        if (!exec(QStringLiteral("SELECT max(versie) FROM tovirk_versie"), {}, &v) || v.rows() == 0)
            return false;
        const int version = int(v.number(0, 0));
        if (version > SchemaVersion) {
            m_error =
                QStringLiteral("De tabellen op de server van de klas zijn van een nieuwere versie (%1) dan "
                               "dit programma kent (%2): werk Tovirk op deze computer bij. De server is "
                               "ongemoeid gelaten; de antwoorden blijven hier bewaard.")
                    .arg(version)
                    .arg(SchemaVersion);
            close();
            return false;
        }
        return true;
    }
    if (r.flag(0, 1)) {
        m_error = QStringLiteral("De database van de klas heeft wel antwoorden maar geen versie: laat de "
                                 "beheerder %1 nakijken.")
                      .arg(SchemaFile);
        close();
        return false;
    }
    // An empty database: made here when this role may, else the administrator runs the file.
    if (exec(schemaSql(), {})) return true;
    m_error =
        QStringLiteral("De database van de klas is nog leeg en deze rol mag de tabellen niet maken: laat de "
                       "beheerder van de school %1 uitvoeren (psql -f %1, zie de README).")
            .arg(SchemaFile);
    close();
    return false;
}

bool ClassConnection::send(const QString& klas, const QList<StoredAnswer>& answers)
{
    if (answers.isEmpty()) return true;
    if (!open()) return false;
    if (!exec(QStringLiteral("BEGIN"), {})) return false;
    // A few hundred rows a statement: well within the server's limit on parameters.
    constexpr int Columns = 14;
    constexpr int Rows = 200;
    for (qsizetype from = 0; from < answers.size(); from += Rows) {
        QString sql = QStringLiteral("INSERT INTO tovirk_antwoorden (id, klas, kind, kind_sleutel, reeks, "
                                     "reeks_start, soort, klok, lengte, op, rij, gegeven, goed, te_laat, "
                                     "seconden) VALUES ");
        QVariantList params;
        const qsizetype to = qMin(answers.size(), from + Rows);
        for (qsizetype i = from; i < to; ++i) {
            const StoredAnswer& a = answers[i];
            const int b = int(i - from) * Columns;
            if (i > from) sql += QLatin1Char(',');
            sql += QStringLiteral("($%1::uuid, $%2, $%3, lower(btrim($%3)), $%4::uuid, "
                                  "to_timestamp($%5::float8 / 1000), $%6::smallint, $%7::boolean, "
                                  "$%8::smallint, to_timestamp($%9::float8 / 1000), $%10::smallint[], $%11, "
                                  "$%12::boolean, $%13::boolean, $%14::real)")
                       .arg(b + 1)
                       .arg(b + 2)
                       .arg(b + 3)
                       .arg(b + 4)
                       .arg(b + 5)
                       .arg(b + 6)
                       .arg(b + 7)
                       .arg(b + 8)
                       .arg(b + 9)
                       .arg(b + 10)
                       .arg(b + 11)
                       .arg(b + 12)
                       .arg(b + 13)
                       .arg(b + 14);
            QStringList values;
            for (int v : a.sequence.values)
                values << QString::number(v);
            params << a.id << klas << a.child << a.seriesId << a.seriesStarted.toMSecsSinceEpoch()
                   << (a.kind == Kind::Numbers ? 0 : 1) << (a.againstTheClock ? 1 : 0) << a.seriesLength
                   << a.at.toMSecsSinceEpoch() << QStringLiteral("{%1}").arg(values.join(QLatin1Char(',')))
                   << a.given << (a.right ? 1 : 0) << (a.timedOut ? 1 : 0) << a.seconds;
        }
        sql += QStringLiteral(" ON CONFLICT (id) DO NOTHING");
        if (!exec(sql, params)) return false;
    }
    return exec(QStringLiteral("COMMIT"), {});
}

std::optional<QList<ClassChild>> ClassConnection::children(const QString& klas)
{
    if (!open()) return std::nullopt;
    Result r;
    if (!exec(QStringLiteral(
                  "SELECT kind_sleutel, kind, count(*), (extract(epoch FROM max(op)) * 1000)::bigint "
                  "FROM tovirk_antwoorden WHERE klas = $1 GROUP BY kind_sleutel, kind"),
              {klas}, &r))
        return std::nullopt;
    QList<ClassChild> out;
    QHash<QString, qsizetype> at;
    QHash<QString, QList<QPair<int, QString>>> spellings;
    for (int i = 0; i < r.rows(); ++i) {
        const QString key = r.text(i, 0);
        const int count = int(r.number(i, 2));
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(r.number(i, 3), Qt::UTC);
        auto it = at.find(key);
        if (it == at.end()) {
            it = at.insert(key, out.size());
            out.append({key, {}, last, 0});
        }
        ClassChild& c = out[*it];
        c.answers += count;
        c.lastAnswer = qMax(c.lastAnswer, last);
        spellings[key].append({count, r.text(i, 1)});
    }
    for (ClassChild& c : out) {
        auto list = spellings.value(c.key);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& s : list)
            c.spellings << s.second;
    }
    std::sort(out.begin(), out.end(), [](const ClassChild& a, const ClassChild& b) {
        return a.lastAnswer != b.lastAnswer ? a.lastAnswer > b.lastAnswer : a.key < b.key;
    });
    return out;
}

std::optional<QList<StoredAnswer>> ClassConnection::answersOf(const QString& klas, const QString& key)
{
    return readAnswers(QStringLiteral("WHERE klas = $1 AND kind_sleutel = lower(btrim($2))"), {klas, key});
}

std::optional<QList<StoredAnswer>> ClassConnection::answersOfClass(const QString& klas)
{
    return readAnswers(QStringLiteral("WHERE klas = $1"), {klas});
}

std::optional<QList<StoredAnswer>> ClassConnection::readAnswers(const QString& where,
                                                                const QVariantList& params)
{
    if (!open()) return std::nullopt;
    Result r;
    // Times as whole milliseconds and the row as plain digits: parsed where libpq holds them, with
    // the strings that repeat from row to row (the child, the series) shared, not made anew.
    if (!exec(QStringLiteral(
                  "SELECT id, kind, reeks, (extract(epoch FROM reeks_start) * 1000)::bigint, soort, "
                  "klok, lengte, (extract(epoch FROM op) * 1000)::bigint, array_to_string(rij, ','), "
                  "gegeven, goed, te_laat, seconden FROM tovirk_antwoorden %1 ORDER BY op, id")
                  .arg(where),
              params, &r))
        return std::nullopt;
    const int rows = r.rows();
    QList<StoredAnswer> out;
    out.reserve(rows);
    // Series numbered here by their first appearance: the records carry a number per series.
    QHash<QString, StoredAnswer> seriesSeen; // a series' shared fields, by its id
    // Whether a cell holds the same bytes as the row before's (libpq keeps them all until the end).
    const auto same = [&r](int row, int column) {
        return row > 0 && QByteArrayView(r.cell(row, column), r.length(row, column)) ==
                              QByteArrayView(r.cell(row - 1, column), r.length(row - 1, column));
    };
    StoredAnswer a;
    for (int i = 0; i < rows; ++i) {
        a.id = QString::fromLatin1(r.cell(i, 0), r.length(i, 0));
        if (!same(i, 1)) a.child = r.text(i, 1);
        if (!same(i, 2)) {
            const QString seriesId = r.text(i, 2);
            auto it = seriesSeen.find(seriesId);
            if (it == seriesSeen.end()) {
                StoredAnswer s;
                s.seriesId = seriesId;
                s.series = seriesSeen.size() + 1;
                s.seriesStarted = QDateTime::fromMSecsSinceEpoch(r.number(i, 3));
                it = seriesSeen.insert(seriesId, s);
            }
            a.seriesId = it->seriesId;
            a.series = it->series;
            a.seriesStarted = it->seriesStarted;
        }
        a.kind = r.cell(i, 4)[0] == '0' ? Kind::Numbers : Kind::Letters;
        a.againstTheClock = r.flag(i, 5);
        a.seriesLength = int(r.number(i, 6));
        a.at = QDateTime::fromMSecsSinceEpoch(r.number(i, 7), Qt::UTC);
        a.sequence = Reeks{};
        const char* p = r.cell(i, 8);
        for (std::size_t v = 0; v < a.sequence.values.size() && *p; ++v) {
            char* end = nullptr;
            a.sequence.values[v] = int(std::strtol(p, &end, 10));
            p = *end == ',' ? end + 1 : end;
        }
        a.sequence.highest = a.sequence.values[8];
        if (!same(i, 9)) a.given = r.text(i, 9);
        a.right = r.flag(i, 10);
        a.timedOut = r.flag(i, 11);
        a.seconds = std::strtod(r.cell(i, 12), nullptr);
        out.append(a);
    }
    return out;
}

bool ClassConnection::removeChild(const QString& klas, const QString& key)
{
    if (!open()) return false;
    if (exec(QStringLiteral(
                 "DELETE FROM tovirk_antwoorden WHERE klas = $1 AND kind_sleutel = lower(btrim($2))"),
             {klas, key}))
        return true;
    // A refusal keeps the connection; a lost connection says so itself.
    if (isOpen())
        m_error =
            QStringLiteral("De server van de klas weigert de gegevens van dit kind te wissen: deze computer "
                           "mag dat niet. Hier zijn ze gewist; laat de leerkracht (rol tovirk_leerkracht) of "
                           "de beheerder van de school ze op de server wissen.");
    return false;
}
