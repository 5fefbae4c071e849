/*
 * Binds the sale's fifteen values to the price query's named parameters, reopens it and copies the
 * row it lands on into a Prices value. A null price reads as 0, and so does every price when the
 * query returns no row. The three QVariant fields are copied as they are, so they stay null in
 * those cases. The query is closed first and left open afterwards, so anything reading its fields
 * later sees this sale's row.
 */
#include "telemarketing/attendance/ItemPricing.h"

#include "framework/data/TSQLQuery.h"

#include <utility>

namespace vorix {

ItemRules::Prices precosDaVenda(TSQLQuery &ppl, const ItemRules::PriceQuery &q)
{
    // Closed first so the parameter values bound below take effect when the query is opened again.
    ppl.Close();
    const std::pair<const char *, QVariant> params[] = {{"SEQ_TABELA_PRECO", q.tabela},
                                                        {"SEQ_PRODUTO", q.produto},
                                                        {"CODIGO_EMPRESA", q.empresa},
                                                        {"CODIGO_CLIENTE", q.cliente},
                                                        {"SEQ_CONDICAO_PAGAMENTO", q.condicao},
                                                        {"DATA", q.data},
                                                        {"SEQUENCIAL_LINHA", q.linha},
                                                        {"SEQUENCIAL_REGIAO_VENDA", q.regiao},
                                                        {"CODIGO_REPRESENTANTE", q.representante},
                                                        {"SEQ_ESPECIE_COBRANCA", q.especie},
                                                        {"ID_SECAO_COMERCIAL", q.secaoComercial},
                                                        {"PESO", q.peso},
                                                        {"QUANTIDADE_PREVISTA", q.quantidadePrevista},
                                                        {"SEQUENCIAL_ITEM_PEDIDO", q.itemPedido},
                                                        {"ID_CAMPANHA_FIFO", q.campanha}};
    for (const auto &[name, value] : params)
        ppl.Params().ParamByName(QString::fromLatin1(name)) = value;
    ppl.Open();

    // Checked once for every field read below. With no row, valor gives null for each column,
    // preco turns that into 0, and a vendaLiberada of 0 makes the chain refuse the item as not
    // released.
    const bool temLinha = !ppl.IsEmpty();
    const auto valor = [&](const char *campo) {
        return temLinha ? ppl.FieldByName(QString::fromLatin1(campo)).Value() : QVariant();
    };
    const auto preco = [&](const char *campo) {
        const QVariant v = valor(campo);
        return v.isNull() ? 0.0 : v.toDouble();
    };
    ItemRules::Prices p;
    p.vendaLiberada = preco("VENDA_LIBERADA");
    p.precoFifo = preco("PRECO_FIFO");
    p.precoTabela = preco("PRECO_TABELA");
    p.precoLiberado = preco("PRECO_LIBERADO");
    p.precoPromocao = preco("PRECO_PROMOCAO");
    p.precoAcordo = preco("PRECO_ACORDO");
    p.precoMinimo = preco("PRECO_MINIMO");
    p.precoMinimoTabela = preco("PRECO_MINIMO_TABELA");
    p.precoMaximo = preco("PRECO_MAXIMO");
    p.precoBase = preco("PRECO_BASE");
    p.tabelaPrecoBase = preco("TABELA_PRECO_BASE");
    p.numeroTabelaBase = valor("NUMERO_TABELA_BASE");
    p.sequencialProdutoBase = valor("SEQUENCIAL_PRODUTO_BASE");
    p.pesoMinimoNegociado = valor("PESO_MINIMO_NEGOCIADO");
    return p;
}

} // namespace vorix
