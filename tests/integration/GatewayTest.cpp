// The integration gateway against the test database and the fake card
// operator started on loopback: which resources it calls, the path it calls,
// what a call answers and what it logs.
#include "../fakeprovider/ProviderProcess.h"
#include "integration/TQuorvantCheckoutConn.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;
using namespace fakeprovider;

namespace {
// API 1: the demo's, aimed at the fake (its URL ends with "/"); API 2 has no
// URL; API 3 points at a port nobody listens on. Each has the demo's resources.
void apontaApis(int porta)
{
    // Runs in every SetUp; ON CONFLICT DO NOTHING keeps repeats harmless. API 1's token is
    // cleared, so a test must call guardaToken to have one. Copied resources get id 1000·n plus
    // the original id, e.g. resource 5 of API 1 becomes 2005 on API 2 and 3005 on API 3, apart
    // from API 1's own ids.
    erpTestDatabase().exec(QStringLiteral(
        "UPDATE vorix_mat.integracao_api SET url = 'http://127.0.0.1:%1/api/public/', token = NULL"
        " WHERE id_integracao_api = 1;"
        "INSERT INTO vorix_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
        " SELECT n, 'TESTE ' || n, u, 'demo-checkout-client', 'demo-checkout-secret'"
        "   FROM (VALUES (2, NULL), (3, 'http://127.0.0.1:1/api/public')) v(n, u)"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO vorix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
        " SELECT 1000 * a.n + r.id_integracao_recurso, a.n, r.nome_recurso, r.stored_procedure"
        "   FROM vorix_mat.integracao_recurso r, (VALUES (2), (3)) a(n) WHERE r.id_integracao_api = 1"
        " ON CONFLICT DO NOTHING")
                               .arg(porta));
}

struct LogRow {
    QString situacao;
    // Starts at -1, a value no test case expects, so a row that was never filled in cannot pass by
    // accident.
    int resolve = -1;
    QString retorno;
};

std::optional<LogRow> ultimoLog(double depoisDe)
{
    QSqlQuery q(erpTestDatabase().superuser());
    // Only rows with an id above the one taken before the call count, so log rows from earlier
    // tests are ignored; the highest such id is the last row the call wrote.
    q.exec(QStringLiteral("SELECT situacao, resolve_integracao, json_retorno FROM vorix_mat.integracao_log"
                          " WHERE id_integracao_log > %1 ORDER BY id_integracao_log DESC LIMIT 1")
               .arg(depoisDe));
    if (!q.next())
        return std::nullopt;
    return LogRow{q.value(0).toString(), q.value(1).toInt(), q.value(2).toString()};
}

double maiorLog()
{
    // coalesce gives 0 on an empty log table, so the ids of all new rows are above the value
    // returned.
    return erpTestDatabase().scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM vorix_mat.integracao_log"))
        .toDouble();
}
} // namespace

class Gateway : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A port of 0 or less means the fake operator did not start; stopping here keeps the API
        // rows from being pointed at a port nothing serves.
        ASSERT_GT(m_provider.port(), 0);
        apontaApis(m_provider.port());
    }

    // A token of the fake written where the ERP keeps it.
    void guardaToken()
    {
        // Asks the fake for a token with Basic credentials made of the same client and secret the
        // API rows carry.
        const Reply r = send("POST", m_provider.url("v2/token"), "{}",
                             {{"Authorization", "Basic " + QByteArray("demo-checkout-client:demo-checkout-secret").toBase64()},
                              {"Content-Type", "application/json"}});
        const QString token = r.json().value(QStringLiteral("access_token")).toString();
        // An empty token stops the test and prints the fake's raw body.
        ASSERT_FALSE(token.isEmpty()) << r.body.constData();
        erpTestDatabase().exec(
            QStringLiteral("UPDATE vorix_mat.integracao_api SET token = '%1' WHERE id_integracao_api = 1").arg(token));
    }

    Provider m_provider{{}, false};
    AgentSession m_sessao;
};

