// Item entry on the attendance screen against the demo database: what a saved
// item leaves staged, in the order and in the price list, what a refusal
// undoes, and deleting items from "Resumo do Pedido". The item dialog is
// played by the test through the screen's dialog maker.
#include "ItemEntryFixture.h"

// Pieces of item entry ----------------------------------------------------------------------------------------

struct RecusaCase {
    const char *name;
    const char *erro;
    const char *produto; // empty: not the quantity refusal
};

void PrintTo(const RecusaCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuantityRefusal : public ::testing::TestWithParam<RecusaCase> {};

TEST_P(QuantityRefusal, IsReadWhereverItStands)
{
    // value_or(QString()) turns "not a quantity refusal" into an empty string, so it compares
    // equal to the cases whose produto is "". The second case still yields "77" after the "ERRO:
    // " prefix. The last case names product 1234 but has no ORA-20001 code, and yields nothing.
    const std::optional<QString> produto = produtoRecusadoPorQuantidade(QString::fromUtf8(GetParam().erro));
    EXPECT_EQ(produto.value_or(QString()), QString::fromUtf8(GetParam().produto));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuantityRefusal,
    ::testing::Values(
        RecusaCase{"below the minimum", "ORA-20001: ATENÇÃO: A quantidade informada do produto 1234 é menor que a quantidade"
                                        " mínima de venda do produto: 6 UN.",
                   "1234"},
        RecusaCase{"after the database's prefix", "ERRO:  ORA-20001: ATENÇÃO: A quantidade informada do produto 77 não é"
                                                  " múltipla de 12 UN, o múltiplo de venda do produto.",
                   "77"},
        RecusaCase{"another refusal", "ORA-20001: O produto 1234 está bloqueado para venda.", ""},
        RecusaCase{"the text without its number", "ATENÇÃO: A quantidade informada do produto 1234 deve ser maior que zero.",
                   ""}),
    CASE_NAMES_BY(name));

struct PrecoCase {
    const char *name;
    double valorUnitario;
    bool mix;
    double qtdePretendida;
    double promocional;
    // nullopt: no price is proposed for the row.
    std::optional<double> proposto;
};

void PrintTo(const PrecoCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProposedPrice : public ::testing::TestWithParam<PrecoCase> {};

TEST_P(ProposedPrice, FollowsTheBandOrTheTableAndThePromotion)
{
    // A row with a valorUnitario is expected to keep it (11 gives nullopt). Otherwise the table
    // price is 10, or with mix the band price for the quantity. Quantity 10 stays in the first
    // band (limit 10) at 9. Quantity 15 is over 10 and within 20, so 8. Quantity 500 gets 7, the
    // last band with a price.
    LinhaPreco linha;
    linha.valorUnitario = GetParam().valorUnitario;
    linha.preco = 10;
    linha.precoFaixa = {9, 8, 7, 0, 0, 0};
    linha.faixas.limite = {10, 20, 0, 0, 0, 0};
    linha.faixas.titulo = {QStringLiteral("1-10"), QStringLiteral("11-20"), QStringLiteral("21+"), std::nullopt,
                           std::nullopt, std::nullopt};
    // A promotion replaces the result only when it is lower: 9.5 beats 10, while 10.5 leaves 10.
    linha.precoPromocional = GetParam().promocional;
    EXPECT_EQ(precoProposto(linha, GetParam().mix, GetParam().qtdePretendida), GetParam().proposto);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProposedPrice,
    ::testing::Values(PrecoCase{"a row with its price keeps it", 11, false, 0, 0, std::nullopt},
                      PrecoCase{"the table price", 0, false, 0, 0, 10.0},
                      PrecoCase{"the first band up to its limit", 0, true, 10, 0, 9.0},
                      PrecoCase{"the band the quantity reaches", 0, true, 15, 0, 8.0},
                      PrecoCase{"the last band that exists", 0, true, 500, 0, 7.0},
                      PrecoCase{"a lower promotion wins", 0, false, 0, 9.5, 9.5},
                      PrecoCase{"a higher promotion does not", 0, false, 0, 10.5, 10.0}),
    CASE_NAMES_BY(name));

// On the screen ---------------------------------------------------------------------------------------------

TEST_F(ItemEntryScreen, AProductSavedTwiceStaysOneStagedRowAndOneOrderItem)
{
    abre();
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    // The same product is saved twice, first with 2 and then with 3. Afterwards there must be one
    // staging row and one order item, and the item's quantity must be 3.
    adiciona(produto, {true, 2});
    adiciona(produto, {true, 3});
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    // Each adiciona opens exactly one dialog.
    EXPECT_EQ(m_dialogos, 2);
    EXPECT_EQ(preparados(produto), 1);
    const double pedido = pedidoAtual();
    ASSERT_EQ(itensNoPedido(pedido, produto), 1);
    EXPECT_EQ(scalarNumber(QStringLiteral("SELECT quantidade FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1"
                                          " AND sequencial_produto = %2").arg(number(pedido), number(produto))),
              3);
    EXPECT_EQ(linhaPreco(produto, "QUANTIDADE").toDouble(), 3);
    EXPECT_EQ(linhaPreco(produto, "QTDE_DISPONIVEL_PRODUCAO").toDouble(), 7) << "the stock read after the dialog";
    // The price table and payment condition combos are locked once the order has an item.
    for (const char *name : {"DBLookupComboBoxTabelaPreco", "DBLookupComboBoxCondicaoPagamento"})
        EXPECT_FALSE(child(name)->isEnabled()) << name << " is locked while the order has items";
}

TEST_F(ItemEntryScreen, ARefusedQuantityLeavesNothingOfTheItemAndShowsTheErpsTextOnce)
{
    abre();
    // With true, the product has quantidade_minima_venda > 1, so typing 1 is below its sale
    // minimum.
    const double produto = produtoDaLista(true);
    ASSERT_GT(produto, 0) << "a unit product with a sale minimum";
    adiciona(produto, {true, 1});
    const QList<MessageRequest> mensagens = m_messages.requests();
    // Exactly one message: the ERP's text shown once, as an Error.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens.first().kind, MessageKind::Error);
    EXPECT_TRUE(mensagens.first().text.contains(QStringLiteral("ATENÇÃO: A quantidade informada do produto")))
        << mensagens.first().text.toStdString();
    EXPECT_EQ(preparados(produto), 0);
    EXPECT_EQ(itensNoPedido(pedidoAtual(), produto), 0);
    EXPECT_EQ(linhaPreco(produto, "QUANTIDADE").toDouble(), 0) << "the price row has no quantity";
    // The price list must be back in Browse, so the refused row is left neither in Edit nor in
    // Insert.
    EXPECT_EQ(precos().State(), DataSetState::Browse);
}

TEST_F(ItemEntryScreen, ARulesRefusalUndoesTheItemWithoutASecondMessage)
{
    abre();
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    // A unit price of 0.0 is typed, so the rules refuse the item before it reaches the database.
    adiciona(produto, {true, 2, QStringLiteral("UN"), 0.0});
    const QList<MessageRequest> mensagens = m_messages.requests();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens.first().text, QStringLiteral("O item está com o valor unitário zerado. Verifique!"));
    EXPECT_EQ(preparados(produto), 0);
    EXPECT_EQ(itensNoPedido(pedidoAtual(), produto), 0);
    EXPECT_EQ(linhaPreco(produto, "QUANTIDADE").toDouble(), 0) << "the price row has no quantity";
}

TEST_F(ItemEntryScreen, ANewItemOfADistributedOrderGetsTheOrdersStores)
{
    // Needs at least two store codes from s_redeCodigos.
    const QList<double> lojas = s_redeCodigos.mid(0, 2);
    ASSERT_EQ(lojas.size(), 2);
    // The order is marked distributed and in situation 'E', and its highest item gets a
    // distribution row with the first two stores. The DELETE of id 9801 lets the INSERT run even
    // if an earlier run left that row behind.
    erpTestDatabase().exec(QStringLiteral(
        "UPDATE vorix_ven.pedido SET distribuicao_rede = 1, situacao = 'E' WHERE sequencial_pedido = %1;"
        "DELETE FROM vorix_ven.pedido_distribuicao_rede WHERE id_pedido_distribuicao_rede = 9801;"
        "INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,"
        " codigo_cliente_1, codigo_cliente_2)"
        " SELECT 9801, max(sequencial_item_pedido), %2, %3 FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1")
                               .arg(number(s_rede.pedido), number(lojas.at(0)), number(lojas.at(1))));
    abre(QStringLiteral("Edit"), s_rede.pedido);
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    adiciona(produto, {true, 2});
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    // Shared FROM/WHERE tail that selects the distribution row joined to the new product's item in
    // the order.
    const QString linha = QStringLiteral(" FROM vorix_ven.pedido_distribuicao_rede d JOIN vorix_ven.item_pedido i"
                                         " USING (sequencial_item_pedido) WHERE i.sequencial_pedido = %1"
                                         " AND i.sequencial_produto = %2")
                              .arg(number(s_rede.pedido), number(produto));
    EXPECT_EQ(scalarNumber(QStringLiteral("SELECT d.codigo_cliente_1") + linha), lojas.at(0));
    EXPECT_EQ(scalarNumber(QStringLiteral("SELECT d.codigo_cliente_2") + linha), lojas.at(1));
    // Removes the added item and the distribution row and sets distribuicao_rede back to 0;
    // situacao is not reset here.
    erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1"
                                          " AND sequencial_produto = %2;"
                                          "DELETE FROM vorix_ven.pedido_distribuicao_rede WHERE id_pedido_distribuicao_rede = 9801;"
                                          "UPDATE vorix_ven.pedido SET distribuicao_rede = 0 WHERE sequencial_pedido = %1")
                               .arg(number(s_rede.pedido), number(produto)));
}

