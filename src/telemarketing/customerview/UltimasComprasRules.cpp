/*
 * Holds the latest-purchases list's layout and rules as values returned by free functions with no
 * state of their own, for UltimasComprasPanel to apply to its grid. layout() gives three bands,
 * columns tied to bands by index and the footer sums; corSituacao and estiloLinha turn an order's
 * situation into a row style, filtroDescricao turns the search text into a filter criterion, and
 * legendaGrupo gives the caption.
 */
#include "telemarketing/customerview/UltimasComprasRules.h"

namespace vorix::UltimasCompras {

QString campoDescricao()
{
    // Shared by the description column and the filter, so both look at the same field.
    return QStringLiteral("DESCRICAO_PRODUTO");
}

GridLayoutDefinition layout()
{
    GridLayoutDefinition grade;
    // Band indexes 0, 1 and 2; index 1 must stay the "Cortes" band, since kBandaCortes names it.
    grade.bands = {gridBand(QString()), gridBand(QStringLiteral("Cortes")), gridBand(QString())};
    // These constants only label the positional flags passed to gridColumn.
    constexpr bool readOnly = false;
    constexpr bool number = true;
    // The fourth argument is the band index: 0 for the order and item, kBandaCortes for the cut
    // quantity and weight, 2 for the remaining columns.
    grade.columns = {
        gridColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 75, 0),
        gridColumn(QStringLiteral("DATA_ENTREGA"), QStringLiteral("Entrega"), 75, 0),
        gridColumn(QStringLiteral("Pedido"), QStringLiteral("Pedido"), 65, 0, readOnly, number),
        gridColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Cod. Produto"), 75, 0),
        gridColumn(campoDescricao(), QStringLiteral("Descrição"), 240, 0),
        gridColumn(QStringLiteral("QUANTIDADE_EXIBICAO"), QStringLiteral("Quantidade"), 70, 0, readOnly, number),
        gridColumn(QStringLiteral("PESO_EXIBICAO"), QStringLiteral("Peso"), 75, 0, readOnly, number),
        gridColumn(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Unitário"), 75, 0, readOnly, number),
        gridColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 85, 0, readOnly, number),
        gridColumn(QStringLiteral("QUANTIDADE_ORIGINAL"), QStringLiteral("Qtde Original"), 80, 0, readOnly, number),
        gridColumn(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und."), 55, 0),
        gridColumn(QStringLiteral("QTDE_CORTE_NULO"), QStringLiteral("Quantidade"), 70, kBandaCortes, readOnly, number),
        gridColumn(QStringLiteral("PESO_CORTE_NULO"), QStringLiteral("Peso"), 70, kBandaCortes, readOnly, number),
        gridColumn(QStringLiteral("CONDICAO_PAGAMENTO"), QStringLiteral("Condição de Pagamento"), 150, 2),
        gridColumn(QStringLiteral("Situação"), QStringLiteral("Situação"), 160, 2),
        gridColumn(QStringLiteral("Situação Aprovação"), QStringLiteral("Situação Aprovação"), 110, 2),
        gridColumn(QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("Descrição Categoria"), 140, 2),
        gridColumn(QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio"), 70, 2, readOnly, number),
        gridColumn(QStringLiteral("TELEMARKETING"), QStringLiteral("Telemarketing"), 80, 2),
    };
    // Sums of five numeric fields; the total and the weight carry display formats, the others an
    // empty format string.
    grade.footer = {
        footerSummary(QStringLiteral("VALOR_TOTAL"), SummaryKind::Sum, QStringLiteral("#,##0.00")),
        footerSummary(QStringLiteral("QUANTIDADE_EXIBICAO"), SummaryKind::Sum, QString()),
        footerSummary(QStringLiteral("PESO_EXIBICAO"), SummaryKind::Sum, QStringLiteral("#,###0.000")),
        footerSummary(QStringLiteral("QTDE_CORTE_NULO"), SummaryKind::Sum, QString()),
        footerSummary(QStringLiteral("PESO_CORTE_NULO"), SummaryKind::Sum, QString()),
    };
    return grade;
}

QString legendaGrupo(int quantidadePedidos)
{
    // Only exactly 10 gives the numbered caption: 0 or 5 both give "Últimas Compras".
    return quantidadePedidos == 10 ? QStringLiteral("10 Últimas Compras") : QStringLiteral("Últimas Compras");
}

std::optional<QColor> corSituacao(const QString &situacao)
{
    struct Cor {
        const char *situacao;
        QRgb rgb;
    };
    static const Cor cores[] = {
        {"Pendente", 0x1E90FF},     {"Incompleto", 0xFF0000}, {"Em Expedição", 0x3CB371}, {"Expedido", 0x008000},
        {"Aprovado", 0x0000FF},     {"Cancelado", 0x8C008C},  {"Reprovado", 0xFF6F28},
    };
    // Exact, case-sensitive match on the table first; entries are read as UTF-8 so "Em Expedição"
    // compares correctly.
    for (const Cor &cor : cores)
        if (situacao == QString::fromUtf8(cor.situacao))
            return QColor::fromRgb(cor.rgb);
    // Any other situation containing "Faturado", say "Faturado NF: 123", is black; this test comes
    // after the table, so an exact table entry wins.
    if (situacao.contains(QStringLiteral("Faturado")))
        return QColor(Qt::black);
    return std::nullopt;
}

std::optional<CellStyle> estiloLinha(const QString &situacao, bool selecionada)
{
    // Checked before the situation, so the selected row's look replaces its colour.
    if (selecionada)
        return CellStyle{QColor(0x0A, 0x24, 0x6A), QColor(Qt::white), false, true};
    const std::optional<QColor> cor = corSituacao(situacao);
    if (!cor)
        return std::nullopt;
    // Only the text colour is set; the rest of the style stays at its defaults.
    CellStyle estilo;
    estilo.text = *cor;
    return estilo;
}

std::optional<FilterCriterion> filtroDescricao(const QString &texto)
{
    // Both cases give no filter, so clearing the line or typing "0" shows every row.
    if (texto.isEmpty() || texto == QStringLiteral("0"))
        return std::nullopt;
    return FilterCriterion{campoDescricao(), FilterOperator::Contains, texto};
}

} // namespace vorix::UltimasCompras