// Resources ------------------------------------------------------------------------------------------

struct RecursoCase {
    const char *name;
    const char *api;
    const char *recurso;
    bool habilitado;
    const char *servico;
};

class GatewayResource : public Gateway, public ::testing::WithParamInterface<RecursoCase> {};

TEST_P(GatewayResource, IsFoundByNameInAnyLetterCaseOnAnApiWithAUrl)
{
    const RecursoCase &c = GetParam();
    TQuorvantCheckoutConn gateway;
    // The resource name matches in any letter case; a name that is not found, or one found on an
    // API without a URL, is not enabled.
    EXPECT_EQ(gateway.RecursoHabilitado(QString::fromUtf8(c.api), QString::fromUtf8(c.recurso)), c.habilitado);
    // When no service path applies, the resource name itself comes back, as the "unknown name" and
    // "api without url" rows show.
    EXPECT_EQ(gateway.RetornaNomeServico(QString::fromUtf8(c.api), QString::fromUtf8(c.recurso)), QString::fromUtf8(c.servico));
}

INSTANTIATE_TEST_SUITE_P(Table, GatewayResource,
                         ::testing::Values(RecursoCase{"as written", "1", "CriarLinkPagamento", true, "v1/products"},
                                           RecursoCase{"other letter case", "1", "criarlinkPAGAMENTO", true, "v1/products"},
                                           RecursoCase{"unknown name", "1", "NaoExiste", false, "NaoExiste"},
                                           RecursoCase{"api without url", "2", "Token", false, "Token"}),
                         CASE_NAMES_BY(name));

TEST_F(Gateway, AnApiThatIsNotANumberHasNoServicePath)
{
    TQuorvantCheckoutConn gateway;
    // The API id is read as a number, and "abc" makes RetornaNomeServico throw instead of falling
    // back to the resource name.
    EXPECT_THROW(gateway.RetornaNomeServico(QStringLiteral("abc"), QStringLiteral("Token")), std::exception);
}

// Calls ------------------------------------------------------------------------------------------------

enum class Falha { Nenhuma, Stall, Empty404 };

struct CallCase {
    const char *name;
    const char *api;
    const char *operacao;
    const char *recurso;
    TAutenticacao autenticacao;
    bool comToken;
    Falha falha;
    bool verificaVigencia;
    bool dataVigente;
    int status;          // the status the call leaves
    bool ok;             // "OK", else an error JSON
    const char *mensagem; // the error JSON's message starts with it; or a text the answer holds
    const char *situacao; // the log row's; empty: none written
    int resolve;
};

class GatewayCall : public Gateway, public ::testing::WithParamInterface<CallCase> {};

