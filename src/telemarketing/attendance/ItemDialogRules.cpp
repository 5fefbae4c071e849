/*
 * Computes the item dialog's values without a screen: the measure codes, a half-away rounding
 * built on ItemRules' cuts, the item's weight and total, and the proposed unit price.
 * buscaPrecoMinimo is the one path that reads and writes through PriceEnvironment: it takes the
 * company, the table's cash condition and the product's keys, builds the query with consultaPreco,
 * picks the price with precoProposto and records it. The other functions are pure and share no
 * state, so they may be called in any order.
 */
#include "telemarketing/attendance/ItemDialogRules.h"

#include "framework/core/DisplayMask.h"
#include "session/ModuleFormats.h"

#include <cmath>
#include <limits>

namespace vorix::ItemDialogRules {

namespace {
// A null reads as 0, so a product with no package count or net weight enters the arithmetic as
// zero instead of stopping it.
double number(const QVariant &value)
{
    return value.isNull() ? 0 : value.toDouble();
}
} // namespace

// Measure ---------------------------------------------------------------------------------------------

QString codigoMedida(Medida medida)
{
    return medida == Medida::Quilos ? QStringLiteral("KG") : QStringLiteral("UN");
}

Medida medidaDaColuna(const QVariant &coluna)
{
    // Only the exact text "KG" picks kilos; "kg", " KG" or a number all fall to units.
    return !coluna.isNull() && coluna.toString() == QLatin1String("KG") ? Medida::Quilos : Medida::Unidade;
}

QString descricaoTipoUnidade(Medida medida)
{
    return medida == Medida::Quilos ? QStringLiteral("Peso") : QStringLiteral("Unidade");
}

// Rounding --------------------------------------------------------------------------------------------

double roundHalfAway(double value, int decimals)
{
    // The decimal digits come from ItemRules' cuts, which read the number's
    // shortest decimal text: the first digit dropped decides.
    const double kept = ItemRules::truncateTo(value, decimals);
    // One digit more than kept, so its difference from `kept` isolates the first dropped digit.
    const double longer = ItemRules::truncateTo(value, decimals + 1);
    if (kept == value)
        return kept;
    // Worked: 10.12345 at 4 gives kept 10.1234, longer 10.12345 and |longer − kept| × 10^5 = 5, so
    // it rounds up; fabs makes negatives work the same, as -0.00005 gives dropped 5.
    const double dropped = std::round(std::fabs(longer - kept) * std::pow(10.0, decimals + 1));
    // Only the first dropped digit counts: 10.123449 at 4 has dropped 4 and stays 10.1234.
    if (dropped < 5)
        return kept;
    // Away from zero means stepping on the value's side: a negative value adds -step, so -0.00005
    // ends at -0.0001.
    const double step = std::pow(10.0, -decimals);
    return ItemRules::roundHalfEven(kept + (value < 0 ? -step : step), decimals);
}

// Total and weight ------------------------------------------------------------------------------------

ItemRecalculado recalcula(Medida medida, const QVariant &unidadeMedidaLinha, const std::optional<PesoProduto> &produto,
                          double quantidade, double valorUnitario)
{
    ItemRecalculado r;
    // Without a product row the average weight is 0, and so is every weight derived from it below.
    r.pesoMedio = produto ? number(produto->pesoLiquido) : 0;
    const bool faturaKg = produto && produto->unidadeFaturamento == QLatin1String("KG");
    // Only unit sales show a weight; a kilo sale leaves pesoVisivel false and peso 0.
    if (medida == Medida::Unidade) {
        r.pesoVisivel = true;
        if (faturaKg) {
            // Worked: 10 units billed by the kilo with average 0.5 weigh 5; billed otherwise, 3
            // units of average 12 with 6 per package weigh 6.
            r.peso = r.pesoMedio * quantidade;
        } else {
            // A product without its package count has no weight to show.
            const double embalagem = produto ? number(produto->quantidadeEmbalagem) : 0;
            r.peso = embalagem != 0 ? r.pesoMedio * quantidade / embalagem : 0;
        }
    }
    // A product registered and billed by the kilo but sold by unit costs its
    // price per kilo times the weight of the units.
    if (medida != Medida::Quilos && unidadeMedidaLinha.toString() == QLatin1String("KG") && faturaKg)
        r.valorTotal = valorUnitario * quantidade * r.pesoMedio;
    else
        r.valorTotal = quantidade * valorUnitario;
    // Worked: a row coded "KG" sold as 10 units at 20 with average 0.5 totals 20 × 10 × 0.5 = 100;
    // if any of the three conditions fails it is 10 × 20 = 200.
    return r;
}

QString textoPeso(double peso)
{
    return formatWithMask(peso, QStringLiteral("#,##0.000"));
}

// Proposed price --------------------------------------------------------------------------------------

double precoProposto(const ItemRules::Prices &precos)
{
    // Every price is rounded before any comparison, so a value below 0.00005 counts as none.
    const auto r = [](double preco) { return roundHalfAway(preco, 4); };
    const double minimo = r(precos.precoMinimo);
    // piso is used only when neither a released nor a promotional price is above zero.
    const double piso = minimo > 0 ? minimo : r(precos.precoTabela);
    const double liberado = r(precos.precoLiberado);
    const bool foiLiberado = liberado > 0;
    double preco = 0;
    if (foiLiberado) {
        preco = liberado;
    } else {
        const double promocao = r(precos.precoPromocao);
        preco = promocao > 0 ? promocao : 0;
    }
    // Worked: released 0, promotion 0, minimum 0 and table 12.34565 give piso 12.3457; an
    // agreement price of 11 then replaces it, but a released 9 would stay 9.
    if (preco == 0)
        preco = piso;
    const double acordo = r(precos.precoAcordo);
    if (acordo > 0 && !foiLiberado)
        preco = acordo;
    return preco;
}

bool mantemValorUnitario(double valorUnitario, double quantidade, double quantidadeAnterior, bool mix)
{
    // A zero or negative typed price is always replaced by the proposal, whatever the quantity or
    // mode.
    return valorUnitario > 0 && (quantidade == quantidadeAnterior || mix);
}

double codigoComoNumero(const QString &texto)
{
    // Blank text gives 0 without any parse.
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return 0;
    bool ok = false;
    // The C-locale parse is tried first; only when it fails or gives infinity or NaN does
    // textAsNumber read the text, and a non-finite answer there ends as 0.
    const double valor = limpo.toDouble(&ok);
    if (ok && std::isfinite(valor))
        return valor;
    const double local = textAsNumber(limpo, std::numeric_limits<double>::quiet_NaN());
    return std::isfinite(local) ? local : 0;
}

ItemRules::PriceQuery consultaPreco(const PriceEnvironment &env, double empresa, double condicaoVista,
                                    const ChavesProduto &chaves, const ItemPreco &item)
{
    ItemRules::PriceQuery q;
    q.tabela = env.pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    q.produto = chaves.sequencialProduto;
    q.empresa = empresa;
    q.cliente = env.pedido(QStringLiteral("CODIGO_CLIENTE"));
    // A cash condition of 0 means the table has none, so the order's own payment condition is
    // priced.
    q.condicao = condicaoVista != 0 ? QVariant(condicaoVista) : env.pedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.data = env.pedido(QStringLiteral("DATA_EMISSAO"));
    q.linha = chaves.sequencialLinha;
    q.regiao = env.pedido(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    q.representante = env.pedido(QStringLiteral("CODIGO_REPRESENTANTE"));
    q.especie = env.pedido(QStringLiteral("ID_ESPECIE_COBRANCA"));
    q.secaoComercial = env.pedido(QStringLiteral("ID_SECAO_COMERCIAL"));
    // Mix mode prices by the order's planned quantity with weight 0; otherwise by weight: the
    // quantity itself in kilos, or units × average weight, as 10 units of 0.5 give 5.
    if (item.mix) {
        q.peso = 0.0;
        q.quantidadePrevista = env.pedido(QStringLiteral("QUANTIDADE_PREVISTA"));
    } else {
        q.peso = item.medida == Medida::Quilos ? item.quantidade : item.quantidade * item.pesoMedio;
        q.quantidadePrevista = 0.0;
    }
    q.itemPedido = item.itemPedido;
    q.campanha = item.campanha;
    return q;
}

double buscaPrecoMinimo(PriceEnvironment &env, const ItemPreco &item)
{
    // The calls run in this order: company, the table's cash condition, the product's keys, the
    // prices, then the write; a code with no product still prices and records with the zero keys
    // produto answers.
    const double empresa = env.empresa();
    const double vista = ItemRules::cashCondition(env.condicaoVista(env.pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))));
    const ChavesProduto chaves = env.produto(codigoComoNumero(item.codigo));
    const double preco = precoProposto(env.precos(consultaPreco(env, empresa, vista, chaves, item)));
    // What is written as VALOR_UNITARIO_MINIMO is the proposal, which may be a released,
    // promotional or agreement price rather than the minimum.
    env.registraPrecoMinimo(chaves.sequencialProduto, preco);
    return preco;
}

