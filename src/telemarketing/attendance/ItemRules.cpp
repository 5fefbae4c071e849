/*
 * Implements the checks an order item goes through before it is posted. It has decimal cutting for
 * prices and totals, the refusal texts, small pure pieces for credit and payment conditions, and a
 * private Chain that checks one item. checkBeforePost builds a Chain over the screen's
 * ItemEnvironment and runs its steps in a fixed order. The steps read the item and the order
 * through the environment and write derived fields back with defineItem. Any step can end the post
 * by showing a message and calling abortSilently, so later steps only see items that passed the
 * earlier ones.
 */
#include "telemarketing/attendance/ItemRules.h"

#include "framework/core/DisplayMask.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "session/ModuleFormats.h"

#include <QRegularExpression>
#include <cmath>

namespace vorix::ItemRules {

namespace {
// A null value reads as 0, and so does a value QVariant cannot convert to a number.
double number(const QVariant &value)
{
    return value.isNull() ? 0 : value.toDouble();
}

// Oracle keeps an empty text as null; so do the rules.
bool isEmpty(const QVariant &value)
{
    return value.isNull() || value.toString().isEmpty();
}

enum class Cut { Truncate, HalfEven };

// The value's shortest decimal text cut at `decimals`. A value that is not
// finite, or too large to carry that many decimals in a double, stays as it is.
double cutDecimal(double value, int decimals, Cut cut)
{
    const double scale = std::pow(10.0, decimals);
    // The 2^53 bound keeps the unit count below an integer that a double holds exactly. Beyond it,
    // and for NaN or infinities, the value is returned unchanged.
    if (!std::isfinite(value) || std::fabs(value) * scale >= 9007199254740992.0) // 2^53
        return value;
    // Works on the decimal text, not the binary value. At four decimals, 2.34565 splits into whole
    // "2", kept "3456" and rest "5".
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    const QString kept = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    const QString rest = fraction.mid(decimals);

    // Whole and kept digits joined give the value in units of 10^-decimals, for example 23456 for
    // 2.3456. The sign was stripped beforehand, so truncation goes toward zero: -1.23459 becomes
    // -1.2345.
    qint64 units = (whole + kept).toLongLong();
    if (cut == Cut::HalfEven && !rest.isEmpty()) {
        const QChar first = rest.at(0);
        const bool beyondHalf = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        // A rest above half rounds up. Exactly half (a 5 with only zeros after it) rounds up only
        // from an odd unit count. So 2.34565 keeps 23456 and gives 2.3456, while 2.34575 has 23457
        // and gives 2.3458.
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (beyondHalf || units % 2 != 0)))
            ++units;
    }
    // Both operands are exact, so the quotient is the double nearest the decimal.
    const double result = double(units) / scale;
    return negative ? -result : result;
}

// Never returns. After the warning, abortSilently ends the post, which lets each chain step treat
// a refusal as the end of the check.
[[noreturn]] void refuse(const QString &text, const QString &title = QString())
{
    Messages::warning(text, title);
    abortSilently();
}
} // namespace

// Decimal rounding ------------------------------------------------------------------------------------

double roundHalfEven(double value, int decimals)
{
    return cutDecimal(value, decimals, Cut::HalfEven);
}

double truncateTo(double value, int decimals)
{
    return cutDecimal(value, decimals, Cut::Truncate);
}

double roundPrice(double value)
{
    return roundHalfEven(value, 4);
}

double truncatePrice(double value)
{
    return truncateTo(value, 4);
}

double roundTotal(double value)
{
    return roundHalfEven(value, 2);
}

QString priceText(double value)
{
    // Rounds before formatting, so the text shows the same four decimals the comparisons used.
    return moduleLocale().toString(roundPrice(value), 'f', 4);
}

QString currencyText(double value)
{
    return formatWithMask(roundPrice(value), QStringLiteral("R$ #,##0.0000;-R$ #,##0.0000"));
}

// Discount type -----------------------------------------------------------------------------------------

std::optional<QString> discountTypeCode(const QString &descricao)
{
    if (descricao == QLatin1String("+%"))
        return QStringLiteral("AP");
    if (descricao == QLatin1String("+$"))
        return QStringLiteral("AV");
    if (descricao == QLatin1String("-%"))
        return QStringLiteral("DP");
    if (descricao == QLatin1String("-$"))
        return QStringLiteral("DV");
    return std::nullopt;
}

