/*
 * Reads and writes a class's answers on a PostgreSQL server through libpq's non-blocking calls,
 * polling the socket against a deadline. The public operations call open() first, which reuses a
 * live connection or makes one and then checks the tables, creating them in an empty database.
 * Statements go through exec, which sends, waits and hands back either a whole result in text form
 * or rows one by one in binary form. Failure comes back as false or nullopt, with a Dutch sentence
 * in m_error; a time-out or a lost connection also closes the connection, so the next operation
 * starts afresh.
 */
#include "classroom/ClassConnection.h"

#include <QDateTime>
#include <QDeadlineTimer>

#include <libpq-fe.h>
#include <poll.h>

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <vector>

const QString ClassConnection::SchemaFile = QStringLiteral("klas-schema.sql");

// The server's rows as libpq holds them: read cell by cell where they are, without a copy per cell.
struct ClassConnection::Result {
    // Owned here and cleared on replacement or destruction; copying is off because two owners
    // would clear the same result twice.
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
    // A view into libpq's memory, valid until this result is cleared or replaced.
    QByteArrayView bytes(int row, int column) const { return {cell(row, column), length(row, column)}; }
    QString text(int row, int column) const
    {
        return PQgetisnull(res, row, column) ? QString()
                                             : QString::fromUtf8(cell(row, column), length(row, column));
    }
    // Cells of a result in text form.
    bool flag(int row, int column) const { return cell(row, column)[0] == 't'; }
    // libpq gives a NULL cell as an empty string, which reads as 0 here.
    qint64 number(int row, int column) const { return std::strtoll(cell(row, column), nullptr, 10); }
};

// Cells of a result in binary form: big-endian numbers, times in microseconds since 2000.
namespace pgbinary
{
qint64 int64(const char* p)
{
    return qFromBigEndian<qint64>(p);
}
int int16(const char* p)
{
    return qFromBigEndian<qint16>(p);
}
// Division truncates towards zero, so times before 2000 are rounded on their positive size and
// negated again: 1500 us gives 2 ms and -1500 us gives -2 ms, before the shift to 1970.
qint64 msecs(const char* p)
{
    constexpr qint64 From1970 = 946684800000; // ms from 1970 to 2000
    const qint64 us = int64(p);
    // Rounded to the nearest ms, as the store wrote them.
    return (us >= 0 ? (us + 500) / 1000 : -((-us + 500) / 1000)) + From1970;
}
double float4(const char* p)
{
    // The four bytes are put in this machine's order as an integer first, then taken as a float
    // bit for bit.
    const float f = std::bit_cast<float>(qFromBigEndian<quint32>(p));
    // The shortest decimal that is this float, as the server would have written it in text: 2.3, not
    // 2.2999999523.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    // Starts as the plain widened float, which stays if the text cannot be parsed back.
    double d = f;
    std::from_chars(text, end, d);
    return d;
}
// Sixteen bytes become 32 hex digits and 4 dashes, 36 characters in all. Lower case matters, since
// ids are later compared as text.
QString uuid(const char* p)
{
    static constexpr char Hex[] = "0123456789abcdef";
    char text[36];
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        const auto byte = static_cast<unsigned char>(p[i]);
        text[at++] = Hex[byte >> 4];
        text[at++] = Hex[byte & 15];
    }
    return QString::fromLatin1(text, 36);
}
// A one-dimensional smallint[]: dimensions, null flag, element type, then per dimension its size
// and lower bound, then each element's length and value.
Reeks sequence(const char* p, int length)
{
    Reeks r;
    // The header is five 4-byte numbers, 20 bytes. An empty array has 0 dimensions, so it ends
    // here too and gives a default Reeks.
    if (length < 20 || qFromBigEndian<qint32>(p) != 1) return r;
    const int count = qFromBigEndian<qint32>(p + 12);
    const char* at = p + 20;
    const char* end = p + length;
    // Each element takes 4 bytes of length and 2 of value, so nine of them end at byte 20 + 9 * 6
    // = 74. The count comes from the server, so both the room in values and the end of the cell
    // bound the loop.
    for (int i = 0; i < count && i < int(r.values.size()) && at + 4 <= end; ++i) {
        const qint32 size = qFromBigEndian<qint32>(at);
        at += 4;
        // A NULL element has length -1 and stops the reading; the values from there on keep their
        // defaults.
        if (size != 2 || at + 2 > end) break;
        r.values[std::size_t(i)] = int16(at);
        at += 2;
    }
    r.highest = r.values[8];
    return r;
}
} // namespace pgbinary