TEST_F(ItemEntryScreen, DeletingTheLastItemUnlocksTheHeader)
{
    abre();
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    adiciona(produto, {true, 2});
    ASSERT_EQ(preparados(produto), 1);
    const double pedido = pedidoAtual();
    auto *excluir = child<QToolButton>("btnExcluirItem");
    // The delete button is enabled because the order now has an item.
    ASSERT_TRUE(excluir->isEnabled());
    excluir->click();
    // The test expects the only message to be the confirmation question, answered so that the
    // delete goes ahead.
    EXPECT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), QStringLiteral("Deseja excluir o registro?"));
    EXPECT_EQ(preparados(produto), 0);
    EXPECT_EQ(itensNoPedido(pedido, produto), 0);
    EXPECT_EQ(linhaPreco(produto, "QUANTIDADE").toDouble(), 0);
    // All four header combos are enabled again once the order has no item left.
    for (const char *name : {"DBLookupComboBoxTabelaPreco", "DBLookupComboBoxCondicaoPagamento", "DBLookupComboBoxAgente",
                             "DBLookupComboBoxCategoria"})
        EXPECT_TRUE(child(name)->isEnabled()) << name;
}

TEST_F(ItemEntryScreen, NotConfirmedNothingIsDeleted)
{
    abre();
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    adiciona(produto, {true, 2});
    // Answering No must leave both the staging row and the order item in place.
    m_messages.answerWith(MessageAnswer::No);
    child<QToolButton>("btnExcluirItem")->click();
    EXPECT_EQ(preparados(produto), 1);
    EXPECT_EQ(itensNoPedido(pedidoAtual(), produto), 1);
}