// Pieces ------------------------------------------------------------------------------------------------

bool campaignSelected(const QVariant &idCampanhaFifo)
{
    // A null id, or one that does not convert to a number, counts as no campaign.
    return number(idCampanhaFifo) != 0;
}

double cashCondition(const std::optional<CashConditionRow> &linha)
{
    // No row, or a null condition, gives 0. consultaPreco reads 0 as "price with the order's own
    // payment condition".
    if (!linha || linha->condicaoPagamentoVista.isNull())
        return 0;
    if (linha->tipoPreco != QLatin1String("CA") && linha->tipoPreco != QLatin1String("CO"))
        return 0;
    return linha->condicaoPagamentoVista.toDouble();
}

double limitPerOrder(const CreditSituation &credito)
{
    // A customer limit of 0 with a network limit of 500 gives 500. A customer limit of 300 wins
    // over any network limit.
    return credito.limitePedidoCliente != 0 ? credito.limitePedidoCliente : credito.limitePedidoRede;
}

std::optional<QString> creditRefusal(const CreditSituation &credito, const QString &tipoEspecie, double valor)
{
    // The checks run only when both block flags are exactly 1 and the species is not "CT". The
    // available amount is checked before the per-order limit. With 1000 available and a 500 limit,
    // an order of 1200 gets the credit message and one of 600 the order message. A limit of 0 or
    // less never refuses.
    if (credito.bloqueioPorLimite != 1 || credito.bloqueioLimite != 1 || tipoEspecie == QLatin1String("CT"))
        return std::nullopt;
    if (valor > credito.disponivel)
        return creditLimitMessage();
    const double limite = limitPerOrder(credito);
    if (limite > 0 && valor > limite)
        return orderLimitMessage();
    return std::nullopt;
}

// Texts ---------------------------------------------------------------------------------------------------

QString invalidQuantityMessage(const QVariant &quantidade)
{
    // The quantity passes through number(), so a null quantity shows as 0.
    return QStringLiteral("Valor inválido para o campo quantidade.") + QLatin1Char('\r') + QStringLiteral("Valor informado: ") +
           valueAsText(number(quantidade));
}

QString zeroUnitPriceMessage()
{
    return QStringLiteral("O item está com o valor unitário zerado. Verifique!");
}

QString noProductMessage()
{
    return QStringLiteral("É necessário informar um produto!");
}

QString creditLimitMessage()
{
    return QStringLiteral("Pedido Ultrapassou o limite de Crédito do Cliente !");
}

QString orderLimitMessage()
{
    return QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
}

QString notReleasedMessage()
{
    return QStringLiteral("Este produto não está liberado na tabela de preço ! ");
}

QString campaignFloorMessage(double precoFifo)
{
    return QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %1 ) !")
        .arg(priceText(precoFifo));
}

QString agreementMessage(double preco)
{
    return QStringLiteral("Valor unitário não pode ser menor que %1 !").arg(priceText(preco));
}

QString notInBaseTableMessage(const QString &codigo, const QVariant &numeroTabelaBase)
{
    return QStringLiteral("O Produto ") + codigo + QStringLiteral(" não está informado na Tabela Base ") +
           valueAsText(numeroTabelaBase) + QStringLiteral(" .Verifique!");
}

QString minimumPriceMessage(const QString &codigo, const QString &descricao, double preco)
{
    return QStringLiteral("Valor unitário do produto (") + codigo + QStringLiteral(" - ") + descricao +
           QStringLiteral(") não pode ser menor que ") + priceText(preco) + QStringLiteral(" !");
}

QString maximumPriceMessage(const QString &codigo, const QString &descricao, double maximo)
{
    return QStringLiteral("O valor máximo permitido do produto (") + codigo + QStringLiteral(" - ") + descricao +
           QStringLiteral(")  é de ") + currencyText(maximo);
}

QString releasedMaximumMessage(const QString &codigo, const QString &descricao, double liberado)
{
    return QStringLiteral("O valor máximo permitido do produto (") + codigo + QStringLiteral(" - ") + descricao +
           QStringLiteral(") é de ") + currencyText(liberado);
}

// The chain -----------------------------------------------------------------------------------------------

namespace {
// Runs the steps for a single item. It holds the environment and the screen values by reference,
// plus the campaign flag that regrasPreco sets for the price steps after it.
class Chain {
public:
    Chain(ItemEnvironment &env, ChainMode modo, ScreenValues &tela)
        : env(env)
        , modo(modo)
        , tela(tela)
    {
    }

