#include "history/AnswerStore.h"

#include "platform/Algemeen.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <vector>

const QString AnswerStore::FileName = QStringLiteral("antwoorden.sqlite");

namespace
{

// Raised with every change of the tables below; a database of a higher number is left alone, one
// of a lower number is brought up to date (Upgrades).
constexpr int SchemaVersion = 3;

// A series keeps what stays the same through it; an answer what changes with each exercise.
const char* const Schema[] = {
    "CREATE TABLE series ("
    " id INTEGER PRIMARY KEY,"
    " child TEXT NOT NULL,"
    " started INTEGER NOT NULL," // ms since the epoch
    " uid TEXT NOT NULL UNIQUE," // the same on every computer and server it reaches
    " kind INTEGER NOT NULL,"    // 0 numbers, 1 letters
    " clock INTEGER NOT NULL,"   // 1 against the clock
    " length INTEGER NOT NULL)",
    "CREATE INDEX series_by_child ON series (child, started)",
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " series INTEGER NOT NULL REFERENCES series (id),"
    " at INTEGER NOT NULL,"
    " v0 INTEGER NOT NULL, v1 INTEGER NOT NULL, v2 INTEGER NOT NULL,"
    " v3 INTEGER NOT NULL, v4 INTEGER NOT NULL, v5 INTEGER NOT NULL,"
    " v6 INTEGER NOT NULL, v7 INTEGER NOT NULL, v8 INTEGER NOT NULL,"
    " given TEXT NOT NULL,"
    " right INTEGER NOT NULL,"
    " timed_out INTEGER NOT NULL,"
    " seconds REAL NOT NULL,"
    " uid TEXT NOT NULL UNIQUE,"
    " sent INTEGER NOT NULL DEFAULT 0)", // 1 once the class's server has committed it
    "CREATE INDEX answers_by_series ON answers (series)",
    "CREATE INDEX answers_unsent ON answers (id) WHERE sent = 0",
    // What a parent chose for a child: practice aimed at the child ("op maat").
    "CREATE TABLE children ("
    " child TEXT PRIMARY KEY,"
    " adaptive INTEGER NOT NULL DEFAULT 0)",
};

// A random id in the usual UUID text form, for rows kept before answers had ids of their own.
#define TOVIRK_RANDOM_UUID                                                                                   \
    "lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) "        \
    "|| '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(hex(randomblob(2)), 2) || '-' "          \
    "|| hex(randomblob(6)))"

// What brings a database of version n to n + 1.
const std::vector<std::vector<const char*>> Upgrades = {
    {"CREATE TABLE children (child TEXT PRIMARY KEY, adaptive INTEGER NOT NULL DEFAULT 0)"}, // 1 -> 2
    {"ALTER TABLE series ADD COLUMN uid TEXT", "UPDATE series SET uid = " TOVIRK_RANDOM_UUID,
     "CREATE UNIQUE INDEX series_by_uid ON series (uid)", "ALTER TABLE answers ADD COLUMN uid TEXT",
     "ALTER TABLE answers ADD COLUMN sent INTEGER NOT NULL DEFAULT 0",
     "UPDATE answers SET uid = " TOVIRK_RANDOM_UUID, "CREATE UNIQUE INDEX answers_by_uid ON answers (uid)",
     "CREATE INDEX answers_unsent ON answers (id) WHERE sent = 0"}, // 2 -> 3
};
#undef TOVIRK_RANDOM_UUID

// Every column a sound database of this version has: selecting them is the schema check.
const char* const SeriesColumns = "SELECT id, child, started, kind, clock, length FROM series LIMIT 0";
const char* const AnswerColumns = "SELECT id, series, at, v0, v1, v2, v3, v4, v5, v6, v7, v8, given, right, "
                                  "timed_out, seconds FROM answers LIMIT 0";
const char* const ChildColumns = "SELECT child, adaptive FROM children LIMIT 0"; // from version 2
const char* const IdColumns = "SELECT s.uid, a.uid, a.sent FROM series s, answers a LIMIT 0"; // from 3

// An answer whose series started longer ago than this opens a new series when the caller does not
// say where in its series the answer stands.
constexpr qint64 SeriesGapMs = 30 * 60 * 1000;

int kindCode(Kind k)
{
    return k == Kind::Numbers ? 0 : 1;
}

Kind kindOf(int code)
{
    return code == 0 ? Kind::Numbers : Kind::Letters;
}

// SQLITE_CORRUPT and SQLITE_NOTADB (also as extended codes): the file is not a sound database.
bool isDamage(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok && (code == 11 || code == 26);
}

void say(const QString& line)
{
    std::fprintf(stderr, "tovirk: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

QString AnswerStore::pathBeside(const QString& scoreFile)
{
    return QFileInfo(scoreFile).dir().filePath(FileName);
}

AnswerStore::AnswerStore(const QString& path) : m_path(path)
{
    static QAtomicInteger<quint64> count;
    m_connection = QStringLiteral("tovirk-antwoorden-%1").arg(count.fetchAndAddRelaxed(1));
    open();
}

AnswerStore::~AnswerStore()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

void AnswerStore::open()
{
    QDir().mkpath(QFileInfo(m_path).path());
    if (QFileInfo(m_path).isDir()) {
        refuse(QStringLiteral("op die plaats staat een map"));
        return;
    }
    if (!openFile(false)) {
        refuse(m_db.lastError().text());
        return;
    }
    State state = inspect();
    if (state == State::Damaged) {
        setAside();
        if (m_putAside.isEmpty()) {
            refuse(QStringLiteral("het bestand is beschadigd en kan niet opzij gezet worden"));
            return;
        }
        if (!openFile(false)) {
            refuse(m_db.lastError().text());
            return;
        }
        state = inspect();
    }
    switch (state) {
    case State::Empty:
        configure();
        if (!createSchema()) refuse(m_db.lastError().text());
        return;
    case State::Sound:
        configure();
        if (!upgrade()) refuse(QStringLiteral("het bestand of de map is alleen-lezen"));
        return;
    case State::Newer:
        m_db.close();
        refuse(QStringLiteral("ze zijn gemaakt door een nieuwere versie van het programma"));
        return;
    case State::Unreadable:
        // A database in write-ahead mode in a read-only folder cannot make its shared-memory file;
        // opened as immutable it can still be read.
        if (openFile(true) && inspect() == State::Sound) {
            refuse(QStringLiteral("de map is alleen-lezen"));
            return;
        }
        m_db.close();
        refuse(QStringLiteral("het bestand kan niet gelezen worden"));
        return;
    case State::Damaged:
        m_db.close();
        refuse(QStringLiteral("het bestand is beschadigd"));
        return;
    }
}

bool AnswerStore::openFile(bool readOnly)
{
    m_db.close();
    if (!m_db.isValid()) m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (readOnly) {
        QUrl url = QUrl::fromLocalFile(m_path);
        url.setQuery(QStringLiteral("immutable=1"));
        m_db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        m_db.setDatabaseName(m_path);
        // A second program writing at the same moment is waited for, a short while.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    }
    return m_db.open();
}

// The file's own verdict (quick_check walks every page), then whether it is ours and of which version.
AnswerStore::State AnswerStore::inspect()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return isDamage(q.lastError()) ? State::Damaged : State::Unreadable;
    if (!q.next() || q.value(0).toString() != QLatin1String("ok")) return State::Damaged;
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return State::Damaged;
    const int version = q.value(0).toInt();
    if (version > SchemaVersion) return State::Newer;
    if (version == 0) {
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) return State::Damaged;
        return q.value(0).toInt() == 0 ? State::Empty : State::Damaged; // someone else's tables
    }
    if (!q.exec(QLatin1String(SeriesColumns)) || !q.exec(QLatin1String(AnswerColumns))) return State::Damaged;
    if (version >= 2 && !q.exec(QLatin1String(ChildColumns))) return State::Damaged;
    if (version >= 3 && !q.exec(QLatin1String(IdColumns))) return State::Damaged;
    m_version = version;
    return State::Sound;
}

// Write-ahead logging with a sync at every commit. A kill -9 loses nothing committed in any journal
// mode, since a commit has reached the operating system before it returns; synchronous=FULL keeps
// it through a power cut as well. The log needs one sync per answer where the rollback journal
// needs three.
void AnswerStore::configure()
{
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // What a parent deletes is overwritten, not only unlinked from the tables.
    q.exec(QStringLiteral("PRAGMA secure_delete=ON"));
}

bool AnswerStore::createSchema()
{
    if (!m_db.transaction()) return false;
    QSqlQuery q(m_db);
    for (const char* statement : Schema) {
        if (!q.exec(QLatin1String(statement))) {
            m_db.rollback();
            return false;
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion)) || !m_db.commit()) {
        m_db.rollback();
        return false;
    }
    m_version = SchemaVersion;
    m_writable = true;
    return true;
}

// Brings the tables up to this version. A read-only file opens without complaint; only a write
// tells, so a database already up to date is written its version once more.
bool AnswerStore::upgrade()
{
    QSqlQuery q(m_db);
    if (!m_db.transaction()) return false;
    bool ok = true;
    for (int v = m_version; ok && v < SchemaVersion; ++v)
        for (const char* statement : Upgrades[std::size_t(v - 1)])
            ok = ok && q.exec(QLatin1String(statement));
    ok = ok && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion)) && m_db.commit();
    if (!ok) m_db.rollback();
    if (ok) m_version = SchemaVersion;
    m_writable = ok;
    return ok;
}

