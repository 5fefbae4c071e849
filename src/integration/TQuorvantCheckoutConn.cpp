/*
 * Sends JSON requests to an integration API whose base URL and credentials come from the database,
 * and logs every call against its resource. Each instance keeps its own named database connection,
 * cloned from the application's main one and checked by conexao before each use. RequestJson reads
 * the API row, builds the URL, sends with the HTTP method derived from the operation letter, waits
 * for the reply and hands the outcome to registraLogIntegracao. Failures come back as an error
 * JSON string in place of "OK", and the log writer swallows its own errors.
 */
#include "integration/TQuorvantCheckoutConn.h"

#include "integration/IntegrationStatements.h"
#include "session/DatabaseError.h"
#include "session/RoleChallenge.h"
#include "session/RolePassword.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace vorix {

namespace St = IntegrationStatements;

namespace {
// Used when the http_timeout_ms setting is missing, not a number or not positive.
constexpr int kTempoLimitePadraoMs = 30000;
// Recorded as the status when the connection is refused and no HTTP status came back, so
// resultadoDoStatus can give that case its own situation.
constexpr int kConexaoRecusada = 10061;

const QString &semConexaoMessage()
{
    static const QString texto = QStringLiteral("Não foi possível conectar ao banco de dados.");
    return texto;
}

struct Resultado {
    QString situacao;
    QString ultimaMensagem;
    // Only a 2xx status clears this flag; every other result is logged with 1.
    int resolve = 1;
};

// Statuses outside the listed ranges, such as 418 or 450, fall to the unknown-error case; 404
// reads as a client-side pending integration.
Resultado resultadoDoStatus(int status)
{
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências")};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências")};
    if (status == kConexaoRecusada)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração")};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências")};
}

// A failure of the call, with the text the error JSON carries.
struct Falha {
    QString mensagem;
};
} // namespace

