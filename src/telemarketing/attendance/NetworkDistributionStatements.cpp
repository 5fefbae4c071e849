/*
 * Builds the PostgreSQL text of the distribution statements. A row holds up to 50 stores in
 * numbered column pairs, so the text is generated rather than written out: porColuna repeats a
 * fragment per column, and lojasDaLinha packs a row's store codes into one array. The colunas CTE
 * unnests that array on every row of the order to learn which store holds which column. Adding,
 * spreading, locating and listing stores all start from that CTE, and gravaColuna writes one
 * column while copying the rest.
 */
#include "telemarketing/attendance/NetworkDistributionStatements.h"

#include <QStringList>

namespace vorix::NetworkDistributionStatements {

namespace {
// The store columns of a distribution row: CODIGO_CLIENTE_n and QUANTIDADE_n.
constexpr int kColunas = 50;

// pattern once for each column n, joined by separator: %1 is n, %2 on are texts.
template <typename... Textos>
QString porColuna(const QString &pattern, const QString &separator, const Textos &...textos)
{
    QStringList parts;
    for (int n = 1; n <= kColunas; ++n)
        parts << pattern.arg(QString::number(n), textos...);
    return parts.join(separator);
}

// The stores of the row d, by column: ARRAY[d.codigo_cliente_1, ...].
QString lojasDaLinha()
{
    return QStringLiteral("ARRAY[%1]").arg(porColuna(QStringLiteral("d.codigo_cliente_%1"), QStringLiteral(", ")));
}

// "colunas": each filled column of the order :SEQUENCIAL_PEDIDO with its store,
// as the order's first row (by identifier) holding the column tells.
QString colunasDoPedido()
{
    // WITH ORDINALITY turns an array position into the column number, and null entries are dropped
    // so empty columns never appear. DISTINCT ON, ordered by column and then row identifier, keeps
    // one store per column: the one on the lowest-identifier row. Rows that disagree therefore
    // resolve to that row's store.
    return QStringLiteral(R"(colunas AS (
  SELECT DISTINCT ON (u.coluna) u.codigo_cliente, u.coluna
    FROM vorix_ven.item_pedido it
    JOIN vorix_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = it.sequencial_item_pedido
   CROSS JOIN LATERAL unnest(%1) WITH ORDINALITY AS u(codigo_cliente, coluna)
   WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
     AND u.codigo_cliente IS NOT NULL
   ORDER BY u.coluna, d.id_pedido_distribuicao_rede))")
        .arg(lojasDaLinha());
}

// The SET list that puts loja in the column escolhida (an SQL expression
// giving its number) with the column's quantities emptied; the other
// columns keep what they hold.
QString gravaColuna(const QString &escolhida, const QString &loja)
{
    // Each column gets a CASE, so a single UPDATE can target a column chosen at run time. With
    // escolhida 3, only codigo_cliente_3 takes loja and quantidade_3 becomes NULL; columns 1-2 and
    // 4-50 keep their values.
    return porColuna(QStringLiteral("codigo_cliente_%1 = CASE %2 WHEN %1 THEN %3 ELSE d.codigo_cliente_%1 END,\n"
                                    "       quantidade_%1 = CASE %2 WHEN %1 THEN NULL ELSE d.quantidade_%1 END"),
                     QStringLiteral(",\n       "), escolhida, loja);
}
} // namespace

QString insereLinhasFaltantes()
{
    // nextval gives each inserted row its own identifier. NOT EXISTS skips items that already have
    // a row. ON CONFLICT on sequencial_item_pedido needs a unique index on that column, and skips
    // a row another session inserted meanwhile.
    return QStringLiteral(R"(
INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido)
SELECT nextval('vorix_ven.sq_pedido_distribuicao_rede'), it.sequencial_item_pedido
  FROM vorix_ven.item_pedido it
 WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
   AND NOT EXISTS (SELECT 1 FROM vorix_ven.pedido_distribuicao_rede d
                    WHERE d.sequencial_item_pedido = it.sequencial_item_pedido)
 ORDER BY it.sequencial_item_pedido
ON CONFLICT (sequencial_item_pedido) DO NOTHING)");
}

// ordem is a 50-slot array with null where no store holds the column, and coalesce leaves such
// columns as the row has them. For example, if the order has store 7 in column 1 and store 9 in
// column 3, a row holding only 7 gains 9 in column 3, while column 2 keeps what it had.
QString espalhaLojas()
{
    // Only the rows that miss a store of the order are written.
    return QStringLiteral(R"(
WITH %1,
ordem AS (
  SELECT array_agg(k.codigo_cliente ORDER BY n.coluna) AS lojas
    FROM generate_series(1, %2) AS n(coluna)
    LEFT JOIN colunas k ON k.coluna = n.coluna)
UPDATE vorix_ven.pedido_distribuicao_rede d
   SET %3
  FROM ordem o, vorix_ven.item_pedido it
 WHERE it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
   AND EXISTS (SELECT 1
                 FROM unnest(%4, o.lojas) AS x(atual, loja)
                WHERE x.loja IS NOT NULL AND x.atual IS DISTINCT FROM x.loja))")
        .arg(colunasDoPedido(), QString::number(kColunas),
             porColuna(QStringLiteral("codigo_cliente_%1 = coalesce(o.lojas[%1], d.codigo_cliente_%1)"),
                       QStringLiteral(",\n       ")),
             lojasDaLinha());
}

