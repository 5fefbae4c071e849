// The price list on the attendance screen: what a load leaves in the grid and
// in key list 12, the reopened order's items in the list, the product filters
// and the search box as the agent drives them.
#include "AttendanceScreenFixture.h"

#include "telemarketing/attendance/PriceListLoad.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

// The products of the list, every row whatever its filter shows.
QList<double> productsOfTheList(const TDataSet &precos)
{
    // allRowCount and allRowValue walk every row whatever the filter hides, because key list 12
    // must hold the whole list.
    QList<double> ids;
    const int campo = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    for (int row = 0; row < precos.allRowCount(); ++row)
        ids << precos.allRowValue(row, campo).toDouble();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A column of the rows the grid shows.
QList<QVariant> shown(const TcxGridBandedView &grid, const TDataSet &precos, const QString &field)
{
    // sourceRowAt maps each grid row to its dataset row, so the values follow the grid's order and
    // what it shows.
    QList<QVariant> values;
    const int campo = precos.FieldByName(field).Index();
    for (int row = 0; row < grid.visibleRowCount(); ++row)
        values << precos.visibleValue(grid.sourceRowAt(row), campo);
    return values;
}

} // namespace

class PriceListScreen : public AttendanceScreen {
protected:
    // The grid is looked up by object name among the screen's children.
    TcxGridBandedView &grid() const { return *child<TcxGridBandedView>("cxGridConsultaPrecos"); }
    TClientDataSet &precos() const { return m_screen->dataModule().CDS_ConsultaPrecos; }

    // The items of an order: product and quantity.
    static QMap<double, double> itemsOf(double pedido)
    {
        // Items are read straight from the database, independent of the screen. QMap::insert keeps
        // the last quantity if a product repeats.
        QMap<double, double> items;
        QSqlQuery query(erpTestDatabase().superuser());
        query.exec(QStringLiteral("SELECT sequencial_produto, quantidade FROM vorix_ven.item_pedido"
                                  " WHERE sequencial_pedido = %1")
                       .arg(number(pedido)));
        while (query.next())
            items.insert(query.value(0).toDouble(), query.value(1).toDouble());
        return items;
    }
};

TEST_F(PriceListScreen, ANewAttendanceShowsThePricesOfTheHeadersChoicesAndListsTheirProducts)
{
    open();
    ASSERT_TRUE(precos().Active());
    ASSERT_GT(precos().RecordCount(), 0);
    EXPECT_EQ(child<QStackedWidget>("pnlGradePrecos")->currentWidget(), &grid());
    // No filter narrows a new attendance: the grid shows every record.
    EXPECT_EQ(grid().visibleRowCount(), precos().RecordCount());

    const TClientDataSet &pedido = m_screen->dataModule().CDS_Pedido;
    // The parameters the list was loaded with must come from the order header's table and payment
    // condition, and from the customer.
    const TParams &lista = precos().Params();
    EXPECT_EQ(lista.value(QStringLiteral("sequencial_tabela_preco")).toDouble(),
              pedido.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat());
    EXPECT_EQ(lista.value(QStringLiteral("sequencial_condicao_pagamento")).toDouble(),
              pedido.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat());
    EXPECT_EQ(lista.value(QStringLiteral("codigo_cliente")).toDouble(), s_rede.codigo);

    // The key list is compared with every row's product id, sorted in ascending order.
    EXPECT_EQ(keyList(PriceListLoad::kListaProdutos), productsOfTheList(precos()));
}

