/*
 * Builds the SQL text for the commercial lookups of the telemarketing data module. Each public
 * function returns one statement whose inputs are named parameters (:CODIGO_EMPRESA,
 * :CODIGO_CLIENTE and the like) for the owning query to bind. The only value formatted into the
 * text is the program number in categoriasPedido's leading comment. Helpers in the anonymous
 * namespace build shared fragments: price-table columns with their situation, the rule for whether
 * a category is allowed in the company, the category select for one side, and the charge-species
 * permission test. The functions keep no state, so they can be called in any order.
 */
#include "telemarketing/data/CommercialStatements.h"

namespace vorix::CommercialStatements {

namespace {
// The situation of price table t: that of its latest occurrence, released ('L')
// when it has none.
const char *kSituacaoTabela =
    "coalesce((SELECT o.situacao FROM vorix_ven.ocorrencia_tabela_preco o"
    " WHERE o.sequencial_tabela_preco = t.sequencial_tabela_preco"
    " ORDER BY o.data_ocorrencia DESC, o.id_ocorrencia_tabela_preco DESC LIMIT 1), 'L')";

// The columns of price table t the order's table list shows.
QString tabelaColumns(const QString &padrao)
{
    // The two-argument arg fills %1 and %2 in one pass. The caller's padrao expression becomes the
    // padrao column, and the situation subquery becomes the situacao column. Both subqueries
    // expect the price table to carry the alias t.
    return QStringLiteral("t.numero_tabela, t.numero_tabela || '-' || t.descricao AS descricao, t.sequencial_tabela_preco,"
                          " t.variacao_unidade_vendida, t.tipo_qtde_negociada, %1 AS padrao, %2 AS situacao")
        .arg(padrao, QString::fromLatin1(kSituacaoTabela));
}

// A category may be used in company :CODIGO_EMPRESA when it is not restricted
// to some companies or that company is among them.
const char *kCategoriaPermitida =
    "(c.permissao_empresa = 0 OR (c.permissao_empresa = 1 AND EXISTS (SELECT 1 FROM vorix_ven.categoria_pedido_empresa ce"
    " WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido AND ce.codigo_empresa = :CODIGO_EMPRESA)))";

// One side of the link between a category and its owner. origem is the literal written into the
// origem column. table is the link table. owner is a condition written after the alias (l. in
// categoriasDe, f. in categoriasDeAmbos), and it carries the side's bound parameter.
struct CategoriaSide {
    const char *origem; // 'R' representative, 'C' customer
    const char *table;
    const char *owner;
};
// The representative side, keyed by :CODIGO_REPRESENTANTE and marked 'R'.
const CategoriaSide kRepresentante{"R", "vorix_ven.categoria_pedido_representante",
                                   "codigo_representante = :CODIGO_REPRESENTANTE"};
// The customer side, keyed by :CODIGO_CLIENTE and marked 'C'.
const CategoriaSide kCliente{"C", "vorix_ven.categoria_pedido_cliente", "codigo_cliente = :CODIGO_CLIENTE"};

// The categories linked to one side, allowed in the company, marked with the side.
QString categoriasDe(const CategoriaSide &side)
{
    // Joins the side's link table l to categoria_pedido c. The link's "default" flag comes out as
    // "Padrão" and the category's own default comes out as principal. ativa is returned but not
    // filtered, so inactive categories come back too. The statement always ends in a WHERE clause,
    // with the company rule in parentheses, so a caller can append further AND terms.
    return QStringLiteral(
               "SELECT '%1' AS origem, c.sequencial_categoria_pedido, c.numero_categoria || ' - ' || c.descricao AS descricao,"
               " c.bloqueio_por_limite, c.gerar_nota_remessa, l.\"default\" AS \"Padrão\", c.categoria_default AS principal,"
               " c.ativa"
               " FROM %2 l JOIN vorix_ven.categoria_pedido c ON c.sequencial_categoria_pedido = l.sequencial_categoria_pedido"
               " WHERE l.%3 AND %4")
        .arg(QString::fromLatin1(side.origem), QString::fromLatin1(side.table), QString::fromLatin1(side.owner),
             QString::fromLatin1(kCategoriaPermitida));
}

// The categories of both sides, a category linked to both taken from the first.
QString categoriasDeAmbos(const CategoriaSide &first, const CategoriaSide &second)
{
    // The trailing AND NOT EXISTS is appended to the WHERE clause of the second side's select. It
    // drops from the second side any category that the first side's owner also links. For example,
    // if the representative links categories 10 and 11 and the customer links 11 and 12,
    // (kRepresentante, kCliente) yields R10, R11 and C12.
    return QStringLiteral("%1 UNION ALL %2 AND NOT EXISTS (SELECT 1 FROM %3 f"
                          " WHERE f.%4 AND f.sequencial_categoria_pedido = c.sequencial_categoria_pedido)")
        .arg(categoriasDe(first), categoriasDe(second), QString::fromLatin1(first.table), QString::fromLatin1(first.owner));
}

// A charge species may be used with the condition.
const char *kEspeciePermitida =
    "vorix_fin.pkg_especie_cobranca__especie_cobranca_permitida(%1, :SEQUENCIAL_CONDICAO_PAGAMENTO::numeric) = 1";

// Places the species column expression into the permission call. The condition is bound as
// :SEQUENCIAL_CONDICAO_PAGAMENTO and cast to numeric.
QString especiePermitida(const QString &especie)
{
    return QString::fromLatin1(kEspeciePermitida).arg(especie);
}
} // namespace

// Lists the customer's tables, carrying their padrao flag, together with the order's table at
// padrao 0. The GROUP BY merges the two when the order's table is also the customer's, and
// max(padrao) keeps the customer's flag. For example, table 7 held with padrao 1 and also on the
// order gives one row with padrao 1. When no table matches :SEQUENCIAL_TABELA_PRECO, the second
// branch adds nothing.
QString verificaTabelaPrecoCliente()
{
    return QStringLiteral(
               "SELECT /*PROG# 3320*/ tmp.numero_tabela, tmp.descricao, tmp.sequencial_tabela_preco,"
               " tmp.variacao_unidade_vendida, tmp.tipo_qtde_negociada, max(tmp.padrao) AS padrao, tmp.situacao"
               " FROM (SELECT %1"
               "        FROM vorix_fin.cliente_tabela_preco ct"
               "        JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco"
               "       WHERE ct.codigo_cliente = :CODIGO_CLIENTE"
               "      UNION ALL"
               "      SELECT %2 FROM vorix_ven.tabela_preco t WHERE t.sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO) tmp"
               " GROUP BY tmp.numero_tabela, tmp.descricao, tmp.sequencial_tabela_preco, tmp.variacao_unidade_vendida,"
               "          tmp.tipo_qtde_negociada, tmp.situacao"
               " ORDER BY tmp.numero_tabela, tmp.sequencial_tabela_preco")
        .arg(tabelaColumns(QStringLiteral("coalesce(ct.padrao, 0)")), tabelaColumns(QStringLiteral("0")));
}

// The representative's tables are limited to those not cancelled; the order's table is added
// without that check. UNION removes the duplicate when both branches give the same row. arg
// replaces both %1 markers with the same column list. With onlyCompany, the outer filter on
// :CODIGO_EMPRESA also applies to the order's table, so an order table from another company is
// dropped.
QString tabelaPrecoRepresentante(bool onlyCompany)
{
    const QString columns = QStringLiteral("t.codigo_empresa, ") + tabelaColumns(QStringLiteral("0"));
    return QStringLiteral(
               "SELECT /*PROG# 3321*/ tmp.*"
               " FROM (SELECT %1"
               "        FROM vorix_ven.tabela_preco_representante tr"
               "        JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = tr.sequencial_tabela_preco"
               "       WHERE tr.codigo_representante = :CODIGO_REPRESENTANTE AND coalesce(t.cancelada, 0) = 0"
               "      UNION"
               "      SELECT %1 FROM vorix_ven.tabela_preco t WHERE t.sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO) tmp"
               "%2"
               " ORDER BY tmp.numero_tabela, tmp.sequencial_tabela_preco")
        .arg(columns, onlyCompany ? QStringLiteral(" WHERE tmp.codigo_empresa = :CODIGO_EMPRESA") : QString());
}

// Returns active categories only. A category qualifies if it is the current category of order
// :SEQUENCIAL_PEDIDO, is listed in the company's category parameters, or is the company's
// call-centre category. The union inside IN makes duplicates harmless.
QString categoriasCallCenter()
{
    return QStringLiteral(
        "SELECT /*PROG# 3326*/ c.sequencial_categoria_pedido, c.descricao, c.bloqueio_por_limite, c.gerar_nota_remessa"
        " FROM vorix_ven.categoria_pedido c"
        " WHERE c.ativa = 1"
        "   AND c.sequencial_categoria_pedido IN ("
        "       SELECT p.sequencial_categoria_pedido FROM vorix_ven.pedido p WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO"
        "       UNION SELECT pc.sequencial_categoria_pedido FROM vorix_crm.parametro_categoria_pedido pc"
        "              WHERE pc.codigo_empresa = :CODIGO_EMPRESA"
        "       UNION SELECT pcc.sequencial_categoria_pedido FROM vorix_crm.parametro_callcenter pcc"
        "              WHERE pcc.codigo_empresa = :CODIGO_EMPRESA)");
}

// filtro picks the rows. 1 gives customer categories only. 2 gives both sides, with the
// representative's copy kept when a category is shared. 3 gives both sides, with the customer's
// copy kept. Any other value gives representative categories only. The program number is 3322 +
// filtro; for example, 2 gives 3324.
QString categoriasPedido(int filtro)
{
    QString rows;
    QString sides;
    switch (filtro) {
    case 1:
        rows = categoriasDe(kCliente);
        break;
    case 2:
        rows = categoriasDeAmbos(kRepresentante, kCliente);
        // 'R' sorts after 'C' in ascending order, so DESC lists the representative's rows first.
        // Filtro 3 sorts ascending so the customer's rows come first.
        sides = QStringLiteral("x.origem DESC, "); // 'R' before 'C'
        break;
    case 3:
        rows = categoriasDeAmbos(kCliente, kRepresentante);
        sides = QStringLiteral("x.origem, ");
        break;
    default:
        rows = categoriasDe(kRepresentante);
        break;
    }
    // Within a side, rows are ordered by the link's default flag, then the category's own default,
    // then the sequential number. The integer arg runs first and takes %1. The following
    // two-argument arg then fills the lowest markers left, %2 with the rows and %3 with the side
    // prefix. The prefix is empty for single-side filters.
    return QStringLiteral("SELECT /*PROG# %1*/ x.* FROM (%2) x"
                          " ORDER BY %3x.\"Padrão\" DESC, x.principal DESC, x.sequencial_categoria_pedido")
        .arg(3322 + filtro)
        .arg(rows, sides);
}

// Returns the customer's species that are allowed for the condition. The ordering puts the one
// flagged padrao first, with a null flag counted as 0, and then orders by id. The first row is
// therefore the customer's default when that default is allowed, and otherwise the lowest allowed
// id.
QString especiesCobrancaCliente()
{
    return QStringLiteral("SELECT /*PROG# 3327*/ ec.id_especie_cobranca FROM vorix_fin.especie_cobranca_cliente ec"
                          " WHERE ec.codigo_cliente = :CODIGO_CLIENTE AND %1"
                          " ORDER BY coalesce(ec.padrao, 0) DESC, ec.id_especie_cobranca")
        .arg(especiePermitida(QStringLiteral("ec.id_especie_cobranca")));
}

// Takes the customer's latest order in the company and category with situation 'F', judged by
// creation date. Orders with no date come last, and ties go to the higher sequential number. The
// species returned may itself be null.
QString especieCobrancaUltimoPedido()
{
    return QStringLiteral(
        "SELECT /*PROG# 3328*/ p.id_especie_cobranca FROM vorix_ven.pedido p"
        " WHERE p.codigo_cliente = :CODIGO_CLIENTE AND p.codigo_empresa = :CODIGO_EMPRESA"
        "   AND p.sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO AND p.situacao = 'F'"
        " ORDER BY p.data_criacao DESC NULLS LAST, p.sequencial_pedido DESC LIMIT 1");
}

// The inner join means a customer whose call-centre table has no price-table row returns nothing.
QString tabelaCliente()
{
    return QStringLiteral(
        "SELECT /*PROG# 3330*/ cc.sequencial_tabela_preco, t.numero_tabela, t.descricao AS descricao_tabela_preco"
        " FROM vorix_crm.cliente_callcenter cc"
        " JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = cc.sequencial_tabela_preco"
        " WHERE cc.codigo_cliente = :CODIGO_CLIENTE");
}

// The latest order is the customer's highest sequential number in the company, whatever its
// situation. Because all four joins are inner joins, the query returns no row if that order lacks
// a table, category, condition or species. It does not fall back to an earlier order.
QString ultimoPedido()
{
    return QStringLiteral(
        "SELECT /*PROG# 3331*/ p.sequencial_tabela_preco, t.numero_tabela, t.descricao AS descricao_tabela_preco,"
        " p.sequencial_categoria_pedido, c.descricao AS descricao_categoria,"
        " p.sequencial_condicao_pagamento, cp.codigo_condicao_pagamento, cp.descricao AS descricao_condicao,"
        " p.id_especie_cobranca, e.descricao AS descricao_especie_cobranca, p.sequencial_regiao_venda"
        " FROM vorix_ven.pedido p"
        " JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = p.sequencial_tabela_preco"
        " JOIN vorix_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
        " JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento"
        " JOIN vorix_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca"
        " WHERE p.sequencial_pedido = (SELECT max(u.sequencial_pedido) FROM vorix_ven.pedido u"
        "                               WHERE u.codigo_cliente = :CODIGO_CLIENTE AND u.codigo_empresa = :CODIGO_EMPRESA)");
}

// A condition qualifies through the customer's situation, either for this company or with no
// company, and only if it has installments. It must also fit the table with the given number. For
// type 'CA' the condition must be linked to the table. For type 'CO' some item price must carry
// the condition. For type 'UN' every condition fits. Principal conditions come first.
QString condicaoPagamento()
{
    // The table number comes as text; tables are compared by number.
    return QStringLiteral(
        "SELECT /*PROG# 3332*/ cp.descricao, cp.codigo_condicao_pagamento, cp.sequencial_condicao_pagamento,"
        " cs.sequencial_situacao_cliente, cs.principal"
        " FROM vorix_fin.cliente cl"
        " JOIN vorix_fin.condicao_situacao cs ON cs.sequencial_situacao_cliente = cl.sequencial_situacao_cliente"
        " JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = cs.sequencial_condicao_pagamento"
        " WHERE cl.codigo_cliente = :CODIGO_CLIENTE"
        "   AND (cs.codigo_empresa = :codigo_empresa OR cs.codigo_empresa IS NULL)"
        "   AND EXISTS (SELECT 1 FROM vorix_ven.parcela_condicao pc"
        "                WHERE pc.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento)"
        "   AND (EXISTS (SELECT 1 FROM vorix_ven.tabela_preco t"
        "                  JOIN vorix_ven.tabela_preco_condicao tc ON tc.sequencial_tabela_preco = t.sequencial_tabela_preco"
        "                 WHERE t.tipo_preco = 'CA' AND t.numero_tabela = CAST(:numero_tabela AS numeric)"
        "                   AND tc.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento)"
        "     OR EXISTS (SELECT 1 FROM vorix_ven.tabela_preco t"
        "                  JOIN vorix_ven.item_preco ip ON ip.sequencial_tabela_preco = t.sequencial_tabela_preco"
        "                 WHERE t.tipo_preco = 'CO' AND t.numero_tabela = CAST(:numero_tabela AS numeric)"
        "                   AND ip.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento)"
        "     OR EXISTS (SELECT 1 FROM vorix_ven.tabela_preco t"
        "                 WHERE t.tipo_preco = 'UN' AND t.numero_tabela = CAST(:numero_tabela AS numeric)))"
        " ORDER BY cs.principal DESC, cp.sequencial_condicao_pagamento");
}

// Returns one category's rules. An unknown sequential number returns no row.
QString categoriaLimite()
{
    return QStringLiteral(
        "SELECT /*PROG# 3333*/ c.bloqueio_por_limite, c.necessita_aprovacao, c.sub_operacao, c.gerar_nota_remessa,"
        " c.informar_qtde_aux_mov_estoque"
        " FROM vorix_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO");
}

// Every branch, including the order's own species, must still pass the permission test for
// :SEQUENCIAL_CONDICAO_PAGAMENTO. A value of 0 or less for :ID_ESPECIE_COBRANCA adds nothing. For
// example, a customer with no species of its own, whose representative has species 2 and 5, and an
// order carrying species 9, gives the allowed subset of 2, 5 and 9.
QString cobranca()
{
    // The customer's species, or the representative's when the customer has
    // none; the species already on the order joins them.
    return QStringLiteral(
               "SELECT /*PROG# 3334*/ DISTINCT e.id_especie_cobranca || ' - ' || e.descricao AS descricao,"
               " e.id_especie_cobranca, e.tipo"
               " FROM vorix_fin.especie_cobranca e"
               " WHERE (e.id_especie_cobranca IN (SELECT ec.id_especie_cobranca FROM vorix_fin.especie_cobranca_cliente ec"
               "                                   WHERE ec.codigo_cliente = :codigo_cliente)"
               "     OR (NOT EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca_cliente ec WHERE ec.codigo_cliente = :codigo_cliente)"
               "         AND e.id_especie_cobranca IN (SELECT er.id_especie_cobranca FROM vorix_fin.especie_cobranca_repres er"
               "                                        WHERE er.codigo_representante = :codigo_representante))"
               "     OR (:ID_ESPECIE_COBRANCA::numeric > 0 AND e.id_especie_cobranca = :ID_ESPECIE_COBRANCA))"
               "   AND %1"
               " ORDER BY e.id_especie_cobranca")
        .arg(especiePermitida(QStringLiteral("e.id_especie_cobranca")));
}

// Returns the type and integration settings of the species in :ID_ESPECIE_COBRANCA.
QString especieCobranca()
{
    return QStringLiteral(
        "SELECT /*PROG# 3335*/ e.tipo, e.id_integracao_api, e.tipo_integracao_api, e.id_auto_texto_integracao"
        " FROM vorix_fin.especie_cobranca e WHERE e.id_especie_cobranca = :ID_ESPECIE_COBRANCA");
}

// The empresa CTE reads the company's default freight and the first character of its invoice XML
// version. The version falls back to '0' when there is no parameters row or the version is null.
// The first branch lists every permitted modality except the customer's own, flagged padrao when
// it equals the company default. The second branch adds the customer's modality, always flagged 1,
// with its cobrar_frete_venda. When both carry padrao 1, the lower code sorts first.
QString modalidadePadrao()
{
    // Modalities 3 and 4 exist from layout 4 of the electronic invoice on.
    return QStringLiteral(
        "WITH /*PROG# 3336*/ empresa AS ("
        "  SELECT (SELECT p.frete_padrao FROM vorix_ven.parametros p WHERE p.codigo_empresa = :CODIGO_EMPRESA) AS frete_padrao,"
        "         coalesce((SELECT substr(coalesce(p.versao_xml_nfe, '0'), 1, 1) FROM vorix_ven.parametros p"
        "                    WHERE p.codigo_empresa = :CODIGO_EMPRESA), '0') AS versao),"
        " modalidade AS ("
        "  SELECT m.codigo_modalidade_frete, substr(m.codigo_modalidade_frete || ' - ' || m.descricao, 1, 120) AS desc_modalidade,"
        "         e.frete_padrao"
        "    FROM vorix_fis.modalidade_frete_nfe m CROSS JOIN empresa e"
        "   WHERE e.versao::numeric >= 4 OR m.codigo_modalidade_frete NOT IN (3, 4))"
        " SELECT m.codigo_modalidade_frete, m.desc_modalidade,"
        "        CASE WHEN m.codigo_modalidade_frete = m.frete_padrao THEN 1 ELSE 0 END AS padrao, 0 AS cobrar_frete_venda"
        "   FROM modalidade m"
        "  WHERE NOT EXISTS (SELECT 1 FROM vorix_fin.cliente cl WHERE cl.codigo_cliente = :codigo_cliente"
        "                       AND cl.codigo_modalidade_frete = m.codigo_modalidade_frete)"
        " UNION ALL"
        " SELECT m.codigo_modalidade_frete, m.desc_modalidade, 1, cl.cobrar_frete_venda"
        "   FROM modalidade m JOIN vorix_fin.cliente cl ON cl.codigo_modalidade_frete = m.codigo_modalidade_frete"
        "  WHERE cl.codigo_cliente = :codigo_cliente"
        " ORDER BY padrao DESC, codigo_modalidade_frete");
}

// The 'Nenhuma' row has 0 keys and null dates, so it sorts ahead of campaigns whose band ids are
// positive. Real campaigns must belong to the company and cover today's date, with both ends
// inclusive. They must also be linked to a representative whose entity code is
// :codigo_entidade_representante, and to a table with the given number.
QString campanha()
{
    return QStringLiteral(
        "SELECT /*PROG# 3337*/ 0 AS id_faixa_fifo, 0 AS id_campanha_fifo, 'Nenhuma' AS descricao,"
        " NULL::timestamp(0) AS data_vigencia_inicial, NULL::timestamp(0) AS data_vigencia_final"
        " UNION ALL"
        " SELECT c.id_faixa_fifo, c.id_campanha_fifo, c.descricao, c.data_vigencia_inicial, c.data_vigencia_final"
        "   FROM vorix_ven.campanha_fifo c"
        "  WHERE c.codigo_empresa = :codigo_empresa"
        "    AND vorix.sysdate()::date BETWEEN c.data_vigencia_inicial::date AND c.data_vigencia_final::date"
        "    AND EXISTS (SELECT 1 FROM vorix_ven.campanha_fifo_representante cr"
        "                  JOIN vorix_fin.representante r ON r.codigo_representante = cr.codigo_representante"
        "                  JOIN vorix_ven.entidade en ON en.id_entidade = r.id_entidade"
        "                 WHERE cr.id_campanha_fifo = c.id_campanha_fifo"
        "                   AND en.codigo_entidade = :codigo_entidade_representante)"
        "    AND EXISTS (SELECT 1 FROM vorix_ven.campanha_fifo_tabela_preco ct"
        "                  JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco"
        "                 WHERE ct.id_campanha_fifo = c.id_campanha_fifo"
        "                   AND t.numero_tabela = CAST(:numero_tabela AS numeric))"
        " ORDER BY id_faixa_fifo, data_vigencia_inicial");
}

// A value of 0 for :id_secao_comercial accepts any section. Any other value matches only
// agreements of that section, with a null section counted as 0. For example, 5 keeps only
// section-5 agreements.
QString acordoComercial()
{
    // A null in an agreement's company, customer, representative, species or
    // condition matches any value; the agreements of the customer's matrix that
    // include the network come after the customer's own.
    const QString matches = QStringLiteral(
        "(cd.codigo_empresa = :codigo_empresa OR cd.codigo_empresa IS NULL)"
        " AND (cd.codigo_representante = :codigo_representante OR cd.codigo_representante IS NULL)"
        " AND (cd.id_especie_cobranca = :seq_especie_cobranca OR cd.id_especie_cobranca IS NULL)"
        " AND (cd.sequencial_condicao_pagamento = :seq_condicao_pagamento OR cd.sequencial_condicao_pagamento IS NULL)"
        " AND (coalesce(cd.id_secao_comercial, 0) = :id_secao_comercial OR :id_secao_comercial::numeric = 0)");
    // The financial discount is used when it is positive, and its matching increase goes with it.
    // Otherwise the instruction discount and its increase are used. For example, financeiro 3 and
    // instrucao 5 give 3; financeiro 0 gives 5. Null parts count as 0.
    const QString columns = QStringLiteral(
        "CASE WHEN coalesce(cd.desconto_financeiro, 0) > 0 THEN cd.desconto_financeiro"
        "     ELSE coalesce(cd.desconto_instrucao, 0) END AS condicao_desconto_valor,"
        " CASE WHEN coalesce(cd.desconto_financeiro, 0) > 0 THEN coalesce(cd.desconto_financeiro_acrescido, 0)"
        "      ELSE coalesce(cd.desconto_instrucao_acrescido, 0) END AS condicao_desconto_acrescer,"
        " coalesce(cd.desconto_acrescido_fifo, 0) AS desconto_acrescido_fifo,"
        " cd.codigo_empresa, cd.codigo_cliente, cd.codigo_representante, cd.id_especie_cobranca,"
        " cd.sequencial_condicao_pagamento");
    // %1 and %2 each appear twice, and arg fills every occurrence. The network branch reaches
    // agreements of the matrix customer whose cgc equals the customer's cgc_matriz. Because of the
    // join, such agreements must name a customer. rede 0 sorts the customer's own agreements ahead
    // of network ones, and then each key column is ordered descending.
    return QStringLiteral(
               "SELECT /*PROG# 3338*/ 0 AS rede, %1"
               "  FROM vorix_ven.condicao_desconto cd"
               " WHERE (cd.codigo_cliente = :codigo_cliente OR cd.codigo_cliente IS NULL) AND %2"
               " UNION ALL"
               " SELECT 1 AS rede, %1"
               "  FROM vorix_ven.condicao_desconto cd"
               "  JOIN vorix_fin.cliente matriz ON matriz.codigo_cliente = cd.codigo_cliente"
               "  JOIN vorix_fin.cliente filial ON filial.cgc_matriz = matriz.cgc"
               " WHERE filial.codigo_cliente = :codigo_cliente AND cd.incluir_rede = 1 AND %2"
               " ORDER BY rede, codigo_empresa DESC, codigo_cliente DESC, codigo_representante DESC,"
               "          id_especie_cobranca DESC, sequencial_condicao_pagamento DESC")
        .arg(columns, matches);
}

// busca_especie_cobranca_venda reads as 0 when null. The query returns no row when the company has
// no sales parameters.
QString parametrosVendas()
{
    return QStringLiteral(
        "SELECT /*PROG# 3339*/ p.habilita_criterio_faturamento, p.consulta_sintegra, p.consulta_sintegra_vuvoruza,"
        " p.utiliza_frete_pedido, p.corte_automatico_pedido, p.almoxarifado_padrao, p.layout_exportacao_dados,"
        " coalesce(p.busca_especie_cobranca_venda, 0) AS busca_especie_cobranca_venda, p.id_especie_cobranca_padrao,"
        " p.tabela_preco_descentralizada, p.item_pedido_abaixo_tabela, p.dias_maximo_entrega, p.utiliza_estoque_reservado"
        " FROM vorix_ven.parametros p WHERE p.codigo_empresa = :CODIGO_EMPRESA");
}

// A narrower read of the same sales parameters, keyed by :CODIGO_EMPRESA.
QString parametroVenda()
{
    return QStringLiteral(
        "SELECT /*PROG# 3340*/ p.habilita_criterio_faturamento, p.consulta_sintegra, p.consulta_sintegra_vuvoruza,"
        " p.corte_automatico_pedido, p.tabela_preco_descentralizada"
        " FROM vorix_ven.parametros p WHERE p.codigo_empresa = :CODIGO_EMPRESA");
}

// Because the category join is an inner join, a company whose default category is missing returns
// no row. Table, condition and species are left joins, so their descriptions can be null.
QString parametros()
{
    // The default category must exist for the parameters to count.
    return QStringLiteral(
        "SELECT /*PROG# 3341*/ pc.sequencial_tabela_preco, t.numero_tabela, t.descricao AS descricao_tabela_preco,"
        " pc.sequencial_categoria_pedido, c.descricao AS descricao_categoria,"
        " pc.sequencial_condicao_pagamento, cp.codigo_condicao_pagamento, cp.descricao AS descricao_condicao,"
        " pc.id_especie_cobranca, e.descricao AS descricao_especie_cobranca,"
        " pc.altera_tabela_preco, pc.altera_condicao_pagamento, pc.altera_especie_cobranca, pc.altera_categoria_pedido"
        " FROM vorix_crm.parametro_callcenter pc"
        " JOIN vorix_ven.categoria_pedido c ON c.sequencial_categoria_pedido = pc.sequencial_categoria_pedido"
        " LEFT JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = pc.sequencial_tabela_preco"
        " LEFT JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = pc.sequencial_condicao_pagamento"
        " LEFT JOIN vorix_fin.especie_cobranca e ON e.id_especie_cobranca = pc.id_especie_cobranca"
        " WHERE pc.codigo_empresa = :CODIGO_EMPRESA");
}

// Returns the call-centre flags that decide whether the agent may change the table, condition and
// species, and whether the customer's own values are used.
QString parametrosCallCenter()
{
    return QStringLiteral(
        "SELECT /*PROG# 3342*/ pc.especie_cobranca_cliente, pc.condicao_pagamento_cliente, pc.altera_condicao_pagamento,"
        " pc.altera_especie_cobranca, pc.altera_tabela_preco, pc.tabela_preco_regiao_venda"
        " FROM vorix_crm.parametro_callcenter pc WHERE pc.codigo_empresa = :CODIGO_EMPRESA");
}

// Returns only the occurrence type used for sales, for company :CODIGO_EMPRESA.
QString parametroCallcenter()
{
    return QStringLiteral("SELECT /*PROG# 3343*/ pc.id_tipo_ocorrencia_venda"
                          " FROM vorix_crm.parametro_callcenter pc WHERE pc.codigo_empresa = :CODIGO_EMPRESA");
}

// Returns every call-centre parameter column for the company. The query gives no row when the
// company has none.
QString parametro()
{
    return QStringLiteral("SELECT /*PROG# 3344*/ pc.* FROM vorix_crm.parametro_callcenter pc"
                          " WHERE pc.codigo_empresa = :CODIGO_EMPRESA");
}

// Returns the representative's order-limit percentage and commission type id, or no row for an
// unknown code.
QString percentualAgente()
{
    return QStringLiteral(
        "SELECT /*PROG# 3345*/ r.razao_social, r.codigo_representante, r.percentual_limite_pedido, r.id_tipo_comissao"
        " FROM vorix_fin.representante r WHERE r.codigo_representante = :CODIGO_REPRESENTANTE");
}

// The left join keeps a representative with no commission type, leaving composicao and descricao
// null.
QString representante()
{
    return QStringLiteral(
        "SELECT /*PROG# 3346*/ r.codigo_representante, tc.composicao, tc.descricao"
        " FROM vorix_fin.representante r"
        " LEFT JOIN vorix_fin.tipo_comissao tc ON tc.id_tipo_comissao = r.id_tipo_comissao"
        " WHERE r.codigo_representante = :codigo_representante");
}

// Finds the representative that shares the customer's entity. The query returns no row when the
// customer is not also a representative.
QString clienteSintegra()
{
    return QStringLiteral(
        "SELECT /*PROG# 3347*/ r.codigo_representante, tc.composicao, tc.descricao"
        " FROM vorix_fin.cliente cl"
        " JOIN vorix_fin.representante r ON r.id_entidade = cl.id_entidade"
        " LEFT JOIN vorix_fin.tipo_comissao tc ON tc.id_tipo_comissao = r.id_tipo_comissao"
        " WHERE cl.codigo_cliente = :CODIGO_CLIENTE");
}

// Returns the product line of :codigo_produto; an unknown code returns nothing.
QString linha()
{
    return QStringLiteral("SELECT /*PROG# 3348*/ pr.sequencial_linha FROM vorix_ven.produto pr"
                          " WHERE pr.codigo_produto = :codigo_produto");
}

// DISTINCT lists each product once, however many of the customer's orders in the company with
// situation 'F' contain it.
QString itensComprados()
{
    return QStringLiteral(
        "SELECT /*PROG# 3349*/ DISTINCT it.sequencial_produto"
        " FROM vorix_ven.item_pedido it JOIN vorix_ven.pedido p ON p.sequencial_pedido = it.sequencial_pedido"
        " WHERE p.codigo_cliente = :CODIGO_CLIENTE AND p.codigo_empresa = :CODIGO_EMPRESA AND p.situacao = 'F'");
}

} // namespace vorix::CommercialStatements