void AnswerStore::setAside()
{
    m_db.close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".beschadigd-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".beschadigd-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, target)) return;
    // The log may hold the last writes of the damaged file: it goes along. The rest is rebuilt.
    QFile::rename(m_path + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    QFile::remove(m_path + QStringLiteral("-journal"));
    m_putAside = target;
    say(QStringLiteral("%1 was beschadigd en staat nu opzij als %2; een nieuwe is begonnen")
            .arg(QDir::toNativeSeparators(m_path), QFileInfo(target).fileName()));
}

void AnswerStore::refuse(const QString& why)
{
    m_writable = false;
    m_error = QStringLiteral("De antwoorden worden niet bewaard in %1: %2.")
                  .arg(QDir::toNativeSeparators(m_path), why);
}

void AnswerStore::complainOnce(const QString& what)
{
    if (m_complained) return;
    m_complained = true;
    say(QStringLiteral("kan de antwoorden niet bewaren in %1: %2")
            .arg(QDir::toNativeSeparators(m_path), what));
}

bool AnswerStore::record(const QString& name, const Answer& answer, int position)
{
    if (!m_writable) {
        complainOnce(m_error);
        return false;
    }
    const QString child = nameOrDefault(name);
    const QDateTime at = answer.at.isValid() ? answer.at : QDateTime::currentDateTime();

    bool fresh = !m_current || m_current->child != child || m_current->kind != answer.kind ||
                 m_current->againstTheClock != answer.againstTheClock ||
                 m_current->length != answer.seriesLength;
    if (position > 0)
        fresh = fresh || position != m_current->position + 1;
    else
        fresh = fresh || m_current->count >= m_current->length || m_current->last.msecsTo(at) > SeriesGapMs ||
                m_current->last.msecsTo(at) < 0;

    if (!m_db.transaction()) {
        complainOnce(m_db.lastError().text());
        return false;
    }
    QSqlQuery q(m_db);
    qint64 series = fresh ? 0 : m_current->id;
    bool ok = true;
    if (fresh) {
        ok = q.prepare(QStringLiteral(
            "INSERT INTO series (child, started, kind, clock, length, uid) VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(child);
        q.addBindValue(at.toMSecsSinceEpoch());
        q.addBindValue(kindCode(answer.kind));
        q.addBindValue(answer.againstTheClock ? 1 : 0);
        q.addBindValue(answer.seriesLength);
        q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        ok = ok && q.exec();
        series = q.lastInsertId().toLongLong();
    }
    if (ok) {
        ok = q.prepare(QStringLiteral("INSERT INTO answers (series, at, v0, v1, v2, v3, v4, v5, v6, v7, v8, "
                                      "given, right, timed_out, seconds, uid) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(series);
        q.addBindValue(at.toMSecsSinceEpoch());
        for (int v : answer.sequence.values)
            q.addBindValue(v);
        // A box left empty may come as a null text, which SQL would take for no value at all.
        q.addBindValue(answer.given.isNull() ? QString(QLatin1String("")) : answer.given);
        q.addBindValue(answer.right ? 1 : 0);
        q.addBindValue(answer.timedOut ? 1 : 0);
        q.addBindValue(answer.seconds);
        // Given here, at the first write, so every copy of this answer anywhere is known as one.
        q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        ok = ok && q.exec();
    }
    if (!ok || !m_db.commit()) {
        const QString why = q.lastError().isValid() ? q.lastError().text() : m_db.lastError().text();
        m_db.rollback();
        complainOnce(why);
        return false;
    }

    if (fresh)
        m_current =
            Current{series, child, answer.kind, answer.againstTheClock, answer.seriesLength, 0, 0, at};
    m_current->count += 1;
    m_current->position = position > 0 ? position : m_current->count;
    m_current->last = at;
    return true;
}

QList<ChildEntry> AnswerStore::children() const
{
    QList<ChildEntry> out;
    if (!m_db.isOpen()) return out;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT child, max(started), count(*) FROM series GROUP BY child "
                               "ORDER BY max(started) DESC, child")))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong()),
                    q.value(2).toInt()});
    return out;
}

