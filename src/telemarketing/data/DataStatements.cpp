#include "telemarketing/data/DataStatements.h"

namespace vorix::DataStatements {

namespace {
// Item quantities valued by the totals: "X or else Y" is X unless X is null
// or 0. The average weight is the item's stock average, else the product's
// net weight, else 0.
const char *kAverageWeight = "coalesce(it.peso_medio_estoque, pr.peso_liquido, 0)";
const char *kKilogram = "coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'";
} // namespace

// One item's weight and count as the order totals add them up.
QString itemPeso()
{
    return QStringLiteral("CASE WHEN it.expedido = 1 THEN coalesce(nullif(it.quantidade_peso, 0), it.quantidade)"
                          " WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade * %1"
                          " ELSE it.quantidade END")
        .arg(QString::fromLatin1(kAverageWeight));
}

QString itemQuantidade()
{
    return QStringLiteral("CASE WHEN it.expedido = 1 THEN coalesce(nullif(it.quantidade_expedido, 0), it.quantidade)"
                          " WHEN it.tipo_unidade_medida = 'U' THEN coalesce(it.quantidade, 1)"
                          " WHEN it.quantidade / nullif(%1, 0) >= 1 THEN it.quantidade / nullif(%1, 0)"
                          " ELSE 1 END")
        .arg(QString::fromLatin1(kAverageWeight));
}

QString pedido()
{
    const QString average = QString::fromLatin1(kAverageWeight);
    const QString kilogram = QString::fromLatin1(kKilogram);
    const QString items = QStringLiteral(
        " FROM vorix_ven.item_pedido it JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
        " WHERE it.sequencial_pedido = p.sequencial_pedido");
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
    const QString peso = QStringLiteral("coalesce((SELECT sum(%1)%2), 0)").arg(itemPeso(), items);
    const QString quantidade = QStringLiteral("coalesce((SELECT sum(%1)%2), 0)").arg(itemQuantidade(), items);
    const QString mix = QStringLiteral(
        "coalesce(p.quantidade_prevista, 0) - coalesce((SELECT sum(CASE WHEN it.expedido = 1"
        "        THEN coalesce(nullif(it.quantidade_expedido, 0), it.quantidade)"
        "        WHEN it.tipo_unidade_medida = 'U' THEN coalesce(it.quantidade, 0)"
        "        ELSE it.quantidade / nullif(pr.peso_liquido, 0) END)%1), 0)").arg(items);
    auto address = [](const QString &prefix, const QString &suffix) {
        // Each label is left out when the part after it is empty.
        return QStringLiteral(
                   "concat(CASE WHEN %1endereco%2 IS NOT NULL THEN 'Endereço: ' || %1endereco%2 END, ' ', %1numero%2,"
                   " CASE WHEN %1bairro%2 IS NOT NULL THEN ' Bairro: ' || %1bairro%2 END,"
                   " CASE WHEN %1cidade%2 IS NOT NULL THEN ' Cidade: ' || %1cidade%2 END,"
                   " CASE WHEN %1uf%2 IS NOT NULL THEN ' UF: ' || %1uf%2 END)")
            .arg(prefix, suffix);
    };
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
        .arg(address(QStringLiteral("cl."), QStringLiteral("_cobranca")), address(QStringLiteral("cl."), QString()),
             valor, peso, quantidade, mix);
}

QString itemDistribuicaoRede()
{
    QStringList stores;
    QStringList razao;
    QStringList fantasia;
    QStringList quantities;
    QStringList sum;
    for (int n = 1; n <= 50; ++n) {
        stores << QStringLiteral("pdr.codigo_cliente_%1").arg(n);
        if (n <= 15)
            razao << QStringLiteral("(SELECT c.razao_social FROM vorix_fin.cliente c WHERE c.codigo_cliente = pdr.codigo_cliente_%1)"
                                    " AS razao_social_%1").arg(n);
        fantasia << QStringLiteral("(SELECT c.nome_fantazia FROM vorix_fin.cliente c WHERE c.codigo_cliente = pdr.codigo_cliente_%1)"
                                   " AS nome_fantasia_%1").arg(n);
        quantities << QStringLiteral("pdr.quantidade_%1").arg(n);
        sum << QStringLiteral("coalesce(pdr.quantidade_%1, 0)").arg(n);
    }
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
    for (int n = 1; n <= 50; ++n)
        parts << QStringLiteral("(SELECT pdr.codigo_cliente_%1 AS codigo_cliente, %1 AS coluna"
                                " FROM vorix_ven.pedido_distribuicao_rede pdr"
                                " JOIN vorix_ven.item_pedido it ON it.sequencial_item_pedido = pdr.sequencial_item_pedido"
                                " WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO AND pdr.codigo_cliente_%1 IS NOT NULL LIMIT 1)")
                     .arg(n);
    return QStringLiteral("SELECT /*PROG# 3103*/ * FROM (") + parts.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(") colunas ORDER BY coluna");
}

QStringList pedidoNeverWritten()
{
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
