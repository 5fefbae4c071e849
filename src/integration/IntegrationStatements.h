#pragma once

#include <QString>

// The integration gateway's statements, one per function.
namespace vorix::IntegrationStatements {

// TDadosAPI: the API :id_integracao_api, its URL without one trailing "/".
QString dadosApi();
// Whether :NomeRecurso (any letter case) is a resource of API :IDIntegracaoAPI with a URL.
QString recursoHabilitado();
// The service path of resource :NomeRecurso of API :IDIntegracaoAPI.
QString nomeServico();
// TIntegracaoRecurso: resource :nome_recurso (any letter case) of API :id_integracao_api.
QString recurso();
QString proximoLog();
// TIntegracaoLog: one row per call.
QString insereLog();
QString atualizaRecurso();

} // namespace vorix::IntegrationStatements
