/*
 * Builds the SQL text of the price lookups by nesting helper statements. priceRows picks the plain
 * or the campaign price rows. grossPrices gives each row its payment condition and pre-discount
 * price. consultaPrecos wraps that with the quantity bands, pending cuts, last invoiced purchase,
 * promotion and stock to make the grid. Each helper is pasted in through QString::arg, so it
 * returns finished SQL with no placeholders left, while the named parameters stay for the caller
 * to bind. pplTabelaPreco and disponibilidade stand alone.
 */
#include "telemarketing/data/PriceStatements.h"

#include "telemarketing/data/DataStatements.h"

#include <QStringList>

namespace vorix::PriceStatements {

namespace {
// Columns of a price row, the same in the plain and in the campaign view.
const QStringList kPriceRowColumns{
    QStringLiteral("codigo_empresa"), QStringLiteral("sequencial_tabela_preco"), QStringLiteral("numero_tabela"),
    QStringLiteral("nome_tabela"), QStringLiteral("tipo_preco"), QStringLiteral("variacao_unidade_vendida"),
    QStringLiteral("faixa1"), QStringLiteral("faixa2"), QStringLiteral("faixa3"), QStringLiteral("faixa4"),
    QStringLiteral("faixa5"), QStringLiteral("faixa6"), QStringLiteral("sequencial_produto"),
    QStringLiteral("codigo_produto"), QStringLiteral("descricao"), QStringLiteral("codigo_material"),
    QStringLiteral("sequencial_linha"), QStringLiteral("codigo_linha"), QStringLiteral("linha"),
    QStringLiteral("codigo_unidade_medida"), QStringLiteral("forma_expedicao_padrao"), QStringLiteral("producao_dia"),
    QStringLiteral("preco"), QStringLiteral("desconto_concedido"), QStringLiteral("vlr_desconto_faixa"),
    QStringLiteral("vlr_desconto_faixa2"), QStringLiteral("vlr_desconto_faixa3"), QStringLiteral("vlr_desconto_faixa4"),
    QStringLiteral("vlr_desconto_faixa5"), QStringLiteral("vlr_desconto_faixa6")};

// An unbound or null campaign reads as 0, which the price rows and the surcharge rule take as no
// campaign. It is pasted as text, so every use binds the same :ID_CAMPANHA_FIFO.
const char *kCampaign = "coalesce(:ID_CAMPANHA_FIFO::numeric, 0)";

// Prefixes every shared column with alias, so "v." gives "v.codigo_empresa,
// v.sequencial_tabela_preco" and so on. Both UNION ALL branches then list the same columns in the
// same order, which UNION ALL matches by position.
QString priceRowColumns(const QString &alias)
{
    QStringList columns;
    for (const QString &column : kPriceRowColumns)
        columns << alias + column;
    return columns.join(QStringLiteral(", "));
}

// The table's price rows: the plain ones without campaign, otherwise the
// campaign's rows in force today in the company.
QString priceRows()
{
    // With a non-zero campaign the first branch returns nothing. With none (null or 0) it returns
    // the table's plain rows, and the second branch finds rows only for a campaign id equal to the
    // bound value, so a null campaign never matches there. The plain branch adds a null
    // id_campanha_fifo and preco_promocao so both branches have the same width; consultaPrecos
    // later tells campaign rows apart by that non-null id.
    return QStringLiteral(
               "SELECT %1, NULL::numeric AS id_campanha_fifo, NULL::numeric AS preco_promocao"
               "  FROM vorix_ven.v_tabela_preco_variacao v"
               " WHERE v.sequencial_tabela_preco = :sequencial_tabela_preco::numeric AND %3 = 0"
               " UNION ALL"
               " SELECT %2, f.id_campanha_fifo, f.preco_promocao"
               "  FROM vorix_ven.v_tabela_preco_variacao_fifo f"
               " WHERE f.sequencial_tabela_preco = :sequencial_tabela_preco::numeric"
               "   AND f.id_campanha_fifo = :ID_CAMPANHA_FIFO::numeric"
               "   AND f.codigo_empresa_campanha = :CODIGO_EMPRESA::numeric"
               "   AND vorix.sysdate()::date BETWEEN f.data_vigencia_inicial AND f.data_vigencia_final")
        .arg(priceRowColumns(QStringLiteral("v.")), priceRowColumns(QStringLiteral("f.")), QLatin1String(kCampaign));
}

// Each price row with the payment condition its price is for and the price
// before the granted discount (bruto). Single-price tables ('UN') have one price
// for every condition. Condition-priced tables ('CA') take the condition's rule
// for the product's line, or else the rule without line; a campaign's prices
// take no surcharge. The two kinds are separate branches, so that the database
// estimates each one's rows well.
QString grossPrices()
{
    // Surcharge example: price 10.00 with a percent rule (tipo_regra P or null) of 3 and precisao
    // 2 gives round(10 + 0.30, 2) = 10.30. Any other tipo_regra adds the 3 as an amount, giving
    // 13.0000. The NOT EXISTS lets the line-less rule in only when the product's line has no rule
    // of its own for that condition, so a row never takes both. A 'CA' row with no matching rule
    // drops out of the grid, and rows of any other tipo_preco appear in neither branch.
    return QStringLiteral(
               "SELECT r.*, 0::numeric AS sequencial_condicao, 'TODAS'::varchar AS codicao_pagamento, r.preco AS bruto"
               " FROM (%1) r WHERE r.tipo_preco = 'UN'"
               " UNION ALL"
               " SELECT r.*, cp.sequencial_condicao_pagamento, cp.descricao,"
               " CASE WHEN rc.acrescimo IS NULL OR %2 > 0 THEN r.preco"
               "      WHEN coalesce(rc.tipo_regra, 'P') = 'P' THEN round(r.preco + r.preco * rc.acrescimo / 100, rc.precisao::integer)"
               "      ELSE round(r.preco + rc.acrescimo, 4) END"
               " FROM (%1) r"
               " JOIN vorix_ven.tabela_preco_condicao rc"
               "   ON rc.sequencial_tabela_preco = r.sequencial_tabela_preco"
               "  AND rc.sequencial_condicao_pagamento = :sequencial_condicao_pagamento::numeric"
               "  AND (rc.sequencial_linha = r.sequencial_linha"
               "       OR (rc.sequencial_linha IS NULL"
               "           AND NOT EXISTS (SELECT 1 FROM vorix_ven.tabela_preco_condicao rl"
               "                            WHERE rl.sequencial_tabela_preco = r.sequencial_tabela_preco"
               "                              AND rl.sequencial_condicao_pagamento = :sequencial_condicao_pagamento::numeric"
               "                              AND rl.sequencial_linha = r.sequencial_linha)))"
               " JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = rc.sequencial_condicao_pagamento"
               " WHERE r.tipo_preco = 'CA'")
        .arg(priceRows(), QLatin1String(kCampaign));
}

// The quantity bands: limits, titles and prices of bands 1 to 6.
QString bands()
{
    // Fills three lists with one entry per band and joins them limits first, then titles, then
    // prices. The grid therefore gets faixa1 to faixa6, titulo_faixa1 to 6 and preco_faixa1 to 6,
    // in that order.
    QStringList limits;
    QStringList titles;
    QStringList prices;
    for (int n = 1; n <= 6; ++n) {
        limits << QStringLiteral("g.faixa%1").arg(n);
        // The last band starts right after the one before it.
        const QString more = n == 1 ? QStringLiteral("g.faixa1 || ' Un. ou mais'")
                                    : QStringLiteral("(g.faixa%1 + 1) || ' Un. ou mais'").arg(n - 1);
        const QString upTo = QStringLiteral("'Até ' || g.faixa%1 || ' Un.'").arg(n);
        // With faixa1 = 10, faixa2 = 20 and faixa3 null, band 1 reads 'Até 10 Un.' and band 2, the
        // last one set, reads '11 Un. ou mais'. Bands 3 to 6 get null titles. A lone band 1 reads
        // '10 Un. ou mais'. Band 6 can only be the last band, so it has no 'Até' form.
        if (n == 6)
            titles << QStringLiteral("CASE WHEN g.faixa6 IS NOT NULL THEN %1 END AS titulo_faixa6").arg(more);
        else
            titles << QStringLiteral("CASE WHEN g.faixa%1 IS NULL THEN NULL WHEN g.faixa%2 IS NULL THEN %3 ELSE %4 END"
                                     " AS titulo_faixa%1")
                          .arg(n)
                          .arg(n + 1)
                          .arg(more, upTo);
        // Band 1's discount column carries no number in its name (vlr_desconto_faixa), as in
        // kPriceRowColumns.
        const QString amount = n == 1 ? QStringLiteral("g.vlr_desconto_faixa") : QStringLiteral("g.vlr_desconto_faixa%1").arg(n);
        // An unset band prices at 0, not null. Example: bruto 10, band amount 0.50 and granted
        // discount 5 give 10.50 * 95 / 100 = 9.975. The band amount goes in before the discount,
        // and band prices take none of the surcharge that consultaPrecos adds to preco.
        prices << QStringLiteral("CASE WHEN g.faixa%1 IS NULL THEN 0"
                                 " ELSE (g.bruto + %2) * (100 - g.desconto_concedido) / 100 END AS preco_faixa%1")
                      .arg(n)
                      .arg(amount);
    }
    return (limits + titles + prices).join(QStringLiteral(", "));
}

// Pending cuts of each product for the customer, agent and company: whole cut
// quantities in kilos and in pieces.
QString pendingCuts()
{
    // An item counts only while its cut exceeds what was redeemed, and then it counts with its
    // whole quantidade_corte. A weight item of 25 kg at peso_medio_estoque 2.4 gives 25 kilos and
    // round(10.417 + 0.499) = 11 pieces. A unit item of 4 pieces gives 9.600 kg and 4 pieces.
    // cortes is 1 here, so the grid's coalesce shows 0 for products without cuts.
    return QStringLiteral(
        "SELECT it.sequencial_produto,"
        " sum(CASE WHEN it.tipo_unidade_medida = 'P' THEN it.quantidade_corte"
        "          ELSE round(it.quantidade_corte * it.peso_medio_estoque, 3) END) AS qtde_corte_peso,"
        // A weight item without an average weight counts no pieces rather
        // than failing the whole grid.
        " sum(CASE WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade_corte"
        "          ELSE round(it.quantidade_corte / nullif(it.peso_medio_estoque, 0) + 0.499) END) AS qtde_corte_caixa,"
        " string_agg(it.observacao, ',' ORDER BY it.sequencial_item_pedido) AS observacao_item, 1 AS cortes"
        " FROM vorix_ven.item_pedido it"
        " JOIN vorix_ven.pedido p ON p.sequencial_pedido = it.sequencial_pedido"
        " WHERE p.codigo_representante = :codigo_representante::numeric"
        "   AND p.codigo_cliente = :CODIGO_CLIENTE::numeric AND p.codigo_empresa = :CODIGO_EMPRESA::numeric"
        "   AND coalesce(it.quantidade_corte, 0) - coalesce(it.quantidade_resgatada, 0) > 0"
        " GROUP BY it.sequencial_produto");
}

// Weight and count of each product in the customer's last invoiced order of
// the company (latest invoicing, or emission when not invoiced).
QString lastInvoicedOrder()
{
    // Orders are compared by invoicing date, else by emission date, with the higher
    // sequencial_pedido breaking ties, and LIMIT 1 keeps a single order. A customer with no 'F'
    // order leaves the subquery null, so this yields no rows and the grid's last-purchase columns
    // stay null.
    return QStringLiteral(
               "SELECT it.sequencial_produto, sum(%1) AS peso_item_ultima, sum(%2) AS quantidade_item_ultima"
               " FROM vorix_ven.item_pedido it"
               " JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
               " WHERE it.sequencial_pedido = (SELECT p.sequencial_pedido FROM vorix_ven.pedido p"
               "                                WHERE p.codigo_cliente = :CODIGO_CLIENTE::numeric"
               "                                  AND p.codigo_empresa = :CODIGO_EMPRESA::numeric AND p.situacao = 'F'"
               "                                ORDER BY coalesce(p.data_faturamento, p.data_emissao) DESC,"
               "                                         p.sequencial_pedido DESC"
               "                                LIMIT 1)"
               " GROUP BY it.sequencial_produto")
        .arg(DataStatements::itemPeso(), DataStatements::itemQuantidade());
}
} // namespace

// Rows leave the grid when the material's latest block history entry is 'B', or when the product's
// line is not assigned to :codigo_representante. A material with no history counts as 'D' and
// stays. The inner joins to parametros and parametro_callcenter need a row for the company, or the
// grid is empty. Stock is summed per product from the integrated stock function up to 90 days
// ahead, and is 0 when the product has none.
QString consultaPrecos()
{
    // g adds base, which is bruto less the granted discount, and acrescer, which campaign rows
    // read from the FIFO parameter and plain rows from the plain one. With acrescer 1, preco adds
    // :CONDICAO_DESCONTO_VALOR percent to base, truncated to 4 places: base 9.50 with 2 gives
    // 9.6900. preco_promocional shows a campaign row's own price. A plain row gets 0 when
    // :CONDICAO_DESCONTO_ACRESCER is 1, or else today's promotion for the agent. The five
    // fragments are filled in one arg pass, so pasted SQL is not scanned again for markers.
    return QStringLiteral(
               "SELECT /*PROG# 3301*/ g.codigo_empresa, g.sequencial_tabela_preco, g.numero_tabela, g.nome_tabela,"
               " g.sequencial_produto, vorix.so_numero(g.codigo_produto)::numeric AS codigo_produto, g.descricao,"
               " g.codigo_material, g.sequencial_linha, g.codigo_linha, g.linha, g.codigo_unidade_medida, g.tipo_preco,"
               " CASE WHEN g.forma_expedicao_padrao = 'U' THEN 'UN' ELSE 'KG' END AS unidade_medida_pedido,"
               " g.sequencial_condicao, g.codicao_pagamento,"
               " CASE WHEN g.acrescer = 1 THEN trunc(g.base + g.base * coalesce(:CONDICAO_DESCONTO_VALOR::numeric, 0) / 100, 4)"
               "      ELSE g.base END AS preco,"
               " pv.almoxarifado_padrao, g.producao_dia,"
               " coalesce(est.quantidade, 0) AS qtde_disponivel_producao, coalesce(est.peso, 0) AS peso_disponivel_producao,"
               " CASE WHEN g.id_campanha_fifo IS NOT NULL THEN g.preco_promocao"
               "      WHEN coalesce(:CONDICAO_DESCONTO_ACRESCER::numeric, 0) = 1 THEN 0"
               "      ELSE promo.preco_promocional END AS preco_promocional,"
               " promo.data_final AS validade_promocao,"
               " CASE WHEN promo.sequencial_produto IS NULL THEN 0 ELSE 1 END AS promocoes,"
               // Working columns the attendance screen fills with the order's values.
               " 0::numeric AS quantidade, 0::numeric AS valor_unitario, 0::numeric AS valor_total,"
               " '          '::varchar AS descricao_qtde_pedido,"
               " ult.quantidade_item_ultima, ult.peso_item_ultima,"
               " cor.qtde_corte_caixa, cor.qtde_corte_peso, coalesce(cor.cortes, 0) AS cortes, cor.observacao_item,"
               " g.forma_expedicao_padrao, g.variacao_unidade_vendida, %2, g.id_campanha_fifo"
               " FROM (SELECT b.*, b.bruto * (100 - b.desconto_concedido) / 100 AS base,"
               "              CASE WHEN b.id_campanha_fifo IS NULL THEN coalesce(:CONDICAO_DESCONTO_ACRESCER::numeric, 0)"
               "                   ELSE coalesce(:COND_DESCONTO_ACRESCER_FIFO::numeric, 0) END AS acrescer"
               "         FROM (%1) b) g"
               " JOIN vorix_ven.parametros pv ON pv.codigo_empresa = g.codigo_empresa"
               " JOIN vorix_crm.parametro_callcenter pcc ON pcc.codigo_empresa = g.codigo_empresa"
               " LEFT JOIN (%3) cor ON cor.sequencial_produto = g.sequencial_produto"
               " LEFT JOIN (%4) ult ON ult.sequencial_produto = g.sequencial_produto"
               " LEFT JOIN vorix_ven.pkg_promocao__ppl_promocao_representante(:codigo_representante::numeric, vorix.sysdate()::date) promo"
               "   ON promo.sequencial_tabela_preco = g.sequencial_tabela_preco AND promo.sequencial_produto = g.sequencial_produto"
               " LEFT JOIN (SELECT e.sequencial_produto, sum(e.quantidade) AS quantidade, sum(e.peso) AS peso"
               "              FROM vorix_ven.pkg_estoque_integrado__ppl_estoque_integrado(:CODIGO_EMPRESA::numeric,"
               "                     vorix.sysdate()::date + 90, 2, 0, 0, %5) e"
               "             GROUP BY e.sequencial_produto) est ON est.sequencial_produto = g.sequencial_produto"
               " WHERE coalesce((SELECT h.tipo FROM vorix_mat.historico_bloqueio_material h"
               "                  WHERE h.codigo_material = g.codigo_material"
               "                  ORDER BY h.id_historico_bloqueio_material DESC LIMIT 1), 'D') <> 'B'"
               "   AND EXISTS (SELECT 1 FROM vorix_ven.linha_representante lr"
               "                WHERE lr.codigo_representante = :codigo_representante::numeric"
               "                  AND lr.sequencial_linha = g.sequencial_linha)"
               " ORDER BY g.sequencial_tabela_preco, vorix.so_numero(g.codigo_produto)::numeric, g.descricao")
        .arg(grossPrices(), bands(), pendingCuts(), lastInvoicedOrder(), QLatin1String(kCampaign));
}

// Each of the fifteen parameters is bound by name with its own cast, and SELECT * passes the
// function's columns through as they are.
QString pplTabelaPreco()
{
    return QStringLiteral(
        "SELECT /*PROG# 3302*/ * FROM vorix_ven.pkg_tabela_preco__ppl_tabela_preco("
        ":SEQ_TABELA_PRECO::numeric, :SEQ_PRODUTO::numeric, :CODIGO_EMPRESA::numeric, :CODIGO_CLIENTE::numeric,"
        " :SEQ_CONDICAO_PAGAMENTO::numeric, :DATA::timestamp, :SEQUENCIAL_LINHA::numeric,"
        " :SEQUENCIAL_REGIAO_VENDA::numeric, :CODIGO_REPRESENTANTE::numeric, :SEQ_ESPECIE_COBRANCA::numeric,"
        " :ID_SECAO_COMERCIAL::numeric, :PESO::numeric, :QUANTIDADE_PREVISTA::numeric,"
        " :SEQUENCIAL_ITEM_PEDIDO::numeric, :ID_CAMPANHA_FIFO::numeric)");
}

// Example: 100 initial units plus 20 reallocated, less the region's items arriving that day with
// modo_embarque 'L'. If those are 30 units plus a 45 kg weight item of a product with 1.5 kg net
// weight (30 pieces), 60 remain. Plain round is used here rather than the round-up of the other
// counts, and a product without net weight adds 0. No availability row for the company, date,
// product and region gives an empty result rather than 0.
QString disponibilidade()
{
    // Units taken: weight items count their kilos in pieces of the product's
    // net weight. A new item (no key yet) leaves every existing item counted.
    return QStringLiteral(
        "SELECT /*PROG# 3303*/ coalesce(r.quantidade_inicial, 0) + coalesce(r.quantidade_realocada, 0)"
        " - coalesce((SELECT sum(CASE WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade_faturar"
        "                             WHEN coalesce(pr.peso_liquido, 0) = 0 THEN 0"
        "                             ELSE round(it.quantidade_faturar / pr.peso_liquido) END)"
        "               FROM vorix_ven.item_pedido it"
        "               JOIN vorix_ven.pedido p ON p.sequencial_pedido = it.sequencial_pedido"
        "               JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
        "              WHERE it.sequencial_produto = :PRODUTO::numeric"
        "                AND p.sequencial_regiao_venda = :SEQUENCIAL_REGIAO_VENDA::numeric"
        "                AND p.data_chegada::date = :DATA::date"
        "                AND it.modo_embarque = 'L'"
        "                AND it.sequencial_item_pedido IS DISTINCT FROM :SEQUENCIAL_ITEM_PEDIDO::numeric), 0) AS quantidade"
        " FROM vorix_ven.disponibilidade_venda v"
        " JOIN vorix_ven.disponibilidade_produto dp ON dp.id_disponibilidade_venda = v.id_disponibilidade_venda"
        " JOIN vorix_ven.disponibilidade_regiao r ON r.id_disponibilidade_produto = dp.id_disponibilidade_produto"
        " WHERE v.codigo_empresa = :EMPRESA::numeric AND v.data_venda::date = :DATA::date"
        "   AND dp.sequencial_produto = :PRODUTO::numeric"
        "   AND r.sequencial_regiao_venda = :SEQUENCIAL_REGIAO_VENDA::numeric");
}

} // namespace vorix::PriceStatements
