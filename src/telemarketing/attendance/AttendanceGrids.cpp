/*
 * Builds the column and footer-summary definitions for the attendance screen's grids as plain
 * values. Each public function assembles a fresh list from the four local helpers, which wrap
 * gridColumn, so no call shares state with another and callers may change what they get back.
 * Field names are read as Latin-1 and captions as UTF-8, which lets captions such as "Título" keep
 * their accents. The item grid also attaches one of two background styles to some of its columns.
 */
#include "telemarketing/attendance/AttendanceGrids.h"

namespace vorix::AttendanceGrids {

namespace {
// The base builder: the field name, the caption and the width go straight to gridColumn, with 0 as
// its fourth argument.
GridColumn text(const char *field, const char *caption, int width)
{
    return gridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width, 0);
}

// Differs from text only by passing false and true as two further gridColumn arguments; the grids
// use it for value, quantity, weight and key-number fields.
GridColumn number(const char *field, const char *caption, int width)
{
    return gridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width, 0, false, true);
}

// Starts from a text column and only clears visible, so the column keeps its field, caption and
// width for whatever shows it later.
GridColumn hidden(const char *field, const char *caption, int width)
{
    GridColumn column = text(field, caption, width);
    column.visible = false;
    return column;
}

// Takes the column by value and returns the changed copy, so it can wrap a text, number or hidden
// call inline, as itens does.
GridColumn styled(GridColumn column, const CellStyle &style)
{
    column.contentStyle = style;
    return column;
}
} // namespace

QList<GridColumn> titulosReceber()
{
    return {
        text("TIPO", "Tipo", 40),
        text("NUMERO_TITULO", "Título", 90),
        text("CODIGO_ESPECIE", "Espécie", 55),
        text("NOTA_SAIDA", "Nota", 70),
        text("DATA_EMISSAO", "Emissão", 80),
        text("DATA_VENCIMENTO", "Vencimento", 80),
        number("VALOR", "Valor", 90),
        text("DATA_BAIXA", "Baixa", 80),
        number("VALOR_RECEBIDO", "Recebido", 90),
        number("VALOR_ATUALIZADO", "Atualizado", 90),
        number("VALOR_ABERTO", "Em Aberto", 90),
        text("DESCRICAO_BAIXA", "Tipo Baixa", 110),
        text("DATA_DEVOLUCAO", "Devolução", 80),
        text("MOTIVO_DEVOLUCAO", "Motivo Devolução", 140),
        text("RAZAO_SOCIAL_REPRESENTANTE", "Agente", 160),
    };
}

// Counts titles on NUMERO_TITULO and sums the face value and the open value; each pattern string
// goes to footerSummary as its third argument.
QList<FooterSummary> titulosReceberRodape()
{
    return {footerSummary(QStringLiteral("NUMERO_TITULO"), SummaryKind::Count, QStringLiteral("0")),
            footerSummary(QStringLiteral("VALOR"), SummaryKind::Sum, QStringLiteral("#,##0.00")),
            footerSummary(QStringLiteral("VALOR_ABERTO"), SummaryKind::Sum, QStringLiteral("#,##0.00"))};
}

QList<GridColumn> bloqueios()
{
    return {
        text("DATA", "Data", 120),
        text("TIPO", "Tipo", 100),
        text("MOTIVO", "Motivo", 260),
        text("USUARIO", "Usuário", 110),
        text("SITUACAO_ANTERIOR", "Situação Anterior", 200),
    };
}

QList<GridColumn> ocorrenciasPerfil()
{
    return {
        text("DATA", "Data", 120),
        text("AGENTE", "Agente", 140),
        text("DESCRICAO_OCORRENCIA", "Ocorrência", 180),
        text("OBSERVACAO", "Observação", 300),
        text("NOME_CONTATO", "Contato", 120),
        text("TELEFONE", "Telefone", 110),
    };
}

QList<GridColumn> ocorrencias()
{
    return {
        text("DATA", "Data", 120),
        text("AGENTE", "Agente", 120),
        text("DESCRICAO_OCORRENCIA", "Ocorrência", 160),
        text("OBSERVACAO", "Observação", 300),
    };
}

