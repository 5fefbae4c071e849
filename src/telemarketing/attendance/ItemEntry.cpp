/*
 * Holds item entry's checks and texts as pure functions of the values the caller passes: which
 * origins may change the product, the required planned quantity, the proposed price, whether an
 * item goes into the order, and reading the product code out of an ERP quantity refusal. No state
 * is shared, so any order of calls works.
 */
#include "telemarketing/attendance/ItemEntry.h"
#include "telemarketing/attendance/AttendanceData.h"

namespace vorix::ItemEntry {

namespace {
using AttendanceData::numero;

// The fixed start of the ERP's quantity refusals; the product's code follows it.
QString inicioRecusaQuantidade()
{
    return QStringLiteral("ORA-20001: ATENÇÃO: A quantidade informada do produto ");
}
} // namespace

bool produtoEditavel(Origem origem)
{
    return origem == Origem::IncluirProduto || origem == Origem::NovoItem;
}

QString atencaoTitle()
{
    return QStringLiteral("Atenção");
}

QString qtdePretendidaMessage()
{
    return QStringLiteral("Atenção!\rNão foi informado a \"Quantidade Pretendida\"\r");
}

QString embalagemMessage(const QString &descricao)
{
    return QStringLiteral("Atenção!\rNão foi informado a \"Quantidade de Peças por Embalagem\" do produto ") + descricao +
           QStringLiteral("\rVerfique no cadastro de \"Produto\", Aba Geral, sub-Aba Expedição o campo \"Qde Peças "
                          "Embalagem\"\r");
}

QString corteMessage()
{
    return QStringLiteral("Não é permitido deletar este produto pois o mesmo possui corte automático");
}

QString confirmaExclusaoMessage()
{
    return QStringLiteral("Deseja excluir o registro?");
}

bool faltaQtdePretendida(bool visivel, bool modoMix, double qtdePretendida)
{
    return visivel && modoMix && qtdePretendida <= 0;
}

QString tipoUnidadeMedida(const QVariant &unidadeMedidaPedido)
{
    // Only the exact text "UN" gives 'U'; null or "KG" gives 'P'.
    return unidadeMedidaPedido.toString() == QLatin1String("UN") ? QStringLiteral("U") : QStringLiteral("P");
}

std::optional<double> precoProposto(const LinhaPreco &linha, bool modoMix, double qtdePretendida)
{
    if (linha.valorUnitario > 0)
        return std::nullopt;
    // The band from faixaDaQuantidade is taken as counted from 1, hence the -1 to index
    // precoFaixa.
    double preco = modoMix ? linha.precoFaixa[PriceListRules::faixaDaQuantidade(qtdePretendida, linha.faixas) - 1]
                           : linha.preco;
    // Worked: a price of 10 with promotion 8 proposes 8; with promotion 12 it stays 10; a
    // promotion of 0 is ignored.
    if (linha.precoPromocional > 0 && preco > linha.precoPromocional)
        preco = linha.precoPromocional;
    return preco;
}

bool vaiParaPedido(const QVariant &quantidade, const QVariant &valorUnitarioTabela)
{
    return numero(quantidade) > 0 && numero(valorUnitarioTabela) > 0;
}

std::optional<QString> produtoRecusadoPorQuantidade(const QString &erro)
{
    // The refusal may sit anywhere inside a longer error text.
    const qsizetype inicio = erro.indexOf(inicioRecusaQuantidade());
    if (inicio < 0)
        return std::nullopt;
    const QString resto = erro.mid(inicio + inicioRecusaQuantidade().size());
    // The code is the first word after the fixed start: "...do produto 123 excede..." gives "123";
    // a space or nothing right after it gives none.
    const QString codigo = resto.section(QLatin1Char(' '), 0, 0).trimmed();
    if (codigo.isEmpty())
        return std::nullopt;
    return codigo;
}

bool corteImpedeExclusao(const QVariant &quantidadeCorte, const QVariant &quantidade)
{
    // A cut above 0 with a quantity of 0 means the cut took the whole item.
    return numero(quantidadeCorte) > 0 && numero(quantidade) == 0;
}

} // namespace vorix::ItemEntry
