/*
 * Builds the price grid's bands and columns as plain values, together with the fixed colours of
 * its coloured bands. Local helpers wrap gridColumn for text and number columns and change
 * visibility or styles on copies. colunas gives each column a Banda, and bandaDoCampo finds a
 * field's band by rebuilding that list. The order columns and the band highlight take their
 * colours from PriceListRules.
 */
#include "telemarketing/attendance/PriceListGrid.h"

#include "telemarketing/attendance/PriceListRules.h"

namespace vorix::PriceListGrid {

namespace {
// Strong header colours, each paired below with a light colour for the cells of the same band.
const QColor kAmarelo(0xFF, 0xFF, 0x00);
const QColor kAzul(0x00, 0x00, 0xFF);
const QColor kVermelho(0xFF, 0x00, 0x00);
const QColor kBranco(0xFF, 0xFF, 0xFF);
const QColor kAmareloClaro(0xFF, 0xFF, 0xE1);
const QColor kAzulClaro(0xC1, 0xEB, 0xFF);
const QColor kVermelhoClaro(0xFF, 0xC8, 0xC8);

GridColumn text(const char *field, const char *caption, int width, Banda band)
{
    return gridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width, band);
}

// Differs from text only in the two trailing arguments passed to gridColumn.
GridColumn number(const char *field, const char *caption, int width, Banda band)
{
    return gridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width, band, false, true);
}

// Works on a copy, so the column keeps its field and band and is only left out of view.
GridColumn hidden(GridColumn column)
{
    column.visible = false;
    return column;
}

// Cells and header of a coloured band.
GridColumn colour(GridColumn column, const QColor &cells, const std::optional<CellStyle> &header)
{
    // An invalid text colour is set here, so only the cell background is fixed for these columns.
    column.contentStyle = CellStyle{cells, QColor(), false, false};
    column.headerStyle = header;
    return column;
}

CellStyle header(const QColor &background, const QColor &text = QColor())
{
    return CellStyle{background, text, false, false};
}
} // namespace

// The list order follows Banda, so the first, captionless band is Produto. The last three carry
// the same header colours that colunas gives their columns.
QList<GridBand> bandas()
{
    return {
        gridBand(QString()),
        gridBand(QStringLiteral("Promoção")),
        gridBand(QStringLiteral("Pedido")),
        gridBand(QStringLiteral("Preços por Volume")),
        gridBand(QStringLiteral("Ultima Compra"), header(kAmarelo)),
        gridBand(QStringLiteral("Estoque Disponível"), header(kAzul, kBranco)),
        gridBand(QStringLiteral("Cortes"), header(kVermelho, kBranco)),
    };
}

// Rebuilt on every call, and bandaDoCampo depends on that for each lookup.
QList<GridColumn> colunas()
{
    // The order's cells: grey, with yellow text (the cell colours decide the
    // text per row).
    GridColumn pedidoQtde = number("QUANTIDADE", "Qtde", 60, Pedido);
    GridColumn pedidoVolumes = text("UNIDADE_MEDIDA_PEDIDO", "Volumes", 60, Pedido);
    // Both order columns get one style here, which overrides whatever gridColumn gave them.
    for (GridColumn *column : {&pedidoQtde, &pedidoVolumes})
        column->contentStyle = CellStyle{PriceListRules::corFundoPedido(), PriceListRules::corTextoPedido(), false, false};

    QList<GridColumn> columns{
        hidden(text("NOME_TABELA", "Tabela de Preço", 150, Produto)),
        number("CODIGO_PRODUTO", "Produto", 70, Produto),
        text("DESCRICAO", "Descrição", 280, Produto),
        text("LINHA", "Linha", 120, Produto),
        number("PRECO", "Preço", 90, Produto),
        text("CODIGO_UNIDADE_MEDIDA", "Und.", 45, Produto),
        hidden(number("SEQUENCIAL_CONDICAO", "SEQUENCIAL_CONDICAO", 60, Produto)),
        number("PRECO_PROMOCIONAL", "Valor", 90, Promocao),
        text("VALIDADE_PROMOCAO", "Validade", 80, Promocao),
        pedidoQtde,
        pedidoVolumes,
    };
    // Adds the columns PRECO_FAIXA1 to PRECO_FAIXA6, all captioned "FAIXA n", after the order
    // columns so that the list keeps the band order.
    for (int n = 1; n <= PriceListRules::kFaixas; ++n)
        columns << gridColumn(campoFaixa(n), QStringLiteral("FAIXA %1").arg(n), 90, PrecosPorVolume, false, true);
    const CellStyle amarelo = header(kAmarelo);
    const CellStyle azul = header(kAzul, kBranco);
    const CellStyle vermelho = header(kVermelho, kBranco);
    // Each band's two columns share a header style with that band's entry in bandas.
    columns << colour(number("PESO_ITEM_ULTIMA", "Qtde", 70, UltimaCompra), kAmareloClaro, amarelo)
            << colour(number("QUANTIDADE_ITEM_ULTIMA", "Volumes", 70, UltimaCompra), kAmareloClaro, amarelo)
            << colour(number("PESO_DISPONIVEL_PRODUCAO", "Qtde", 80, EstoqueDisponivel), kAzulClaro, azul)
            << colour(number("QTDE_DISPONIVEL_PRODUCAO", "Volumes", 70, EstoqueDisponivel), kAzulClaro, azul)
            << colour(number("QTDE_CORTE_PESO", "Qtde", 70, Cortes), kVermelhoClaro, vermelho)
            << colour(number("QTDE_CORTE_CAIXA", "Volumes", 70, Cortes), kVermelhoClaro, vermelho);
    return columns;
}

// A linear, case-insensitive scan where the first match wins. For example, "preco_faixa3" gives
// PrecosPorVolume, which is 3.
int bandaDoCampo(const QString &field)
{
    for (const GridColumn &column : colunas())
        if (column.field.compare(field, Qt::CaseInsensitive) == 0)
            return column.band;
    return -1;
}

// Does no range check: campoFaixa(7) still returns "PRECO_FAIXA7", a field that colunas never
// creates.
QString campoFaixa(int n)
{
    return QStringLiteral("PRECO_FAIXA%1").arg(n);
}

QString campoPreco()
{
    return QStringLiteral("PRECO");
}

CellStyle estiloDestaqueFaixa()
{
    return CellStyle{PriceListRules::corDestaqueFaixa(), QColor(), false, false};
}

} // namespace vorix::PriceListGrid
