/*
 * Sets up the data module's commercial lookup datasets and answers three questions from them: the
 * customer's price table, the category a new order starts with and the default collection species.
 * setupCommercialLookups creates each query or read-only chain under the module and gives it its
 * first statement; ConsultaTabelaPreco and buscaCategoriasPedido later swap a chain's statement,
 * fill its parameters and reopen it, closing it before each swap. buscaEspecieCobrancaPadrao runs
 * its own statements and falls back through three sources, using the module's Q_ParametrosVendas
 * last.
 */
#include "telemarketing/data/CommercialLookups.h"

#include "framework/core/Messages.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/CommercialStatements.h"
#include "telemarketing/data/DataChain.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QStringList>

namespace vorix {

namespace {
// The company's FILTRO_CATEGORIA_PEDIDO; a value that cannot be read, is not
// an integer or names no known filter counts as 0 (the representative's).
int filtroCategoriaPedido(double codigoEmpresa)
{
    // Any exception is swallowed here, so a failing parameter read never stops the category
    // search; it just uses filter 0.
    try {
        bool ok = false;
        const int filtro = BuscaValor("vorix_ven.parametros", "filtro_categoria_pedido", "codigo_empresa", codigoEmpresa)
                               .toString()
                               .toInt(&ok);
        // Only 0 to 3 pass: "2" gives 2, while "5", "-1", "abc" or an empty value give 0.
        return ok && filtro >= 0 && filtro <= 3 ? filtro : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

QString categoriaNaoLocalizada(int filtro)
{
    // Tells whose category is missing by the filter: 0 the agent's, 1 the customer's, 2 and 3
    // either.
    const QString whose = filtro == 0   ? QStringLiteral("Agente")
                          : filtro == 1 ? QStringLiteral("Cliente")
                                        : QStringLiteral("Cliente ou Agente");
    // One part per line, joined with line breaks, for a single warning.
    return QStringList{QStringLiteral("Categoria de Pedido não localizada! "), QStringLiteral("Verifique: "),
                       QStringLiteral("1) Se a Categoria está ativa"),
                       QStringLiteral("2) Se existe Categoria parametrizada para o %1.").arg(whose),
                       QStringLiteral("3) Se a Categoria é permitida para a empresa do Pedido")}
        .join(QLatin1Char('\n'));
}

// The first column of the statement's first row as a number, 0 without rows or
// with a null.
double firstValue(SqlStatement &statement)
{
    statement.exec();
    return statement.next() ? statement.value(0).toDouble() : 0;
}
} // namespace

void CommercialLookups::setupCommercialLookups(TDMTelemarketing &module)
{
    using namespace CommercialStatements;
    // The module is the parent of every query and chain made here.
    QObject *owner = &module;

    // This four-name form carries no statement, so Q_TabelaPreco gets one a few lines below; the
    // other form used below passes its statement in the same call.
    makeReadOnlyChain(owner, {Q_TabelaPreco, DTS_TabelaPreco, cds_tabelapreco, DS_TabelaPreco}, QStringLiteral("Q_TabelaPreco"),
                      QStringLiteral("DTS_TabelaPreco"), QStringLiteral("cds_tabelapreco"), QStringLiteral("DS_TabelaPreco"));
    makeQuery(owner, Q_VerificaTabelaPrecoCliente, QStringLiteral("Q_VerificaTabelaPrecoCliente"), verificaTabelaPrecoCliente());
    // Until ConsultaTabelaPreco chooses, the list is the customer's.
    Q_TabelaPreco.setSQL(verificaTabelaPrecoCliente());
    makeQuery(owner, Q_TabelaCliente, QStringLiteral("Q_TabelaCliente"), tabelaCliente());
    makeQuery(owner, Q_UltimoPedido, QStringLiteral("Q_UltimoPedido"), ultimoPedido());

    makeReadOnlyChain(owner, {Q_CondicaoPagamento, DSP_CondicaoPagamento, CDS_CondicaoPagamento, DS_CondicaoPagamento},
                      QStringLiteral("CondicaoPagamento"), QStringLiteral("DS_CondicaoPagamento"), condicaoPagamento());

    makeReadOnlyChain(owner, {Q_Categoria, DSP_Categoria, CDS_Categoria, DTS_Categoria},
                      QStringLiteral("Categoria"), QStringLiteral("DTS_Categoria"), categoriasCallCenter());
    makeQuery(owner, Q_Categoria_Limite, QStringLiteral("Q_Categoria_Limite"), categoriaLimite());

    makeReadOnlyChain(owner, {Q_Cobranca, DSP_Cobranca, CDS_Cobranca, DTS_Cobranca},
                      QStringLiteral("Cobranca"), QStringLiteral("DTS_Cobranca"), cobranca());
    // Set as an AfterOpen hook, so DESCRICAO is marked required on every open of the collection
    // list, not only the first.
    CDS_Cobranca.AfterOpen = [](TDataSet &dataSet) { dataSet.FieldByName(QStringLiteral("DESCRICAO")).setRequired(true); };
    makeQuery(owner, Q_EspecieCobranca, QStringLiteral("Q_EspecieCobranca"), especieCobranca());

    makeReadOnlyChain(owner, {Q_ModalidadePadrao, DSP_ModalidadePadrao, CDS_ModalidadePadrao, DTS_ModalidadePadrao},
                      QStringLiteral("ModalidadePadrao"), QStringLiteral("DTS_ModalidadePadrao"), modalidadePadrao());

    makeReadOnlyChain(owner, {Q_Campanha, DTS_Campanha, CDS_Campanha, DS_Campanha}, QStringLiteral("Q_Campanha"),
                      QStringLiteral("DTS_Campanha"), QStringLiteral("CDS_Campanha"), QStringLiteral("DS_Campanha"));
    // Given its statement after the chain is made, as the price table and Q_Parametro are.
    Q_Campanha.setSQL(campanha());

    makeReadOnlyChain(owner, {Q_AcordoComercial, DSP_AcordoComercial, CDS_AcordoComercial, DTS_AcordoComercial},
                      QStringLiteral("AcordoComercial"), QStringLiteral("DTS_AcordoComercial"), acordoComercial());

    makeQuery(owner, Q_ParametrosVendas, QStringLiteral("Q_ParametrosVendas"), parametrosVendas());
    makeQuery(owner, Q_ParametroVenda, QStringLiteral("Q_ParametroVenda"), parametroVenda());
    makeQuery(owner, Q_Parametros, QStringLiteral("Q_Parametros"), parametros());
    makeQuery(owner, Q_ParametrosCallCenter, QStringLiteral("Q_ParametrosCallCenter"), parametrosCallCenter());
    makeQuery(owner, Q_ParametroCallcenter, QStringLiteral("Q_ParametroCallcenter"), parametroCallcenter());
    makeReadOnlyChain(owner, {Q_Parametro, DSP_Parametro, cds_parametro, DS_Parametro}, QStringLiteral("Q_Parametro"),
                      QStringLiteral("DSP_Parametro"), QStringLiteral("cds_parametro"), QStringLiteral("DS_Parametro"));
    Q_Parametro.setSQL(parametro());

    makeQuery(owner, Q_PercentualAgente, QStringLiteral("Q_PercentualAgente"), percentualAgente());
    makeQuery(owner, Q_Representante, QStringLiteral("Q_Representante"), representante());
    makeQuery(owner, Q_ClienteSintegra, QStringLiteral("Q_ClienteSintegra"), clienteSintegra());
    makeQuery(owner, Q_Linha, QStringLiteral("Q_Linha"), linha());
    makeQuery(owner, Q_ItensComprados, QStringLiteral("Q_ItensComprados"), itensComprados());
}

QString CommercialLookups::ConsultaTabelaPreco(double codigoCliente, double codigoRepresentante,
                                               double tabelaPrecoDescentralizada, double codigoEmpresa,
                                               double sequencialTabelaPreco)
{
    // The check query runs first: any row means the customer has its own table for this sequence.
    Q_VerificaTabelaPrecoCliente.Close();
    Q_VerificaTabelaPrecoCliente.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = codigoCliente;
    Q_VerificaTabelaPrecoCliente.Params().ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")) = sequencialTabelaPreco;
    Q_VerificaTabelaPrecoCliente.Open();

    // With tabelaPrecoDescentralizada 1 and sequencialTabelaPreco 0 the representative statement
    // is asked for the company's tables only; any other pair asks without that limit.
    const bool onlyCompany = tabelaPrecoDescentralizada == 1 && sequencialTabelaPreco == 0;
    // With customer rows the check query's own statement is reused, otherwise the
    // representative's; either is upper-cased, and that same text is set and returned.
    const QString sql = (Q_VerificaTabelaPrecoCliente.IsEmpty()
                             ? CommercialStatements::tabelaPrecoRepresentante(onlyCompany)
                             : Q_VerificaTabelaPrecoCliente.SQL())
                            .toUpper();

    // Closed before the statement changes so the reopen below runs the new one.
    cds_tabelapreco.Close();
    Q_TabelaPreco.setSQL(sql);
    TParams &params = Q_TabelaPreco.Params();
    // All four parameters are written whichever statement was chosen.
    params.ParamByName(QStringLiteral("CODIGO_CLIENTE")) = codigoCliente;
    params.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")) = codigoRepresentante;
    params.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = codigoEmpresa;
    params.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")) = sequencialTabelaPreco;
    cds_tabelapreco.Open();
    return sql;
}

double CommercialLookups::buscaCategoriasPedido(double codigoEmpresa, double codigoRepresentante, double codigoCliente)
{
    // The filter picks both the statement and, when nothing is found, the warning's wording.
    const int filtro = filtroCategoriaPedido(codigoEmpresa);
    CDS_Categoria.Close();
    Q_Categoria.setSQL(CommercialStatements::categoriasPedido(filtro));
    TParams &params = Q_Categoria.Params();
    params.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = codigoEmpresa;
    params.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")) = codigoRepresentante;
    params.ParamByName(QStringLiteral("CODIGO_CLIENTE")) = codigoCliente;
    CDS_Categoria.Open();

    // The list keeps inactive categories (an order being changed shows its
    // own); a new order takes the first active one.
    const TField &ativa = CDS_Categoria.FieldByName(QStringLiteral("ATIVA"));
    // Stops at the first active row, leaving the cursor there; an empty list or one with only
    // inactive rows ends in the warning and 0.
    for (CDS_Categoria.First(); !CDS_Categoria.Eof(); CDS_Categoria.Next())
        if (ativa.AsInteger() == 1)
            return CDS_Categoria.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    Messages::warning(categoriaNaoLocalizada(filtro));
    return 0;
}

double CommercialLookups::buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                                     double sequencialCondicaoPagamento)
{
    // First source: the customer's species for this payment condition.
    SqlStatement doCliente(CommercialStatements::especiesCobrancaCliente());
    doCliente.bind(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
        .bind(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicaoPagamento);
    double especie = firstValue(doCliente);
    // 0 stands for no row, a null or a zero value, and in each case the next source is tried.
    if (especie != 0)
        return especie;

    // Second source: the species of the customer's last order in this company and category.
    SqlStatement doUltimoPedido(CommercialStatements::especieCobrancaUltimoPedido());
    doUltimoPedido.bind(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
        .bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
        .bind(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), codigoCategoria);
    especie = firstValue(doUltimoPedido);
    if (especie != 0)
        return especie;

    // The company's default species, from the sales parameters the screens keep
    // open; read for this company when nobody opened them yet.
    if (!Q_ParametrosVendas.Active()) {
        // Filled with this company only when the query is closed; an open query is read as it
        // stands.
        Q_ParametrosVendas.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = codigoEmpresa;
        Q_ParametrosVendas.Open();
    }
    // No sales parameters row gives 0, as the two earlier sources did.
    if (Q_ParametrosVendas.IsEmpty())
        return 0;
    return Q_ParametrosVendas.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO")).AsFloat();
}

} // namespace vorix
