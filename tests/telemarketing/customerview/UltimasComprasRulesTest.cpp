// The latest-purchases grid as data: its bands and columns, the row colours
// by situation, the description filter and the group's caption.
#include "support/CaseName.h"
#include "telemarketing/customerview/UltimasComprasRules.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// "caption field" of the band's columns, in order.
QStringList bandColumns(const GridLayoutDefinition &grade, int band)
{
    // Walks every column of the layout and keeps those of the given band, so the list follows the
    // layout's column order. A band with no columns gives an empty list.
    QStringList columns;
    for (const GridColumn &column : grade.columns)
        if (column.band == band)
            columns << column.caption + QLatin1Char(' ') + column.field;
    return columns;
}
} // namespace

// Bands 0 and 2 have no caption and the cut band has one. With three bands and both outer ones
// blank, kBandaCortes can only be band 1, which is why bandColumns(grade, 1) is expected to hold
// the two cut columns.
TEST(UltimasComprasRules, ThreeBandsTheMiddleOneOfCuts)
{
    const GridLayoutDefinition grade = UltimasCompras::layout();
    ASSERT_EQ(grade.bands.size(), 3);
    EXPECT_EQ(grade.bands.at(0).caption, QString());
    EXPECT_EQ(grade.bands.at(UltimasCompras::kBandaCortes).caption, QStringLiteral("Cortes"));
    EXPECT_EQ(grade.bands.at(2).caption, QString());
    // Each entry is the caption, a space and the field. "Pedido Pedido" and "Situação Situação"
    // are columns whose field name equals their caption.
    EXPECT_EQ(bandColumns(grade, 0),
              QStringList({"Emissão DATA_EMISSAO", "Entrega DATA_ENTREGA", "Pedido Pedido", "Cod. Produto CODIGO_PRODUTO",
                           "Descrição DESCRICAO_PRODUTO", "Quantidade QUANTIDADE_EXIBICAO", "Peso PESO_EXIBICAO",
                           "Unitário VALOR_UNITARIO", "Total VALOR_TOTAL", "Qtde Original QUANTIDADE_ORIGINAL",
                           "Und. TIPO_UNIDADE_MEDIDA"}));
    EXPECT_EQ(bandColumns(grade, 1), QStringList({"Quantidade QTDE_CORTE_NULO", "Peso PESO_CORTE_NULO"}));
    EXPECT_EQ(bandColumns(grade, 2),
              QStringList({"Condição de Pagamento CONDICAO_PAGAMENTO", "Situação Situação",
                           "Situação Aprovação Situação Aprovação", "Descrição Categoria DESCRICAO_CATEGORIA",
                           "Romaneio SEQUENCIAL_ROMANEIO", "Telemarketing TELEMARKETING"}));
}

// Every column of the layout must be read-only. The field name is streamed so that a failure names
// the editable column.
TEST(UltimasComprasRules, NoColumnIsEditable)
{
    for (const GridColumn &column : UltimasCompras::layout().columns)
        EXPECT_TRUE(column.readOnly) << column.field.toStdString();
}

TEST(UltimasComprasRules, FooterSumsTotalQuantityWeightAndCuts)
{
    // Field and mask are joined with a space, so a summary with an empty mask shows as the field
    // followed by a trailing space, as for QUANTIDADE_EXIBICAO.
    QStringList footer;
    for (const FooterSummary &summary : UltimasCompras::layout().footer) {
        EXPECT_EQ(summary.kind, SummaryKind::Sum) << summary.field.toStdString();
        footer << summary.field + QLatin1Char(' ') + summary.mask;
    }
    // The whole footer list is compared, so order matters. Only VALOR_TOTAL and PESO_EXIBICAO
    // carry a display mask.
    EXPECT_EQ(footer, QStringList({"VALOR_TOTAL #,##0.00", "QUANTIDADE_EXIBICAO ", "PESO_EXIBICAO #,###0.000",
                                   "QTDE_CORTE_NULO ", "PESO_CORTE_NULO "}));
}

TEST(UltimasComprasRules, TheGroupSaysTenOnlyForTheTenLatest)
{
    // Only exactly 10 puts the count into the caption; 0 and 20 both fall back to the plain
    // caption.
    EXPECT_EQ(UltimasCompras::legendaGrupo(10), QStringLiteral("10 Últimas Compras"));
    EXPECT_EQ(UltimasCompras::legendaGrupo(0), QStringLiteral("Últimas Compras"));
    EXPECT_EQ(UltimasCompras::legendaGrupo(20), QStringLiteral("Últimas Compras"));
}

// One row-colour case: the situation text and the colour expected for it. An invalid QColor means
// that neither a colour nor a row style is expected.
struct Situacao {
    const char *name;
    QString situacao;
    QColor cor; // invalid: no colour of its own
};

class RowColour : public ::testing::TestWithParam<Situacao> {};

