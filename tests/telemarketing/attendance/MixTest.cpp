// The order's negotiated mix quantity and the items' minimum prices: the
// rules alone, then on the attendance screen against the demo database with
// the customer on the demo's mix table (103: bands at 50, 100 and 200).
#include "AttendanceScreenFixture.h"

#include "framework/controls/DataControls.h"
#include "framework/widgets/TNumEdit.h"
#include "telemarketing/attendance/ItemEntry.h"
#include "telemarketing/attendance/MixRules.h"

using namespace vorix::ItemEntry;

// Rules --------------------------------------------------------------------------------------------------------

struct RestanteCase {
    const char *name;
    double prevista;
    QVariant total;
    double restante;
};

// Overloads the PrintTo that googletest looks up for a parameter type, so a failing case is
// reported by its label and not as raw struct bytes; the same holds for the other case structs
// below.
void PrintTo(const RestanteCase &c, std::ostream *out)
{
    *out << c.name;
}

class Remainder : public ::testing::TestWithParam<RestanteCase> {};

// Planned minus reached, floored at zero: 100 planned with 80 reached gives 20, while 120 reached
// gives 0 and not -20. A null total, meaning no items yet, also gives 0, which is why the total is
// a QVariant and not a double.
TEST_P(Remainder, IsWhatIsMissingNeverBelowZero)
{
    EXPECT_EQ(MixRules::restante(GetParam().prevista, GetParam().total), GetParam().restante);
}

// The four cases cover below, above and exactly at the planned quantity, plus the null total.
INSTANTIATE_TEST_SUITE_P(Quantities, Remainder,
                         ::testing::Values(RestanteCase{"80 of 100 reached", 100, 80.0, 20},
                                           RestanteCase{"120 of 100 reached", 100, 120.0, 0},
                                           RestanteCase{"exactly reached", 100, 100.0, 0},
                                           RestanteCase{"no items", 100, QVariant(), 0}),
                         CASE_NAMES_BY(name));

struct TextoCase {
    const char *name;
    QVariant texto;
    double valor;
};

void PrintTo(const TextoCase &c, std::ostream *out)
{
    *out << c.name;
}

class MinimumPriceText : public ::testing::TestWithParam<TextoCase> {};