TEST_F(PriceListScreen, AReopenedOrderShowsItsItemsInTheListAndPedidoAtualKeepsOnlyThem)
{
    const QMap<double, double> items = itemsOf(s_rede.pedido);
    ASSERT_FALSE(items.isEmpty());
    open(QStringLiteral("Edit"), s_rede.pedido);
    ASSERT_TRUE(precos().Active());

    QList<double> listed;
    const int produto = precos().FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    const int quantidade = precos().FieldByName(QStringLiteral("QUANTIDADE")).Index();
    // Every row is walked, and each product of the order must carry the order's quantity in
    // QUANTIDADE.
    for (int row = 0; row < precos().allRowCount(); ++row) {
        const double id = precos().allRowValue(row, produto).toDouble();
        if (items.contains(id)) {
            EXPECT_EQ(precos().allRowValue(row, quantidade).toDouble(), items.value(id)) << "product " << id;
            listed << id;
        }
    }
    ASSERT_FALSE(listed.isEmpty()) << "the order's products are on its table";
    // The quantities placed in the list leave no pending change in it.
    EXPECT_EQ(precos().ChangeCount(), 0) << "the items are shown, never written";

    // Only "Pedido Atual": the agent clears the others and the wait runs out.
    for (const char *box : {"ckbUltimaCompra", "ckbCortes"})
        if (child<QCheckBox>(box)->isChecked())
            child<QCheckBox>(box)->click();
    // Boxes are clicked only when needed so that PedidoAtual ends up checked alone.
    if (!child<QCheckBox>("ckbPedidoAtual")->isChecked())
        child<QCheckBox>("ckbPedidoAtual")->click();
    ASSERT_TRUE(m_screen->filtroProdutos().aplicacaoPendente());
    // The screen's filter stands in for the timer running out, so the clicks apply at once.
    m_screen->filtroProdutos().esperaTerminou();

    QList<double> shownIds;
    for (const QVariant &id : shown(grid(), precos(), QStringLiteral("SEQUENCIAL_PRODUTO")))
        shownIds << id.toDouble();
    std::sort(shownIds.begin(), shownIds.end());
    std::sort(listed.begin(), listed.end());
    // The grid must show exactly the order's products found on the table.
    EXPECT_EQ(shownIds, listed);
}

struct SearchCase {
    const char *name;
    const char *option; // the option's caption
    const char *typed;
    const char *field;     // the column every shown row matches, none: every row shows
    const char *expected;  // what that column holds
    // true: the value must contain expected; false: it must equal it.
    bool contains;
};

class PriceListSearch : public PriceListScreen, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(PriceListSearch, NarrowsTheGridAsTheAgentTypes)
{
    const SearchCase &c = GetParam();
    open();
    ASSERT_GT(precos().RecordCount(), 1);
    auto *opcao = child<QComboBox>("cbOpcaoPesquisa");
    // setCurrentIndex does not emit activated, which Qt emits only on user interaction. The signal
    // is emitted by hand here, as a choice by the agent would.
    opcao->setCurrentIndex(opcao->findText(QString::fromUtf8(c.option)));
    emit opcao->activated(opcao->currentIndex());
    auto *caixa = child<QLineEdit>("edtPesquisaProduto");
    // keyClicks types each character, changing the text key by key.
    QTest::keyClicks(caixa, QString::fromUtf8(c.typed));

    if (!c.field) {
        EXPECT_EQ(grid().visibleRowCount(), precos().RecordCount());
        return;
    }
    const QList<QVariant> values = shown(grid(), precos(), QString::fromLatin1(c.field));
    ASSERT_FALSE(values.isEmpty());
    // Fewer rows than the list proves the search narrowed the grid.
    EXPECT_LT(values.size(), precos().RecordCount());
    for (const QVariant &value : values) {
        const QString text = value.toString();
        EXPECT_TRUE(c.contains ? text.contains(QString::fromUtf8(c.expected)) : text == QString::fromUtf8(c.expected))
            << qPrintable(text);
    }
}

// "arroz" is typed in small letters, yet every row shown must hold "ARROZ" in capitals.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceListSearch,
    ::testing::Values(SearchCase{"code_0_shows_every_row", "Código", "0", nullptr, nullptr, false},
                      SearchCase{"description_typed_in_small_letters_is_searched_in_capitals", "Descrição", "arroz",
                                 "DESCRICAO", "ARROZ", true}),
    CASE_NAMES_BY(name));