TEST_F(ItemEntryScreen, DeletingOnASortedGridDeletesTheFocusedItem)
{
    abre();
    const double primeiro = produtoDaLista(false);
    ASSERT_GT(primeiro, 0);
    adiciona(primeiro, {true, 2});
    // The second product is the smallest id above the first one, so it has the higher code. With
    // products 12 and then 15, for example, the descending sort puts 15 on row 0.
    const double segundo = produtoDaLista(false, primeiro);
    ASSERT_GT(segundo, 0);
    adiciona(segundo, {true, 2});
    ASSERT_EQ(preparados(primeiro) + preparados(segundo), 2);

    // The agent sorts the items by code, newest first, and focuses the top row.
    auto *grade = child<TcxGridBandedView>("cxGridItens");
    TDataSet &itens = dm().CDS_TempItemPedido;
    // Sorting the grid's model reorders only the view. The dataset keeps its own order and its own
    // current row.
    grade->model()->sort(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index(), Qt::DescendingOrder);
    grade->setCurrentIndex(grade->model()->index(0, 0));
    itens.First(); // the dataset's own current row is another one
    child<QToolButton>("btnExcluirItem")->click();
    EXPECT_EQ(preparados(segundo), 0) << "the focused item goes";
    // The delete must follow the grid's focus, not the dataset's cursor.
    EXPECT_EQ(preparados(primeiro), 1) << "the dataset's current row stays";
    EXPECT_EQ(itensNoPedido(pedidoAtual(), primeiro), 1);
}