TEST_P(GatewayCall, AnswersAndLogsAsTheStatusSays)
{
    const CallCase &c = GetParam();
    // Only cases with comToken store a token; the rest call with API 1's token left cleared by
    // apontaApis.
    if (c.comToken)
        guardaToken();
    QTemporaryDir pasta;
    if (c.falha == Falha::Stall) {
        // A short limit for the call, in a copy of the settings file.
        QFile original(erpTestDatabase().settingsFile());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QFile copia(pasta.filePath(QStringLiteral("telemarketing.conf")));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        // The time limit is appended as the last line of a copy, so the shared settings file stays
        // unchanged and the stalled call gives up within the test.
        copia.write(original.readAll() + "\nhttp_timeout_ms=700\n");
        copia.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copia.close();
        // Set before the gateway below is created, so that gateway sees the copy with the short
        // limit.
        qputenv("TELEMARKETING_SETTINGS", copia.fileName().toUtf8());
        // The fake is told how to answer its next request: not at all, or with an empty 404.
        m_provider.control(R"({"next": "stall"})");
    } else if (c.falha == Falha::Empty404) {
        m_provider.control(R"({"next": "empty404"})");
    }
    // Taken before the call so ultimoLog sees only the row this call writes.
    const double antes = maiorLog();

    TQuorvantCheckoutConn gateway;
    const QString api = QString::fromUtf8(c.api);
    const QString recurso = QString::fromUtf8(c.recurso);
    int status = 0;
    QString retorno;
    // The service path comes from RetornaNomeServico, so the "unknown resource" case sends the
    // bare name "NaoExiste" and gets 404 from the fake.
    const QString resultado = gateway.RequestJson(
        api, QString::fromUtf8(c.operacao), gateway.RetornaNomeServico(api, recurso), recurso, QStringLiteral("77"),
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Pedido 77")}, {QStringLiteral("price"), QStringLiteral("123450")}}, QString(), status, retorno,
        QString::fromUtf8(c.operacao), c.autenticacao, c.verificaVigencia, c.dataVigente);
    // Restored right after the call, before any assertion can return early and leave the short
    // limit for later tests.
    qputenv("TELEMARKETING_SETTINGS", erpTestDatabase().settingsFile().toUtf8());

    EXPECT_EQ(status, c.status);
    if (c.ok) {
        EXPECT_EQ(resultado, QStringLiteral("OK"));
        // On success the answer kept in retorno must contain mensagem, e.g. "shortUrl" for a
        // created link or "EXPIRED" for an expired one.
        EXPECT_TRUE(retorno.contains(QString::fromUtf8(c.mensagem))) << retorno.toStdString();
    } else {
        // On failure resultado is an error JSON whose status is "Erro" and whose message starts
        // with mensagem.
        const QJsonObject erro = QJsonDocument::fromJson(resultado.toUtf8()).object();
        EXPECT_EQ(erro.value(QStringLiteral("status")).toString(), QStringLiteral("Erro")) << resultado.toStdString();
        EXPECT_TRUE(erro.value(QStringLiteral("message")).toString().startsWith(QString::fromUtf8(c.mensagem)))
            << resultado.toStdString();
    }
    const std::optional<LogRow> log = ultimoLog(antes);
    // An empty situacao means the call must write no log row at all.
    if (QString::fromUtf8(c.situacao).isEmpty()) {
        EXPECT_FALSE(log) << log->situacao.toStdString();
        return;
    }
    ASSERT_TRUE(log);
    EXPECT_EQ(log->situacao, QString::fromUtf8(c.situacao));
    EXPECT_EQ(log->resolve, c.resolve);
    // The logged answer must never hold the client secret used for the token.
    EXPECT_FALSE(log->retorno.contains(QStringLiteral("demo-checkout-secret")));
}

// With verificaVigencia on, an empty 404 turns into success holding an expired link when
// dataVigente is false, and stays an error when it is true; both log "Integração Pendente
// (Cliente)" with resolve 1. A refused connection leaves status 10061, a stalled one status 0 with
// "ERRO DESCONHECIDO", and an unknown resource writes no log row.
INSTANTIATE_TEST_SUITE_P(
    Table, GatewayCall,
    ::testing::Values(
        CallCase{"link made with the token", "1", "I", "CriarLinkPagamento", TAutenticacao::OAUTH2, true, Falha::Nenhuma,
                 false, false, 201, true, "shortUrl", "Integração Concluida", 0},
        CallCase{"no token", "1", "I", "CriarLinkPagamento", TAutenticacao::OAUTH2, false, Falha::Nenhuma, false, false,
                 401, false, "Erro ao executar ", "Integração Pendente (Cliente)", 1},
        CallCase{"api without url", "2", "I", "CriarLinkPagamento", TAutenticacao::OAUTH2, false, Falha::Nenhuma, false,
                 false, 500, false, "URL API não informado.", "Integração Pendente (Servidor)", 1},
        CallCase{"empty 404 of a link past its validity", "1", "G", "ConsultarPagamentoIDLink", TAutenticacao::OAUTH2, true,
                 Falha::Empty404, true, false, 404, true, "EXPIRED", "Integração Pendente (Cliente)", 1},
        CallCase{"empty 404 of a link still valid", "1", "G", "ConsultarPagamentoIDLink", TAutenticacao::OAUTH2, true,
                 Falha::Empty404, true, true, 404, false, "Erro ao executar ", "Integração Pendente (Cliente)", 1},
        CallCase{"connection refused", "3", "I", "CriarLinkPagamento", TAutenticacao::OAUTH2, false, Falha::Nenhuma, false,
                 false, 10061, false, "Erro ao executar ", "Conexão Recusada (Servidor não está online)", 1},
        CallCase{"stalled past the time limit", "1", "I", "CriarLinkPagamento", TAutenticacao::OAUTH2, true, Falha::Stall,
                 false, false, 0, false, "Erro ao executar ", "ERRO DESCONHECIDO", 1},
        CallCase{"unknown resource", "1", "I", "NaoExiste", TAutenticacao::OAUTH2, true, Falha::Nenhuma, false, false, 404,
                 false, "Erro ao executar ", "", 0}),
    CASE_NAMES_BY(name));