// The minimum price arrives in two spellings: the database's "1234.5", with a dot decimal, and the
// screen's own "1.234,5000", with dot grouping and a comma decimal. Both must read as 1234.5.
// Empty text and a null QVariant both read as 0.
TEST_P(MinimumPriceText, ReadsAsTheSameNumberWhoeverWroteIt)
{
    EXPECT_DOUBLE_EQ(MixRules::precoMinimo(GetParam().texto), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MinimumPriceText,
    ::testing::Values(TextoCase{"as the database sends it", QStringLiteral("1234.5"), 1234.5},
                      TextoCase{"as the screen writes it, grouped", QStringLiteral("1.234,5000"), 1234.5},
                      TextoCase{"as the screen writes it, small", QStringLiteral("12,3400"), 12.34},
                      TextoCase{"the database's zero", QStringLiteral("0.0000"), 0},
                      TextoCase{"empty", QStringLiteral(""), 0}, TextoCase{"null", QVariant(), 0}),
    CASE_NAMES_BY(name));

struct AbaixoCase {
    const char *name;
    double unitario;
    double minimo; // written by the screen
    bool abaixo;
};

void PrintTo(const AbaixoCase &c, std::ostream *out)
{
    *out << c.name;
}

class BelowMinimum : public ::testing::TestWithParam<AbaixoCase> {};

// The minimum goes through precoMinimoTexto first, so abaixoDoMinimo gets exactly the text the
// grid shows. The expected results hold only if that text is read back as a number: 1000 is below
// "1.234,5000" but 1300 is not. A zero minimum never marks a price as below.
TEST_P(BelowMinimum, ComparesTheShownMinimumAsANumber)
{
    const QString texto = MixRules::precoMinimoTexto(GetParam().minimo);
    // The formatted text is streamed into the failure message, so a wrong formatting can be seen
    // next to the wrong comparison.
    EXPECT_EQ(MixRules::abaixoDoMinimo(GetParam().unitario, texto), GetParam().abaixo) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Prices, BelowMinimum,
                         ::testing::Values(AbaixoCase{"a grouped minimum above the price", 1000, 1234.5, true},
                                           AbaixoCase{"a grouped minimum below the price", 1300, 1234.5, false},
                                           AbaixoCase{"a cent below", 12.33, 12.34, true},
                                           AbaixoCase{"at the minimum", 12.34, 12.34, false},
                                           AbaixoCase{"no minimum", 5, 0, false}),
                         CASE_NAMES_BY(name));

// The format uses dot thousands grouping, a comma decimal and always four decimals: 1234.5 becomes
// "1.234,5000" and 12.34 becomes "12,3400".
TEST(MinimumPriceShown, IsGroupedWithFourDecimals)
{
    EXPECT_EQ(MixRules::precoMinimoTexto(1234.5), QStringLiteral("1.234,5000"));
    EXPECT_EQ(MixRules::precoMinimoTexto(12.34), QStringLiteral("12,3400"));
}

struct FechadoCase {
    const char *name;
    QVariant fechado;
    bool aberto;
};

void PrintTo(const FechadoCase &c, std::ostream *out)
{
    *out << c.name;
}

class OpenMix : public ::testing::TestWithParam<FechadoCase> {};

// A null flag means the order is not in mix mode. 0.0 means open and 1.0 means closed, so of these
// three cases only 0.0 counts as an open mix.
TEST_P(OpenMix, OnlyAnOpenMixOrder)
{
    EXPECT_EQ(MixRules::mixAberto(GetParam().fechado), GetParam().aberto);
}

INSTANTIATE_TEST_SUITE_P(States, OpenMix,
                         ::testing::Values(FechadoCase{"outside mix mode", QVariant(), false},
                                           FechadoCase{"open", 0.0, true}, FechadoCase{"closed", 1.0, false}),
                         CASE_NAMES_BY(name));

struct BaseCase {
    const char *name;
    bool mix;
    double prevista;
    double total;
    double fator;
    double base;
};

void PrintTo(const BaseCase &c, std::ostream *out)
{
    *out << c.name;
}

class PricedQuantity : public ::testing::TestWithParam<BaseCase> {};

TEST_P(PricedQuantity, IsTheOrdersInMixModeAndTheItemsOtherwise)
{
    const BaseCase &c = GetParam();
    // In mix mode the priced quantity is the larger of planned and reached: 100 planned with 80
    // reached prices at 100, and with 120 reached it prices at 120. Outside mix mode the item's
    // own factor, here 8, is used whatever the order's quantities are.
    EXPECT_EQ(MixRules::quantidadeBase(c.mix, c.prevista, c.total, c.fator), c.base);
}

INSTANTIATE_TEST_SUITE_P(Modes, PricedQuantity,
                         ::testing::Values(BaseCase{"mix, planned above reached", true, 100, 80, 8, 100},
                                           BaseCase{"mix, reached above planned", true, 100, 120, 8, 120},
                                           BaseCase{"per item", false, 100, 120, 8, 8}),
                         CASE_NAMES_BY(name));

struct CorCase {
    const char *name;
    bool abaixo;
    bool selecionada;
    QColor cor;
};

void PrintTo(const CorCase &c, std::ostream *out)
{
    *out << c.name;
}

class ItemColour : public ::testing::TestWithParam<CorCase> {};

TEST_P(ItemColour, RedBelowTheMinimum)
{
    // Red takes precedence over the selection colour: a selected row below the minimum stays red,
    // and white applies only to a selected row that is at or above its minimum.
    EXPECT_EQ(MixRules::corTextoItem(GetParam().abaixo, GetParam().selecionada), GetParam().cor);
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemColour,
                         ::testing::Values(CorCase{"below the minimum", true, false, QColor(Qt::red)},
                                           CorCase{"below the minimum, selected", true, true, QColor(Qt::red)},
                                           CorCase{"selected", false, true, QColor(Qt::white)},
                                           CorCase{"any other", false, false, QColor(Qt::black)}),
                         CASE_NAMES_BY(name));

// On the screen ---------------------------------------------------------------------------------------------

class MixScreen : public AttendanceScreen {
protected:
    // Turns off limit blocking, the general price-table setting and the below-table flag, and
    // grants one user price-release permission. It then backs up the customer's price tables into
    // public.mix_tabelas and leaves table 103 as the customer's only, default table. Because of IF
    // NOT EXISTS, a backup left over from an interrupted run is kept and not overwritten by the
    // already-altered rows.
    void SetUp() override
    {
        // The customer's only table is the mix table.
        erpTestDatabase().exec(QStringLiteral(
            "UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 0;"
            "UPDATE vorix.config_vorix SET utiliza_tabela_preco = 0;"
            "UPDATE vorix_ven.parametros SET item_pedido_abaixo_tabela = 0 WHERE codigo_empresa = 1;"
            "UPDATE vorix_rh.funcionario SET permite_liberar_preco_venda = 1 WHERE username = 'MCOSTA';"
            "CREATE TABLE IF NOT EXISTS public.mix_tabelas AS SELECT * FROM vorix_fin.cliente_tabela_preco"
            " WHERE codigo_cliente = %1;"
            "DELETE FROM vorix_fin.cliente_tabela_preco WHERE codigo_cliente = %1;"
            "INSERT INTO vorix_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)"
            " VALUES (%1, 103, 1)")
                                   .arg(number(s_rede.codigo)));
        // The base setup runs only after the database holds these settings.
        AttendanceScreen::SetUp();
    }

    // The screen is torn down first, then the customer's saved price tables are put back and the
    // backup table is dropped, so the next SetUp can create it again. The price-release permission
    // is also revoked.
    void TearDown() override
    {
        AttendanceScreen::TearDown();
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM vorix_fin.cliente_tabela_preco WHERE codigo_cliente = %1;"
            "INSERT INTO vorix_fin.cliente_tabela_preco SELECT * FROM public.mix_tabelas;"
            "DROP TABLE public.mix_tabelas;"
            "UPDATE vorix_rh.funcionario SET permite_liberar_preco_venda = 0 WHERE username = 'MCOSTA'")
                                   .arg(number(s_rede.codigo)));
    }

    // The screen's data module holds the datasets below: the price list to pick products from and
    // the order's staged items.
    TDMTelemarketing &dm() const { return m_screen->dataModule(); }
    TClientDataSet &precos() const { return dm().CDS_ConsultaPrecos; }
    TClientDataSet &itens() const { return dm().CDS_TempItemPedido; }

    // The item dialog factory is replaced with a scripted dialog that answers with m_quantidade,
    // unit "UN" and m_preco. Because the lambda captures this, it reads those members when the
    // dialog opens, so adiciona only needs to set them before the double-click. The table's mix
    // setup must show the planned-quantity edit, where the planned quantity is typed.
    TF_TelemarketingAtendimento &abreMix(double pretendida)
    {
        TF_TelemarketingAtendimento &tela = open();
        tela.criaDialogoItem = [this](bool) { return std::make_unique<DialogoDeTeste>(precos(), Digitado{true, m_quantidade, QStringLiteral("UN"), m_preco}); };
        auto *edit = child<TNumEdit>("EdtQtdePretendida");
        EXPECT_FALSE(edit->isHidden()) << "the mix table asks for the planned quantity";
        edit->setValue(pretendida);
        return tela;
    }

    // A product of the price list counted one per unit.
    double produto(double alemDe = 0) const
    {
        // Collects the product ids of every price-list row, filtered or not, to restrict the query
        // to products the screen can actually locate.
        QStringList ids;
        const int campo = precos().FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        for (int linha = 0; linha < precos().allRowCount(); ++linha)
            ids << number(precos().allRowValue(linha, campo).toDouble());
        // With no rows there is nothing to choose from, and 0 signals that. The callers reject 0
        // with ASSERT_GT.
        if (ids.isEmpty())
            return 0;
        // Picks the lowest id among products counted one per unit, with no weight unit, no minimum
        // sale quantity and no sale multiple. This keeps the typed quantity equal to the counted
        // quantity. The id must be strictly above alemDe, so passing the first product's id yields
        // a different second one.
        const QVariant found = erpTestDatabase().scalar(
            QStringLiteral("SELECT min(p.sequencial_produto) FROM vorix_ven.produto p"
                           " WHERE p.sequencial_produto IN (%1) AND p.codigo_unidade_medida = 'UN'"
                           "   AND p.codigo_unidade_peso IS NULL AND p.quantidade_embalagem = 1"
                           "   AND p.forma_expedicao_padrao <> 'P'"
                           "   AND p.quantidade_minima_venda IS NULL AND p.multiplo_venda IS NULL"
                           "   AND p.sequencial_produto > %2")
                .arg(ids.join(QLatin1Char(',')), number(alemDe)));
        // No matching product also gives 0.
        return found.isNull() ? 0 : found.toDouble();
    }

    // The filter is cleared so Locate can find any product in the list. The product's row is then
    // made current and double-clicked, which opens the dialog through criaDialogoItem. RecNo
    // counts from 1 while the grid row counts from 0. A failed Locate returns from the helper and
    // fails the test.
    void adiciona(double produtoId, double quantidade, std::optional<double> preco = std::nullopt)
    {
        m_quantidade = quantidade;
        m_preco = preco;
        precos().setFiltered(false);
        ASSERT_TRUE(precos().Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produtoId})) << produtoId;
        auto *grade = child<TcxGridBandedView>("cxGridConsultaPrecos");
        const int linha = precos().RecNo() - 1;
        grade->setCurrentSourceRow(linha);
        emit grade->rowDoubleClicked(linha);
    }

    // Reads a field of the order's current record in the order dataset.
    QVariant doPedido(const char *campo) const
    {
        return dm().CDS_Pedido.FieldByName(QString::fromLatin1(campo)).Value();
    }

    // The ERP's minimum price of the product in this order for a planned quantity.
    double minimoDoErp(double produtoId, double prevista) const
    {
        return erpTestDatabase()
            .scalar(QStringLiteral("SELECT x.preco_minimo FROM vorix_ven.pedido p,"
                                   " vorix_ven.pkg_tabela_preco__ppl_tabela_preco(p.sequencial_tabela_preco, %2,"
                                   "   p.codigo_empresa, p.codigo_cliente, p.sequencial_condicao_pagamento, p.data_emissao,"
                                   "   NULL, p.sequencial_regiao_venda, p.codigo_representante, p.id_especie_cobranca,"
                                   "   p.id_secao_comercial, 0, %3) x WHERE p.sequencial_pedido = %1")
                        .arg(number(doPedido("SEQUENCIAL_PEDIDO").toDouble()), number(produtoId), number(prevista)))
            .toDouble();
    }

    // The column name is spliced into the query text. A missing item row reads as 0.
    double doItemPedido(double produtoId, const char *coluna) const
    {
        return erpTestDatabase()
            .scalar(QStringLiteral("SELECT %3 FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1"
                                   " AND sequencial_produto = %2")
                        .arg(number(doPedido("SEQUENCIAL_PEDIDO").toDouble()), number(produtoId), QString::fromLatin1(coluna)))
            .toDouble();
    }

    // Answers the scripted dialog gives: quantity 1 and no price until adiciona sets them.
    double m_quantidade = 1;
    std::optional<double> m_preco;
};

