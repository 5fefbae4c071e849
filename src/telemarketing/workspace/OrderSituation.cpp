/*
 * Builds the order-situation SQL as a template. The caller's condition text goes into the inner
 * WHERE, where the inputs of each order are computed: item counts, dispatched and weighed sums,
 * the valued total, the charge kind's minimum and the mix flag. The outer CASE then turns those
 * inputs into one SITUACAO_PEDIDO code. cardHoje wraps that query, with fixed conditions, in a
 * count.
 */
#include "telemarketing/workspace/OrderSituation.h"

namespace vorix::OrderSituation {

QString classifiedOrders(const QString &conditions)
{
    // A kilogram product is one whose weight unit, or else its unit, is KG;
    // the quantity valued depends on whether the item was dispatched.
    return QStringLiteral(R"(
SELECT o.*,
       CASE WHEN o.fechado = 1 AND o.situacao = 'E' AND o.quantia_itens > 0
                 AND o.pedido_mix IS NOT NULL AND (o.pedido_mix = 0 OR o.fechado = 1)
                 AND (o.valor_total >= o.pedido_minimo OR o.corte_automatico_pedido = 1) THEN 'P'
            WHEN o.situacao NOT IN ('C', 'F', 'R')
                 AND (coalesce(o.fechado, 0) = 0 OR o.quantia_itens = 0
                      OR (o.valor_total < o.pedido_minimo AND coalesce(o.corte_automatico_pedido, 0) = 0)
                      OR o.situacao_sintegra = 'N') THEN 'I'
            WHEN o.situacao = 'A' AND o.quantia_itens > 0 AND o.itens_expedidos = o.quantia_itens THEN 'E'
            WHEN o.situacao = 'A' AND (o.quantidade_expedida <> 0 OR o.quantidade_pesada <> 0) THEN 'X'
            WHEN o.situacao = 'A' THEN 'A'
            WHEN o.situacao IN ('C', 'F', 'R') THEN o.situacao
       END AS situacao_pedido
  FROM (SELECT p.sequencial_pedido, p.codigo_empresa, p.codigo_cliente, p.codigo_representante, p.data_emissao,
               p.situacao, p.fechado, p.situacao_sintegra,
               coalesce(ecr.pedido_minimo, 0) AS pedido_minimo,
               par.corte_automatico_pedido,
               CASE WHEN tp.variacao_unidade_vendida = 0 THEN 0
                    WHEN tp.variacao_unidade_vendida = 1 AND tp.tipo_qtde_negociada = 'P' THEN 1
                    WHEN tp.variacao_unidade_vendida = 1 THEN 0 END AS pedido_mix,
               (SELECT count(*) FROM vorix_ven.item_pedido it WHERE it.sequencial_pedido = p.sequencial_pedido)
                 AS quantia_itens,
               (SELECT count(*) FROM vorix_ven.item_pedido it
                 WHERE it.sequencial_pedido = p.sequencial_pedido AND it.expedido = 1) AS itens_expedidos,
               (SELECT coalesce(sum(it.quantidade_peso), 0) FROM vorix_ven.item_pedido it
                 WHERE it.sequencial_pedido = p.sequencial_pedido) AS quantidade_pesada,
               (SELECT coalesce(sum(it.quantidade_expedido), 0) FROM vorix_ven.item_pedido it
                 WHERE it.sequencial_pedido = p.sequencial_pedido) AS quantidade_expedida,
               (SELECT coalesce(sum(coalesce(it.valor_unitario, 0) * coalesce(
                         CASE WHEN it.expedido = 1 THEN
                                CASE WHEN it.tipo_unidade_medida = 'U'
                                          AND coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'
                                     THEN CASE WHEN coalesce(it.quantidade_peso, 0) <> 0 THEN it.quantidade_peso
                                               ELSE it.quantidade * pr.peso_liquido END
                                     WHEN it.tipo_unidade_medida = 'U'
                                     THEN CASE WHEN coalesce(it.quantidade_expedido, 0) <> 0 THEN it.quantidade_expedido
                                               ELSE it.quantidade END
                                     ELSE CASE WHEN coalesce(it.quantidade_peso, 0) <> 0 THEN it.quantidade_peso
                                               ELSE it.quantidade END
                                END
                              ELSE
                                CASE WHEN it.tipo_unidade_medida = 'U'
                                          AND coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'
                                     THEN it.quantidade * pr.peso_liquido
                                     ELSE it.quantidade END
                         END, 0)), 0)
                  FROM vorix_ven.item_pedido it
                  JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto
                 WHERE it.sequencial_pedido = p.sequencial_pedido) AS valor_total
          FROM vorix_ven.pedido p
          JOIN vorix_fin.representante r ON r.codigo_representante = p.codigo_representante
          JOIN vorix_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco
          JOIN vorix_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
          JOIN vorix_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
          JOIN vorix_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
          JOIN vorix_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
          JOIN vorix_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
          LEFT JOIN vorix_fin.especie_cobranca_repres ecr
                 ON ecr.codigo_representante = p.codigo_representante AND ecr.id_especie_cobranca = p.id_especie_cobranca
          LEFT JOIN vorix_ven.parametros par ON par.codigo_empresa = p.codigo_empresa
         WHERE %1) o)").arg(conditions);
}

QString cardHoje()
{
    return QStringLiteral("SELECT /*PROG# 4105*/ count(*) AS total_vendas_dia FROM (%1) v"
                          " WHERE coalesce(v.situacao_pedido, '-') NOT IN ('C', 'I')")
        .arg(classifiedOrders(QStringLiteral(
            "p.codigo_empresa = :CODIGO_EMPRESA AND p.usuario_digitacao = vorix.usuario()"
            " AND CAST(p.data_emissao AS date) = CAST(vorix.sysdate() AS date)")));
}

} // namespace vorix::OrderSituation