QString adicionaLoja()
{
    // A store the order holds already, or an order with no free column, is left as it is.
    return QStringLiteral(R"(
WITH %1,
livre AS (
  SELECT min(n.coluna) AS coluna
    FROM generate_series(1, %2) AS n(coluna)
   WHERE NOT EXISTS (SELECT 1 FROM colunas k WHERE k.coluna = n.coluna)
     AND NOT EXISTS (SELECT 1 FROM colunas k WHERE k.codigo_cliente = :CODIGO_CLIENTE::numeric))
UPDATE vorix_ven.pedido_distribuicao_rede d
   SET %3
  FROM livre l, vorix_ven.item_pedido it
 WHERE l.coluna IS NOT NULL
   AND it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)")
        .arg(colunasDoPedido(), QString::number(kColunas),
             gravaColuna(QStringLiteral("l.coluna"), QStringLiteral(":CODIGO_CLIENTE::numeric")));
}

QString retiraLoja()
{
    // When :COLUNA is outside 1 to 50, no CASE matches and every value stays as it was, although
    // each row of the order is still updated.
    return QStringLiteral(R"(
UPDATE vorix_ven.pedido_distribuicao_rede d
   SET %1
  FROM vorix_ven.item_pedido it
 WHERE it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)")
        .arg(gravaColuna(QStringLiteral(":COLUNA::integer"), QStringLiteral("NULL")));
}

QString excluiLinhas()
{
    // Only rows whose item still belongs to the order in item_pedido are reached.
    return QStringLiteral(R"(
DELETE FROM vorix_ven.pedido_distribuicao_rede d
 USING vorix_ven.item_pedido it
 WHERE it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)");
}

QString redesLojas()
{
    // The network key is the order customer's CGC_MATRIZ, or its CGC when that is null. Stores are
    // the customers whose own CGC_MATRIZ equals that key. A store's situation is the latest
    // block-history entry by date, then by identifier. count OVER () counts the non-null columns
    // across all rows, so every row carries the same number of stores on the order. Sorting by
    // 9999 puts stores without a column after all those with one.
    return QStringLiteral(R"(
WITH %1,
rede AS (
  SELECT coalesce(c.cgc_matriz, c.cgc) AS cgc_matriz
    FROM vorix_ven.pedido p
    JOIN vorix_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric),
lojas AS (
  SELECT c.codigo_cliente, c.cgc, c.nome_fantazia, c.razao_social,
         (SELECT min(k.coluna) FROM colunas k WHERE k.codigo_cliente = c.codigo_cliente) AS coluna,
         coalesce((SELECT h.tipo FROM vorix_fin.historico_bloqueio_cliente h
                    WHERE h.codigo_cliente = c.codigo_cliente
                    ORDER BY h.data DESC, h.id_historico_bloqueio DESC
                    LIMIT 1), 'D') AS situacao_cliente
    FROM rede r
    JOIN vorix_fin.cliente c ON c.cgc_matriz = r.cgc_matriz)
SELECT (CASE WHEN l.coluna IS NULL THEN 0 ELSE 1 END)::numeric(1) AS selecionado,
       (CASE WHEN l.coluna IS NULL THEN 0 ELSE 1 END)::numeric(1) AS old_selecao,
       (count(l.coluna) OVER ())::numeric(5) AS qtde_adicionada,
       l.coluna::numeric(2) AS coluna,
       l.codigo_cliente, l.cgc, l.nome_fantazia, l.razao_social,
       l.situacao_cliente::varchar(1) AS situacao_cliente,
       (CASE l.situacao_cliente WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END)::varchar(12) AS descricao_sit_cliente
  FROM lojas l
 ORDER BY coalesce(l.coluna, 9999), l.razao_social, l.codigo_cliente)")
        .arg(colunasDoPedido());
}

QString localizaColunaLoja()
{
    // A store filling several columns yields one row per column, in column order.
    return QStringLiteral(R"(
WITH %1
SELECT k.codigo_cliente, k.coluna::numeric(2) AS coluna
  FROM colunas k
 WHERE k.codigo_cliente = :CODIGO_CLIENTE::numeric
 ORDER BY k.coluna)")
        .arg(colunasDoPedido());
}

} // namespace vorix::NetworkDistributionStatements