// 100 planned with 50 and 30 added leaves a remainder of 20.
TEST_F(MixScreen, TheRemainderIsWhatTheItemsStillMissOfThePlannedQuantity)
{
    abreMix(100);
    const double primeiro = produto();
    ASSERT_GT(primeiro, 0);
    adiciona(primeiro, 50);
    const double segundo = produto(primeiro);
    ASSERT_GT(segundo, 0);
    adiciona(segundo, 30);
    // Adding items must not raise any message. If one was raised, its text is shown.
    ASSERT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    EXPECT_EQ(doPedido("QUANTIDADE_PREVISTA").toDouble(), 100);
    EXPECT_EQ(doPedido("FECHADO").toDouble(), 0);
    EXPECT_EQ(doPedido("RESTANTE_MIX_PRODUTO").toDouble(), 20);
    EXPECT_FALSE(child("gbQuantidadeNegociada")->isHidden()) << "the mix group shows in mix mode";

    // More than planned leaves nothing missing.
    adiciona(segundo, 70);
    // The second item's 70 gives a total of at least 120 whether it adds to or replaces the 30, so
    // nothing is missing.
    EXPECT_EQ(doPedido("RESTANTE_MIX_PRODUTO").toDouble(), 0);
}

// Typing 90 in the summary edit and finishing the edit, as a user would, must recompute the
// remainder as 90 minus 80, which is 10, and must mirror 90 back into the planned-quantity edit.
TEST_F(MixScreen, ANewPlannedQuantityTypedInTheSummaryReachesThePriceListAndTheRemainder)
{
    TF_TelemarketingAtendimento &tela = abreMix(100);
    const double item = produto();
    ASSERT_GT(item, 0);
    adiciona(item, 80);
    auto *prevista = child<TDBEdit>("edtQuantidadePrevista");
    prevista->setText(QStringLiteral("90"));
    emit prevista->textEdited(QStringLiteral("90"));
    emit prevista->editingFinished();
    EXPECT_EQ(doPedido("RESTANTE_MIX_PRODUTO").toDouble(), 10);
    EXPECT_EQ(child<TNumEdit>("EdtQtdePretendida")->Value(), 90);
    (void)tela;
}

