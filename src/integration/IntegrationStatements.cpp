/*
 * Holds the integration gateway's SQL text: each function returns one statement with named
 * placeholders that the caller binds and runs, and none of them touches the database itself.
 */
#include "integration/IntegrationStatements.h"

namespace vorix::IntegrationStatements {

QString dadosApi()
{
    // regexp_replace with '/$' strips at most one trailing slash, so a stored URL ending in "api/"
    // reads as "api" and the caller can append '/' and a path; the user, password and token are
    // trimmed of surrounding spaces.
    return QStringLiteral(R"(
SELECT ia.id_integracao_api, ia.nome, regexp_replace(ia.url, '/$', '') AS url,
       trim(ia.usuario) AS usuario, trim(ia.senha) AS senha, trim(ia.token) AS token
  FROM vorix_mat.integracao_api ia
 WHERE ia.id_integracao_api = :id_integracao_api::numeric)");
}

QString recursoHabilitado()
{
    // Yields either a single row holding 1 or no row at all; callers test only whether a row came
    // back.
    return QStringLiteral(R"(
SELECT 1
  FROM vorix_mat.integracao_recurso ir, vorix_mat.integracao_api ia
 WHERE upper(ir.nome_recurso) = upper(:NomeRecurso)
   AND ir.id_integracao_api = ia.id_integracao_api
   AND ia.id_integracao_api = :IDIntegracaoAPI::numeric
   AND ia.url IS NOT NULL)");
}

QString nomeServico()
{
    // Unlike its neighbours, the API id here carries no ::numeric cast, so the bound value must
    // already be a number.
    return QStringLiteral(R"(
SELECT ir.stored_procedure AS servico
  FROM vorix_mat.integracao_recurso ir, vorix_mat.integracao_api ia
 WHERE upper(ir.nome_recurso) = upper(:NomeRecurso)
   AND ir.id_integracao_api = ia.id_integracao_api
   AND ia.id_integracao_api = :IDIntegracaoAPI
   AND ia.url IS NOT NULL)");
}

QString recurso()
{
    // LIMIT 1 keeps one row when several resource names differ only by letter case; with no ORDER
    // BY, which one is not fixed.
    return QStringLiteral(R"(
SELECT ir.id_integracao_recurso, ir.id_integracao_api, ir.nome_recurso, ir.stored_procedure, ir.frequencia,
       ir.id_job, ir.ponteiro_integracao, ir.ultima_mensagem, ir.resolve_automatico
  FROM vorix_mat.integracao_recurso ir
 WHERE upper(ir.nome_recurso) = upper(:nome_recurso)
   AND ir.id_integracao_api = :id_integracao_api::numeric
 LIMIT 1)");
}

QString proximoLog()
{
    // Each call uses up a sequence value, even if the insert that follows never runs.
    return QStringLiteral("SELECT nextval('vorix_mat.sq_integracao_log') AS sequencial");
}

QString insereLog()
{
    // timestamp_log comes from the database's vorix.sysdate(), not from the client's clock.
    return QStringLiteral(R"(
INSERT INTO vorix_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
                                      situacao, resolve_integracao, json_envio, json_retorno, mensagem_retorno)
VALUES (:id_integracao_log, :id_integracao_recurso, vorix.sysdate(), :identificador, :chave,
        :situacao, :resolve_integracao, :json_envio, :json_retorno, :mensagem_retorno))");
}

QString atualizaRecurso()
{
    // ponteiro_integracao is stamped with the database time on every call that gets logged.
    return QStringLiteral(R"(
UPDATE vorix_mat.integracao_recurso
   SET ponteiro_integracao = vorix.sysdate(), ultima_mensagem = :ultima_mensagem
 WHERE id_integracao_recurso = :id_integracao_recurso)");
}

} // namespace vorix::IntegrationStatements
