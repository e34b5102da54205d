#pragma once
// One connection to the class's PostgreSQL server, through libpq and nothing else: host, port,
// database, user, TLS and password come from libpq's own service file and password file, named by
// the service alone. Every connect and every statement has a time limit, so a server that is away
// or a network that swallows packets costs a thread that waits, never the screen.
// Plain logic: Qt Core and libpq. Not thread-safe: one thread uses one connection.
#include "history/AnswerStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

struct pg_conn;

// A child of the class as the server knows it.
struct ClassChild {
    QString key;           // the name without case and surrounding spaces: one child on every computer
    QStringList spellings; // every spelling seen, most used first
    QDateTime lastAnswer;  // UTC
    int answers = 0;
};

class ClassConnection
{
public:
    // The version of the server's tables this program knows.
    static constexpr int SchemaVersion = 1;
    // The file a school's administrator runs when the program may not make the tables itself.
    static const QString SchemaFile; // klas-schema.sql
    // The statements of that file.
    static QString schemaSql();

    // A child's key: its name compared without case and without surrounding spaces.
    static QString childKey(const QString& name);

    explicit ClassConnection(QString service, int timeoutMs = 5000);
    ~ClassConnection();
    ClassConnection(const ClassConnection&) = delete;
    ClassConnection& operator=(const ClassConnection&) = delete;

    // A descriptor that becomes readable when the program closes: every wait for the server ends at
    // once then, as if its time limit had passed.
    void setInterrupt(int fd) { m_interrupt = fd; }

    // Connects (again, when the last one broke) and checks the tables, making them in an empty
    // database when this role may. False with error() saying why in one Dutch line.
    bool open();
    bool isOpen() const;
    void close();
    // Why the last step failed, one line in Dutch for the "Klas" tab and standard error; no password
    // is ever in it. Empty while all is well.
    QString error() const { return m_error; }

    // Sends answers of class klas in one transaction; the server keeps each once, by its id. True
    // only once the server has committed them.
    bool send(const QString& klas, const QList<StoredAnswer>& answers);
    // The class's children, most recent first.
    std::optional<QList<ClassChild>> children(const QString& klas);
    // Which fields of the answers are read: all of them, or what the model and the class overview
    // need (id, child, series, kind, clock, time, the hidden value, the verdict, seconds).
    enum class Fields { All, Practice };
    // One child's answers (by key) in the class, in no particular order, as the store's records.
    std::optional<QList<StoredAnswer>> answersOf(const QString& klas, const QString& key,
                                                 Fields fields = Fields::Practice);
    // Every answer of the class, in no particular order.
    std::optional<QList<StoredAnswer>> answersOfClass(const QString& klas, Fields fields = Fields::All);
    // Removes a child's answers on the server; false with error() saying what the school must do
    // when the server refused.
    bool removeChild(const QString& klas, const QString& key);

private:
    struct Result;
    // eachRow: the rows handed over one by one as they come, in libpq's binary form, with the row
    // before (none for the first).
    using EachRow = std::function<void(const Result& row, const Result& before)>;
    bool exec(const QString& sql, const QVariantList& params, Result* result = nullptr,
              const EachRow& eachRow = {});
    bool checkSchema();
    std::optional<QList<StoredAnswer>> readAnswers(const QString& where, const QVariantList& params,
                                                   Fields fields);
    void fail(const QString& what, const QString& detail);

    QString m_service;
    int m_timeoutMs;
    int m_interrupt = -1;
    pg_conn* m_conn = nullptr;
    QString m_error;
};