// 120 planned with only 80 reached leaves 40 missing. The bands at 80 and 120 are checked to
// differ first, otherwise the repricing would not be visible.
TEST_F(MixScreen, CalculatingBeforeThePlanIsReachedRepricesAtTheQuantityReached)
{
    abreMix(120);
    const double item = produto();
    ASSERT_GT(item, 0);
    adiciona(item, 80);
    ASSERT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    ASSERT_EQ(doPedido("RESTANTE_MIX_PRODUTO").toDouble(), 40);
    const double minimo80 = minimoDoErp(item, 80);
    ASSERT_GT(minimo80, 0);
    ASSERT_NE(minimo80, minimoDoErp(item, 120)) << "80 and 120 fall in different bands";

    // With the message helper's default answer the confirmation proceeds. The planned quantity
    // drops to the 80 reached, the remainder becomes 0, and the item's unit price and minimum are
    // reset to the minimum for 80.
    child<QPushButton>("btnCalcular")->click();

    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), MixRules::quantidadeNaoAtingidaMessage());
    EXPECT_EQ(doPedido("QUANTIDADE_PREVISTA").toDouble(), 80);
    EXPECT_EQ(doPedido("RESTANTE_MIX_PRODUTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(doItemPedido(item, "valor_unitario"), minimo80);
    EXPECT_DOUBLE_EQ(doItemPedido(item, "valor_unitario_minimo"), minimo80);
    ASSERT_TRUE(itens().Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {item}));
    EXPECT_DOUBLE_EQ(itens().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), minimo80);
    // The grid's minimum is text, so it is read back through precoMinimo before it is compared.
    EXPECT_EQ(MixRules::precoMinimo(itens().FieldByName(QStringLiteral("PRECO_MINIMO")).Value()), minimo80);
}