// The UUID makes the connection name unique per instance, so two instances never share one
// connection.
TQuorvantCheckoutConn::TQuorvantCheckoutConn()
    : m_nomeConexao(QStringLiteral("integracao-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TQuorvantCheckoutConn::~TQuorvantCheckoutConn()
{
    {
        // The inner scope releases this handle before removeDatabase, which Qt reports as still in
        // use while any copy of the handle lives.
        QSqlDatabase db = QSqlDatabase::database(m_nomeConexao, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_nomeConexao))
        QSqlDatabase::removeDatabase(m_nomeConexao);
}

QSqlDatabase TQuorvantCheckoutConn::conexao()
{
    // The false argument looks the connection up without opening it.
    QSqlDatabase db = QSqlDatabase::database(m_nomeConexao, false);
    if (db.isValid() && db.isOpen()) {
        // A connection the server ended is opened again.
        QSqlQuery vivo(db);
        // A trivial query probes whether the open connection still answers; only a failed probe
        // leads to closing and reopening it.
        if (vivo.exec(QStringLiteral("SELECT 1")))
            return db;
        db.close();
    }
    if (!db.isValid()) {
        if (!TGlobal_Library::instance())
            throw Error(semConexaoMessage());
        // Reaching here needs the global library, whose connection's settings are copied under
        // this instance's name; without it the call throws.
        db = QSqlDatabase::cloneDatabase(TGlobal_Library::connection(), m_nomeConexao);
    }
    if (!db.open())
        throw DatabaseError(db.lastError());
    // Every fresh open enables the role and sets the NLS parameters; a connection kept by the
    // probe above skips both.
    RoleChallenge::enableRole(db, RolePassword::load());
    SqlStatement(db, QStringLiteral("SELECT vorix.set_nls_parameters()")).exec();
    return db;
}

bool TQuorvantCheckoutConn::RecursoHabilitado(const QString &idApi, const QString &nomeRecurso)
{
    // True when at least one row comes back, that is, the resource exists for an API with a URL.
    SqlStatement habilitado(conexao(), St::recursoHabilitado());
    habilitado.bind(QStringLiteral("NomeRecurso"), nomeRecurso).bind(QStringLiteral("IDIntegracaoAPI"), idApi).exec();
    return habilitado.next();
}

QString TQuorvantCheckoutConn::RetornaNomeServico(const QString &idApi, const QString &nomeRecurso)
{
    bool inteiro = false;
    // The id must be integer text, spaces around it allowed; "12a" throws. When no row matches,
    // the resource name itself is returned as the service.
    const int id = idApi.trimmed().toInt(&inteiro);
    if (!inteiro)
        throw Error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(idApi));
    SqlStatement servico(conexao(), St::nomeServico());
    servico.bind(QStringLiteral("NomeRecurso"), nomeRecurso).bind(QStringLiteral("IDIntegracaoAPI"), id).exec();
    if (!servico.next())
        return nomeRecurso;
    return servico.value(0).toString();
}

namespace {
// The operation letters: the HTTP method and the log's identifier of each.
struct Operacao {
    char16_t letra;
    const char *metodo;
    const char *identificador;
};
// Maps the first letter of an operation to the HTTP method sent and the identifier written in the
// log.
constexpr Operacao kOperacoes[] = {{u'I', "POST", "INCLUSÃO"},
                                   {u'U', "PUT", "ALTERAÇÃO"},
                                   {u'G', "GET", "CONSULTA"},
                                   {u'D', "DELETE", "EXCLUSÃO"}};
// Any other letter, and empty text, maps to PATCH.
constexpr Operacao kOutra{u'\0', "PATCH", "PATCH"};

// Only the first character counts.
const Operacao &operacaoDe(const QString &texto)
{
    for (const Operacao &o : kOperacoes)
        if (!texto.isEmpty() && texto.at(0).unicode() == o.letra)
            return o;
    return kOutra;
}
} // namespace

QByteArray TQuorvantCheckoutConn::metodoHttp(const QString &operacao)
{
    return operacaoDe(operacao).metodo;
}

QString TQuorvantCheckoutConn::identificadorLog(const QString &operacao)
{
    return QString::fromUtf8(operacaoDe(operacao).identificador);
}

QString TQuorvantCheckoutConn::jsonErro(const QString &mensagem)
{
    // The errorCode is always "404", whatever the failure was.
    const QJsonObject erro{{QStringLiteral("errorCode"), QStringLiteral("404")},
                           {QStringLiteral("status"), QStringLiteral("Erro")},
                           {QStringLiteral("message"), mensagem}};
    return QString::fromUtf8(QJsonDocument(erro).toJson(QJsonDocument::Compact));
}

// Builds a reply that reads as an expired payment link, with every date set to the current UTC
// time.
QString TQuorvantCheckoutConn::jsonLinkExpirado()
{
    const QString agora = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QJsonObject pagamento{{QStringLiteral("$id"), QStringLiteral("3")},
                                {QStringLiteral("price"), QStringLiteral("0")},
                                {QStringLiteral("numberOfPayments"), QStringLiteral("1")},
                                {QStringLiteral("createdDate"), agora},
                                {QStringLiteral("status"), QStringLiteral("EXPIRED")}};
    const QJsonObject pedido{{QStringLiteral("$id"), QStringLiteral("2")},
                             {QStringLiteral("orderNumber"), QString()},
                             {QStringLiteral("createdDate"), agora},
                             {QStringLiteral("payment"), pagamento}};
    const QJsonObject link{{QStringLiteral("$id"), QStringLiteral("1")},
                           {QStringLiteral("productId"), QString()},
                           {QStringLiteral("createdDate"), agora},
                           {QStringLiteral("orders"), QJsonArray{pedido}}};
    return QString::fromUtf8(QJsonDocument(link).toJson(QJsonDocument::Compact));
}

int TQuorvantCheckoutConn::tempoLimiteMs()
{
    try {
        bool numero = false;
        // Any exception from reading the setting is swallowed below, and a value of 0, a negative
        // value or non-numeric text falls back to the default.
        const int ms = RolePassword::setting(QStringLiteral("http_timeout_ms")).toInt(&numero);
        if (numero && ms > 0)
            return ms;
    } catch (const std::exception &) {
        // Without a readable setting the default stands; the connection
        // reports the file's own faults.
    }
    return kTempoLimitePadraoMs;
}

// Returns "OK" or an error JSON; jsonRetorno receives the reply body, and statusCode is written
// only when an HTTP status arrived or the connection was refused, otherwise it keeps the caller's
// value.
QString TQuorvantCheckoutConn::RequestJson(const QString &idApi, const QString &operacao, const QString &servico,
                                           const QString &recurso, const QString &idIntegracao, const QJsonObject &json,
                                           const QString &parametro, int &statusCode, QString &jsonRetorno,
                                           const QString &metodoLog, TAutenticacao autenticacao, bool verificaVigencia,
                                           bool dataVigente)
{
    // Cleared first, so no earlier reply survives a call that fails before the response is read.
    jsonRetorno.clear();
    const QString envio = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
    QString resultado = QStringLiteral("OK");
    try {
        QString url;
        QString usuario;
        QString senha;
        QString token;
        {
            SqlStatement api(conexao(), St::dadosApi());
            api.bind(QStringLiteral("id_integracao_api"), idApi).exec();
            if (api.next()) {
                url = api.value(QStringLiteral("URL")).toString();
                usuario = api.value(QStringLiteral("USUARIO")).toString();
                senha = api.value(QStringLiteral("SENHA")).toString();
                token = api.value(QStringLiteral("TOKEN")).toString();
            }
        }
        // A missing API row and an empty URL end the same way: status 500, an error JSON in
        // jsonRetorno, and the failure path.
        if (url.isEmpty()) {
            statusCode = 500;
            jsonRetorno = jsonErro(QStringLiteral("URL API não informado."));
            throw Falha{QStringLiteral("URL API não informado.")};
        }

        // With servico "orders" and parametro "15", the request goes to the base URL plus
        // "/orders/15".
        const QString caminho = parametro.isEmpty() ? servico : servico + QLatin1Char('/') + parametro;
        // The URL is taken as already encoded text in strict mode, so nothing in the service or
        // parameter is escaped here.
        QNetworkRequest pedido(QUrl::fromEncoded(url.toUtf8() + '/' + caminho.toUtf8(), QUrl::StrictMode));
        pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // OAUTH2 sends the token as a bearer; any other value sends Basic with the base64 of
        // "user:password".
        pedido.setRawHeader("Authorization", autenticacao == TAutenticacao::OAUTH2
                                                 ? "Bearer " + token.toUtf8()
                                                 : "Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64());
        // Credentials never follow a redirect to another host, and no cookie
        // of one request reaches the next.
        pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        pedido.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        pedido.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        // The transfer is aborted when no data moves for that many milliseconds.
        pedido.setTransferTimeout(tempoLimiteMs());
        const QByteArray metodo = metodoHttp(operacao);
        // GET and DELETE carry no body.
        const bool comCorpo = metodo != "GET" && metodo != "DELETE";

        // sendCustomRequest lets this one call send whichever method the operation letter maps to.
        QNetworkReply *resposta = m_rede.sendCustomRequest(pedido, metodo, comCorpo ? envio.toUtf8() : QByteArray());
        QEventLoop espera;
        QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
        // The agent cannot start a second call while this one runs.
        if (!resposta->isFinished())
            espera.exec(QEventLoop::ExcludeUserInputEvents);
        // Status, body and error are read before deleteLater, which frees the reply only once
        // control returns to an event loop.
        const QVariant status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QString corpo = QString::fromUtf8(resposta->readAll());
        const QNetworkReply::NetworkError erroRede = resposta->error();
        resposta->deleteLater();

        jsonRetorno = corpo;
        if (status.isValid())
            statusCode = status.toInt();
        else if (erroRede == QNetworkReply::ConnectionRefusedError)
            statusCode = kConexaoRecusada;
        // No HTTP status at all, for example a refused connection or a timeout, fails with
        // whatever body arrived.
        if (!status.isValid())
            throw Falha{QStringLiteral("Erro ao executar ") + corpo};
        if (statusCode > 299) {
            // When the validity check is on, an empty 404 for a link that is no longer valid
            // becomes the expired-link reply and counts as success, so "OK" is returned.
            if (verificaVigencia && corpo.isEmpty() && statusCode == 404 && !dataVigente)
                jsonRetorno = jsonLinkExpirado();
            else
                throw Falha{QStringLiteral("Erro ao executar ") + corpo};
        }
        // Success logs the real reply; a failure logs the error JSON instead, so one log row is
        // attempted per call.
        registraLogIntegracao(idApi, recurso, jsonRetorno, envio, idIntegracao, statusCode, metodoLog);
    } catch (const Falha &falha) {
        resultado = jsonErro(falha.mensagem);
    } catch (const std::exception &erro) {
        // Only Falha and standard exceptions are turned into error JSON; any other exception
        // leaves this method.
        resultado = jsonErro(QString::fromUtf8(erro.what()));
    }
    if (resultado != QLatin1String("OK"))
        registraLogIntegracao(idApi, recurso, resultado, envio, idIntegracao, statusCode, metodoLog);
    return resultado;
}

double TQuorvantCheckoutConn::proximoValorSequencia(const QString &sequencia)
{
    // Only the integration log's sequence is accepted; any other name throws.
    if (sequencia != QLatin1String("vorix_mat.sq_integracao_log"))
        throw Error(QStringLiteral("Sequence %1 não existe!").arg(sequencia));
    try {
        SqlStatement proximo(conexao(), St::proximoLog());
        proximo.exec();
        if (proximo.next())
            return proximo.value(0).toDouble();
    } catch (const std::exception &) {
    }
    // A failed query and an empty result both end in the same error.
    throw Error(QStringLiteral("Sequence %1 não existe!").arg(sequencia));
}

void TQuorvantCheckoutConn::registraLogIntegracao(const QString &idApi, const QString &recurso, const QString &resposta,
                                                  const QString &envio, const QString &chave, int statusCode,
                                                  const QString &metodoLog)
{
    try {
        const Resultado r = resultadoDoStatus(statusCode);
        const QSqlDatabase db = conexao();
        SqlStatement leRecurso(db, St::recurso());
        leRecurso.bind(QStringLiteral("nome_recurso"), recurso).bind(QStringLiteral("id_integracao_api"), idApi).exec();
        // A resource that is not found leaves no log row and no update, without any error.
        if (!leRecurso.next())
            return;
        const QVariant idRecurso = leRecurso.value(0);
        const double idLog = proximoValorSequencia(QStringLiteral("vorix_mat.sq_integracao_log"));
        // The same text is stored as both the returned JSON and the return message.
        SqlStatement(db, St::insereLog())
            .bind(QStringLiteral("id_integracao_log"), idLog)
            .bind(QStringLiteral("id_integracao_recurso"), idRecurso)
            .bind(QStringLiteral("identificador"), identificadorLog(metodoLog))
            .bind(QStringLiteral("chave"), chave)
            .bind(QStringLiteral("situacao"), r.situacao)
            .bind(QStringLiteral("resolve_integracao"), r.resolve)
            .bind(QStringLiteral("json_envio"), envio)
            .bind(QStringLiteral("json_retorno"), resposta)
            .bind(QStringLiteral("mensagem_retorno"), resposta)
            .exec();
        // The resource's last message and timestamp are updated only after the log row is
        // inserted.
        SqlStatement(db, St::atualizaRecurso())
            .bind(QStringLiteral("ultima_mensagem"), r.ultimaMensagem)
            .bind(QStringLiteral("id_integracao_recurso"), idRecurso)
            .exec();
    } catch (const std::exception &) {
        // A log that cannot be written never changes the call's outcome.
    }
}

} // namespace vorix