namespace
{

// What libpq said, reduced to its first line and told in Dutch where we know the case. libpq never
// puts a password in its messages; the service's name is ours to say.
QString explain(const QString& service, const QString& raw)
{
    const QString line = raw.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    const auto has = [&raw](const char* s) { return raw.contains(QLatin1String(s), Qt::CaseInsensitive); };
    // The order of the cases matters: libpq often starts a message with "connection to server" and
    // then gives the real reason, so the general network case must come after the password and TLS
    // ones. The whole message is searched, though only its first line is shown.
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

// Waits until the socket is ready for what libpq wants, within the deadline; false at once when
// the interrupt descriptor (if any) becomes readable.
bool waitFor(int socket, bool forWriting, const QDeadlineTimer& deadline, int interrupt)
{
    // libpq gives -1 when there is no socket, and poll would ignore such a descriptor and merely
    // sit out the time.
    if (socket < 0) return false;
    pollfd p[2] = {{socket, short(forWriting ? POLLOUT : POLLIN), 0}, {interrupt, POLLIN, 0}};
    for (;;) {
        // Worked out anew in each round, so a wait broken off by a signal does not extend the
        // deadline.
        const qint64 left = deadline.remainingTime();
        if (left == 0) return false;
        // Capped at a minute so the value fits an int; a longer wait simply goes round again.
        const int r = ::poll(p, interrupt >= 0 ? 2 : 1, int(qMin<qint64>(left, 60000)));
        // The interrupt wins when both are ready. An error on the socket also counts as ready: the
        // next libpq call then finds and reports it.
        if (r > 0) return p[1].revents == 0 || interrupt < 0;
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

// Only the ends are trimmed: " Jan " gives "jan", while "Jan  P" keeps its inner spaces. The same
// key groups local names, so a change here changes which names count as one child.
QString ClassConnection::childKey(const QString& name)
{
    return name.trimmed().toLower();
}

// Does not connect; the first operation does, through open().
ClassConnection::ClassConnection(QString service, int timeoutMs)
    : m_service(std::move(service)), m_timeoutMs(timeoutMs)
{
}

ClassConnection::~ClassConnection()
{
    close();
}

// Tells what libpq last knew, without asking the server: a connection that dropped unnoticed still
// counts as open until a statement fails.
bool ClassConnection::isOpen() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

// May be called again on a closed connection; the pointer is cleared so PQfinish runs once for
// each connection.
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
    // A connection that went bad still holds memory and a socket, which are released before a new
    // one is made.
    close();
    m_error.clear();
    if (m_service.trimmed().isEmpty()) {
        m_error = QStringLiteral("Geen dienst voor de klas ingesteld.");
        return false;
    }
    const QByteArray service = m_service.toUtf8();
    // libpq takes whole seconds here, so the limit is rounded up and is at least 2: 1000 ms gives
    // 2, 3500 ms gives 4. The finer limit is the deadline below.
    const QByteArray seconds = QByteArray::number(qMax(2, (m_timeoutMs + 999) / 1000));
    const QByteArray userTimeout = QByteArray::number(m_timeoutMs);
    // Keepalives and a TCP user timeout notice a network that went away in the middle of a
    // statement; the poll below bounds the rest.
    const char* keys[] = {"service",          "connect_timeout",  "application_name",
                          "keepalives",       "keepalives_idle",  "keepalives_interval",
                          "keepalives_count", "tcp_user_timeout", nullptr};
    // Matched to the names above by position, both ending in a null pointer. The byte arrays
    // behind the pointers must live until the call is done.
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
    // libpq asks that the first wait be for writing, as if PQconnectPoll had just said so.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (m_conn && PQstatus(m_conn) != CONNECTION_BAD && state != PGRES_POLLING_OK &&
           state != PGRES_POLLING_FAILED) {
        // The socket is asked for in each round because libpq may open another one while
        // connecting, for instance for the next address of a host.
        if (!waitFor(PQsocket(m_conn), state == PGRES_POLLING_WRITING, deadline, m_interrupt)) {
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
        // The message belongs to the connection, so it is read before close() frees it.
        fail(QStringLiteral("Geen verbinding met de server van de klas (dienst \"%1\")").arg(m_service),
             m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)) : QString());
        close();
        return false;
    }
    // From here on sending may leave data in libpq's buffer instead of blocking; exec flushes it
    // under its own deadline.
    PQsetnonblocking(m_conn, 1);
    // The server stops a statement of ours that runs too long, too.
    if (!exec(QStringLiteral("SET statement_timeout = %1").arg(m_timeoutMs), {})) return false;
    return checkSchema();
}

// Runs one request to its end. At most one of result and eachRow is useful: result keeps a whole
// answer in text form, eachRow gets each row in binary form with the row before it. On false
// m_error tells why, and the connection may or may not still be open.
bool ClassConnection::exec(const QString& sql, const QVariantList& params, Result* result,
                           const EachRow& eachRow)
{
    if (!isOpen()) {
        m_error = QStringLiteral("Geen verbinding met de server van de klas.");
        return false;
    }
    const QByteArray statement = sql.toUtf8();
    std::vector<QByteArray> values;
    // Points into values, which must stay alive until the statement is sent; a null pointer sends
    // SQL NULL.
    std::vector<const char*> pointers;
    values.reserve(std::size_t(params.size()));
    for (const QVariant& p : params) {
        values.push_back(text(p).toUtf8());
        pointers.push_back(p.isNull() ? nullptr : values.back().constData());
    }
    const bool rowByRow = bool(eachRow);
    // The plain form accepts several statements in one string, which the form with parameters does
    // not. The last argument asks for binary cells, so reading row by row takes the other form
    // even without parameters.
    const int sent = params.isEmpty() && !rowByRow
                         ? PQsendQuery(m_conn, statement.constData())
                         : PQsendQueryParams(m_conn, statement.constData(), int(params.size()), nullptr,
                                             pointers.data(), nullptr, nullptr, rowByRow ? 1 : 0);
    // Row by row, the rows are read while the server still sends, and never all held at once.
    if (sent && rowByRow) PQsetSingleRowMode(m_conn);
    // One deadline for the whole statement, sending and all rows included, not for each wait.
    const QDeadlineTimer deadline(m_timeoutMs);
    bool timedOut = false;
    bool lost = !sent;
    bool ok = true;
    QString error;
    Result row, before;
    if (sent) {
        // PQflush gives 1 while data is left, 0 when all is sent and -1 on failure.
        int flushed = 1;
        while (!timedOut && (flushed = PQflush(m_conn)) == 1)
            timedOut = !waitFor(PQsocket(m_conn), true, deadline, m_interrupt);
        lost = flushed < 0;
    }
    while (!timedOut && !lost) {
        // PQgetResult would block while libpq is busy, so input is gathered under the deadline
        // first.
        while (!timedOut && !lost && PQisBusy(m_conn)) {
            if (!waitFor(PQsocket(m_conn), false, deadline, m_interrupt))
                timedOut = true;
            else if (!PQconsumeInput(m_conn))
                lost = true;
        }
        if (timedOut || lost) break;
        PGresult* r = PQgetResult(m_conn);
        // A null result ends the request. libpq takes no next command before it, so the loop goes
        // on after an error as well.
        if (!r) break;
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_SINGLE_TUPLE) {
            row.take(r);
            if (ok) eachRow(row, before);
            // The row just read becomes the one before, and the older one waits in row to be freed
            // by the next take: no more than two rows are held here.
            std::swap(row.res, before.res);
        } else if (status == PGRES_TUPLES_OK && result) {
            result->take(r); // kept, cleared by the result
        } else {
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                // Rows may already have gone to eachRow when an error comes, so a caller must drop
                // what it gathered when exec gives false.
                ok = false;
                error = QString::fromUtf8(PQresultErrorMessage(r));
            }
            PQclear(r);
        }
    }
    if (timedOut || lost) {
        // An interrupt ends the wait in the same way and is told as a time-out too.
        if (timedOut)
            m_error = QStringLiteral("Geen antwoord van de server van de klas binnen %1 s.")
                          .arg(m_timeoutMs / 1000.0);
        else
            fail(QStringLiteral("De verbinding met de server van de klas viel weg"),
                 QString::fromUtf8(PQerrorMessage(m_conn)));
        // Whatever the server did with it, this connection is no longer to be trusted.
        close();
        return false;
    }
    if (!ok) {
        fail(PQstatus(m_conn) == CONNECTION_OK
                 ? QStringLiteral("De server van de klas weigert")
                 : QStringLiteral("De verbinding met de server van de klas viel weg"),
             error);
        // A statement refused inside a transaction leaves it unusable until it is rolled back;
        // without that, later statements on this connection would be refused as well. The inner
        // call goes no deeper once the rollback has succeeded.
        if (PQstatus(m_conn) != CONNECTION_OK)
            close();
        else if (PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            exec(QStringLiteral("ROLLBACK"), {}); // leaves m_error as it is on success
    }
    return ok;
}

