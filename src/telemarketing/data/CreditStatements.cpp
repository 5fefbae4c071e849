#include "telemarketing/data/CreditStatements.h"

#include "telemarketing/data/DataStatements.h"

namespace vorix::CreditStatements {

namespace {
// The latest block of customer c: among the customer's entries at the latest
// instant it was blocked, the one with the greatest identifier.
const char *kUltimoBloqueio =
    "(SELECT h.data FROM vorix_fin.historico_bloqueio_cliente h"
    "  WHERE h.codigo_cliente = c.codigo_cliente"
    "    AND h.data = (SELECT max(b.data) FROM vorix_fin.historico_bloqueio_cliente b"
    "                   WHERE b.codigo_cliente = c.codigo_cliente AND b.tipo = 'B')"
    "  ORDER BY h.id_historico_bloqueio DESC LIMIT 1)";

// The order limit of customer c's head office (the customer whose CGC is c's
// CGC_MATRIZ); null outside a network.
const char *kLimitePedidoMatriz =
    "(SELECT m.limite_pedido FROM vorix_fin.cliente m WHERE m.cgc = c.cgc_matriz"
    "  ORDER BY m.codigo_cliente LIMIT 1)";

// Network-wide credit limit of customer c as the package function returns it. The network views
// pass it without coalesce, so a null result stays null there instead of becoming 0.
const char *kLimiteCreditoRede = "vorix_fin.pkg_cliente__limite_credito(c.codigo_cliente)";
// Debit of customer c. It is passed to limites for both financeiro and financeiroRede, and to
// caixaCredito for creditoRede; creditoCliente builds its own sum instead.
const char *kDebito = "vorix_fin.pkg_cliente__valor_debito(c.codigo_cliente)";

// Limits, debit, pending orders, balance and latest block of :CODIGO_CLIENTE.
QString limites(int marker, const QString &credito, const QString &limitePedido, const QString &bloqueio)
{
    // Wraps the customer row in the derived table f so that saldo can be computed from the column
    // aliases: credit 10000, debit 3000 and pending 2000 give 5000. Any null among the three makes
    // saldo null. %2 to %5 are raw SQL fragments that must refer to alias c, and marker only fills
    // the PROG# comment. The filter on :CODIGO_CLIENTE yields one row at most.
    return QStringLiteral(
               "SELECT /*PROG# %1*/ f.*, f.limite_credito - f.limite_debito - f.pedidos_pendentes AS saldo"
               " FROM (SELECT %2 AS limite_credito, %3 AS limite_pedido, %4 AS limite_debito,"
               "        vorix_fin.pkg_cliente__pedidos_pendentes(c.codigo_cliente, :codigo_empresa) AS pedidos_pendentes,"
               "        %5 AS ultimo_bloquieo"
               "   FROM vorix_fin.cliente c"
               "  WHERE c.codigo_cliente = :CODIGO_CLIENTE) f")
        .arg(QString::number(marker), credito, limitePedido, QString::fromLatin1(kDebito), bloqueio);
}

// The order screens' credit box of :CODIGO_CLIENTE; pending orders leave out
// :SEQUENCIAL_PEDIDO.
QString caixaCredito(int marker, const QString &credito, const QString &debito, const QString &limitePedido,
                     const QString &pendentes)
{
    // Follows the same pattern as limites, but saldo subtracts the caller's %5 expression over b,
    // so the caller decides whether null pending orders count as zero. inscricao_estadual loses
    // dots, dashes and slashes and is trimmed and upper-cased: '12.345-6/7' becomes '1234567'. The
    // inner join on situacao_cliente drops a customer without a matching situation row.
    return QStringLiteral(
               "SELECT /*PROG# %1*/ b.*, b.limite_credito - b.limite_debito - %5 AS saldo"
               " FROM (SELECT upper(trim(translate(c.inscricao_estadual, '.-/', ''))) AS inscricao_estadual,"
               "        c.uf, c.tipo_pessoa, %2 AS limite_credito, %3 AS limite_debito, %4 AS limite_pedido, s.descricao,"
               "        vorix_fin.pkg_cliente__pedidos_pendentes(:CODIGO_CLIENTE, :CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO)"
               "          AS pedidos_pendentes"
               "   FROM vorix_fin.cliente c"
               "   JOIN vorix_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente"
               "  WHERE c.codigo_cliente = :CODIGO_CLIENTE) b")
        .arg(QString::number(marker), credito, debito, limitePedido, pendentes);
}
} // namespace

// Registration row joined to the customer's entity; the inner join returns no row for a customer
// whose entity is not found.
QString cliente()
{
    // DataStatements::enderecoCliente builds the billing address column from alias prefix c. and
    // suffix _cobranca. The delivery place is cut to 200 characters and the name to 60, and a null
    // ignore-head-office-limit flag reads as 0.
    return QStringLiteral(
               "SELECT /*PROG# 3401*/ e.cpf_cnpj, e.nome, e.fantasia, e.rg_inscricao, e.inscricao_municipal, e.cep,"
               " e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.fone, e.fax, e.celular, e.e_mail, e.contato,"
               " e.tipo_entidade, c.codigo_cliente, c.sequencial_regiao_venda, c.cgc_matriz, %1 AS cobranca,"
               " substr(vorix_fin.pkg_cliente__retorna_local_entrega(c.codigo_cliente, NULL), 1, 200) AS local_entrega,"
               " substr(vorix_fin.pkg_cliente__retorna_nome_cliente(c.codigo_cliente, :CODIGO_EMPRESA), 1, 60) AS nome_cliente,"
               " coalesce(c.ignorar_limite_credito_matriz, 0) AS ignorar_limite_credito_matriz"
               " FROM vorix_fin.cliente c"
               " JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade"
               " WHERE c.codigo_cliente = :CODIGO_CLIENTE")
        .arg(DataStatements::enderecoCliente(QStringLiteral("c."), QStringLiteral("_cobranca")));
}

QString financeiro()
{
    // Own-customer view. Null limits read as 0, and the latest block is formatted as
    // day/month/year hour:minute text. That text is null when the customer has no 'B' entry,
    // because the inner max is then null and the subquery finds no row.
    return limites(3402, QStringLiteral("coalesce(c.limite_credito, 0)"), QStringLiteral("coalesce(c.limite_pedido, 0)"),
                   QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI')").arg(QString::fromLatin1(kUltimoBloqueio)));
}

QString financeiroRede()
{
    // Network view. The credit limit comes from kLimiteCreditoRede and the order limit from the
    // head office row, both without coalesce. The block stays a timestamp, so this dataset's
    // ultimo_bloquieo column has a different type than financeiro's.
    return limites(3403, QString::fromLatin1(kLimiteCreditoRede), QString::fromLatin1(kLimitePedidoMatriz),
                   QString::fromLatin1(kUltimoBloqueio));
}

QString creditoCliente()
{
    // Every title and cheque of the customer, whatever the company.
    const QString debito = QStringLiteral(
        "coalesce((SELECT sum(vorix_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber))"
        "            FROM vorix_fin.titulo_receber t WHERE t.codigo_cliente = c.codigo_cliente), 0)"
        " + coalesce((SELECT sum(vorix_fin.pkg_cheque_pre__valor_aberto(ch.id_cheque_pre, vorix.sysdate()::date))"
        "              FROM vorix_fin.cheque_pre ch WHERE ch.codigo_cliente = c.codigo_cliente), 0)");
    // The debit adds the open value of every title to the open value of every post-dated cheque as
    // of the database's current date. Each sum is coalesced, so a customer with neither gives 0.
    // Pending orders go in as b.pedidos_pendentes with no coalesce, so a null there makes saldo
    // null.
    return caixaCredito(3404, QStringLiteral("coalesce(c.limite_credito, 0)"), debito,
                        QStringLiteral("coalesce(c.limite_pedido, 0)"), QStringLiteral("b.pedidos_pendentes"));
}

QString creditoRede()
{
    // In the network credit box, pending orders are coalesced, so a null pending value still
    // yields a saldo: limit 8000, debit 2500 and null pending give 5500. A null network limit or
    // debit still gives a null saldo.
    return caixaCredito(3405, QString::fromLatin1(kLimiteCreditoRede), QString::fromLatin1(kDebito),
                        QString::fromLatin1(kLimitePedidoMatriz), QStringLiteral("coalesce(b.pedidos_pendentes, 0)"));
}

// disponivel comes out as one number: credito 1000, :TOLERANCIA 10, debito 300 and pending 200
// give 1000 + 100 - 300 - 200 = 600. An item of 5 units at 20 with tipo 'U' and net weight 2
// counts 200, while the same item with another unit type counts 100. When c.cgc_matriz is null the
// network comparisons are never true, so only the customer's own orders count.
QString limiteCliente()
{
    // Pending: approved orders of the customer, or of its whole network when
    // it belongs to one; unit items are valued by their net weight. The
    // customers form one list so that the orders are read by customer, not
    // scanned whole.
    return QStringLiteral(
        "SELECT /*PROG# 3406*/ v.credito + v.credito * :TOLERANCIA::numeric / 100 - v.debito"
        "  - coalesce((SELECT sum(coalesce(i.quantidade, 0) * coalesce(i.valor_unitario, 0)"
        "                         * CASE WHEN i.tipo_unidade_medida = 'U' THEN coalesce(pr.peso_liquido, 0) ELSE 1 END)"
        "                FROM vorix_ven.pedido p"
        "                JOIN vorix_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido"
        "                JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
        "               WHERE p.situacao = 'A' AND p.sequencial_pedido <> :SEQUENCIAL_PEDIDO"
        "                 AND p.codigo_cliente IN (SELECT c.codigo_cliente"
        "                                          UNION SELECT r.codigo_cliente FROM vorix_fin.cliente r"
        "                                                 WHERE r.cgc_matriz = c.cgc_matriz OR r.cgc = c.cgc_matriz)), 0)"
        "  AS disponivel,"
        " c.bloqueio_limite"
        " FROM vorix_fin.cliente c"
        " CROSS JOIN LATERAL (SELECT coalesce(vorix_fin.pkg_cliente__limite_credito(c.codigo_cliente), 0) AS credito,"
        "                            coalesce(vorix_fin.pkg_cliente__valor_debito(c.codigo_cliente), 0) AS debito) v"
        " WHERE c.codigo_cliente = :CLIENTE");
}

// Customer codes are read from vorix.clausula_in under key 1, so that list must be filled before
// this runs. The result has one row per listed customer. For a customer with a head office, conta
// takes every network member, which includes the customer itself, and UNION drops duplicates.
// atraso is the greatest gap in days between settlement and the date
// pkg_financeiro__vencimento_prorrogado returns, over settled titles and cheques in the customer's
// conta: a returned 12th with settlement on the 15th gives 3.
QString dadosCredito()
{
    // The entries that count for a customer are its own when it has no head
    // office, its whole network's otherwise; only companies taking part in
    // credit and collection count. The largest title is the one of greatest
    // value among those of the customers under key 1 (or of their networks);
    // equal largest titles repeat the customer's row.
    return QStringLiteral(
        "WITH /*PROG# 3407*/"
        " chave AS (SELECT c.* FROM vorix_fin.cliente c"
        "            WHERE c.codigo_cliente IN (SELECT k.numero FROM vorix.clausula_in k WHERE k.chave = 1)),"
        " rede AS (SELECT k.codigo_cliente AS chave, r.codigo_cliente FROM chave k"
        "            JOIN vorix_fin.cliente r ON r.cgc_matriz = k.cgc_matriz OR r.cgc = k.cgc_matriz),"
        " conta AS (SELECT k.codigo_cliente AS chave, k.codigo_cliente FROM chave k WHERE k.cgc_matriz IS NULL"
        "           UNION SELECT * FROM rede),"
        " participante AS (SELECT e.codigo_empresa FROM vorix_fis.empresa e WHERE e.participa_credito_cobranca = 1),"
        " titulo AS (SELECT t.* FROM vorix_fin.titulo_receber t"
        "             WHERE t.codigo_cliente IN (SELECT o.codigo_cliente FROM conta o)"
        "               AND t.codigo_empresa IN (SELECT * FROM participante)),"
        " cheque AS (SELECT ch.* FROM vorix_fin.cheque_pre ch"
        "             WHERE ch.codigo_cliente IN (SELECT o.codigo_cliente FROM conta o)"
        "               AND ch.codigo_empresa IN (SELECT * FROM participante)),"
        " maior AS (SELECT max(t.valor) FILTER (WHERE t.codigo_cliente IN (SELECT codigo_cliente FROM chave)) AS proprio,"
        "                  max(t.valor) FILTER (WHERE t.codigo_cliente IN (SELECT codigo_cliente FROM rede)) AS rede"
        "             FROM titulo t)"
        " SELECT c.codigo_cliente, c.razao_social, e.data_cadastro, s.descricao AS situacao_cliente,"
        "  f.limite_credito, f.valor_debito,"
        "  vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vencido(c.codigo_cliente) AS vencido,"
        "  vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vincendo(c.codigo_cliente) AS vincendo,"
        "  vorix_fin.pkg_cliente_acumulo_debito__valor_debito_a_vencer(c.codigo_cliente) AS a_vencer,"
        "  f.limite_credito - coalesce(f.valor_debito, 0) AS limite_disponivel,"
        "  coalesce(mc.valor, 0) AS maior_compra, mc.data_emissao AS data_maior_compra,"
        "  vorix_fin.pkg_cliente_acumulo_debito__valor_ultima_compra(c.codigo_cliente) AS ultima_compra,"
        "  vorix_fin.pkg_cliente_acumulo_debito__data_ultima_compra(c.codigo_cliente) AS data_ultima_compra,"
        "  vorix_fin.pkg_cliente_acumulo_debito__valor_maior_acumulo(c.codigo_cliente) AS maior_acumulo,"
        "  vorix_fin.pkg_cliente_acumulo_debito__data_maior_acumulo(c.codigo_cliente) AS data_maior_acumulo,"
        "  (SELECT max(a.baixa::date - vorix_fin.pkg_financeiro__vencimento_prorrogado(a.codigo_empresa, a.vencimento)::date)"
        "     FROM (SELECT t.codigo_cliente, t.codigo_empresa, t.data_vencimento AS vencimento, t.data_baixa AS baixa"
        "             FROM titulo t"
        "           UNION ALL"
        "           SELECT ch.codigo_cliente, ch.codigo_empresa, ch.data_vencimento, ch.data_baixa FROM cheque ch) a"
        "     JOIN conta o ON o.chave = c.codigo_cliente AND o.codigo_cliente = a.codigo_cliente"
        "    WHERE a.baixa IS NOT NULL) AS atraso,"
        "  vorix_fin.pkg_cliente__media_dias_atraso(c.codigo_cliente, 'A') AS media_dias_atraso"
        " FROM chave c"
        " JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade"
        " LEFT JOIN vorix_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente"
        " CROSS JOIN LATERAL (SELECT coalesce(vorix_fin.pkg_cliente__limite_credito(c.codigo_cliente), 0) AS limite_credito,"
        "                            vorix_fin.pkg_cliente__valor_debito(c.codigo_cliente) AS valor_debito) f"
        " LEFT JOIN LATERAL (SELECT t.valor, t.data_emissao FROM titulo t"
        "                      JOIN conta o ON o.chave = c.codigo_cliente AND o.codigo_cliente = t.codigo_cliente"
        "                     WHERE t.valor = (SELECT CASE WHEN c.cgc_matriz IS NULL THEN m.proprio ELSE m.rede END"
        "                                        FROM maior m)) mc ON true"
        " ORDER BY c.codigo_cliente, mc.data_emissao");
}

QString matrizFilial()
{
    // A customer matches when its own CGC or its head office CGC equals either bind. DISTINCT
    // keeps each code once even when it matches on both sides, and a null bind matches nothing.
    return QStringLiteral(
        "SELECT /*PROG# 3408*/ DISTINCT c.codigo_cliente FROM vorix_fin.cliente c"
        " WHERE c.cgc IN (:CGC, :CGC_MATRIZ) OR c.cgc_matriz IN (:CGC, :CGC_MATRIZ)"
        " ORDER BY c.codigo_cliente");
}

QString bloqueio()
{
    // Any tipo other than 'B' is labelled Desbloqueado. situacao_anterior is null when the entry
    // has no matching previous situation row. Entries with the same date are ordered by
    // identifier, which keeps the listing order stable.
    return QStringLiteral(
        "SELECT /*PROG# 3409*/ h.id_historico_bloqueio, h.data, h.motivo,"
        " CASE h.tipo WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS tipo, h.usuario,"
        " CASE WHEN s.sequencial_situacao_cliente IS NOT NULL THEN s.codigo_situacao || ' - ' || s.descricao END"
        "   AS situacao_anterior"
        " FROM vorix_fin.historico_bloqueio_cliente h"
        " LEFT JOIN vorix_fin.situacao_cliente s ON s.sequencial_situacao_cliente = h.sequencial_situacao_anterior"
        " WHERE h.codigo_cliente = :CODIGO_CLIENTE"
        " ORDER BY h.data DESC, h.id_historico_bloqueio DESC");
}

QString ocorrencias()
{
    // The date is the attendance's end, or its start when the end is null, and ORDER BY 1 sorts on
    // that derived value. Only attendances with at least one occurrence appear, one row per
    // occurrence. The representative join is left, so an unmatched agent gives a null agente.
    return QStringLiteral(
        "SELECT /*PROG# 3410*/ coalesce(a.final_atendimento, a.inicio_atendimento) AS data,"
        " t.descricao AS descricao_ocorrencia, h.observacao, h.nome_contato, h.telefone, r.nome_fantasia AS agente"
        " FROM vorix_crm.atendimento_callcenter a"
        " JOIN vorix_crm.historico_ocorrencia h ON h.id_atendimento_callcenter = a.id_atendimento_callcenter"
        " JOIN vorix_crm.tipo_ocorrencia t ON t.id_tipo_ocorrencia = h.id_tipo_ocorrencia"
        " LEFT JOIN vorix_fin.representante r ON r.codigo_representante = a.id_agente_vendas"
        " WHERE a.codigo_cliente = :codigo_cliente"
        " ORDER BY 1 DESC, h.id_historico_ocorrencia DESC");
}

// filtro takes the table alias as %1, so the same conditions on customer, company, participating
// company and settled/open apply to titles (t) and to cheques (ch). With both :LIQUIDADOS and
// :ABERTOS at 1 every entry passes; with both at 0 none does.
QString titulosReceber()
{
    // Titles with or without a link to the invoicing, and post-dated cheques
    // with or without a return by the bank (then with the latest return).
    const QString filtro = QStringLiteral(
        " %1.codigo_cliente = :CODIGO_CLIENTE AND %1.codigo_empresa = :CODIGO_EMPRESA"
        " AND %1.codigo_empresa IN (SELECT e.codigo_empresa FROM vorix_fis.empresa e WHERE e.participa_credito_cobranca = 1)"
        " AND ((:LIQUIDADOS = 1 AND %1.data_baixa IS NOT NULL) OR (:ABERTOS = 1 AND %1.data_baixa IS NULL))");
    // The two UNION ALL branches must keep the same column count and order, and the column names
    // come from the title branch. The window totals run over the whole filtered union, so every
    // row repeats the same figures: titles of 100 and 50 give quantidade_titulo 2 and
    // valor_total_titulo 150 on both rows. On equal due dates 'TIT' rows sort before 'CHE' rows. A
    // cheque's return data comes from its latest movement of tipo 2.
    return QStringLiteral(
               "SELECT /*PROG# 3411*/ r.*, count(*) OVER () AS quantidade_titulo,"
               " sum(r.valor) OVER () AS valor_total_titulo, sum(r.valor_aberto) OVER () AS total_aberto"
               " FROM (SELECT 'TIT'::varchar AS tipo, t.sequencial_titulo_receber AS chave, t.codigo_cliente, t.codigo_empresa,"
               "         t.data_vencimento, t.numero_titulo::varchar AS numero_titulo, t.codigo_especie::varchar AS codigo_especie,"
               "         t.data_emissao, t.codigo_representante, rp.razao_social AS razao_social_representante, t.valor,"
               "         t.data_baixa, t.valor_recebido, t.sequencial_titulo_receber,"
               "         vorix_fin.pkg_titulo_receber__valor_atualizado(t.sequencial_titulo_receber) AS valor_atualizado,"
               "         vorix_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber) AS valor_aberto,"
               "         NULL::timestamp(0) AS data_devolucao, NULL::varchar AS motivo_devolucao, tb.descricao_baixa,"
               "         (SELECT max(n.nota_saida) FROM vorix_mat.nota_saida n"
               "           WHERE n.sequencial_pedido = t.sequencial_pedido"
               "              OR n.sequencial_nota_saida = t.sequencial_nota_saida)::numeric AS nota_saida"
               "        FROM vorix_fin.titulo_receber t"
               "        LEFT JOIN vorix_fin.representante rp ON rp.codigo_representante = t.codigo_representante"
               "        LEFT JOIN vorix_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = t.codigo_tipo_baixa"
               "       WHERE %1"
               "       UNION ALL"
               "       SELECT 'CHE', ch.id_cheque_pre, ch.codigo_cliente, ch.codigo_empresa, ch.data_vencimento,"
               "         ch.numero_cheque::varchar, 'CHE', ch.data, ch.codigo_representante, rp.razao_social, ch.valor,"
               "         ch.data_baixa, ch.valor_baixado, ch.id_cheque_pre,"
               "         vorix_fin.pkg_cheque_pre__valor_atualizado(ch.id_cheque_pre, vorix.sysdate()::date),"
               "         vorix_fin.pkg_cheque_pre__valor_aberto(ch.id_cheque_pre, vorix.sysdate()::date),"
               "         dv.data, dv.descricao::varchar, NULL, vorix_ven.nota_saida_cheque(ch.id_cheque_pre)"
               "        FROM vorix_fin.cheque_pre ch"
               "        LEFT JOIN vorix_fin.representante rp ON rp.codigo_representante = ch.codigo_representante"
               "        LEFT JOIN LATERAL (SELECT m.data, md.descricao FROM vorix_fin.movimento_cheque_pre m"
               "                             LEFT JOIN vorix_fin.motivo_devolucao md"
               "                               ON md.codigo_motivo_devolucao = m.codigo_motivo_devolucao"
               "                            WHERE m.id_cheque_pre = ch.id_cheque_pre AND m.tipo = 2"
               "                            ORDER BY m.data DESC, m.id_movimento_cheque_pre DESC LIMIT 1) dv ON true"
               "       WHERE %2) r"
               " ORDER BY r.data_vencimento DESC, r.tipo DESC, r.chave DESC")
        .arg(filtro.arg(QStringLiteral("t")), filtro.arg(QStringLiteral("ch")));
}

// An invoice is matched through the order when the report has one, and through the report's own
// invoice otherwise, so a report matching no invoice gives no row. peso sums the report's item
// weights and is null when the report has no items.
QString bo()
{
    // A report of an order is listed with each of the order's invoices; one
    // without order with its own invoice.
    return QStringLiteral(
        "SELECT /*PROG# 3412*/ b.data, b.id_boletim_ocorrencia_dev, m.descricao AS descricao_motivo, n.nota_saida,"
        " n.data_saida,"
        " (SELECT sum(i.peso) FROM vorix_ven.item_boletim_ocorrencia_dev i"
        "   WHERE i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev) AS peso"
        " FROM vorix_ven.boletim_ocorrencia_dev b"
        " JOIN vorix_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = b.codigo_motivo_devolucao_venda"
        " JOIN vorix_mat.nota_saida n"
        "   ON (b.sequencial_pedido IS NOT NULL AND n.sequencial_pedido = b.sequencial_pedido)"
        "   OR (b.sequencial_pedido IS NULL AND n.sequencial_nota_saida = b.sequencial_nota_saida)"
        " WHERE b.codigo_cliente = :codigo_cliente"
        " ORDER BY b.data DESC, b.id_boletim_ocorrencia_dev, n.data_saida DESC, n.nota_saida");
}

QString logoTipoAnaliseCredito()
{
    // Returns a row only when the customer's forma_analise_credito is 2 and a tipo_analise_credito
    // row exists for that value; any other value gives an empty result.
    return QStringLiteral(
        "SELECT /*PROG# 3413*/ t.id_tipo_analise_credito, t.supplier_logotipo"
        " FROM vorix_fin.cliente c"
        " JOIN vorix_fin.tipo_analise_credito t ON t.id_tipo_analise_credito = c.forma_analise_credito"
        " WHERE c.codigo_cliente = :CODIGO_CLIENTE AND c.forma_analise_credito = 2");
}

} // namespace vorix::CreditStatements
