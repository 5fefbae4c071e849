#pragma once

#include "support/QtPrinters.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A fresh ERP database for one test program, cloned from the template database
// of the throwaway cluster that scripts/test starts (TM_TEST_ERPDB names its
// directory). Dropped again when the object goes away.
class ErpTestDatabase {
public:
    ErpTestDatabase();
    ~ErpTestDatabase();

    ErpTestDatabase(const ErpTestDatabase &) = delete;
    ErpTestDatabase &operator=(const ErpTestDatabase &) = delete;

    QString name() const { return m_name; }
    QString socketDirectory() const;
    int port() const { return m_port; }

    // "SERVER NAME" of this database, as the host writes it.
    QString serverName() const;
    // The host's connection text for a demo agent ("mcosta" or "rlima") with
    // the given DEFAULT COMPANY line (left out when null).
    QString agentParameters(const QString &login = QStringLiteral("mcosta"),
                            const QString &defaultCompany = QStringLiteral("1")) const;
    QString agentPassword(const QString &login) const;
    // The module's settings file holding the role password.
    QString settingsFile() const;

    // A connection as the cluster's superuser, to prepare fixtures.
    QSqlDatabase superuser() const;
    // Runs statements as superuser; fails the test on error.
    void exec(const QString &sql) const;
    // The first column of the first row of a query run as superuser; null
    // without a row or on error.
    QVariant scalar(const QString &sql) const;

    // Pins the database's clock (vorix.sysdate()); a null value frees it.
    void pinClock(const QDateTime &wallClock) const;

    // Ends the server process of an open connection, as an administrator or a
    // dropped network would: the client finds out on its next statement.
    void endBackendOf(const QSqlDatabase &connection) const;

private:
    QString m_dir;
    QString m_name;
    int m_port = 0;
    QString m_connection;
};

// The database shared by the tests of one program, created on first use and
// dropped by the test main before the QApplication goes away.
ErpTestDatabase &erpTestDatabase();
void releaseErpTestDatabase();
