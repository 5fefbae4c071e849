/*
 * Opens the price data set with the call's parameters, then records the ids of all its products in
 * key list kListaProdutos. abreListaPrecos closes, binds, opens and refills, in that order.
 * preencheListaProdutos clears the key list, turns the rows' SEQUENCIAL_PRODUTO values into an
 * array text with arrayDeIds, and stores it with one statement. It skips the statement when no id
 * is found.
 */
#include "telemarketing/attendance/PriceListLoad.h"

#include "framework/data/TClientDataSet.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/PriceListStatements.h"

#include <cmath>

namespace vorix::PriceListLoad {

// Every name here must exist as a parameter of the price statement, since each one is looked up by
// name.
void bindParametros(TClientDataSet &precos, const ParametrosConsultaPrecos &p)
{
    TParams &params = precos.Params();
    params.ParamByName(QStringLiteral("codigo_representante")) = p.codigo_representante;
    params.ParamByName(QStringLiteral("codigo_cliente")) = p.codigo_cliente;
    params.ParamByName(QStringLiteral("codigo_empresa")) = p.codigo_empresa;
    params.ParamByName(QStringLiteral("sequencial_condicao_pagamento")) = p.sequencial_condicao_pagamento;
    params.ParamByName(QStringLiteral("sequencial_tabela_preco")) = p.sequencial_tabela_preco;
    params.ParamByName(QStringLiteral("condicao_desconto_valor")) = p.condicao_desconto_valor;
    params.ParamByName(QStringLiteral("condicao_desconto_acrescer")) = p.condicao_desconto_acrescer;
    params.ParamByName(QStringLiteral("cond_desconto_acrescer_fifo")) = p.cond_desconto_acrescer_fifo;
    params.ParamByName(QStringLiteral("id_campanha_fifo")) = p.id_campanha_fifo;
}

void abreListaPrecos(TClientDataSet &precos, const ParametrosConsultaPrecos &parametros)
{
    // The set is closed before binding so that Open runs the statement with the new values.
    precos.Close();
    bindParametros(precos, parametros);
    precos.Open();
    // The key list is refreshed after every open, so it always matches the rows just loaded.
    preencheListaProdutos(precos);
}

QString arrayDeIds(const TDataSet &precos)
{
    QString ids;
    // Only a size hint, about eight characters per id plus the braces.
    ids.reserve(precos.allRowCount() * 8 + 2);
    ids += QLatin1Char('{');
    // A closed or empty set yields "{}".
    if (precos.Active() && precos.allRowCount() > 0) {
        const int campo = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        for (int row = 0; row < precos.allRowCount(); ++row) {
            const QVariant id = precos.allRowValue(row, campo);
            if (id.isNull())
                continue;
            // Once the opening brace is in place, a size above 1 means an id was already written
            // and needs a separating comma.
            if (ids.size() > 1)
                ids += QLatin1Char(',');
            // Whole ids as integers; anything else with every digit a double holds.
            const double value = id.toDouble();
            // Below 1e15 the qint64 conversion is exact. For example, 42.0 is written as "42",
            // while 42.5 goes through the 'g' format with 17 digits and stays "42.5".
            const bool inteiro = std::abs(value) < 1e15 && value == std::trunc(value);
            ids += inteiro ? QString::number(qint64(value)) : QString::number(value, 'g', 17);
        }
    }
    ids += QLatin1Char('}');
    return ids;
}

void preencheListaProdutos(const TDataSet &precos)
{
    LimpaClausulaIn(kListaProdutos);
    const QString ids = arrayDeIds(precos);
    // "{}" has size 2, so no ids means the key list stays empty and no statement runs.
    if (ids.size() <= 2)
        return;
    SqlStatement(PriceListStatements::insereListaProdutos())
        .bind(QStringLiteral("CHAVE"), kListaProdutos)
        .bind(QStringLiteral("IDS"), ids)
        .exec();
}

} // namespace vorix::PriceListLoad
