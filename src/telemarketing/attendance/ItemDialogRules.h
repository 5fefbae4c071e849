#pragma once

#include "framework/data/TDataSet.h"
#include "telemarketing/attendance/ItemRules.h"

#include <QString>
#include <QVariant>
#include <optional>

// The rules of the item dialog ("Detalhes Itens"): the measure the item is sold
// by, its total and average weight, the unit price the ERP's price function
// allows, and when the typed unit price stays. The dialog answers what they
// read from its data module.
namespace vorix::ItemDialogRules {

// Measure ---------------------------------------------------------------------------------------------

// The measure of the row: "UN" sells units, "KG" sells kilos.
enum class Medida { Unidade, Quilos };

// "UN" or "KG".
QString codigoMedida(Medida medida);
// Quilos when the column holds "KG"; Unidade for anything else, null included.
Medida medidaDaColuna(const QVariant &coluna);
// DESC_TIPO_UNIDADE_MEDIDA of an order's item for the measure: "Unidade" or "Peso".
QString descricaoTipoUnidade(Medida medida);

// Rounding --------------------------------------------------------------------------------------------

// The decimal value the number stands for, rounded at `decimals` with halves
// away from zero (10.12345 → 10.1235, -0.00005 → -0.0001). Unlike
// ItemRules::roundPrice, which sends halves to the even neighbour.
double roundHalfAway(double value, int decimals);

// Total and weight ------------------------------------------------------------------------------------

// What the product's register says about its weight. The billing unit is the
// weight unit when the product has one, else its selling unit.
struct PesoProduto {
    QString unidadeFaturamento;   // CODIGO_UNIDADE_FATURAMENTO
    QVariant quantidadeEmbalagem; // QUANTIDADE_EMBALAGEM
    QVariant pesoLiquido;         // PESO_LIQUIDO: the register's or the stock's average
};

struct ItemRecalculado {
    double pesoMedio = 0;  // the net weight of one unit (0 when unknown)
    double valorTotal = 0; // unrounded
    bool pesoVisivel = false;
    double peso = 0;       // the weight shown, while visible
};

// The item's total and weight for its measure, quantity and unit price.
// `unidadeMedidaLinha` is the row's codigo_unidade_medida. Sold by unit, a
// product billed by the kilo weighs average × quantity; any other weighs
// average × quantity ÷ units per package, and 0 when the package count is 0
// or unknown. Sold by the kilo, no weight is shown.
ItemRecalculado recalcula(Medida medida, const QVariant &unidadeMedidaLinha, const std::optional<PesoProduto> &produto,
                          double quantidade, double valorUnitario);

// The weight as lblPesoMedio shows it: thousands grouped, three decimals ("1.234,500").
QString textoPeso(double peso);

// Proposed price --------------------------------------------------------------------------------------

// The unit price the dialog proposes from the ERP's prices, each rounded at
// four decimals with halves away from zero: the released price when there is
// one; else the promotion, else the least price (the minimum, or the table's
// without one); the agreement's price, when there is one, overrides all but
// a released price.
double precoProposto(const ItemRules::Prices &precos);

// Leaving the quantity: the typed unit price stays when there is one and the
// quantity did not change, or always in mix mode; otherwise the proposal
// replaces it.
bool mantemValorUnitario(double valorUnitario, double quantidade, double quantidadeAnterior, bool mix);

// The product code typed, as a number; 0 when it is not one.
double codigoComoNumero(const QString &texto);

// The product keys of a code: SEQUENCIAL_PRODUTO and SEQUENCIAL_LINHA, 0 when none.
struct ChavesProduto {
    double sequencialProduto = 0;
    QVariant sequencialLinha = 0.0;
};

// What the proposal reads and writes.
class PriceEnvironment {
public:
    virtual ~PriceEnvironment() = default;
    // The order's current row (CDS_Pedido).
    virtual QVariant pedido(const QString &campo) const = 0;
    // The workspace's company.
    virtual double empresa() = 0;
    // The price table's kind with the ERP's cash condition; none without the table.
    virtual std::optional<ItemRules::CashConditionRow> condicaoVista(const QVariant &tabela) = 0;
    // The product with the code; zero keys when none.
    virtual ChavesProduto produto(double codigo) = 0;
    // Opens Q_PPL_TABELA_PRECO for the sale.
    virtual ItemRules::Prices precos(const ItemRules::PriceQuery &consulta) = 0;
    // VALOR_UNITARIO_MINIMO of the staged items of the product.
    virtual void registraPrecoMinimo(double sequencialProduto, double preco) = 0;
};

// The item as the proposal sees it, after its recalculation.
struct ItemPreco {
    QString codigo;       // the code edit's text
    Medida medida = Medida::Unidade;
    double quantidade = 0;
    double pesoMedio = 0; // FPesoMedio
    QVariant itemPedido;  // SEQUENCIAL_ITEM_PEDIDO, or 0
    QVariant campanha;    // ID_CAMPANHA_FIFO of the row, or the current campaign
    bool mix = false;
};

// The sale Q_PPL_TABELA_PRECO prices: the order's values, the cash condition
// when the table has one (`condicaoVista` not 0), the product's keys and, by
// mode, the weight or the order's planned quantity.
ItemRules::PriceQuery consultaPreco(const PriceEnvironment &env, double empresa, double condicaoVista,
                                    const ChavesProduto &chaves, const ItemPreco &item);

// buscaPrecoMinimo: prices the item, records the proposal on the staged items
// of the product and returns it.
double buscaPrecoMinimo(PriceEnvironment &env, const ItemPreco &item);

// Price list filter -----------------------------------------------------------------------------------

// The price list's filter that also shows the product (SEQUENCIAL_PRODUTO at
// `campo`): the remembered filter or that product. Without a remembered
// filter every row shows already: none is needed.
TDataSet::Filter filtroComProduto(const TDataSet::Filter &lembrado, int campo, double sequencialProduto);

// Texts -----------------------------------------------------------------------------------------------

// `mostrada` and `mostrado` are the values as their edits show them.
QString quantidadeInvalidaMessage(const QString &mostrada);
QString valorUnitarioZeradoMessage(const QString &mostrado);
QString produtoNaoLocalizadoMessage();

} // namespace vorix::ItemDialogRules