// Runs on the connection open() just made and sorts the database into cases: a version table,
// answers without one, or neither. to_regclass gives NULL for an unknown table instead of an
// error, so asking is harmless in an empty database.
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
        // Only a newer version is turned away; an equal or older one is used as it is.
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
    // Running the schema over existing answers of unknown layout is avoided; the administrator
    // must look first.
    if (r.flag(0, 1)) {
        m_error = QStringLiteral("De database van de klas heeft wel antwoorden maar geen versie: laat de "
                                 "beheerder %1 nakijken.")
                      .arg(SchemaFile);
        close();
        return false;
    }
    // An empty database: made here when this role may, else the administrator runs the file.
    if (exec(schemaSql(), {})) return true;
    // Replaces the server's own message from exec with what the administrator can do.
    m_error =
        QStringLiteral("De database van de klas is nog leeg en deze rol mag de tabellen niet maken: laat de "
                       "beheerder van de school %1 uitvoeren (psql -f %1, zie de README).")
            .arg(SchemaFile);
    close();
    return false;
}

// Stores the answers in one transaction: all of them or none. An empty list succeeds without
// connecting. On a refusal exec rolls back; on a lost connection the server drops the open
// transaction itself.
bool ClassConnection::send(const QString& klas, const QList<StoredAnswer>& answers)
{
    if (answers.isEmpty()) return true;
    if (!open()) return false;
    if (!exec(QStringLiteral("BEGIN"), {})) return false;
    // A few hundred rows a statement: well within the server's limit on parameters.
    constexpr int Columns = 14;
    // 200 rows of 14 columns are 2800 parameters, where the protocol allows 65535. 450 answers go
    // as 200, 200 and 50.
    constexpr int Rows = 200;
    for (qsizetype from = 0; from < answers.size(); from += Rows) {
        QString sql = QStringLiteral("INSERT INTO tovirk_antwoorden (id, klas, kind, kind_sleutel, reeks, "
                                     "reeks_start, soort, klok, lengte, op, rij, gegeven, goed, te_laat, "
                                     "seconden) VALUES ");
        QVariantList params;
        const qsizetype to = qMin(answers.size(), from + Rows);
        for (qsizetype i = from; i < to; ++i) {
            const StoredAnswer& a = answers[i];
            // The parameters before this row: the second row has b = 14 and uses $15 to $28.
            // Columns must equal the number of parameters in a row.
            const int b = int(i - from) * Columns;
            if (i > from) sql += QLatin1Char(',');
            // The third parameter serves twice, as the name and, trimmed and lowered by the
            // server, as the child's key; that is why 15 columns need 14 parameters.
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
            // In the order of the placeholders above. Booleans go as 1 and 0, which the casts
            // accept, times as ms since 1970, and the values as an array literal such as {1,2,3}.
            params << a.id << klas << a.child << a.seriesId << a.seriesStarted.toMSecsSinceEpoch()
                   << (a.kind == Kind::Numbers ? 0 : 1) << (a.againstTheClock ? 1 : 0) << a.seriesLength
                   << a.at.toMSecsSinceEpoch() << QStringLiteral("{%1}").arg(values.join(QLatin1Char(',')))
                   << a.given << (a.right ? 1 : 0) << (a.timedOut ? 1 : 0) << a.seconds;
        }
        // An answer the server already has is skipped, so a list can be sent again when it is
        // unclear whether the last attempt arrived.
        sql += QStringLiteral(" ON CONFLICT (id) DO NOTHING");
        if (!exec(sql, params)) return false;
    }
    // If the reply to this is lost the result is false though the answers may be stored; sending
    // them again then adds nothing.
    return exec(QStringLiteral("COMMIT"), {});
}