TEST_F(ItemEntryScreen, AFailedDeleteShowsItsErrorAndChangesNothing)
{
    abre();
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    adiciona(produto, {true, 2});
    const double pedido = pedidoAtual();
    // A temporary trigger makes every DELETE on item_pedido raise an ORA-20001 error. It is
    // dropped right after the click, so later tests delete normally.
    erpTestDatabase().exec(QStringLiteral(
        "CREATE FUNCTION public.recusa_exclusao() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'ORA-20001: Item em separação.'; END $$;"
        "CREATE TRIGGER recusa_exclusao BEFORE DELETE ON vorix_ven.item_pedido"
        " FOR EACH ROW EXECUTE FUNCTION public.recusa_exclusao()"));
    // Counting first lets the test read only the question and the error that this click produced.
    const qsizetype antes = m_messages.requests().size();
    child<QToolButton>("btnExcluirItem")->click();
    erpTestDatabase().exec(QStringLiteral("DROP TRIGGER recusa_exclusao ON vorix_ven.item_pedido;"
                                          "DROP FUNCTION public.recusa_exclusao()"));

    const QList<MessageRequest> mensagens = mensagensDesde(antes);
    ASSERT_EQ(mensagens.size(), 2) << "the question, then the error";
    EXPECT_EQ(mensagens.last().kind, MessageKind::Error);
    EXPECT_TRUE(mensagens.last().text.contains(QStringLiteral("Item em separação"))) << mensagens.last().text.toStdString();
    EXPECT_EQ(preparados(produto), 1);
    EXPECT_EQ(itensNoPedido(pedido, produto), 1);
    // The price row still shows the item's quantity of 2.
    EXPECT_EQ(linhaPreco(produto, "QUANTIDADE").toDouble(), 2) << "the price row keeps the item";
    EXPECT_FALSE(child("DBLookupComboBoxTabelaPreco")->isEnabled()) << "the header stays locked";
}

// A reopened order: an item already in it is changed in place and keeps its
// key, its stores, its lots and its cut; an item cut to nothing stays.
class ReopenedOrderItem : public ItemEntryScreen {
protected:
    void SetUp() override
    {
        // Picks the lowest item of s_rede.pedido whose product is sold by the unit, has no weight
        // unit and a positive pack, and has no sale minimum or multiple. Typing any quantity is
        // then not refused for sale rules.
        ItemEntryScreen::SetUp();
        const QString deUmItem = QStringLiteral(" FROM vorix_ven.item_pedido i JOIN vorix_ven.produto p USING (sequencial_produto)"
                                                " WHERE i.sequencial_pedido = %1 AND p.codigo_unidade_medida = 'UN'"
                                                "   AND p.codigo_unidade_peso IS NULL AND p.quantidade_embalagem > 0"
                                                "   AND p.quantidade_minima_venda IS NULL AND p.multiplo_venda IS NULL")
                                     .arg(number(s_rede.pedido));
        m_item = scalarNumber(QStringLiteral("SELECT min(i.sequencial_item_pedido)") + deUmItem);
        ASSERT_GT(m_item, 0) << "a unit product without sale rules in the order";
        m_produto = scalarNumber(QStringLiteral("SELECT sequencial_produto FROM vorix_ven.item_pedido"
                                                " WHERE sequencial_item_pedido = %1").arg(number(m_item)));
        // Reopens the order as 'E' with distribution on, and gives the chosen item a cut of 1, a
        // distribution row for the customer and lot 'L-9803'. The ids are fixed.
        erpTestDatabase().exec(QStringLiteral(
            "UPDATE vorix_ven.pedido SET situacao = 'E', distribuicao_rede = 1 WHERE sequencial_pedido = %1;"
            "UPDATE vorix_ven.item_pedido SET quantidade_corte = 1 WHERE sequencial_item_pedido = %2;"
            "INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,"
            " codigo_cliente_1) VALUES (9802, %2, %3);"
            "INSERT INTO vorix_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, lote, quantidade)"
            " VALUES (9803, %2, 'L-9803', 1)")
                                   .arg(number(s_rede.pedido), number(m_item), number(s_rede.codigo)));
    }

