#pragma once

#include "session/GridStyles.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

namespace vorix {

class ConnectionParameters;

// The session object (component "Global_Library"): the module's main database
// connection and the grid styles that screens borrow. One instance lives as long
// as the library; tests may create more, each with a connection of its own.
class TGlobal_Library : public QObject {
    Q_OBJECT
public:
    explicit TGlobal_Library(QObject *parent = nullptr);
    ~TGlobal_Library() override;

    // The module-wide instance, null before load and after LibExit.
    static TGlobal_Library *instance();
    static void setInstance(TGlobal_Library *library);
    // The module-wide instance, and its main connection; both throw when
    // there is none.
    static TGlobal_Library &current();
    static QSqlDatabase connection();

    QSqlDatabase DBXConnection() const;

    // Server, user, password and the extra parameter "DEFAULT COMPANY".
    void configure(const ConnectionParameters &parameters);
    // Opens the connection and prepares the session (role, language
    // parameters, company). Throws on any failure, leaving it closed.
    void open();
    void close();

    // Makes the company current for the session and keeps it: a session
    // connected again takes this company, not the default one.
    void setEmpresa(double empresa);
    // The company the session was given ("DEFAULT COMPANY", then setEmpresa).
    double empresa() const { return m_empresa; }

    // A lost connection. After a failed statement or transaction command,
    // throwIfLost tells whether the connection of an open session is gone
    // (the driver closes it when the server went away) by throwing
    // ConnectionLostError. The next statement on it calls reconnectIfLost,
    // which connects again with the parameters given to configure, unless an
    // explicit transaction was open: its work is gone, and it must end (commit
    // or rollback) before anything runs outside it. Connections that belong
    // to no session are left alone.
    static void throwIfLost(const QString &connectionName);
    static void reconnectIfLost(const QString &connectionName);
    bool isLost() const { return m_lost; }

    QString connectionParameter(const QString &name) const;
    // The "DEFAULT COMPANY" text as a company code: empty or not a number gives 0.
    double defaultCompany() const;

    const GridStyleSheet Default;
    const GridStyleSheet Default2;
    const GridStyle cxStyle2;
    const GridStyle cxStyle5;
    const GridStyle cxStyle8;
    const GridStyle cxStyle19;

private:
    void afterConnect();

    QString m_connectionName;
    QString m_defaultCompany;
    double m_empresa = 0;
    bool m_open = false; // opened and not closed on purpose since
    bool m_lost = false;
};

} // namespace vorix