TEST_F(Gateway, CallsTheServicePathBelowTheApiWithoutADoubledSlash)
{
    guardaToken();
    TQuorvantCheckoutConn gateway;
    int status = 0;
    QString retorno;
    gateway.RequestJson(QStringLiteral("1"), QStringLiteral("G"), QStringLiteral("v1/products"),
                        QStringLiteral("ConsultarLinkPagamento"), QStringLiteral("1"), QJsonObject(),
                        QStringLiteral("abc%2Fdef"), status, retorno, QStringLiteral("G"), TAutenticacao::OAUTH2, false,
                        false);
    // The fake records each request it receives; the last one is the call just made.
    const QList<QJsonObject> pedidos = m_provider.requests();
    ASSERT_FALSE(pedidos.isEmpty());
    // The API URL ends with "/" and the service path has none in front, so they join with a single
    // slash; the identifier is appended as given, its "%2F" kept encoded.
    EXPECT_EQ(pedidos.last().value(QStringLiteral("path")).toString(), QStringLiteral("/api/public/v1/products/abc%2Fdef"));
}

TEST(GatewayTexts, OperationLettersAndTheExpiredLink)
{
    // A whole word such as "Inclusão" maps like a single letter, and an empty operation falls
    // through to PATCH.
    EXPECT_EQ(TQuorvantCheckoutConn::metodoHttp(QStringLiteral("Inclusão")), QByteArray("POST"));
    EXPECT_EQ(TQuorvantCheckoutConn::metodoHttp(QStringLiteral("D")), QByteArray("DELETE"));
    EXPECT_EQ(TQuorvantCheckoutConn::metodoHttp(QString()), QByteArray("PATCH"));
    EXPECT_EQ(TQuorvantCheckoutConn::identificadorLog(QStringLiteral("U")), QStringLiteral("ALTERAÇÃO"));
    // The expired link is built as JSON whose first order's payment status is "EXPIRED" and whose
    // createdDate is the current moment.
    const QJsonObject link = QJsonDocument::fromJson(TQuorvantCheckoutConn::jsonLinkExpirado().toUtf8()).object();
    const QJsonObject pagamento =
        link.value(QStringLiteral("orders")).toArray().at(0).toObject().value(QStringLiteral("payment")).toObject();
    EXPECT_EQ(pagamento.value(QStringLiteral("status")).toString(), QStringLiteral("EXPIRED"));
    const QDateTime criado = QDateTime::fromString(link.value(QStringLiteral("createdDate")).toString(), Qt::ISODateWithMs);
    // Parsed with ISODateWithMs, a trailing "Z" reads as UTC, so the time must lie within 60
    // seconds of now in UTC.
    EXPECT_LT(std::abs(criado.secsTo(QDateTime::currentDateTimeUtc())), 60) << "UTC, as its Z says";
}
