/*
 * Builds the SQL text for the order screens as QString templates: the order header with its
 * computed value, weight, count and mix remainder; the staged and the saved item rows with totals
 * over all rows; the network distribution across fifty store columns; and the lists of columns
 * left out of writes. Shared fragments (average weight, kilogram test, item columns, product
 * joins, counting factor) are spliced in with QString::arg. arg replaces every occurrence of a
 * placeholder, so one fragment can appear several times in a statement. Parameters keep their
 * colon names for the datasets to bind.
 */
#include "telemarketing/data/DataStatements.h"

namespace vorix::DataStatements {

namespace {
// Item quantities valued by the totals: "X or else Y" is X unless X is null
// or 0. The average weight is the item's stock average, else the product's
// net weight, else 0.
const char *kAverageWeight = "coalesce(it.peso_medio_estoque, pr.peso_liquido, 0)";
// True when the product's weight unit, or else its measure unit, is KG. A product with neither
// gives null, which a CASE treats as false.
const char *kKilogram = "coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'";
} // namespace

// One item's weight and count as the order totals add them up.
QString itemPeso()
{
    // Shipped items use the weighed quantity unless it is null or 0. Unit items weigh count times
    // average weight, and weight items are their own quantity. Example: 10 units with no stock
    // average and a net weight of 0.5 give 5.
    return QStringLiteral("CASE WHEN it.expedido = 1 THEN coalesce(nullif(it.quantidade_peso, 0), it.quantidade)"
                          " WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade * %1"
                          " ELSE it.quantidade END")
        .arg(QString::fromLatin1(kAverageWeight));
}

QString itemQuantidade()
{
    // Shipped items count their shipped quantity unless it is null or 0. Unit items count their
    // quantity, or 1 when it is null. Weight items count weight over average weight when that is
    // at least 1, else 1. Example: 2.4 at an average of 0.8 gives 3, and 0.5 gives 1. An average
    // of 0 makes the division null, so the ELSE gives 1.
    return QStringLiteral("CASE WHEN it.expedido = 1 THEN coalesce(nullif(it.quantidade_expedido, 0), it.quantidade)"
                          " WHEN it.tipo_unidade_medida = 'U' THEN coalesce(it.quantidade, 1)"
                          " WHEN it.quantidade / nullif(%1, 0) >= 1 THEN it.quantidade / nullif(%1, 0)"
                          " ELSE 1 END")
        .arg(QString::fromLatin1(kAverageWeight));
}

QString enderecoCliente(const QString &prefix, const QString &suffix)
{
    // prefix and suffix pick the column set: cl. with _cobranca gives cl.endereco_cobranca,
    // cl.numero_cobranca and so on. Each label appears only with its value, and concat drops
    // nulls, so a missing part leaves no label, only the fixed spaces.
    return QStringLiteral(
               "concat(CASE WHEN %1endereco%2 IS NOT NULL THEN 'Endereço: ' || %1endereco%2 END, ' ', %1numero%2,"
               " CASE WHEN %1bairro%2 IS NOT NULL THEN ' Bairro: ' || %1bairro%2 END,"
               " CASE WHEN %1cidade%2 IS NOT NULL THEN ' Cidade: ' || %1cidade%2 END,"
               " CASE WHEN %1uf%2 IS NOT NULL THEN ' UF: ' || %1uf%2 END)")
        .arg(prefix, suffix);
}

QString pedido()
{
    const QString average = QString::fromLatin1(kAverageWeight);
    const QString kilogram = QString::fromLatin1(kKilogram);
    // This FROM and correlated WHERE are reused by the value, weight and count subqueries, and
    // they tie the items to the outer order p.
    const QString items = QStringLiteral(
        " FROM vorix_ven.item_pedido it JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
        " WHERE it.sequencial_pedido = p.sequencial_pedido");
    // Each item is priced and rounded to 2 decimals before summing. Unit items of a KG product are
    // priced by weight: the weighed quantity when shipped, else count times average weight.
    // Example: 4 unshipped units at an average of 1.25 and a price of 10 give 50.00. An order with
    // no items gets 0 from the outer coalesce.
    const QString valor = QStringLiteral(
        "coalesce((SELECT sum(round(CASE WHEN it.expedido = 1 THEN"
        "   CASE WHEN it.tipo_unidade_medida = 'U' AND %1"
        "        THEN coalesce(nullif(it.quantidade_peso, 0), it.quantidade * %2) * it.valor_unitario"
        "        WHEN it.tipo_unidade_medida = 'U'"
        "        THEN coalesce(nullif(it.quantidade_expedido, 0), it.quantidade) * it.valor_unitario"
        "        ELSE coalesce(nullif(it.quantidade_peso, 0), it.quantidade) * it.valor_unitario END"
        " ELSE CASE WHEN it.tipo_unidade_medida = 'U' AND %1 THEN it.quantidade * %2 * it.valor_unitario"
        "           ELSE it.quantidade * it.valor_unitario END"
        " END, 2))%3), 0)").arg(kilogram, average, items);
    // Sums each item's weight as itemPeso computes it; an order with no items gives 0.
    const QString peso = QStringLiteral("coalesce((SELECT sum(%1)%2), 0)").arg(itemPeso(), items);
    const QString quantidade = QStringLiteral("coalesce((SELECT sum(%1)%2), 0)").arg(itemQuantidade(), items);
    // Planned quantity minus the counted items. Weight items count as weight over net weight, and
    // a product with no net weight gives null, which sum skips. Example: 10 planned and 6 counted
    // leave 4.
    const QString mix = QStringLiteral(
        "coalesce(p.quantidade_prevista, 0) - coalesce((SELECT sum(CASE WHEN it.expedido = 1"
        "        THEN coalesce(nullif(it.quantidade_expedido, 0), it.quantidade)"
        "        WHEN it.tipo_unidade_medida = 'U' THEN coalesce(it.quantidade, 0)"
        "        ELSE it.quantidade / nullif(pr.peso_liquido, 0) END)%1), 0)").arg(items);
    // Category and price table are inner joins, so an order lacking either is not returned. A card
    // status outside P, A, R and C gives a null description. A :SEQUENCIAL_PEDIDO of 0 returns
    // every order of the customer in the company.
    return QStringLiteral(
               "SELECT /*PROG# 3101*/ p.*,"
               " cl.razao_social AS razao_social_cliente, cl.nome_fantazia,"
               " %1 AS cobranca, %2 AS local_entrega,"
               " c.descricao AS descricao_categoria, c.numero_categoria || ' - ' || c.descricao AS ped_descricao_categoria,"
               " t.numero_tabela, t.descricao AS descricao_tabela, coalesce(t.variacao_unidade_vendida, 0) AS variacao_unidade_vendida,"
               " t.tipo_qtde_negociada, t.codigo_tabela_preco || ' - ' || t.descricao AS ped_descricao_tabela_preco,"
               " e.descricao AS especie_cobranca, e.tipo,"
               " cp.descricao AS descricao_condicao, cp.codigo_condicao_pagamento,"
               " cp.codigo_condicao_pagamento || ' - ' || cp.descricao AS ped_descricao_cond_pgto,"
               " clr.razao_social AS razao_cliente_remessa, clr.nome_fantazia AS fantasia_cliente_remessa,"
               " p.cartao_situacao AS cartao_situacao_1,"
               " CASE p.cartao_situacao WHEN 'P' THEN 'Aguardando Aprovação Financeira' WHEN 'A' THEN 'Financeiro Aprovado'"
               "   WHEN 'R' THEN 'Financeiro Reprovado' WHEN 'C' THEN 'Aprovação Cancelado' END AS descricao_cartao_situacao,"
               " p.sequencial_tabela_preco AS sequencial_tabela_preco_1,"
               " %3 AS valor_total, %4 AS peso_total, %5 AS qtde_total, %6 AS restante_mix_produto"
               " FROM vorix_ven.pedido p"
               " JOIN vorix_fin.cliente cl ON cl.codigo_cliente = p.codigo_cliente"
               " JOIN vorix_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
               " JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = p.sequencial_tabela_preco"
               " LEFT JOIN vorix_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca"
               " LEFT JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento"
               " LEFT JOIN vorix_fin.cliente clr ON clr.codigo_cliente = p.codigo_cliente_remessa"
               " WHERE p.codigo_cliente = :CODIGO_CLIENTE AND p.codigo_empresa = :CODIGO_EMPRESA"
               "   AND (p.sequencial_pedido = :SEQUENCIAL_PEDIDO OR :SEQUENCIAL_PEDIDO = 0)")
        .arg(enderecoCliente(QStringLiteral("cl."), QStringLiteral("_cobranca")), enderecoCliente(QStringLiteral("cl."), QString()),
             valor, peso, quantidade, mix);
}

namespace {
// Columns shared by the staged and the existing items: the product, the unit
// and discount kinds and the invoicing product.
const char *kItemProductColumns =
    " pr.codigo_produto, pr.descricao, pr.forma_expedicao_padrao, pr.sequencial_linha, pr.codigo_unidade_medida,"
    " i.tipo_unidade_medida,"
    " CASE i.tipo_unidade_medida WHEN 'U' THEN 'Unidade' ELSE 'Peso' END AS desc_tipo_unidade_medida,"
    " CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' ELSE 'KG' END AS unidade_medida_pedido,"
    " i.sequencial_produto, i.quantidade, i.valor_unitario, i.sequencial_produto_faturamento,"
    " coalesce(i.acrescimo_desconto, 0) AS acrescimo_desconto, i.tipo_acrescimo_desconto,"
    " CASE coalesce(i.tipo_acrescimo_desconto, 'DV') WHEN 'AP' THEN '+%' WHEN 'AV' THEN '+$' WHEN 'DP' THEN '-%'"
    "   WHEN 'DV' THEN '-$' END AS desc_tipo_acrescimo_desconto,"
    " pf.codigo_produto AS codigo_produto_faturamento, pf.descricao AS nome_produto_faturamento,"
    " s.qtde_disponivel_producao, s.peso_disponivel_producao,"
    " CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade ELSE round(i.quantidade * pr.peso_liquido, 3) END AS peso,"
    // A product without net weight gives no unit count rather than a division error.
    " round(CASE WHEN i.tipo_unidade_medida = 'P' THEN round(i.quantidade / nullif(pr.peso_liquido, 0), 3)"
    "            ELSE i.quantidade END, 2) AS qtde_un,"
    " i.observacao AS observacao_item, i.peso_minimo_negociado, i.valor_unitario_minimo,"
    " to_char(0, 'FM9999990D0000') AS preco_minimo";

// The products' joins; the available stock is an inner join: a product the
// stock function has no row for is left out.
QString itemJoins(const QString &company)
{
    // company is spliced in as SQL text: a function call for the staged items, and the order's
    // company column for the saved ones.
    return QStringLiteral(
               " JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
               " LEFT JOIN vorix_ven.produto pf ON pf.sequencial_produto = i.sequencial_produto_faturamento"
               " JOIN LATERAL vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(%1, 0, pr.codigo_material,"
               "   vorix.sysdate()::date) s ON s.sequencial_produto = pr.sequencial_produto")
        .arg(company);
}

// The counting-unit quantity of an item not shipped: units as they are,
// weights over the average weight (a missing one gives 0, not an error).
QString itemFactor(const QString &table, const QString &averageWeight)
{
    // table and averageWeight are SQL expressions, and the weight falls back to the product's net
    // weight. Example: 3 kg with no average and a net weight of 1.5 passes 2 to the factor
    // function.
    return QStringLiteral("vorix_ven.pkg_item_preco__calcula_fator(%1, i.sequencial_produto,"
                          " CASE WHEN i.tipo_unidade_medida = 'U' THEN coalesce(i.quantidade, 0)"
                          "      ELSE i.quantidade / nullif(coalesce(%2, pr.peso_liquido, 0), 0) END)")
        .arg(table, averageWeight);
}

// The item rows with the totals over all of them; the factor total counts
// only the rows that pass counted.
QString withItemTotals(const QString &marker, const QString &items, const QString &counted)
{
    // The window sums run over the whole inner result, so every row carries the same totals: rows
    // worth 10, 20 and 30 each show valor_total_pedido 60. marker fills the PROG# tag.
    return QStringLiteral("SELECT /*PROG# %1*/ t.*, sum(t.qtde_un) OVER () AS qtde_un_total, sum(t.peso) OVER () AS peso_total,"
                          " sum(t.valor_total) OVER () AS valor_total_pedido,"
                          " sum(t.quantidade_item_fator) FILTER (WHERE %2) OVER () AS total_quantidade_item"
                          " FROM (%3) t")
        .arg(marker, counted, items);
}
} // namespace

QString tempItemPedido()
{
    // Reads every staged row that passes the product joins; there is no WHERE of its own. Price
    // table and average weight come from parameters, and the average is cast to numeric.
    const QString items = QStringLiteral(
                              "SELECT DISTINCT%1, i.data_ultima_compra, i.valor_ultima_compra,"
                              " trunc(i.quantidade_ultima_compra) AS qtde_ultima_compra,"
                              " i.valor_unitario AS valor_unitario_tabela, i.valor_total, i.sequencial_item_pedido,"
                              " i.id_campanha_fifo, %2 AS quantidade_item_fator"
                              " FROM vorix_crm.temp_item_pedido i%3")
                              .arg(QString::fromLatin1(kItemProductColumns),
                                   itemFactor(QStringLiteral(":SEQUENCIAL_TABELA_PRECO"), QStringLiteral(":PESO_MEDIO::numeric")),
                                   itemJoins(QStringLiteral("vorix.pkg_vorix__get_empresa()")));
    // Every staged row counts toward the factor total.
    return withItemTotals(QStringLiteral("3104"), items, QStringLiteral("true"));
}

QString itemPedidoEdicao()
{
    // Shipped items are factored on their shipped quantity unless it is null or 0.
    const QString shippedFactor = QStringLiteral(
        "vorix_ven.pkg_item_preco__calcula_fator(p.sequencial_tabela_preco, i.sequencial_produto,"
        " coalesce(nullif(i.quantidade_expedido, 0), i.quantidade))");
    // The customer's latest other order of the company holding the product
    // (this order when there is none), and its lines of the product.
    const QString lastPurchase = QStringLiteral(
        " LEFT JOIN LATERAL (SELECT max(pu.data_emissao) AS data_ultima_compra, max(iu.valor_unitario) AS valor_ultima_compra,"
        "   max(iu.quantidade) AS quantidade_ultima_compra"
        "   FROM vorix_ven.item_pedido iu JOIN vorix_ven.pedido pu ON pu.sequencial_pedido = iu.sequencial_pedido"
        "  WHERE iu.sequencial_produto = i.sequencial_produto"
        "    AND pu.sequencial_pedido = coalesce((SELECT max(po.sequencial_pedido)"
        "          FROM vorix_ven.pedido po JOIN vorix_ven.item_pedido io ON io.sequencial_pedido = po.sequencial_pedido"
        "         WHERE po.codigo_cliente = p.codigo_cliente AND po.codigo_empresa = p.codigo_empresa"
        "           AND io.sequencial_produto = i.sequencial_produto AND po.sequencial_pedido <> p.sequencial_pedido),"
        "        p.sequencial_pedido)) u ON true");
    // The value prices unit items of a KG product by net weight, other unit items by shipped
    // quantity when that is not 0, and weight items by quantity, each rounded to 2 decimals. The
    // last-purchase columns come from three separate max aggregates over that order's lines of the
    // product. With several such lines, price and quantity may therefore come from different
    // lines.
    const QString items = QStringLiteral(
                              "SELECT DISTINCT i.sequencial_item_pedido, i.sequencial_pedido, i.rotulo,%1,"
                              " u.data_ultima_compra, u.valor_ultima_compra, trunc(u.quantidade_ultima_compra) AS qtde_ultima_compra,"
                              " i.valor_unitario_tabela,"
                              " round(CASE WHEN i.tipo_unidade_medida = 'U' AND %2 THEN i.quantidade * pr.peso_liquido * i.valor_unitario"
                              "            WHEN i.tipo_unidade_medida = 'U'"
                              "            THEN CASE WHEN i.quantidade_expedido = 0 THEN i.quantidade ELSE i.quantidade_expedido END"
                              "                 * i.valor_unitario"
                              "            ELSE i.quantidade * i.valor_unitario END, 2) AS valor_total,"
                              " coalesce(i.id_campanha_fifo, 0) AS id_campanha_fifo, i.quantidade_corte, p.codigo_empresa, p.codigo_cliente,"
                              " CASE WHEN i.expedido = 1 THEN %3 ELSE %4 END AS quantidade_item_fator"
                              " FROM vorix_ven.item_pedido i JOIN vorix_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido"
                              "%5%6 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO")
                              .arg(QString::fromLatin1(kItemProductColumns), QString::fromLatin1(kKilogram), shippedFactor,
                                   itemFactor(QStringLiteral("p.sequencial_tabela_preco"), QStringLiteral("i.peso_medio_estoque")),
                                   itemJoins(QStringLiteral("p.codigo_empresa")), lastPurchase);
    // Rows labelled CANCELADO are left out of the factor total. A null label still counts, which
    // IS DISTINCT FROM allows where <> would not.
    return withItemTotals(QStringLiteral("3105"), items, QStringLiteral("t.rotulo IS DISTINCT FROM 'CANCELADO'"));
}

QStringList itemNeverWritten()
{
    // Upper-case field names that an updatable chain on the item-editing rows leaves out of
    // writes. Most of them come from the product joins or are computed in itemPedidoEdicao.
    return {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("VALOR_UNITARIO_TABELA"), QStringLiteral("DESCRICAO"),
            QStringLiteral("DESC_TIPO_UNIDADE_MEDIDA"), QStringLiteral("SEQUENCIAL_LINHA"),
            QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("DESC_TIPO_ACRESCIMO_DESCONTO"),
            QStringLiteral("CODIGO_PRODUTO_FATURAMENTO"), QStringLiteral("NOME_PRODUTO_FATURAMENTO"),
            QStringLiteral("QTDE_DISPONIVEL_PRODUCAO"), QStringLiteral("PESO_DISPONIVEL_PRODUCAO"),
            QStringLiteral("QTDE_ULTIMA_COMPRA"), QStringLiteral("QTDE_UN"), QStringLiteral("QTDE_UN_TOTAL"),
            QStringLiteral("PESO")};
}

QString itemPedido()
{
    // The lower-case parameter still binds from the sample, because bindSampleParameters
    // upper-cases names before lookup.
    return QStringLiteral("SELECT /*PROG# 3106*/ i.*, to_char(0, 'FM9999990D0000') AS preco_minimo"
                          " FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = :p_sequencial_pedido");
}

QString valorTotalPedido()
{
    // Totals the staged items other than the given product; with no such rows, sum gives null.
    return QStringLiteral("SELECT /*PROG# 3107*/ sum(valor_total) AS valor_total FROM vorix_crm.temp_item_pedido"
                          " WHERE sequencial_produto <> :SEQUENCIAL_PRODUTO");
}

QString itemDistribuicaoRede()
{
    // One pass over the store numbers builds the store, fantasia and quantity lists of fifty
    // entries, the razao list of fifteen, and the quantity sum.
    QStringList stores;
    QStringList razao;
    QStringList fantasia;
    QStringList quantities;
    QStringList sum;
    // The bounds 50 and 15 must match itemDistribuicaoRedeNeverWritten and localizaColuna.
    for (int n = 1; n <= 50; ++n) {
        stores << QStringLiteral("pdr.codigo_cliente_%1").arg(n);
        if (n <= 15)
            razao << QStringLiteral("(SELECT c.razao_social FROM vorix_fin.cliente c WHERE c.codigo_cliente = pdr.codigo_cliente_%1)"
                                    " AS razao_social_%1").arg(n);
        fantasia << QStringLiteral("(SELECT c.nome_fantazia FROM vorix_fin.cliente c WHERE c.codigo_cliente = pdr.codigo_cliente_%1)"
                                   " AS nome_fantasia_%1").arg(n);
        quantities << QStringLiteral("pdr.quantidade_%1").arg(n);
        // Missing quantities count as 0, so quantidade_1 = 5, quantidade_2 = 3 and the rest null
        // give total_distribuido 8.
        sum << QStringLiteral("coalesce(pdr.quantidade_%1, 0)").arg(n);
    }
    // The left join keeps items with no distribution row; they show null stores and a total of 0.
    // Unit types other than U and P give null.
    return QStringLiteral(
               "SELECT /*PROG# 3102*/ pdr.id_pedido_distribuicao_rede, it.sequencial_item_pedido, %1, %2, %3, %4,"
               " %5 AS total_distribuido, pr.codigo_produto, pr.descricao,"
               " %6 AS peso_item, %7 AS quantidade_item, it.quantidade,"
               " CASE it.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' END AS tipo_unidade_medida"
               " FROM vorix_ven.item_pedido it"
               " JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
               " LEFT JOIN vorix_ven.pedido_distribuicao_rede pdr ON pdr.sequencial_item_pedido = it.sequencial_item_pedido"
               " WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO")
        .arg(stores.join(QStringLiteral(", ")), razao.join(QStringLiteral(", ")), fantasia.join(QStringLiteral(", ")),
             quantities.join(QStringLiteral(", ")), sum.join(QStringLiteral(" + ")), itemPeso(), itemQuantidade());
}

QStringList itemDistribuicaoRedeNeverWritten()
{
    QStringList names{QStringLiteral("CODIGO_PRODUTO")};
    // Mirrors the fifteen razao and fifty fantasia columns of itemDistribuicaoRede, for 72 names
    // in all.
    for (int n = 1; n <= 15; ++n)
        names << QStringLiteral("RAZAO_SOCIAL_%1").arg(n);
    for (int n = 1; n <= 50; ++n)
        names << QStringLiteral("NOME_FANTASIA_%1").arg(n);
    names << QStringLiteral("TOTAL_DISTRIBUIDO") << QStringLiteral("DESCRICAO") << QStringLiteral("PESO_ITEM")
          << QStringLiteral("QUANTIDADE_ITEM") << QStringLiteral("QUANTIDADE") << QStringLiteral("TIPO_UNIDADE_MEDIDA");
    return names;
}

QString localizaColuna()
{
    QStringList parts;
    // Each of the 50 subqueries takes one store code found for that column in any distribution row
    // of the order, together with the column number. A column with no code adds no row. Each
    // subquery is in parentheses so that its LIMIT 1 applies to it alone within the UNION ALL.
    for (int n = 1; n <= 50; ++n)
        parts << QStringLiteral("(SELECT pdr.codigo_cliente_%1 AS codigo_cliente, %1 AS coluna"
                                " FROM vorix_ven.pedido_distribuicao_rede pdr"
                                " JOIN vorix_ven.item_pedido it ON it.sequencial_item_pedido = pdr.sequencial_item_pedido"
                                " WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO AND pdr.codigo_cliente_%1 IS NOT NULL LIMIT 1)")
                     .arg(n);
    // Sorting by column puts the rows in store-column order after the union.
    return QStringLiteral("SELECT /*PROG# 3103*/ * FROM (") + parts.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(") colunas ORDER BY coluna");
}

QStringList pedidoNeverWritten()
{
    // Upper-case field names of pedido's rows that are left out of writes: order columns first,
    // then, after the derived mark, the joined and computed columns of pedido.
    return {QStringLiteral("SEQUENCIAL_COTA"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
            QStringLiteral("SEQUENCIAL_REDESPACHO"), QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO"),
            QStringLiteral("COMISSAO"), QStringLiteral("DATA_APROVACAO"), QStringLiteral("DATA_CANCELAMENTO"),
            QStringLiteral("PREFERENCIA_FATURAMENTO"), QStringLiteral("DATA_FATURAMENTO"),
            QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("CODIGO_NATUREZA_REMESSA"),
            QStringLiteral("SEQUENCIAL_FATURA"), QStringLiteral("IMPRESSO"), QStringLiteral("FORMA_PEDIDO"),
            QStringLiteral("CODIGO_ERRO"), QStringLiteral("HORA_CHEGADA"), QStringLiteral("DATA_AGENDAMENTO"),
            QStringLiteral("USUARIO_AGENDAMENTO"), QStringLiteral("MOTIVO_AGENDAMENTO"), QStringLiteral("HORA_INICIAL"),
            QStringLiteral("HORA_FINAL"), QStringLiteral("REIMPRIMIR_NOTA"), QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"),
            QStringLiteral("DATA_IMPRESSAO_NOTA"), QStringLiteral("MOTIVO_PENDENCIA"),
            QStringLiteral("SEQUENCIAL_PEDIDO_PRINCIPAL"), QStringLiteral("ID_MOVIMENTO_CHEQUE"),
            QStringLiteral("FORMATO_TROCA"), QStringLiteral("ID_CHEQUE_TROCA"), QStringLiteral("DATA_VENCIMENTO"),
            QStringLiteral("ID_SAFRA_CULTURA"), QStringLiteral("ID_PROPRIEDADE_RURAL"), QStringLiteral("ID_TIPO_FATURAMENTO"),
            QStringLiteral("QUANTIDADE_ITENS"), QStringLiteral("ENTREGA_IMEDIATA"), QStringLiteral("VALOR_NEGOCIADO"),
            QStringLiteral("CODIGO_EMPRESA_TRANSFERENCIA"), QStringLiteral("PERCENTUAL_FRETE"),
            QStringLiteral("MARGEM_PEDIDO"), QStringLiteral("USUARIO_ALTERACAO"), QStringLiteral("ID_CONTRATO"),
            QStringLiteral("EXPEDIDO"), QStringLiteral("CARTAO_SITUACAO"),
            // derived
            QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("NUMERO_TABELA"),
            QStringLiteral("DESCRICAO_TABELA"), QStringLiteral("ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO_CONDICAO"),
            QStringLiteral("COBRANCA"), QStringLiteral("LOCAL_ENTREGA"), QStringLiteral("RESTANTE_MIX_PRODUTO"),
            QStringLiteral("PED_DESCRICAO_CATEGORIA"), QStringLiteral("PED_DESCRICAO_TABELA_PRECO"),
            QStringLiteral("PED_DESCRICAO_COND_PGTO"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("PESO_TOTAL"),
            QStringLiteral("QTDE_TOTAL"), QStringLiteral("DESCRICAO_CARTAO_SITUACAO"), QStringLiteral("TIPO")};
}

} // namespace vorix::DataStatements