    QString doItem(const char *coluna, const char *tabela) const
    {
        // string_agg joins every matching row of the table as text, separated by commas. For a
        // single item_pedido row it is the database's own text of the value, compared below as
        // "7.000".
        return erpTestDatabase()
            .scalar(QStringLiteral("SELECT string_agg(%1::text, ',') FROM %2 WHERE sequencial_item_pedido = %3")
                        .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), number(m_item)))
            .toString();
    }

    double m_item = 0;
    double m_produto = 0;
};

TEST_F(ReopenedOrderItem, SavedAgainKeepsItsKeyStoresLotsAndCut)
{
    abre(QStringLiteral("Edit"), s_rede.pedido);
    // The item's product is entered again with 7, so the existing item is changed rather than a
    // second one added.
    adiciona(m_produto, {true, 7});
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    EXPECT_EQ(doItem("quantidade", "vorix_ven.item_pedido"), QStringLiteral("7.000"));
    EXPECT_EQ(doItem("quantidade_corte", "vorix_ven.item_pedido"), QStringLiteral("1.000"));
    EXPECT_EQ(doItem("codigo_cliente_1", "vorix_ven.pedido_distribuicao_rede"), number(s_rede.codigo));
    // The lot rows of the item may be several, so the test only checks that 'L-9803' is among
    // them.
    EXPECT_TRUE(doItem("lote", "vorix_ven.item_pedido_lote").split(QLatin1Char(',')).contains(QStringLiteral("L-9803")));
    EXPECT_EQ(itensNoPedido(s_rede.pedido, m_produto), 1);
}

TEST_F(ReopenedOrderItem, CutToNothingIsNotDeleted)
{
    // Quantity 0 while quantidade_corte is still 1 from SetUp.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.item_pedido SET quantidade = 0 WHERE sequencial_item_pedido = %1")
                               .arg(number(m_item)));
    abre(QStringLiteral("Edit"), s_rede.pedido);
    TDataSet &itens = dm().CDS_ItemPedidoEdicao;
    ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {m_item}));
    auto *grade = child<TcxGridBandedView>("cxGridItens");
    // Focuses the grid on the item's row; RecNo counts from 1 and source rows from 0.
    grade->setCurrentSourceRow(itens.RecNo() - 1);
    const qsizetype antes = m_messages.requests().size();
    child<QToolButton>("btnExcluirItem")->click();
    const QList<MessageRequest> mensagens = mensagensDesde(antes);
    // The confirmation question comes first, then the refusal for the automatic cut. The item
    // stays in the order.
    ASSERT_EQ(mensagens.size(), 2) << "the question, then the refusal";
    EXPECT_EQ(mensagens.last().text,
              QStringLiteral("Não é permitido deletar este produto pois o mesmo possui corte automático"));
    EXPECT_EQ(itensNoPedido(s_rede.pedido, m_produto), 1);
}

TEST_F(ItemEntryScreen, ATableThatDoesNotVaryTheUnitSoldHidesTheItemCountAndMinimumPriceColumns)
{
    abre();
    // An empty Digitado is enough here; only the item grid's columns are checked after the entry.
    adiciona(produtoDaLista(false), {});
    auto *itens = child<TcxGridBandedView>("cxGridItens");
    EXPECT_FALSE(itens->isColumnVisible(QStringLiteral("QUANTIDADE_ITEM_FATOR")));
    EXPECT_FALSE(itens->isColumnVisible(QStringLiteral("PRECO_MINIMO")));
    EXPECT_TRUE(itens->isColumnVisible(QStringLiteral("VALOR_UNITARIO")));
}