// Price list filter -----------------------------------------------------------------------------------

TDataSet::Filter filtroComProduto(const TDataSet::Filter &lembrado, int campo, double sequencialProduto)
{
    // An empty remembered filter gives an empty Filter, leaving the list unfiltered.
    if (!lembrado)
        return {};
    // The product test runs first, so the product's rows show without asking the remembered
    // filter; it compares the column's value as an exact double.
    return [lembrado, campo, sequencialProduto](const TRowView &linha) {
        return linha.value(campo).toDouble() == sequencialProduto || lembrado(linha);
    };
}

// Texts -----------------------------------------------------------------------------------------------

QString quantidadeInvalidaMessage(const QString &mostrada)
{
    // '\r' separates the message's lines.
    return QStringLiteral("Valor inválido para o campo quantidade.") + QLatin1Char('\r') + QStringLiteral("Valor informado: [") +
           mostrada + QLatin1Char(']');
}

QString valorUnitarioZeradoMessage(const QString &mostrado)
{
    return QStringLiteral("O item está com o valor unitário [") + mostrado + QStringLiteral("] zerado. Verifique!");
}

QString produtoNaoLocalizadoMessage()
{
    return QStringLiteral("Atenção! Código Produto não localizados. Verifique se o produto está cadastrado na tabela de "
                          "preços ou se a Condição Pagamento está vinculada a tabela de preços.");
}

} // namespace vorix::ItemDialogRules