// Answering No to the same question must leave the planned quantity at 120, the remainder at 40
// and the unit price unchanged.
TEST_F(MixScreen, NotConfirmedNothingIsRepriced)
{
    abreMix(120);
    const double item = produto();
    ASSERT_GT(item, 0);
    adiciona(item, 80);
    const double antes = doItemPedido(item, "valor_unitario");
    m_messages.answerWith(MessageAnswer::No);
    child<QPushButton>("btnCalcular")->click();
    EXPECT_EQ(doPedido("QUANTIDADE_PREVISTA").toDouble(), 120);
    EXPECT_EQ(doPedido("RESTANTE_MIX_PRODUTO").toDouble(), 40);
    EXPECT_DOUBLE_EQ(doItemPedido(item, "valor_unitario"), antes);
}

// The minimum is checked to exceed 0.02, so lowering it by a cent still leaves a positive price.
TEST_F(MixScreen, AnItemSoldBelowItsMinimumIsMarkedWithoutWritingTheMinimum)
{
    abreMix(100);
    const double item = produto();
    ASSERT_GT(item, 0);
    adiciona(item, 100);
    const double minimo = minimoDoErp(item, 100);
    ASSERT_GT(minimo, 0.02);
    // The agent lowers the price below the minimum in the order itself.
    // The staged items are the screen's session's own.
    SqlStatement(QStringLiteral("UPDATE vorix_crm.temp_item_pedido SET valor_unitario = :V WHERE sequencial_produto = :P"))
        .bind(QStringLiteral("V"), minimo - 0.01)
        .bind(QStringLiteral("P"), item)
        .exec();
    // The dataset is reopened so the grid picks up the price written directly into the table.
    itens().Close();
    itens().Open();
    auto *grade = child<TcxGridBandedView>("cxGridItens");
    m_screen->dialogoFechado(); // the minimum prices filled again

    ASSERT_TRUE(itens().Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {item}));
    EXPECT_EQ(itens().FieldByName(QStringLiteral("PRECO_MINIMO")).AsString(), MixRules::precoMinimoTexto(minimo));
    // Filling in the minimum must leave no pending change in the dataset.
    EXPECT_EQ(itens().ChangeCount(), 0) << "the minimum is only shown";
    EXPECT_TRUE(m_screen->existeValorAbaixoMinimo());

    const int linha = itens().RecNo() - 1;
    // With no row current, the cell is drawn as an unselected row would be.
    grade->setCurrentSourceRow(-1);
    const QModelIndex indice = grade->model()->index(linha, grade->columnOf(QStringLiteral("DESCRICAO")));
    EXPECT_EQ(grade->cellLook(indice).text, QColor(Qt::red));
    EXPECT_FALSE(child("pnlAbaixoMinimo")->isHidden());
}