TEST_P(RowColour, FollowsTheSituation)
{
    const Situacao &caso = GetParam();
    const std::optional<QColor> cor = UltimasCompras::corSituacao(caso.situacao);
    const std::optional<CellStyle> estilo = UltimasCompras::estiloLinha(caso.situacao, false);
    // An invalid expected colour means both lookups must come back empty for an unselected row.
    if (!caso.cor.isValid()) {
        EXPECT_FALSE(cor.has_value());
        EXPECT_FALSE(estilo.has_value());
        return;
    }
    // A known situation colours only the text: the style has no background and does not take over
    // the selection.
    ASSERT_TRUE(cor.has_value());
    EXPECT_EQ(*cor, caso.cor);
    ASSERT_TRUE(estilo.has_value());
    EXPECT_EQ(estilo->text, caso.cor);
    EXPECT_FALSE(estilo->background.isValid());
    EXPECT_FALSE(estilo->overSelection);
}

// The two Faturado cases show that text after the word still matches. "pendente" shows that letter
// case is compared. An unrelated situation and the empty string get no colour at all. The name
// field is handed to CASE_NAMES_BY to label each case.
INSTANTIATE_TEST_SUITE_P(
    UltimasComprasRules, RowColour,
    ::testing::Values(Situacao{"Pendente", QStringLiteral("Pendente"), QColor(0x1E, 0x90, 0xFF)},
                      Situacao{"Incompleto", QStringLiteral("Incompleto"), QColor(0xFF, 0x00, 0x00)},
                      Situacao{"Em Expedicao", QStringLiteral("Em Expedição"), QColor(0x3C, 0xB3, 0x71)},
                      Situacao{"Expedido", QStringLiteral("Expedido"), QColor(0x00, 0x80, 0x00)},
                      Situacao{"Aprovado", QStringLiteral("Aprovado"), QColor(0x00, 0x00, 0xFF)},
                      Situacao{"Cancelado", QStringLiteral("Cancelado"), QColor(0x8C, 0x00, 0x8C)},
                      Situacao{"Faturado with its invoices", QStringLiteral("Faturado NF: 95001, 95003"), QColor(Qt::black)},
                      Situacao{"Faturado alone", QStringLiteral("Faturado"), QColor(Qt::black)},
                      Situacao{"Reprovado", QStringLiteral("Reprovado"), QColor(0xFF, 0x6F, 0x28)},
                      Situacao{"another text", QStringLiteral("Aguardando Faturar"), QColor()},
                      Situacao{"letter case counts", QStringLiteral("pendente"), QColor()},
                      Situacao{"empty", QString(), QColor()}),
    CASE_NAMES_BY(name));

TEST(UltimasComprasRules, TheSelectedRowIsWhiteOnNavyWhateverItsSituation)
{
    // Selection wins over the situation. Even the empty situation, which has no style when
    // unselected, gets the selected style here.
    for (const QString &situacao : {QStringLiteral("Incompleto"), QStringLiteral("Faturado NF: 1"), QString()}) {
        const std::optional<CellStyle> estilo = UltimasCompras::estiloLinha(situacao, true);
        ASSERT_TRUE(estilo.has_value());
        EXPECT_EQ(estilo->background, QColor(0x0A, 0x24, 0x6A));
        EXPECT_EQ(estilo->text, QColor(Qt::white));
        EXPECT_TRUE(estilo->overSelection);
    }
}

// Description filter case: the typed text and whether a filter is expected for it.
struct CasoFiltroDescricao {
    const char *name;
    QString texto;
    bool filtra;
};

class DescriptionFilter : public ::testing::TestWithParam<CasoFiltroDescricao> {};

TEST_P(DescriptionFilter, ContainsTheTextUnlessEmptyOrZero)
{
    const CasoFiltroDescricao &caso = GetParam();
    const std::optional<FilterCriterion> filtro = UltimasCompras::filtroDescricao(caso.texto);
    // Only the empty text and exactly "0" give no filter. "10" shows that the zero check is on the
    // whole text, and " " shows that the text is not trimmed.
    ASSERT_EQ(filtro.has_value(), caso.filtra);
    if (!filtro)
        return;
    EXPECT_EQ(filtro->field, QStringLiteral("DESCRICAO_PRODUTO"));
    EXPECT_EQ(filtro->op, FilterOperator::Contains);
    // The typed text goes into the criterion unchanged, with no wildcards added.
    EXPECT_EQ(filtro->text, caso.texto);
}

INSTANTIATE_TEST_SUITE_P(UltimasComprasRules, DescriptionFilter,
                         ::testing::Values(CasoFiltroDescricao{"empty", QString(), false}, CasoFiltroDescricao{"zero", QStringLiteral("0"), false},
                                           CasoFiltroDescricao{"a word", QStringLiteral("arroz"), true},
                                           CasoFiltroDescricao{"zero among digits", QStringLiteral("10"), true},
                                           CasoFiltroDescricao{"a blank", QStringLiteral(" "), true}),
                         CASE_NAMES_BY(name));