QList<StoredAnswer> AnswerStore::answersOf(const QString& name) const
{
    return readAnswers(QStringLiteral("WHERE s.child = ? ORDER BY a.id"), {name});
}

QList<StoredAnswer> AnswerStore::unsent(int limit) const
{
    if (m_version < 3) return {};
    return readAnswers(QStringLiteral("WHERE a.sent = 0 ORDER BY a.id LIMIT ?"), {limit});
}

int AnswerStore::unsentCount() const
{
    if (!m_db.isOpen() || m_version < 3) return 0;
    QSqlQuery q(m_db);
    return q.exec(QStringLiteral("SELECT count(*) FROM answers WHERE sent = 0")) && q.next()
               ? q.value(0).toInt()
               : 0;
}

bool AnswerStore::markSent(const QStringList& ids)
{
    if (!m_writable || ids.isEmpty()) return ids.isEmpty();
    if (!m_db.transaction()) return false;
    QSqlQuery q(m_db);
    bool ok = q.prepare(QStringLiteral("UPDATE answers SET sent = 1 WHERE uid = ?"));
    for (const QString& id : ids) {
        if (!ok) break;
        q.addBindValue(id);
        ok = q.exec();
    }
    if (!ok || !m_db.commit()) {
        m_db.rollback();
        return false;
    }
    return true;
}

