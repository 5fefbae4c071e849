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
    // The module-wide instance's main connection; throws when there is none.
    static QSqlDatabase connection();

    QSqlDatabase DBXConnection() const;

    // Server, user, password and the extra parameter "DEFAULT COMPANY".
    void configure(const ConnectionParameters &parameters);
    // Opens the connection and prepares the session (role, language
    // parameters, default company). Throws on any failure, leaving it closed.
    void open();
    void close();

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
};

} // namespace vorix
