#pragma once

#include "telemarketing/attendance/AttendanceRules.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// The price and discount rules an item of the attendance's order goes through
// before it is posted: a staged item of a new order ("Insert") or an item of
// the reopened order ("Edit"). One chain of steps for both; a refusal shows its
// message and aborts the post silently (vorix::Abort), leaving the item with
// the values the agent typed.
namespace vorix::ItemRules {

using AttendanceRules::QueryState;

// Decimal rounding ------------------------------------------------------------------------------------

// The rules round and truncate the decimal value a number stands for (its
// shortest decimal text), never the binary fraction under it: 19.99 truncated
// at four decimals stays 19.99, and 0.00005 rounded to four is 0.0000 (halves
// go to the even neighbour). Values too large to hold four decimals, and
// values that are not finite, stay as they are.
double roundHalfEven(double value, int decimals);
double truncateTo(double value, int decimals);

// R: four decimals, halves to the even neighbour.
double roundPrice(double value);
// T: four decimals, truncated toward zero.
double truncatePrice(double value);
// An item's total: two decimals, halves to the even neighbour.
double roundTotal(double value);

// A price as the refusals show it: four decimals with the module's decimal
// comma and no grouping ("12,3456").
QString priceText(double value);
// A price in the module's currency format with four decimals ("R$ 1.234,5678").
QString currencyText(double value);

// Discount type -------------------------------------------------------------------------------------

// The item's TIPO_ACRESCIMO_DESCONTO for the sign the agent chose
// ("+%" AP, "+$" AV, "-%" DP, "-$" DV); none for any other text.
std::optional<QString> discountTypeCode(const QString &descricao);

// What the rules read ---------------------------------------------------------------------------------

// The product of an item: its net weight (0 when it has none) and selling unit.
struct ProductUnit {
    double pesoLiquido = 0;
    QString codigoUnidadeMedida;
};

// The customer's credit as the order's boxes see it, read for one item.
struct CreditSituation {
    double disponivel = 0;          // Q_LimiteCliente.DISPONIVEL
    double bloqueioLimite = 0;      // Q_LimiteCliente.BLOQUEIO_LIMITE
    double bloqueioPorLimite = 0;   // the category's BLOQUEIO_POR_LIMITE
    double limitePedidoCliente = 0; // CDS_Credito_Cliente.LIMITE_PEDIDO
    double limitePedidoRede = 0;    // CDS_Credito_Rede.LIMITE_PEDIDO
};

// The order's values the credit boxes are opened with.
struct CreditQuery {
    QVariant cliente;
    QVariant pedido;
    QVariant empresa;
    QVariant categoria;
    double tolerancia = 0;
};

// The price table's kind and the ERP's cash payment condition (a row of the
// table joined with the configuration).
struct CashConditionRow {
    QString tipoPreco;
    QVariant condicaoPagamentoVista;
};

// The sale the ERP prices an item for (the arguments of Q_PPL_TABELA_PRECO).
struct PriceQuery {
    QVariant tabela;            // SEQ_TABELA_PRECO
    QVariant produto;           // SEQ_PRODUTO
    QVariant empresa;           // CODIGO_EMPRESA
    QVariant cliente;           // CODIGO_CLIENTE
    QVariant condicao;          // SEQ_CONDICAO_PAGAMENTO
    QVariant data;              // DATA
    QVariant linha;             // SEQUENCIAL_LINHA
    QVariant regiao;            // SEQUENCIAL_REGIAO_VENDA
    QVariant representante;     // CODIGO_REPRESENTANTE
    QVariant especie;           // SEQ_ESPECIE_COBRANCA
    QVariant secaoComercial;    // ID_SECAO_COMERCIAL
    QVariant peso;              // PESO
    QVariant quantidadePrevista; // QUANTIDADE_PREVISTA
    QVariant itemPedido;        // SEQUENCIAL_ITEM_PEDIDO
    QVariant campanha;          // ID_CAMPANHA_FIFO
};

// The ERP's prices of the item's product for that sale; a null price reads 0.
struct Prices {
    double vendaLiberada = 0;
    double precoFifo = 0;
    double precoTabela = 0;
    double precoLiberado = 0;
    double precoPromocao = 0;
    double precoAcordo = 0;
    double precoMinimo = 0;
    double precoMinimoTabela = 0;
    double precoMaximo = 0;
    double precoBase = 0;
    double tabelaPrecoBase = 0;
    QVariant numeroTabelaBase;
    QVariant sequencialProdutoBase; // null: the base table does not price the product
    QVariant pesoMinimoNegociado;
};

// What the chain reads and does; the screen answers from its data module.
class ItemEnvironment {
public:
    virtual ~ItemEnvironment() = default;