QList<StoredAnswer> AnswerStore::readAnswers(const QString& where, const QVariantList& binds) const
{
    QList<StoredAnswer> out;
    if (!m_db.isOpen()) return out;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    const QString ids = m_version >= 3 ? QStringLiteral("s.uid, a.uid") : QStringLiteral("'', ''");
    q.prepare(QStringLiteral("SELECT s.id, s.started, s.kind, s.clock, s.length, a.at, "
                             "a.v0, a.v1, a.v2, a.v3, a.v4, a.v5, a.v6, a.v7, a.v8, "
                             "a.given, a.right, a.timed_out, a.seconds, s.child, %1 "
                             "FROM series s JOIN answers a ON a.series = s.id %2")
                  .arg(ids, where));
    for (const QVariant& v : binds)
        q.addBindValue(v);
    if (!q.exec()) return out;
    // Local time is costly to work out; once per series is enough, the answers' times stay in UTC.
    qint64 lastSeries = -1;
    QDateTime started;
    while (q.next()) {
        StoredAnswer a;
        a.series = q.value(0).toLongLong();
        if (a.series != lastSeries) {
            lastSeries = a.series;
            started = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong());
        }
        a.seriesStarted = started;
        a.kind = kindOf(q.value(2).toInt());
        a.againstTheClock = q.value(3).toInt() != 0;
        a.seriesLength = q.value(4).toInt();
        a.at = QDateTime::fromMSecsSinceEpoch(q.value(5).toLongLong(), Qt::UTC);
        for (std::size_t i = 0; i < a.sequence.values.size(); ++i)
            a.sequence.values[i] = q.value(6 + int(i)).toInt();
        a.sequence.highest = a.sequence.values[8];
        a.given = q.value(15).toString();
        a.right = q.value(16).toInt() != 0;
        a.timedOut = q.value(17).toInt() != 0;
        a.seconds = q.value(18).toDouble();
        a.child = q.value(19).toString();
        a.seriesId = q.value(20).toString();
        a.id = q.value(21).toString();
        out.append(a);
    }
    return out;
}