    void run()
    {
        tipoAcrescimoDesconto();
        // Defines SEQUENCIAL_PRODUTO and SEQUENCIAL_LINHA on the item, which the total, the order
        // value and the price query read back later. This step must therefore come first.
        linhaEProduto();
        // xPeso must be set before calculaValorTotalItem and consultaPreco, which both multiply by
        // it.
        tela.xPeso = env.pesoLiquidoPorCodigo(item("CODIGO_PRODUTO"));
        const double tolerancia = env.toleranciaCategoria(pedido("SEQUENCIAL_CATEGORIA_PEDIDO"));
        // Quantity and unit price are checked only for a new item. An edited item with a zero
        // quantity goes on, and then skips the price rules.
        if (modo.estado == QueryState::Insert)
            quantidadeEValor();
        calculaValorTotalItem();
        // Adds the other staged items to the VALOR_TOTAL just defined, so the total step must run
        // before this one and before the credit check that uses it.
        tela.valorTotalPedido = env.valorOutrosItens(item("SEQUENCIAL_PRODUTO")) + number(item("VALOR_TOTAL"));
        limiteCredito(tolerancia);
        if (number(item("QUANTIDADE")) > 0)
            regrasPreco();
        produtoFaturamento();
        // Runs last, only after every check has passed, and only for a reopened order flagged for
        // network distribution.
        if (modo.estado == QueryState::Edit && number(pedido("DISTRIBUICAO_REDE")) == 1)
            env.distribuiItemNaRede(item("SEQUENCIAL_ITEM_PEDIDO"), pedido("SEQUENCIAL_PEDIDO"));
    }

private:
    QVariant item(const char *campo) const { return env.item(QString::fromLatin1(campo)); }
    QVariant pedido(const char *campo) const { return env.pedido(QString::fromLatin1(campo)); }
    void define(const char *campo, const QVariant &valor) { env.defineItem(QString::fromLatin1(campo), valor); }
    QString codigo() const { return item("CODIGO_PRODUTO").toString(); }
    QString descricao() const { return item("DESCRICAO").toString(); }
    double valorUnitario() const { return number(item("VALOR_UNITARIO")); }
    // Items sold by weight ("P") are already counted in weight, so the net-weight factor is not
    // applied to them.
    bool porPeso() const { return item("TIPO_UNIDADE_MEDIDA").toString() == QLatin1String("P"); }

    void tipoAcrescimoDesconto()
    {
        // Any other sign text leaves TIPO_ACRESCIMO_DESCONTO as it was.
        if (const auto tipo = discountTypeCode(item("DESC_TIPO_ACRESCIMO_DESCONTO").toString()))
            define("TIPO_ACRESCIMO_DESCONTO", *tipo);
    }

    void linhaEProduto()
    {
        // When no line is found, neither the item's line nor the screen's line changes. The
        // product sequence below is still redefined, and it may be null.
        if (const auto linha = env.linhaProduto(codigo())) {
            tela.sequencialLinha = *linha;
            define("SEQUENCIAL_LINHA", *linha);
        }
        define("SEQUENCIAL_PRODUTO", env.sequencialProduto(item("CODIGO_PRODUTO")));
    }

    void quantidadeEValor()
    {
        const QVariant quantidade = item("QUANTIDADE");
        // Zero, negative and null quantities are refused. Focus returns to the quantity field
        // before the abort.
        if (number(quantidade) <= 0) {
            Messages::warning(invalidQuantityMessage(quantidade));
            env.focaQuantidade();
            abortSilently();
        }
        if (valorUnitario() == 0) {
            Messages::error(zeroUnitPriceMessage());
            abortSilently();
        }
    }

    void calculaValorTotalItem()
    {
        const QVariant produto = item("SEQUENCIAL_PRODUTO");
        if (isEmpty(produto))
            refuse(noProductMessage(), Messages::avisoTitle());
        const std::optional<ProductUnit> unidade = env.unidadeProduto(produto);
        // Example: quantity 3 at 10.00 with xPeso 2.5, on a "KG" product not sold by weight, gives
        // 3 × 10 × 2.5 = 75.00. A weight item, a product of another unit, or a product not found
        // gives 30.00.
        const bool quilo = unidade && unidade->codigoUnidadeMedida == QLatin1String("KG");
        const double bruto = number(item("QUANTIDADE")) * valorUnitario();
        define("VALOR_TOTAL", roundTotal(porPeso() || !quilo ? bruto : bruto * tela.xPeso));
    }

