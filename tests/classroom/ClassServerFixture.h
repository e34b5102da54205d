#pragma once
// One private server for a test program, with Tovirk's tables made by the administrator's file and
// the roles a school gives out: a class computer of "groep 3", a teacher, a role that may only look,
// and a role whose password file entry is wrong.
#include "support/PgServer.h"

#include <QTest>

class ClassServerFixture
{
public:
    // False with why when the server's programs are not installed (the caller skips); the test
    // program fails when the server cannot be had otherwise.
    bool start(QString& why)
    {
        bool missing = false;
        if (!server.start(why, missing)) {
            if (missing) return false;
            qFatal("%s", qPrintable(why));
        }
        if (!server.sqlFile(QStringLiteral(TOVIRK_KLAS_SCHEMA_FILE))) qFatal("the schema file did not run");
        const bool roles =
            server.addRole(QStringLiteral("pc"), QStringLiteral("IN ROLE tovirk_klas")) &&
            server.addRole(QStringLiteral("pc2"), QStringLiteral("IN ROLE tovirk_klas")) &&
            server.addRole(QStringLiteral("juf"), QStringLiteral("IN ROLE tovirk_leerkracht")) &&
            server.addRole(QStringLiteral("kijker"), QString()) &&
            server.sql(QStringLiteral("GRANT SELECT ON tovirk_versie, tovirk_antwoorden TO kijker; "
                                      "INSERT INTO tovirk_klassen VALUES ('pc', 'groep 3'), "
                                      "('pc2', 'groep 3'), ('juf', 'groep 3'), "
                                      "('kijker', 'groep 3')"));
        if (!roles) qFatal("the roles were not made");
        server.addService(QStringLiteral("klas"), QStringLiteral("pc"));
        server.addService(QStringLiteral("juf"), QStringLiteral("juf"));
        server.addService(QStringLiteral("kijker"), QStringLiteral("kijker"));
        server.addService(QStringLiteral("verkeerd"), QStringLiteral("pc2"), {},
                          QStringLiteral("fout-geraden"));
        server.addService(QStringLiteral("tls"), QStringLiteral("pc"),
                          QStringLiteral("host=127.0.0.1\nsslmode=require"));
        server.useClientFiles();
        return true;
    }

    // The answers on the server, and how many distinct ones.
    int rows() { return server.value(QStringLiteral("SELECT count(*) FROM tovirk_antwoorden")).toInt(); }
    int distinctRows()
    {
        return server.value(QStringLiteral("SELECT count(DISTINCT id) FROM tovirk_antwoorden")).toInt();
    }
    void clear() { server.sql(QStringLiteral("DELETE FROM tovirk_antwoorden")); }

    PgServer server;
};