bool AnswerStore::removeChild(const QString& name)
{
    // A damaged copy cannot be trusted to be changed: it goes as a whole.
    return removeWhere(QStringLiteral("WHERE child = ?"), name) && removeDamagedCopies();
}

bool AnswerStore::removeDamagedCopies()
{
    bool ok = true;
    for (const QString& copy : damagedCopies())
        for (const QString& file : {copy, copy + QStringLiteral("-wal"), copy + QStringLiteral("-shm"),
                                    copy + QStringLiteral("-journal")})
            if (QFileInfo::exists(file) && !QFile::remove(file)) ok = false;
    if (ok) m_putAside.clear();
    return ok;
}

QList<Attempt> AnswerStore::attemptsOf(const QString& name, Kind kind) const
{
    QList<Attempt> out;
    forEachAttempt(name, kind, [&out](const Attempt& a) { out.append(a); });
    return out;
}

void AnswerStore::forEachAttempt(const QString& name, Kind kind,
                                 const std::function<void(const Attempt&)>& take) const
{
    if (!m_db.isOpen()) return;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Few columns, the small ones packed into one, the answer time left out (the model does not use
    // it), and no sort: a long history is read in one go. Series follow one another, so their order
    // and their answers' order within each is the order of the answers.
    q.prepare(QStringLiteral(
        "SELECT a.at, (a.series << 11) | a.v3 | (a.right << 8) | (a.timed_out << 9) | (s.clock << 10) "
        "FROM series s JOIN answers a ON a.series = s.id "
        "WHERE +s.child = ? AND +s.kind = ? ORDER BY s.id, a.id"));
    q.addBindValue(name);
    q.addBindValue(kindCode(kind));
    if (!q.exec()) return;
    Attempt a;
    while (q.next()) {
        a.atMs = q.value(0).toLongLong();
        const qint64 packed = q.value(1).toLongLong();
        a.series = packed >> 11;
        a.value = packed & 0xFF;
        a.right = packed & 0x100;
        a.timedOut = packed & 0x200;
        a.againstTheClock = packed & 0x400;
        take(a);
    }
}

bool AnswerStore::isAdaptive(const QString& name) const
{
    // A choice a parent cannot change now is off: the view says so, and the game plays as it says.
    if (!m_writable || !m_db.isOpen() || m_version < 2) return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT adaptive FROM children WHERE child = ?"));
    q.addBindValue(name);
    return q.exec() && q.next() && q.value(0).toInt() != 0;
}

bool AnswerStore::setAdaptive(const QString& name, bool on)
{
    if (!m_writable) return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO children (child, adaptive) VALUES (?, ?) "
                             "ON CONFLICT (child) DO UPDATE SET adaptive = excluded.adaptive"));
    q.addBindValue(name);
    q.addBindValue(on ? 1 : 0);
    return q.exec();
}

bool AnswerStore::removeAll()
{
    const bool rows = removeWhere(QString(), QString());
    return removeDamagedCopies() && rows;
}

QStringList AnswerStore::damagedCopies() const
{
    const QFileInfo self(m_path);
    QStringList copies;
    const QString prefix = self.fileName() + QStringLiteral(".beschadigd-");
    for (const QFileInfo& f :
         self.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name)) {
        const QString name = f.fileName();
        if (name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")) ||
            name.endsWith(QLatin1String("-journal")))
            continue;
        copies << f.filePath();
    }
    return copies;
}

bool AnswerStore::removeWhere(const QString& childCondition, const QString& name)
{
    if (!m_writable || !m_db.transaction()) return false;
    QSqlQuery q(m_db);
    const auto run = [&](const QString& sql) {
        if (!q.prepare(sql)) return false;
        if (!childCondition.isEmpty()) q.addBindValue(name);
        return q.exec();
    };
    const bool ok = run(QStringLiteral("DELETE FROM answers WHERE series IN (SELECT id FROM series %1)")
                            .arg(childCondition)) &&
                    run(QStringLiteral("DELETE FROM series %1").arg(childCondition)) &&
                    run(QStringLiteral("DELETE FROM children %1").arg(childCondition));
    if (!ok || !m_db.commit()) {
        m_db.rollback();
        return false;
    }
    ++m_wipes;
    // Empty the log as well, so the deleted answers are gone from every file.
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (m_current && (childCondition.isEmpty() || m_current->child == name)) m_current.reset();
    return true;
}