    // The item being posted.
    virtual QVariant item(const QString &campo) const = 0;
    virtual void defineItem(const QString &campo, const QVariant &valor) = 0;
    // The order's current row (CDS_Pedido).
    virtual QVariant pedido(const QString &campo) const = 0;
    // The workspace's company.
    virtual double empresa() = 0;

    // Opens Q_Linha for the product code; the line when it finds the product.
    virtual std::optional<QVariant> linhaProduto(const QString &codigoProduto) = 0;
    // SEQUENCIAL_PRODUTO of the product with the code; null when none.
    virtual QVariant sequencialProduto(const QVariant &codigoProduto) = 0;
    // The net weight of the product with the code; 0 when none or null.
    virtual double pesoLiquidoPorCodigo(const QVariant &codigoProduto) = 0;
    // The category's tolerance over the credit limit (percent); 0 without one.
    virtual double toleranciaCategoria(const QVariant &categoria) = 0;
    // The product's net weight and unit; none when it does not exist.
    virtual std::optional<ProductUnit> unidadeProduto(const QVariant &sequencialProduto) = 0;
    // Opens Q_ValorTotalPedido: the staged items' value other than the product's.
    virtual double valorOutrosItens(const QVariant &sequencialProduto) = 0;
    // Opens Q_LimiteCliente and Q_Categoria_Limite and reopens the credit boxes.
    virtual CreditSituation credito(const CreditQuery &consulta) = 0;
    // TIPO of the current charge species (CDS_Cobranca); empty without one.
    virtual QString tipoEspecie() = 0;
    // ID_CAMPANHA_FIFO of the current campaign (CDS_Campanha); null without one.
    virtual QVariant campanhaAtual() = 0;
    // The price table's kind with the cash condition; none without the table.
    virtual std::optional<CashConditionRow> condicaoVista(const QVariant &tabela) = 0;
    // Opens Q_PPL_TABELA_PRECO for the sale.
    virtual Prices precos(const PriceQuery &consulta) = 0;
    // ITEM_PEDIDO_ABAIXO_TABELA of the sales parameters (Q_ParametrosVendas).
    virtual double itemPedidoAbaixoTabela() = 0;
    // The configuration's UTILIZA_TABELA_PRECO; null when it cannot be read.
    virtual QVariant utilizaTabelaPreco() = 0;
    // The order's network distribution row for the item (Edit state only).
    virtual void distribuiItemNaRede(const QVariant &itemPedido, const QVariant &pedido) = 0;

    // Focus hooks: the item dialog's quantity, the item grid's unit price.
    virtual void focaQuantidade() = 0;
    virtual void focaValorUnitario() = 0;
};

// The screen's working values the chain leaves behind: the product's net weight
// (xPeso), the order's value with this item (valor_total_pedido) and the line
// of the last item checked (sequencial_linha).
struct ScreenValues {
    double xPeso = 0;
    double valorTotalPedido = 0;
    QVariant sequencialLinha;
};

// How the chain runs: the attendance's state and whether the order negotiates
// one planned quantity for the mix of products (vExibirQtdeNegociadaMixProduto).
struct ChainMode {
    QueryState estado = QueryState::Insert;
    bool mix = false;
};

// The whole chain, in its order. Returns normally when the item may be posted.
void checkBeforePost(ItemEnvironment &env, ChainMode modo, ScreenValues &tela);

// Pieces of the chain, for the screen and the tests ----------------------------------------------------

// A campaign is selected when its ID_CAMPANHA_FIFO is neither null nor 0.
bool campaignSelected(const QVariant &idCampanhaFifo);

// The cash condition the item is priced with: the configuration's on "CA" and
// "CO" tables when it has one, else 0 (the order's own condition).
double cashCondition(const std::optional<CashConditionRow> &linha);

// The credit limit per order: the customer's, or the network's when the
// customer's is 0.
double limitPerOrder(const CreditSituation &credito);

// Why an order of that value may not go on under the customer's credit:
// over what is available, or over the limit per order, when the category and
// the customer are blocked by their limit and the charge species is not a
// card ("CT"); nothing when it may.
std::optional<QString> creditRefusal(const CreditSituation &credito, const QString &tipoEspecie, double valor);

// The refusals' texts.
QString invalidQuantityMessage(const QVariant &quantidade);
QString zeroUnitPriceMessage();
QString noProductMessage();
QString creditLimitMessage();
QString orderLimitMessage();
QString notReleasedMessage();
QString campaignFloorMessage(double precoFifo);
QString agreementMessage(double preco);
QString notInBaseTableMessage(const QString &codigo, const QVariant &numeroTabelaBase);
QString minimumPriceMessage(const QString &codigo, const QString &descricao, double preco);
QString maximumPriceMessage(const QString &codigo, const QString &descricao, double maximo);
QString releasedMaximumMessage(const QString &codigo, const QString &descricao, double liberado);

} // namespace vorix::ItemRules
