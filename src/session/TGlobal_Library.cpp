/*
 * Keeps the module's database session: each instance owns a PostgreSQL connection under a unique
 * name and registers itself in a static map by that name, so that SqlStatement and Transaction,
 * which only hold a connection name, can find it. configure stores the server and user, and open
 * connects and then prepares the session through afterConnect. When a statement fails on a dropped
 * connection, throwIfLost marks the session lost. The next statement calls reconnectIfLost, which
 * runs open again, so the role, the language parameters and the kept company are restored.
 */
#include "session/TGlobal_Library.h"

#include "session/ConnectionParameters.h"
#include "session/DatabaseError.h"
#include "session/ModuleFormats.h"
#include "session/RoleChallenge.h"
#include "session/RolePassword.h"
#include "session/SqlStatement.h"
#include "session/Transaction.h"
#include "session/U_VORIX7.h"

#include <QAtomicInt>
#include <QHash>
#include <QSqlError>

namespace vorix {

namespace {
TGlobal_Library *g_instance = nullptr;
// Numbers each session's connection name ("DBXConnection#0", then "#1", and so on), so that
// several sessions, such as those in tests, never share one QSqlDatabase entry.
QAtomicInt g_connectionCounter;

// Every session by the name of its connection (all on the UI thread).
QHash<QString, TGlobal_Library *> &sessions()
{
    // Lets the static throwIfLost and reconnectIfLost go from a bare connection name to its
    // session; a name absent here belongs to no session and is left alone.
    static QHash<QString, TGlobal_Library *> byName;
    return byName;
}

// Copies a style from the sheet and overrides only the colours given: a default-constructed QColor
// is invalid, so the model's colour stays.
GridStyle single(const char *name, const GridStyle &model, QColor background = QColor(), QColor text = QColor())
{
    GridStyle style = model;
    style.name = QString::fromLatin1(name);
    if (background.isValid())
        style.background = background;
    if (text.isValid())
        style.text = text;
    return style;
}
} // namespace

TGlobal_Library::TGlobal_Library(QObject *parent)
    : QObject(parent)
    , Default(standardGridStyleSheet())
    , Default2(standardBandedGridStyleSheet())
    , cxStyle2(single("cxStyle2", Default.content))
    , cxStyle5(single("cxStyle5", Default.footer))
    , cxStyle8(single("cxStyle8", Default.header))
    , cxStyle19(single("cxStyle19", Default.content, QColor(0x3A, 0x6E, 0xA5), Qt::white))
    , m_connectionName(QStringLiteral("DBXConnection#%1").arg(g_connectionCounter.fetchAndAddRelaxed(1)))
{
    setObjectName(QStringLiteral("Global_Library"));
    // Removed again in the destructor, so the map never points at a destroyed session.
    sessions().insert(m_connectionName, this);
}

TGlobal_Library::~TGlobal_Library()
{
    sessions().remove(m_connectionName);
    // Clears the module-wide pointer, so current() throws instead of returning a destroyed object.
    if (g_instance == this)
        g_instance = nullptr;
    // Checked first because DBXConnection would add a new connection; closing and removing frees
    // the name in Qt's registry.
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

TGlobal_Library *TGlobal_Library::instance()
{
    return g_instance;
}

void TGlobal_Library::setInstance(TGlobal_Library *library)
{
    g_instance = library;
}

TGlobal_Library &TGlobal_Library::current()
{
    if (!g_instance)
        throw Error(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return *g_instance;
}

QSqlDatabase TGlobal_Library::connection()
{
    return current().DBXConnection();
}

QSqlDatabase TGlobal_Library::DBXConnection() const
{
    // On first use the QPSQL connection is created under the session's name; later calls fetch it
    // without opening it (false).
    if (!QSqlDatabase::contains(m_connectionName))
        return QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    return QSqlDatabase::database(m_connectionName, false);
}

void TGlobal_Library::configure(const ConnectionParameters &parameters)
{
    const ServerAddress address = ServerAddress::parse(parameters.serverName());
    QSqlDatabase db = DBXConnection();
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setDatabaseName(address.database);
    db.setUserName(parameters.userName());
    db.setPassword(parameters.password());
    m_defaultCompany = parameters.defaultCompany();
    // Resets the current company to the default, e.g. "12" gives 12, while empty or non-numeric
    // text gives 0.
    m_empresa = defaultCompany();
}

void TGlobal_Library::open()
{
    QSqlDatabase db = DBXConnection();
    if (!db.open())
        throw DatabaseError(db.lastError());
    // A failure while preparing the session closes the connection again, so open either succeeds
    // fully or leaves it closed with m_open unchanged.
    try {
        afterConnect();
    } catch (...) {
        db.close();
        throw;
    }
    // Only a session marked open is ever reported lost by throwIfLost.
    m_open = true;
    m_lost = false;
}

void TGlobal_Library::close()
{
    DBXConnection().close();
    m_open = false;
    m_lost = false;
}

void TGlobal_Library::setEmpresa(double empresa)
{
    // The server is told first; if that throws, m_empresa keeps the previous company.
    DefineEmpresa(DBXConnection(), empresa);
    m_empresa = empresa;
}

void TGlobal_Library::throwIfLost(const QString &connectionName)
{
    TGlobal_Library *session = sessions().value(connectionName);
    // Returns without throwing for an unknown session, one closed on purpose or one whose
    // connection is still open; the caller then throws the database's own error.
    if (!session || !session->m_open || session->DBXConnection().isOpen())
        return;
    session->m_lost = true;
    throw ConnectionLostError();
}

void TGlobal_Library::reconnectIfLost(const QString &connectionName)
{
    TGlobal_Library *session = sessions().value(connectionName);
    if (!session || !session->m_lost)
        return;
    // Reconnecting would silently drop the transaction's work. The caller must end it first, and
    // Transaction::rollback removes the name.
    if (Transaction::isOpen(connectionName))
        throw ConnectionLostError();
    session->DBXConnection().close();
    // Preparing the session runs statements of its own.
    session->m_lost = false;
    // open runs statements through SqlStatement, whose constructor calls reconnectIfLost; m_lost
    // is already false here, so that call returns without reconnecting again.
    try {
        session->open();
    } catch (const std::exception &) {
        // Leaves the session marked lost, so the next statement tries to reconnect again.
        session->m_lost = true;
        throw ConnectionLostError(QString(), ConnectionLostError::Reconexao::Falhou);
    }
}

QString TGlobal_Library::connectionParameter(const QString &name) const
{
    // Matched without regard to case ("default company" works); any other name gives empty text.
    if (name.compare(QStringLiteral("DEFAULT COMPANY"), Qt::CaseInsensitive) == 0)
        return m_defaultCompany;
    return QString();
}

double TGlobal_Library::defaultCompany() const
{
    return textAsNumber(m_defaultCompany, 0);
}

void TGlobal_Library::afterConnect()
{
    const QSqlDatabase db = DBXConnection();
    // The role's password never leaves the module: the server checks an
    // answer to a single-use challenge.
    RoleChallenge::enableRole(db, RolePassword::load());
    // Runs after the role is enabled; the company comes last and uses m_empresa, so a reconnected
    // session gets back the company chosen by setEmpresa.
    SqlStatement(db, QStringLiteral("SELECT vorix.set_nls_parameters()")).exec();
    DefineEmpresa(db, m_empresa);
}

} // namespace vorix
