/*
 * Small functions behind the mix screen, with no database access and no shared state. The caller
 * reads the planned quantity, the items' summed quantity, the table's variation flag and the
 * stored or typed minimum price, and passes them in. These functions turn those values into
 * numbers, flags, texts and colours.
 */
#include "telemarketing/attendance/MixRules.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/core/DisplayMask.h"

#include <algorithm>

namespace vorix::MixRules {

namespace {
using AttendanceData::numero;
} // namespace

double restante(double quantidadePrevista, const QVariant &totalQuantidadeItem)
{
    // A null total means the sum found no items, so nothing is reported missing. For example,
    // planned 100 with a total of 30 gives 70, and a total of 130 gives 0 rather than -30.
    if (totalQuantidadeItem.isNull())
        return 0;
    return std::max(0.0, quantidadePrevista - totalQuantidadeItem.toDouble());
}

bool mixAberto(const QVariant &fechado)
{
    // A null FECHADO reads as a mix not negotiated. A value of 0 or below is open, so 0 gives true
    // and 1 gives false.
    return !fechado.isNull() && !(fechado.toDouble() > 0);
}

double quantidadeBase(bool mix, double quantidadePrevista, double totalQuantidadeItem, double quantidadeItemFator)
{
    return mix ? std::max(quantidadePrevista, totalQuantidadeItem) : quantidadeItemFator;
}

bool colunasMinimoVisiveis(const QVariant &variacaoUnidadeVendida)
{
    return numero(variacaoUnidadeVendida) > 0;
}

double precoMinimo(const QVariant &texto)
{
    if (texto.isNull())
        return 0;
    // A value that is not text, such as a numeric column, is converted as it stands.
    if (texto.typeId() != QMetaType::QString)
        return texto.toDouble();
    QString t = texto.toString().trimmed();
    // With a decimal comma the points group thousands; without one the point
    // is the decimal separator.
    if (t.contains(QLatin1Char(','))) {
        // For example, "1.234,5000" becomes "1234,5000" and then "1234.5000", read as 1234.5. The
        // text "1234.5" has no comma, so it is read unchanged.
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double valor = t.toDouble(&ok);
    return ok ? valor : 0;
}

QString precoMinimoTexto(double preco)
{
    return formatWithMask(preco, QStringLiteral("###,##0.0000"));
}

bool abaixoDoMinimo(const QVariant &valorUnitario, const QVariant &precoMinimoTexto)
{
    // A minimum that reads 0 (null or unreadable text) flags an item only when numero gives its
    // unit value as negative.
    return numero(valorUnitario) < precoMinimo(precoMinimoTexto);
}

QColor corTextoItem(bool abaixoDoMinimoMostrado, bool selecionada)
{
    if (abaixoDoMinimoMostrado)
        return QColor(Qt::red);
    return selecionada ? QColor(Qt::white) : QColor(Qt::black);
}

QString quantidadeNaoAtingidaMessage()
{
    return QStringLiteral("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade "
                          "prevista e prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova "
                          "quantidade prevista).");
}

QString abaixoMinimoText()
{
    return QStringLiteral("* Preço unitário venda menor que o preço mínimo permitido");
}

} // namespace vorix::MixRules