    void limiteCredito(double tolerancia)
    {
        const CreditSituation credito = env.credito({pedido("CODIGO_CLIENTE"), pedido("SEQUENCIAL_PEDIDO"),
                                                     pedido("CODIGO_EMPRESA"), pedido("SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                     tolerancia});
        // The value checked is tela.valorTotalPedido, so the limit covers the whole order with
        // this item, not the item alone.
        if (const std::optional<QString> recusa = creditRefusal(credito, env.tipoEspecie(), tela.valorTotalPedido))
            refuse(*recusa, Messages::avisoTitle());
    }

    PriceQuery consultaPreco()
    {
        PriceQuery q;
        q.tabela = pedido("SEQUENCIAL_TABELA_PRECO");
        q.produto = item("SEQUENCIAL_PRODUTO");
        q.empresa = env.empresa();
        q.cliente = pedido("CODIGO_CLIENTE");
        // A nonzero cash condition from a "CA" or "CO" table replaces the order's payment
        // condition in the price query.
        const double vista = cashCondition(env.condicaoVista(q.tabela));
        q.condicao = vista != 0 ? QVariant(vista) : pedido("SEQUENCIAL_CONDICAO_PAGAMENTO");
        q.data = pedido("DATA_EMISSAO");
        q.linha = item("SEQUENCIAL_LINHA");
        q.regiao = pedido("SEQUENCIAL_REGIAO_VENDA");
        q.representante = pedido("CODIGO_REPRESENTANTE");
        q.especie = pedido("ID_ESPECIE_COBRANCA");
        q.secaoComercial = pedido("ID_SECAO_COMERCIAL");
        q.itemPedido = item("SEQUENCIAL_ITEM_PEDIDO");
        q.campanha = item("ID_CAMPANHA_FIFO");
        // In mix mode the price query gets weight 0 and a planned quantity. That is the item's
        // total quantity when editing and the order's planned quantity when inserting. Otherwise
        // it gets a weight: quantity 4 with xPeso 0.5 gives 2, and a weight item gives 4 itself.
        if (modo.mix) {
            q.peso = 0.0;
            q.quantidadePrevista = modo.estado == QueryState::Edit ? item("TOTAL_QUANTIDADE_ITEM")
                                                                   : pedido("QUANTIDADE_PREVISTA");
        } else {
            const double quantidade = number(item("QUANTIDADE"));
            q.quantidadePrevista = 0.0;
            q.peso = porPeso() ? quantidade : quantidade * tela.xPeso;
        }
        return q;
    }

    void regrasPreco()
    {
        const Prices p = env.precos(consultaPreco());
        // An unreleased product stops the chain before any price check. The campaign floor below
        // truncates and then rounds both prices, so digits past the fourth never decide: 9.99999
        // against 9.9999 compares equal and passes.
        if (p.vendaLiberada != 1)
            refuse(notReleasedMessage());

        // The campaign's own floor.
        if (number(item("CODIGO_PRODUTO")) > 0 && number(item("ID_CAMPANHA_FIFO")) > 0 && p.precoFifo > 0 &&
            roundPrice(truncatePrice(p.precoFifo)) > roundPrice(truncatePrice(valorUnitario())))
            refuse(campaignFloorMessage(p.precoFifo));

        // Set only after the campaign floor. That floor therefore applies even with a campaign,
        // while the agreement, minimum and maximum checks below waive themselves when one is
        // selected.
        campanha = campaignSelected(env.campanhaAtual());
        // Only the first matching branch runs. The below-table parameter just records the table's
        // least price, with no check. Then comes the order's agreement flag, then the
        // configuration's price-table use. When none match, no price bound is checked.
        if (env.itemPedidoAbaixoTabela() != 0)
            define("VALOR_UNITARIO_TABELA", p.precoMinimoTabela);
        else if (number(pedido("CONDICAO_DESCONTO_ACRESCER")) == 1)
            precoAcordo(p);
        else if (number(env.utilizaTabelaPreco()) == 1)
            precoTabela(p);
    }

    // Prices carrying the commercial agreement: the released price, else the
    // agreement's, is the least.
    void precoAcordo(const Prices &p)
    {
        // The typed price is truncated and then rounded, as for the campaign floor, and compared
        // with the rounded agreement prices.
        const double u = roundPrice(truncatePrice(valorUnitario()));
        // Without a released price, the agreement price is the floor. With one, the released price
        // is the floor, and its negotiated minimum weight is recorded before the check.
        if (p.precoLiberado <= 0) {
            if (!campanha && roundPrice(p.precoAcordo) > u)
                refuse(agreementMessage(p.precoAcordo));
            return;
        }
        define("PESO_MINIMO_NEGOCIADO", p.pesoMinimoNegociado);
        if (!campanha && roundPrice(p.precoLiberado) > u)
            refuse(agreementMessage(p.precoLiberado));
    }

    void precoTabela(const Prices &p)
    {
        // Here the typed price is only rounded, not truncated first.
        const double u = roundPrice(valorUnitario());
        // With a base table, the product must appear in it, and the minimum only matters when the
        // typed price is below the base price. Example: base 10 and minimum 9 let 9.5 through but
        // refuse 8, naming 9. Without a base table the minimum always applies.
        if (p.tabelaPrecoBase != 0) {
            if (p.sequencialProdutoBase.isNull()) {
                Messages::warning(notInBaseTableMessage(codigo(), p.numeroTabelaBase));
                env.focaValorUnitario();
                abortSilently();
            }
            // Sold below the base table: the derived table's least price holds.
            if (roundPrice(p.precoBase) > u) {
                if (p.precoLiberado <= 0 && p.precoPromocao <= 0) {
                    if (roundPrice(p.precoMinimo) > u)
                        abaixoDoMinimo(p.precoMinimo);
                } else if (p.precoLiberado <= 0) {
                    // The promotion price is compared with u as it is, without roundPrice.
                    if (u < p.precoPromocao)
                        abaixoDoMinimo(p.precoPromocao);
                } else {
                    define("PESO_MINIMO_NEGOCIADO", p.pesoMinimoNegociado);
                    if (roundPrice(p.precoLiberado) > u)
                        abaixoDoMinimo(p.precoLiberado);
                }
            }
        } else if (roundPrice(p.precoMinimo) > u) {
            abaixoDoMinimo(p.precoMinimo);
        }
        // Both fields are written on every path that reaches here. The maximum check then gets the
        // rounded maximum and released prices.
        define("PESO_MINIMO_NEGOCIADO", p.pesoMinimoNegociado);
        define("VALOR_UNITARIO_MINIMO", p.precoMinimo);
        precoMaximo(roundPrice(p.precoMaximo), roundPrice(p.precoLiberado), u);
    }

    // A selected campaign waives the minimum.
    void abaixoDoMinimo(double preco)
    {
        if (campanha)
            return;
        Messages::warning(minimumPriceMessage(codigo(), descricao(), preco));
        env.focaValorUnitario();
        abortSilently();
    }

    // verificaPrecoMaximo. A product without a maximum (the ERP gives none
    // when no limit rule sets it) may be sold at any price above its minimum.
    void precoMaximo(double maximo, double liberado, double u)
    {
        // Example: with maximum 10 and a typed price of 11, an item with no released price is
        // refused with the maximum. A released price of 12 lets it pass, and a released price of
        // 10.5 refuses it with 10.5.
        if (u == 0 || maximo <= 0 || maximo >= u || campanha)
            return;
        if (liberado <= 0)
            refuse(maximumPriceMessage(codigo(), descricao(), maximo), Messages::avisoTitle());
        if (liberado < u)
            refuse(releasedMaximumMessage(codigo(), descricao(), liberado), Messages::avisoTitle());
    }

    void produtoFaturamento()
    {
        const QVariant faturamento = item("CODIGO_PRODUTO_FATURAMENTO");
        // An empty billing product clears SEQUENCIAL_PRODUTO_FATURAMENTO instead of looking it up.
        define("SEQUENCIAL_PRODUTO_FATURAMENTO", isEmpty(faturamento) ? QVariant() : env.sequencialProduto(faturamento));
    }

    ItemEnvironment &env;
    ChainMode modo;
    ScreenValues &tela;
    bool campanha = false;
};
} // namespace

// A fresh Chain is built for each call, so the campaign flag never carries over from a previous
// item.
void checkBeforePost(ItemEnvironment &env, ChainMode modo, ScreenValues &tela)
{
    Chain(env, modo, tela).run();
}

} // namespace vorix::ItemRules
