#pragma once
// Every answered exercise of every child, kept in an SQLite database beside the score file, so the
// parents can see how each child gets on. Plain logic: Qt Core and Qt SQL, no widgets.
//
// A fault never stops the child: a damaged file is put aside and a fresh one started, a database
// that cannot be written makes record() return false, and each says so once on standard error.
#include "exercises/ExerciseSession.h"
#include "practice/SkillModel.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// One answer as it was kept, with the series it belongs to.
struct StoredAnswer {
    QString child;
    qint64 series = 0; // the same number for every answer of one series
    QDateTime seriesStarted;
    Kind kind = Kind::Letters;
    bool againstTheClock = false;
    int seriesLength = 10;
    Reeks sequence; // the nine values; the fourth was hidden
    QString given;
    bool right = false;
    bool timedOut = false;
    double seconds = 0;
    QDateTime at;     // in UTC; seriesStarted is in local time
    QString id;       // the answer's own, given at its first write: the same wherever it is copied
    QString seriesId; // the series' own, likewise

    // The hidden value as the grid showed it.
    QString expected() const { return sequence.hidden(kind); }
};

// A child who played, for the list of children.
struct ChildEntry {
    QString name;
    QDateTime lastPlayed; // start of the child's latest series
    int series = 0;
    bool operator==(const ChildEntry&) const = default;
};

class AnswerStore
{
public:
    static const QString FileName; // antwoorden.sqlite

    // The database beside the score file, wherever that was put (the program's Data folder, or the
    // player's own folder when that one is read-only).
    static QString pathBeside(const QString& scoreFile);

    // Opens the database at path, making it (and its folder) when missing.
    explicit AnswerStore(const QString& path);
    ~AnswerStore();
    AnswerStore(const AnswerStore&) = delete;
    AnswerStore& operator=(const AnswerStore&) = delete;

    // Keeps one answer of the player (an empty name is "vriendje"), in a transaction of its own.
    // position: the answer's number in its series, 1 for the first, as Series::AantalGemaakt()
    // gives it after the check; 0 when unknown, and then a series is taken to go on while the
    // name and settings stay the same, it is not full yet and the last answer is recent.
    // False when it could not be kept; the child plays on all the same.
    bool record(const QString& name, const Answer& answer, int position = 0);

    // False when answers cannot be kept (a read-only folder or file, a newer program's database).
    bool writable() const { return m_writable; }
    // Why answers are not kept, in Dutch for the parents' view; empty while all is well.
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    // Where a damaged file was put aside at opening, if one was.
    QString putAside() const { return m_putAside; }
    // Every damaged file put aside beside this one, at this opening or an earlier one: they still
    // hold names and answers, and removeAll() removes them too.
    QStringList damagedCopies() const;

    // Every child who played, most recent first.
    QList<ChildEntry> children() const;
    // One child's answers, oldest first.
    QList<StoredAnswer> answersOf(const QString& name) const;
    // One child's answers of one kind as its skill is learnt from them, oldest first: read lean, for
    // a model rebuilt from a long history (their answer times are left out).
    QList<Attempt> attemptsOf(const QString& name, Kind kind) const;
    // The same, handed over one at a time as they are read.
    void forEachAttempt(const QString& name, Kind kind,
                        const std::function<void(const Attempt&)>& take) const;
    // The answers the class's server has not confirmed yet, every child's, oldest first.
    QList<StoredAnswer> unsent(int limit) const;
    int unsentCount() const;
    // Notes answers (by id) as committed on the class's server; false when that could not be kept.
    bool markSent(const QStringList& ids);
    // The series the last answer kept went to; 0 before the first.
    qint64 currentSeries() const { return m_current ? m_current->id : 0; }

    // "Op maat" for a child, as a parent chose it: off until chosen, and off when the database
    // cannot be read or written (then a parent could not switch it off). setAdaptive is false when the choice
    // could not be kept.
    bool isAdaptive(const QString& name) const;
    bool setAdaptive(const QString& name, bool on);
    // Forget one child, or everyone; either removes the damaged copies put aside too (they cannot
    // be sorted by child). False when the database could not be changed, or a copy could not be
    // removed.
    bool removeChild(const QString& name);
    bool removeAll();
    // How many wipes this store has made: whatever was learnt from it before is stale.
    quint64 wipes() const { return m_wipes; }

private:
    enum class State { Sound, Empty, Damaged, Newer, Unreadable };

    void open();
    bool openFile(bool readOnly);
    State inspect();
    bool createSchema();
    bool upgrade();
    void configure();
    void setAside();
    void refuse(const QString& why);
    void complainOnce(const QString& what);
    bool removeWhere(const QString& childCondition, const QString& name);
    bool removeDamagedCopies();
    QList<StoredAnswer> readAnswers(const QString& where, const QVariantList& binds) const;

    // The series the last answer went to, to know whether the next one continues it.
    struct Current {
        qint64 id = 0;
        QString child;
        Kind kind = Kind::Letters;
        bool againstTheClock = false;
        int length = 0;
        int count = 0;    // answers kept in it
        int position = 0; // the last one's position, as told or counted
        QDateTime last;
    };

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_writable = false;
    int m_version = 0; // of the tables, as found (and brought up to date)
    quint64 m_wipes = 0;
    bool m_complained = false;
    QString m_error;
    QString m_putAside;
    std::optional<Current> m_current;
};
