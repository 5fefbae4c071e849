/*
 * Builds the SQL for the customer's purchase history and the sales charts by pasting shared
 * fragments into each statement. quantidadeFaturada gives each item's invoiced quantity, and the
 * display and chart helpers turn it into a weight and a count. orderJoins and orderColumns supply
 * the order data that both latest-purchase lists share. The charts read two key lists of
 * vorix.clausula_in: key 19 gives the customer codes and key 20 the chart's days.
 * clausulaInGraficos refills key 20, so it has to run before graficoFaturamento and
 * graficoProdutoMes for their empty months to show.
 */
#include "telemarketing/data/PurchaseStatements.h"

#include "telemarketing/data/DataStatements.h"

namespace vorix::PurchaseStatements {

namespace {

// Evaluated in the database, so every chart window counts back from the day that vorix.sysdate()
// returns there.
const QString kToday = QStringLiteral("vorix.sysdate()::date");

// The weight unit of product pr: its weight unit, else its selling unit.
const QString kWeightUnit = QStringLiteral("coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida)");

// The invoiced quantity of item it of product pr: kilos for weight items and
// for units priced by the kilo, units for the others. A quantity not yet
// shipped or weighed (null or 0) counts as the ordered one, so that pending
// orders show and add up what was ordered.
QString quantidadeFaturada()
{
    // Example: a unit item of a product weighed in KG, with quantidade 10, peso_liquido 1.5 and
    // quantidade_peso 0, gives 15 kilos. A unit item of another product with quantidade_expedido 0
    // gives its 10 ordered units. A weight item gives its weighed kilos, or its ordered quantity
    // while quantidade_peso is null or 0.
    return QStringLiteral(
               "CASE WHEN it.tipo_unidade_medida = 'U' AND %1 = 'KG'"
               "      THEN coalesce(nullif(it.quantidade_peso, 0), it.quantidade * pr.peso_liquido)"
               "     WHEN it.tipo_unidade_medida = 'U' THEN coalesce(nullif(it.quantidade_expedido, 0), it.quantidade)"
               "     ELSE coalesce(nullif(it.quantidade_peso, 0), it.quantidade) END")
        .arg(kWeightUnit);
}

// The weight shown for an invoiced quantity q: kilos already for weight items
// and units priced by the kilo; units times their weight for the others (a
// box weight spread over its pieces when the weight unit is the box).
QString pesoExibicao(const QString &q)
{
    // Example for a box weight unit: 4 units of a product with peso_liquido 12 and
    // quantidade_embalagem 6 show 4 * 12 / 6 = 8 kg. A zero quantidade_embalagem makes the weight
    // null instead of failing the statement.
    return QStringLiteral(
               "CASE WHEN it.tipo_unidade_medida = 'P' OR %1 = 'KG' THEN %2"
               "     WHEN upper(pr.codigo_unidade_peso) = 'CX'"
               "      THEN %2 * pr.peso_liquido / nullif(pr.quantidade_embalagem, 0)"
               "     ELSE %2 * pr.peso_liquido END")
        .arg(kWeightUnit, q);
}

// The count shown for an invoiced quantity q: pieces of a box for weight items
// boxed by the piece (none for other weight items), units of kilo-priced
// units, the units themselves otherwise. Part of a piece counts as a piece.
QString quantidadeExibicao(const QString &q)
{
    // Examples: 10 kg of a weight item boxed as 12 kg of 6 pieces is 10 / 2 = 5, plus 0.499 rounds
    // to 5 pieces, and 11 kg rounds 5.999 up to 6. A unit item priced by the kilo with 15 kilos
    // and peso_liquido 1.5 shows 10. A weight item whose weight unit is not CX gets null, since
    // its inner CASE has no ELSE.
    return QStringLiteral(
               "CASE WHEN it.tipo_unidade_medida = 'P' THEN"
               "       CASE WHEN %1 = 'CX'"
               "            THEN round(%2 / nullif(pr.peso_liquido / nullif(pr.quantidade_embalagem, 0), 0) + 0.499) END"
               "     WHEN %1 = 'KG' THEN round(%2 / nullif(pr.peso_liquido, 0) + 0.499)"
               "     ELSE %2 END")
        .arg(kWeightUnit, q);
}

// The weight a chart adds up for an invoiced quantity q: kilos already for
// weight items and units priced by the kilo, units times their weight for the
// others.
QString pesoGrafico(const QString &q)
{
    // Unlike pesoExibicao, a box weight unit is not spread over its pieces: units are multiplied
    // by the full peso_liquido.
    return QStringLiteral("CASE WHEN it.tipo_unidade_medida = 'P' OR %1 = 'KG' THEN %2 ELSE %2 * pr.peso_liquido END")
        .arg(kWeightUnit, q);
}

// What both latest-purchase lists join to the orders p: customer, agent,
// category, payment condition, load list, the order figures o (item count,
// the agent's minimum for the charge species, whether anything was
// dispatched, the calls that registered it, the agent's name) and the items
// it with their products pr and invoiced quantity q. OFFSET 0 keeps o a
// subquery worked out once per order: flattened, its counts over the order's
// items ran again for every item row.
QString orderJoins()
{
    // Each scalar subquery in o yields a value even when nothing matches, so o is always exactly
    // one row and the CROSS JOIN never drops an order. Only the customer join and the item and
    // product joins are inner joins, so every result row is one item. agente prefers the lowest
    // username among the employees of the agent's entity and falls back to the agent's trade name.
    // q computes quantidadeFaturada once per item, and callers refer to it as
    // q.quantidade_faturada.
    return QStringLiteral(
               " JOIN vorix_fin.cliente cl ON cl.codigo_cliente = p.codigo_cliente"
               " LEFT JOIN vorix_fin.representante r ON r.codigo_representante = p.codigo_representante"
               " LEFT JOIN vorix_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
               " LEFT JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento"
               " LEFT JOIN vorix_ven.romaneio ro ON ro.sequencial_romaneio = p.sequencial_romaneio"
               " CROSS JOIN LATERAL (SELECT"
               "   (SELECT count(*) FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) AS quantia_itens,"
               "   coalesce((SELECT e.pedido_minimo FROM vorix_fin.especie_cobranca_repres e"
               "              WHERE e.codigo_representante = p.codigo_representante"
               "                AND e.id_especie_cobranca = p.id_especie_cobranca), 0) AS pedido_minimo,"
               "   CASE WHEN EXISTS (SELECT 1 FROM vorix_ven.item_pedido i"
               "                       JOIN vorix_ven.item_pedido_lote l ON l.sequencial_item_pedido = i.sequencial_item_pedido"
               "                      WHERE i.sequencial_pedido = p.sequencial_pedido) THEN 1 ELSE 0 END AS expedido,"
               "   (SELECT count(*) FROM vorix_crm.historico_ocorrencia h"
               "     WHERE h.sequencial_pedido = p.sequencial_pedido) AS ocorrencias,"
               "   coalesce((SELECT min(f.username) FROM vorix_rh.funcionario f WHERE f.id_entidade = r.id_entidade),"
               "            r.nome_fantasia) AS agente"
               "   OFFSET 0) o"
               " JOIN vorix_ven.item_pedido it ON it.sequencial_pedido = p.sequencial_pedido"
               " JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
               " CROSS JOIN LATERAL (SELECT %1 AS quantidade_faturada) q")
        .arg(quantidadeFaturada());
}

// The order columns both lists carry besides their own.
QString orderColumns()
{
    // Delivery date falls back to emission date. Both addresses come from
    // DataStatements::enderecoCliente over the customer cl: the billing address from the
    // "_cobranca" columns and the delivery address from the plain ones. These columns refer to
    // aliases that only orderJoins defines, so the two fragments go together.
    return QStringLiteral(
               " coalesce(p.data_entrega, p.data_emissao) AS data_entrega, p.sequencial_romaneio,"
               " p.codigo_representante, p.codigo_cliente, p.sequencial_local_entrega, p.sequencial_categoria_pedido,"
               " p.sequencial_tabela_preco, p.id_especie_cobranca, p.id_secao_comercial, p.sequencial_condicao_pagamento,"
               " p.desconto_promocional, p.desconto_especial, p.desconto_duplicata,"
               " p.observacao_nota, p.observacao, p.observacao_corpo_nota,"
               " %1 AS cobranca, %2 AS local_entrega, p.situacao, p.sequencial_regiao_venda,"
               " c.descricao AS descricao_categoria, cp.descricao AS condicao_pagamento,"
               " o.quantia_itens, o.pedido_minimo, o.expedido, ro.numero_lacre")
        .arg(DataStatements::enderecoCliente(QStringLiteral("cl."), QStringLiteral("_cobranca")),
             DataStatements::enderecoCliente(QStringLiteral("cl."), QString()));
}

// Items of the key-19 customers' orders of company :CODIGO_EMPRESA that have
// a valid invoice n (an order with several invoices counts once per invoice).
QString invoicedItems()
{
    // Starts at FROM and leaves its WHERE open, so callers put their select list in front and
    // append further conditions starting with AND. Cancelled invoices are left out.
    // :CODIGO_EMPRESA is compared without a cast here.
    return QStringLiteral(
               " FROM vorix_ven.pedido p"
               " JOIN vorix_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido AND n.situacao <> 'C'"
               " JOIN vorix_ven.item_pedido it ON it.sequencial_pedido = p.sequencial_pedido"
               " JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
               " CROSS JOIN LATERAL (SELECT %1 AS quantidade_faturada) q"
               " WHERE p.codigo_empresa = :CODIGO_EMPRESA"
               "   AND p.codigo_cliente IN (SELECT k.numero FROM vorix.clausula_in k WHERE k.chave = 19)")
        .arg(quantidadeFaturada());
}

// Month label and number of a date d ("07/2024", 202407).
QString month(const QString &d)
{
    // ano_mes sorts in time order, which the MM/YYYY label would not do across years. Both
    // expressions repeat d, so d must be a plain column or an expression without side effects.
    return QStringLiteral("to_char(%1, 'MM/YYYY') AS label,"
                          " (extract(year FROM %1) * 100 + extract(month FROM %1))::integer AS ano_mes")
        .arg(d);
}

// Monthly sums of rows (data, valor), every month of the chart's days
// (key list 20) present.
QString monthlySeries(const QString &marker, const QString &rows)
{
    // rows must yield a date and a value in that order, because UNION ALL matches by position. The
    // zero row for each day of key 20 makes every month of the chart appear, with 0 when nothing
    // was sold. GROUP BY 1, 2 groups on label and ano_mes. marker only goes into the SQL comment.
    return QStringLiteral("SELECT /*PROG# %1*/ %2, sum(x.valor) AS valor"
                          " FROM (%3"
                          "       UNION ALL"
                          "       SELECT k.data, 0 FROM vorix.clausula_in k WHERE k.chave = 20) x"
                          " GROUP BY 1, 2 ORDER BY ano_mes")
        .arg(marker, month(QStringLiteral("x.data")), rows);
}

} // namespace

QString ultimasCompras()
{
    // The column that orderJoins' lateral q exposes, used wherever the invoiced quantity appears.
    const QString q = QStringLiteral("q.quantidade_faturada");
    // Inner p numbers the customer's orders newest first, by delivery date or else emission date.
    // :SEQUENCIAL_PEDIDO 0 takes all orders, any other value takes just that one. ordem is per
    // order and every item row carries it, so :QTD keeps whole orders; 0 or null keeps all of
    // them. In the status CASE the first match wins. An approved order of 150 against a minimum of
    // 200 therefore shows 'Incompleto' even when dispatched. valor_total_pedido sums the order's
    // item rows through the window.
    return QStringLiteral(
               "SELECT /*PROG# 3440*/ u.*,"
               " CASE WHEN u.situacao = 'E' AND u.quantia_itens > 0 AND u.valor_total_pedido >= u.pedido_minimo THEN 'Pendente'"
               "      WHEN u.situacao <> 'C' AND (u.quantia_itens = 0 OR u.valor_total_pedido < u.pedido_minimo) THEN 'Incompleto'"
               "      WHEN u.expedido = 1 AND u.situacao = 'A' AND u.numero_lacre IS NULL THEN 'Em Expedição'"
               "      WHEN u.expedido = 1 AND u.situacao = 'A' THEN 'Expedido'"
               "      WHEN u.situacao = 'A' THEN 'Aprovado'"
               "      WHEN u.situacao = 'C' THEN 'Cancelado'"
               "      WHEN u.situacao = 'F' THEN concat('Faturado NF: ', vorix_ven.notas_pedido(u.sequencial_pedido))"
               "      WHEN u.situacao = 'R' THEN 'Reprovado' END AS \"Situação\","
               " CASE u.situacao WHEN 'C' THEN 'Cancelado' WHEN 'R' THEN 'Reprovado' WHEN 'E' THEN 'Pendente'"
               "      ELSE 'Aprovado' END AS \"Situação Aprovação\""
               " FROM (SELECT p.codigo_empresa, p.data_emissao, p.sequencial_pedido, p.sequencial_pedido AS \"Pedido\","
               "              o.agente AS \"Agente\", 0::numeric AS \"Valor\","
               "              CASE WHEN o.ocorrencias > 0 THEN 1 ELSE 0 END AS telemarketing,%1,"
               "              pr.codigo_produto, pr.descricao AS descricao_produto, it.quantidade, it.quantidade_original,"
               "              pr.codigo_unidade_medida, pr.codigo_unidade_peso, pr.quantidade_embalagem, pr.peso_liquido,"
               "              it.valor_unitario,"
               "              CASE it.tipo_unidade_medida WHEN 'U' THEN 'Unidade' ELSE 'Peso' END AS tipo_unidade_medida,"
               "              ct.peso_corte, ct.qtde_corte,"
               "              CASE WHEN ct.peso_corte > 0 THEN ct.peso_corte END AS peso_corte_nulo,"
               "              CASE WHEN ct.qtde_corte > 0 THEN ct.qtde_corte END AS qtde_corte_nulo,"
               "              %2 AS quantidade_faturada,"
               "              %2 * it.valor_unitario AS valor_total,"
               "              sum(%2 * it.valor_unitario) OVER (PARTITION BY p.sequencial_pedido) AS valor_total_pedido,"
               "              %3 AS peso_exibicao, %4 AS quantidade_exibicao"
               "         FROM (SELECT p.*, row_number() OVER (ORDER BY coalesce(p.data_entrega, p.data_emissao) DESC,"
               "                                                       p.sequencial_pedido DESC) AS ordem"
               "                 FROM vorix_ven.pedido p"
               "                WHERE p.codigo_cliente = :CODIGO_CLIENTE"
               "                  AND (p.sequencial_pedido = :SEQUENCIAL_PEDIDO OR :SEQUENCIAL_PEDIDO::numeric = 0)) p"
               "         %5"
               "         CROSS JOIN LATERAL (SELECT"
               "           CASE WHEN it.tipo_unidade_medida = 'P' THEN it.quantidade_corte"
               "                ELSE round(it.quantidade_corte * it.peso_medio_estoque, 3) END AS peso_corte,"
               "           CASE WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade_corte"
               "                ELSE round(it.quantidade_corte / nullif(it.peso_medio_estoque, 0) + 0.499) END AS qtde_corte) ct"
               "        WHERE coalesce(:QTD::numeric, 0) = 0 OR p.ordem <= :QTD::numeric) u"
               " ORDER BY u.data_emissao DESC, u.descricao_produto, u.sequencial_pedido DESC")
        .arg(orderColumns(), q, pesoExibicao(q), quantidadeExibicao(q), orderJoins());
}

// Names the derived and joined columns of ultimasCompras by their field names. The quoted aliases
// keep their exact spelling and accents, and the rest are in upper case. The list runs from the
// order's columns to the item's columns and ends with the two status texts.
QStringList ultimasComprasNeverWritten()
{
    return {QStringLiteral("Pedido"), QStringLiteral("Agente"), QStringLiteral("Valor"), QStringLiteral("TELEMARKETING"),
            QStringLiteral("DATA_ENTREGA"), QStringLiteral("COBRANCA"), QStringLiteral("LOCAL_ENTREGA"),
            QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("CONDICAO_PAGAMENTO"), QStringLiteral("QUANTIA_ITENS"),
            QStringLiteral("PEDIDO_MINIMO"), QStringLiteral("EXPEDIDO"), QStringLiteral("NUMERO_LACRE"),
            // the item's columns
            QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("QUANTIDADE"),
            QStringLiteral("QUANTIDADE_ORIGINAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
            QStringLiteral("CODIGO_UNIDADE_PESO"), QStringLiteral("QUANTIDADE_EMBALAGEM"), QStringLiteral("PESO_LIQUIDO"),
            QStringLiteral("VALOR_UNITARIO"), QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("PESO_CORTE"),
            QStringLiteral("QTDE_CORTE"), QStringLiteral("PESO_CORTE_NULO"), QStringLiteral("QTDE_CORTE_NULO"),
            QStringLiteral("QUANTIDADE_FATURADA"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("VALOR_TOTAL_PEDIDO"),
            QStringLiteral("PESO_EXIBICAO"), QStringLiteral("QUANTIDADE_EXIBICAO"),
            QStringLiteral("Situação"), QStringLiteral("Situação Aprovação")};
}

// Rows here are items, not orders. numero_linha counts item rows newest first, then by
// description, so :NUMERO_LINHAS limits lines, while :QTD in ultimasCompras limits whole orders.
// Only invoiced orders of the customer that hold :CODIGO_PRODUTO appear, one row per such item.
QString ultimasComprasProduto()
{
    // Sums every item of the order, not just this product, and gives 0 for an order without items.
    // Unlike the line's Total, which uses q, a unit item priced by the kilo is valued at ordered
    // units times peso_liquido, and a weight item at its ordered quantidade, with no weighed kilos
    // taken.
    const QString q = QStringLiteral("q.quantidade_faturada");
    // The order's value over all its items, as the order list values it.
    const QString valor = QStringLiteral(
        "coalesce((SELECT sum(CASE WHEN i.tipo_unidade_medida = 'U'"
        "                           AND coalesce(pp.codigo_unidade_peso, pp.codigo_unidade_medida) = 'KG'"
        "                          THEN i.quantidade * pp.peso_liquido * i.valor_unitario"
        "                          WHEN i.tipo_unidade_medida = 'U'"
        "                          THEN coalesce(nullif(i.quantidade_expedido, 0), i.quantidade) * i.valor_unitario"
        "                          ELSE i.quantidade * i.valor_unitario END)"
        "            FROM vorix_ven.item_pedido i JOIN vorix_ven.produto pp ON pp.sequencial_produto = i.sequencial_produto"
        "           WHERE i.sequencial_pedido = p.sequencial_pedido), 0)");
    // "Data" repeats data_emissao, and "Cod. Produto" and "Descrição" repeat the product columns
    // under display names. Rows are numbered inside l and filtered outside it, because a window
    // result cannot be filtered in the same WHERE.
    return QStringLiteral(
               "SELECT /*PROG# 3441*/ l.* FROM ("
               " SELECT p.codigo_empresa, p.sequencial_pedido, p.data_emissao, p.data_emissao AS \"Data\","
               "        p.sequencial_pedido AS \"Pedido\", o.agente AS \"Agente\", %1 AS \"Valor\","
               "        CASE WHEN o.expedido = 0 AND p.situacao IN ('E', 'A') THEN 'Pendente'"
               "             WHEN o.expedido = 1 AND p.situacao = 'A' AND ro.numero_lacre IS NULL THEN 'Em Expedição'"
               "             WHEN o.expedido = 1 AND p.situacao = 'A' THEN 'Aguardando Faturar'"
               "             WHEN p.situacao = 'F' THEN concat('Faturado NF: ', vorix_ven.notas_pedido(p.sequencial_pedido))"
               "             WHEN p.situacao = 'C' THEN 'Cancelado'"
               "             ELSE 'Nenhum' END AS \"Situação\","
               "        o.ocorrencias AS telemarketing,%2,"
               "        pr.codigo_produto, pr.codigo_produto AS \"Cod. Produto\","
               "        pr.descricao AS descricao_produto, pr.descricao AS \"Descrição\","
               "        pr.codigo_unidade_medida AS \"Unid. Medida\", it.quantidade AS \"Quantidade\","
               "        it.valor_unitario AS \"Valor Unitário\", %3 * it.valor_unitario AS \"Total\","
               "        c.descricao AS \"Descrição Categoria\", cp.descricao AS \"Condição de Pagamento\","
               "        %3 AS quantidade_faturada, %4 AS peso_exibicao, %5 AS quantidade_exibicao,"
               "        row_number() OVER (ORDER BY coalesce(p.data_entrega, p.data_emissao) DESC, pr.descricao,"
               "                                    p.sequencial_pedido DESC) AS numero_linha"
               "   FROM vorix_ven.pedido p"
               "   %6"
               "  WHERE p.codigo_cliente = :CODIGO_CLIENTE AND p.situacao = 'F' AND pr.codigo_produto = :CODIGO_PRODUTO) l"
               " WHERE :NUMERO_LINHAS::numeric = 0 OR l.numero_linha <= :NUMERO_LINHAS::numeric"
               " ORDER BY l.numero_linha")
        .arg(valor, orderColumns(), q, pesoExibicao(q), quantidadeExibicao(q), orderJoins());
}

// Lists the agents linked to the customer. The field called razao_social carries the agent's
// nome_fantasia.
QString agente()
{
    return QStringLiteral("SELECT /*PROG# 3442*/ cr.codigo_representante, r.nome_fantasia AS razao_social"
                          " FROM vorix_fin.cliente_representante cr"
                          " JOIN vorix_fin.representante r ON r.codigo_representante = cr.codigo_representante"
                          " WHERE cr.codigo_cliente = :CODIGO_CLIENTE");
}

// With :PEDIDO 'S' the result is the customer itself, with ordem 0, followed by every other
// customer, with ordem 1. With only :ATENDIMENTO 'S' it is the customer alone, and with neither
// flag it is empty. ORDER BY ordem alone leaves the other customers in no fixed order.
QString clientePedido()
{
    return QStringLiteral("SELECT /*PROG# 3443*/ c.codigo_cliente, c.razao_social, c.nome_fantazia, 0 AS ordem"
                          " FROM vorix_fin.cliente c"
                          " WHERE c.codigo_cliente = :CODIGO_CLIENTE AND (:ATENDIMENTO = 'S' OR :PEDIDO = 'S')"
                          " UNION ALL"
                          " SELECT c.codigo_cliente, c.razao_social, c.nome_fantazia, 1"
                          " FROM vorix_fin.cliente c"
                          " WHERE c.codigo_cliente <> :CODIGO_CLIENTE AND :PEDIDO = 'S'"
                          " ORDER BY ordem");
}

// One row per delivery place of the customer. The function's text is cut to its first 200
// characters.
QString localEntrega()
{
    return QStringLiteral("SELECT /*PROG# 3444*/"
                          " substr(vorix_fin.pkg_cliente__retorna_local_entrega(l.codigo_cliente, l.sequencial_local_entrega),"
                          "        1, 200) AS local_entrega,"
                          " l.sequencial_local_entrega"
                          " FROM vorix_fin.local_entrega l"
                          " WHERE l.codigo_cliente = :CODIGO_CLIENTE");
}

// Sums the non-cancelled invoices of the key-19 customers' orders in the company by invoice
// emission month over the last 360 days. The inner joins to representante and categoria_pedido
// leave out invoices whose order has neither. The data reaches 360 days back while key 20 covers
// 336 days, so the oldest month shows only when it has invoices.
QString graficoFaturamento()
{
    return monthlySeries(QStringLiteral("3445"),
                         QStringLiteral("SELECT n.data_emissao AS data, coalesce(n.valor_total, 0) AS valor"
                                        " FROM vorix_mat.nota_saida n"
                                        " JOIN vorix_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido"
                                        " JOIN vorix_fin.representante r ON r.codigo_representante = p.codigo_representante"
                                        " JOIN vorix_ven.categoria_pedido c"
                                        "   ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
                                        " WHERE n.situacao <> 'C'"
                                        "   AND n.data_emissao::date BETWEEN %1 - 360 AND %1"
                                        "   AND p.codigo_empresa = :CODIGO_EMPRESA"
                                        "   AND p.codigo_cliente IN (SELECT k.numero FROM vorix.clausula_in k WHERE k.chave = 19)")
                             .arg(kToday));
}

// The heaviest products come first. Weight counts once per valid invoice of the order, and the
// window is on the order's emission date. descricao_grafico joins the first 20 characters of the
// description with the product code.
QString graficoProdutos()
{
    return QStringLiteral("SELECT /*PROG# 3446*/ pr.codigo_produto, pr.descricao,"
                          " substr(pr.descricao, 1, 20) || ' - ' || pr.codigo_produto AS descricao_grafico,"
                          " sum(%1) AS peso_grafico"
                          " %2"
                          "   AND p.data_emissao::date BETWEEN %3 - 365 AND %3"
                          " GROUP BY pr.codigo_produto, pr.descricao"
                          " ORDER BY peso_grafico DESC")
        .arg(pesoGrafico(QStringLiteral("q.quantidade_faturada")), invoicedItems(), kToday);
}

// Total weight of all products per month for the key-19 customers. The window is on the invoice's
// emission date, but the month is taken from the order's emission date, so an order invoiced in a
// later month counts in its own month.
QString graficoProdutoMes()
{
    return monthlySeries(QStringLiteral("3447"),
                         QStringLiteral("SELECT p.data_emissao AS data, %1 AS valor"
                                        " %2"
                                        "   AND n.data_emissao::date BETWEEN %3 - 365 AND %3")
                             .arg(pesoGrafico(QStringLiteral("q.quantidade_faturada")), invoicedItems(), kToday));
}

// Fills key 20 with one row per day from 335 days before today through today, 336 days in all,
// which monthlySeries reads as the chart's days. A data-modifying CTE runs even though the INSERT
// does not reference it. The INSERT does not see the DELETE's effect, which makes no difference
// here because it only adds new rows.
QString clausulaInGraficos()
{
    // One statement: the old days go and the new ones come in together.
    return QStringLiteral("WITH /*PROG# 3448*/ limpa AS (DELETE FROM vorix.clausula_in WHERE chave = 20)"
                          " INSERT INTO vorix.clausula_in (chave, data)"
                          " SELECT 20, d FROM generate_series((%1 - 335)::timestamp, %1::timestamp, interval '1 day') d")
        .arg(kToday);
}

} // namespace vorix::PurchaseStatements
