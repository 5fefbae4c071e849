#pragma once

#include <QJsonObject>
#include <QSqlDatabase>
#include <QNetworkAccessManager>
#include <QString>

namespace vorix {

// How a call proves who the module is: the API's user and password, or its
// token as a bearer token.
enum class TAutenticacao { BASIC, OAUTH2 };

// The gateway to outside REST services. The ERP's integration tables say where
// an API lives and which of its named resources may be called (with the path
// to call), and every call is written to the integration log. Made for one
// request and then freed: it keeps a database connection of its own, so that
// the log is written whatever the screens' work does, and nothing of one
// request (headers, credentials, body) reaches the next.
class TQuorvantCheckoutConn {
public:
    TQuorvantCheckoutConn();
    ~TQuorvantCheckoutConn();
    TQuorvantCheckoutConn(const TQuorvantCheckoutConn &) = delete;
    TQuorvantCheckoutConn &operator=(const TQuorvantCheckoutConn &) = delete;

    // The resource exists for the API and the API has a URL.
    bool RecursoHabilitado(const QString &idApi, const QString &nomeRecurso);
    // The resource's service path (its name when the API has no such
    // resource). Throws when idApi is not an integer.
    QString RetornaNomeServico(const QString &idApi, const QString &nomeRecurso);

    // Calls the service and logs the call. Never throws: the answer is "OK"
    // or an error JSON. statusCode keeps its value when no answer came (500
    // for an API without URL, 10061 for a refused connection). parametro is
    // appended to the path as given: its segments come encoded by the caller.
    QString RequestJson(const QString &idApi, const QString &operacao, const QString &servico, const QString &recurso,
                        const QString &idIntegracao, const QJsonObject &json, const QString &parametro, int &statusCode,
                        QString &jsonRetorno, const QString &metodoLog, TAutenticacao autenticacao,
                        bool verificaVigencia, bool dataVigente);

    // The next value of a sequence, on the gateway's connection.
    double proximoValorSequencia(const QString &sequencia);

    // The HTTP method and the log identifier of an operation letter (only
    // the first character counts).
    static QByteArray metodoHttp(const QString &operacao);
    static QString identificadorLog(const QString &operacao);
    static QString jsonErro(const QString &mensagem);
    // The answer of a link whose validity ended, dated now (UTC).
    static QString jsonLinkExpirado();
    // How long a call may take: the settings file's http_timeout_ms, else 30 s.
    static int tempoLimiteMs();

private:
    QSqlDatabase conexao();
    void registraLogIntegracao(const QString &idApi, const QString &recurso, const QString &resposta,
                               const QString &envio, const QString &chave, int statusCode, const QString &metodoLog);

    QString m_nomeConexao;
    QNetworkAccessManager m_rede;
};

} // namespace vorix