// Finalising with 50 of 100 must raise exactly one message and keep the screen open. The order
// must still be stored as not closed.
TEST_F(MixScreen, FinalisingShortOfThePlannedQuantityStopsWithTheWarning)
{
    abreMix(100);
    const double primeiro = produto();
    ASSERT_GT(primeiro, 0);
    adiciona(primeiro, 50);
    const double pedido = doPedido("SEQUENCIAL_PEDIDO").toDouble();
    const qsizetype antes = m_messages.requests().size();
    child<QToolButton>("btnFinalizar")->click();
    const QList<MessageRequest> ditas = m_messages.requests().mid(antes);
    ASSERT_EQ(ditas.size(), 1);
    EXPECT_EQ(ditas[0].text, QStringLiteral("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a "
                                            "Quantidade Prevista para realizar o Fechamento do Pedido!"));
    EXPECT_TRUE(m_screen->isVisible()) << "a silent stop keeps the screen";
    EXPECT_EQ(erpTestDatabase()
                  .scalar(QStringLiteral("SELECT fechado FROM vorix_ven.pedido WHERE sequencial_pedido = %1").arg(number(pedido)))
                  .toInt(),
              0);
}

// Table 103 must make both the item-count column and the minimum-price column visible in the items
// grid.
TEST_F(MixScreen, ATableThatVariesTheUnitSoldShowsTheItemCountAndMinimumPriceColumns)
{
    abreMix(100);
    adiciona(produto(), 10);
    auto *itens = child<TcxGridBandedView>("cxGridItens");
    EXPECT_TRUE(itens->isColumnVisible(QStringLiteral("QUANTIDADE_ITEM_FATOR")));
    EXPECT_TRUE(itens->isColumnVisible(QStringLiteral("PRECO_MINIMO")));
}

// Every stored unit price is raised by 1, so a repricing to the minimum for 80 can be told apart
// from the prices left by adding the item.
TEST_F(MixScreen, CalculatingOnAReopenedOrderRepricesItsItemsAtTheQuantityReached)
{
    abreMix(120);
    const double item = produto();
    ASSERT_GT(item, 0);
    adiciona(item, 80);
    const double pedido = doPedido("SEQUENCIAL_PEDIDO").toDouble();
    const double minimo80 = minimoDoErp(item, 80);
    ASSERT_NE(minimo80, minimoDoErp(item, 120)) << "80 and 120 fall in different bands";
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.item_pedido SET valor_unitario = valor_unitario + 1"
                                          " WHERE sequencial_pedido = %1")
                               .arg(number(pedido)));
    // The screen is closed and the order is reopened for editing. The new screen object needs its
    // dialog factory installed again.
    m_screen->hide();
    m_screen.reset();
    TF_TelemarketingAtendimento &tela = open(QStringLiteral("Edit"), pedido);
    tela.criaDialogoItem = [this](bool) { return std::make_unique<DialogoDeTeste>(precos(), Digitado{true, m_quantidade, QStringLiteral("UN"), m_preco}); };
    const qsizetype antes = m_messages.requests().size();

    // The reopened order's items live in CDS_ItemPedidoEdicao, and both they and the stored items
    // must end at the minimum for 80 after the single confirmation.
    child<QPushButton>("btnCalcular")->click();

    const QList<MessageRequest> ditas = m_messages.requests().mid(antes);
    ASSERT_EQ(ditas.size(), 1);
    EXPECT_EQ(ditas[0].text, MixRules::quantidadeNaoAtingidaMessage());
    EXPECT_EQ(doPedido("QUANTIDADE_PREVISTA").toDouble(), 80);
    EXPECT_DOUBLE_EQ(doItemPedido(item, "valor_unitario"), minimo80);
    TClientDataSet &doPedidoAberto = dm().CDS_ItemPedidoEdicao;
    ASSERT_TRUE(doPedidoAberto.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {item}));
    EXPECT_DOUBLE_EQ(doPedidoAberto.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), minimo80);
}