QList<GridColumn> devolucoes()
{
    return {
        text("DATA", "Data", 80),
        number("ID_BOLETIM_OCORRENCIA_DEV", "Boletim", 60),
        number("NOTA_SAIDA", "Nota", 70),
        text("DATA_SAIDA", "Faturamento", 80),
        text("DESCRICAO_MOTIVO", "Motivo", 160),
        number("PESO", "Peso", 70),
    };
}

// Only the first colour is set, to an RGB light blue; the second colour stays an invalid QColor
// and both flags stay false.
CellStyle itemUltimaCompraStyle()
{
    return CellStyle{QColor(0xC1, 0xEB, 0xFF), QColor(), false, false};
}

// Same shape as the light-blue style, with a light grey as the first colour.
CellStyle itemDestaqueStyle()
{
    return CellStyle{QColor(0xDF, 0xDF, 0xDF), QColor(), false, false};
}

// Both styles are built once and copied into each styled column. Visible columns come first and
// hidden ones after, in grid order. VALOR_TOTAL, QTDE_UN, PESO and QUANTIDADE_ITEM_FATOR are all
// visible here, so each field summed in itensRodape has a column.
QList<GridColumn> itens()
{
    const CellStyle ultimaCompra = itemUltimaCompraStyle();
    const CellStyle destaque = itemDestaqueStyle();
    return {
        text("CODIGO_PRODUTO", "Código", 70),
        styled(text("DESCRICAO", "Descrição", 260), destaque),
        number("QTDE_UN", "Quantidade", 80),
        styled(number("QUANTIDADE_ITEM_FATOR", "Nº Itens", 70), destaque),
        number("PESO", "Peso", 80),
        text("UNIDADE_MEDIDA_PEDIDO", "Und", 40),
        number("VALOR_UNITARIO", "Unitário", 90),
        styled(number("PRECO_MINIMO", "Preço Mínimo", 90), destaque),
        styled(number("VALOR_TOTAL", "Total", 100), destaque),
        hidden("CODIGO_PRODUTO_FATURAMENTO", "Cód. Faturamento", 80),
        hidden("NOME_PRODUTO_FATURAMENTO", "Produto Faturamento", 200),
        styled(hidden("DATA_ULTIMA_COMPRA", "Data Últ. Compra", 80), ultimaCompra),
        styled(hidden("VALOR_ULTIMA_COMPRA", "Valor Últ. Compra", 90), ultimaCompra),
        styled(hidden("QTDE_ULTIMA_COMPRA", "Qtde Últ. Compra", 80), ultimaCompra),
        hidden("QTDE_DISPONIVEL_PRODUCAO", "Estoque (Cx)", 80),
        hidden("PESO_DISPONIVEL_PRODUCAO", "Estoque (Kg)", 80),
        hidden("SEQUENCIAL_PRODUTO", "Produto", 60),
        hidden("TOTAL_QUANTIDADE_ITEM", "Total Itens", 60),
        hidden("SEQUENCIAL_LINHA", "Linha", 60),
        hidden("SEQUENCIAL_ITEM_PEDIDO", "Item", 60),
        hidden("VALOR_UNITARIO_MINIMO", "Unitário Mínimo", 80),
        hidden("ID_CAMPANHA_FIFO", "Campanha", 60),
    };
}

// Sums the total with two decimals, the units and the item count as whole numbers, and the weight
// with three decimals.
QList<FooterSummary> itensRodape()
{
    return {footerSummary(QStringLiteral("VALOR_TOTAL"), SummaryKind::Sum, QStringLiteral("#,##0.00")),
            footerSummary(QStringLiteral("QTDE_UN"), SummaryKind::Sum, QStringLiteral("#,##0")),
            footerSummary(QStringLiteral("PESO"), SummaryKind::Sum, QStringLiteral("#,##0.000")),
            footerSummary(QStringLiteral("QUANTIDADE_ITEM_FATOR"), SummaryKind::Sum, QStringLiteral("###,##0"))};
}

} // namespace vorix::AttendanceGrids