// The server gives one row per spelling, put together here per key: "Jan" with 5 answers and "jan"
// with 2 become one child with 7, spelled Jan, jan. An unknown class gives an empty list, a
// failure nullopt.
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
    // Holds positions in out, not pointers, since out may move its elements as it grows.
    QHash<QString, qsizetype> at;
    QHash<QString, QList<QPair<int, QString>>> spellings;
    for (int i = 0; i < r.rows(); ++i) {
        const QString key = r.text(i, 0);
        const int count = int(r.number(i, 2));
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(r.number(i, 3), Qt::UTC);
        auto it = at.find(key);
        if (it == at.end()) {
            it = at.insert(key, out.size());
            // Starts at 0 answers because the count of this row is added below, as for later rows.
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
    // Most recent player first; the key settles ties, so the order is the same at each call.
    std::sort(out.begin(), out.end(), [](const ClassChild& a, const ClassChild& b) {
        return a.lastAnswer != b.lastAnswer ? a.lastAnswer > b.lastAnswer : a.key < b.key;
    });
    return out;
}

// The server trims and lowers the key itself, so a name as typed does as well.
std::optional<QList<StoredAnswer>> ClassConnection::answersOf(const QString& klas, const QString& key,
                                                              Fields fields)
{
    return readAnswers(QStringLiteral("WHERE klas = $1 AND kind_sleutel = lower(btrim($2))"), {klas, key},
                       fields);
}

std::optional<QList<StoredAnswer>> ClassConnection::answersOfClass(const QString& klas, Fields fields)
{
    return readAnswers(QStringLiteral("WHERE klas = $1"), {klas}, fields);
}

// Reads the rows as they arrive and builds the answers in parse, called from exec. The where text
// goes into the statement as it is, so values belong in params. The order of the list is whatever
// the server sent.
std::optional<QList<StoredAnswer>> ClassConnection::readAnswers(const QString& where,
                                                                const QVariantList& params, Fields fields)
{
    if (!open()) return std::nullopt;
    const bool all = fields == Fields::All;
    // Series numbered here by their first appearance: the records carry a number per series.
    QHash<QByteArray, StoredAnswer> seriesSeen; // a series' shared fields, by its id's bytes
    QList<StoredAnswer> out;
    // Kept from row to row: the series fields, the child and the given answer are set again only
    // when their cells change, which spares the conversion for rows that repeat them.
    StoredAnswer a;
    // Whether a cell holds the same bytes as the row before's.
    const auto same = [](const Result& row, const Result& before, int column) {
        // The first row has none before it, so nothing counts as the same and all its fields are
        // read.
        return before.res && row.bytes(0, column) == before.bytes(0, column);
    };
    const auto parse = [&](const Result& r, const Result& before) {
        // Cells of a size the tables do not give (a server that is not ours) are passed over, not read.
        const auto sized = [&r](std::initializer_list<std::pair<int, int>> cells) {
            // The binary readers take a fixed number of bytes without checking, so the lengths are
            // checked first. A NULL has length 0 and fails this as well.
            return std::all_of(cells.begin(), cells.end(),
                               [&r](const auto& c) { return r.length(0, c.first) == c.second; });
        };
        if (!sized({{0, 16}, {1, 16}, {2, 2}, {3, 1}, {4, 8}, {5, 1}, {6, 1}, {7, 4}}) ||
            (all && !sized({{10, 8}, {11, 2}})))
            return;
        a.id = pgbinary::uuid(r.cell(0, 0));
        if (!same(r, before, 1)) {
            const QByteArray series(r.cell(0, 1), r.length(0, 1));
            auto it = seriesSeen.find(series);
            if (it == seriesSeen.end()) {
                StoredAnswer s;
                s.seriesId = pgbinary::uuid(r.cell(0, 1));
                // The size before the insertion, plus one: the first series gets 1. These numbers
                // follow the order of arrival and hold within this list alone.
                s.series = seriesSeen.size() + 1;
                if (all) s.seriesStarted = QDateTime::fromMSecsSinceEpoch(pgbinary::msecs(r.cell(0, 10)));
                it = seriesSeen.insert(series, s);
            }
            a.seriesId = it->seriesId;
            a.series = it->series;
            a.seriesStarted = it->seriesStarted;
        }
        a.kind = pgbinary::int16(r.cell(0, 2)) == 0 ? Kind::Numbers : Kind::Letters;
        a.againstTheClock = r.cell(0, 3)[0] != 0;
        a.at = QDateTime::fromMSecsSinceEpoch(pgbinary::msecs(r.cell(0, 4)), Qt::UTC);
        a.right = r.cell(0, 5)[0] != 0;
        a.timedOut = r.cell(0, 6)[0] != 0;
        a.seconds = pgbinary::float4(r.cell(0, 7));
        if (!same(r, before, 8)) a.child = r.text(0, 8);
        if (all) {
            a.sequence = pgbinary::sequence(r.cell(0, 9), r.length(0, 9));
            a.seriesLength = pgbinary::int16(r.cell(0, 11));
            if (!same(r, before, 12)) a.given = r.text(0, 12);
        } else {
            // Arrays count from 1 on the server, so rij[4] is values[3], the one the class
            // overview reads. A missing value gives 0; the other values, the length, the start and
            // the given answer keep their defaults.
            a.sequence.values[3] = r.length(0, 9) == 2 ? pgbinary::int16(r.cell(0, 9)) : 0;
        }
        out.append(a);
    };
    // In libpq's binary form: no number or time is formatted by the server nor parsed here. No
    // order asked either: the callers put the answers in order together with this computer's own.
    if (!exec(QStringLiteral("SELECT id, reeks, soort, klok, op, goed, te_laat, seconden, kind, %1 "
                             "FROM tovirk_antwoorden %2")
                  .arg(all ? QStringLiteral("rij, reeks_start, lengte, gegeven") : QStringLiteral("rij[4]"),
                       where),
              params, nullptr, parse))
        return std::nullopt;
    // Reached after the whole result came in; when exec fails, the rows gathered so far are
    // dropped instead of passing for a full history.
    return out;
}

// Deletes the child's answers within this class, whatever the spelling. It also gives true when
// the server had none, since a statement that deletes nothing still succeeds.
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
    // When the connection was lost or timed out, exec has closed it and its own message in m_error
    // stands.
    return false;
}
