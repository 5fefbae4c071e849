// The data module's item lists: the staged items of a new order and the items
// of an existing one, on products and orders built for the test.
#include "support/AgentConnection.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"
#include "support/ReconcileDialogs.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Product 1 is sold by the unit and weighed in kilos (2,5 kg a unit), 2 by
// weight (2,5 kg on average), 4 by the box; 3 has no stock in company 1.
void buildProducts()
{
    // Product 1 gets a net weight of 2.5 kg and a kilo weight unit, and product 2 is shipped by
    // weight with 2.5 kg. Product 4 loses its weight unit and uses the box as its measure.
    // Deleting product 3's stock balance in company 1 is what keeps it off the staged item list.
    erpTestDatabase().exec(QStringLiteral(
        "UPDATE vorix_ven.produto SET forma_expedicao_padrao = 'U', peso_liquido = 2.5, codigo_unidade_peso = 'KG'"
        " WHERE sequencial_produto = 1;"
        "UPDATE vorix_ven.produto SET forma_expedicao_padrao = 'P', peso_liquido = 2.5 WHERE sequencial_produto = 2;"
        "UPDATE vorix_ven.produto SET forma_expedicao_padrao = 'U', peso_liquido = 1.2, codigo_unidade_peso = NULL,"
        " codigo_unidade_medida = 'CX' WHERE sequencial_produto = 4;"
        "DELETE FROM vorix_mat.saldo_estoque WHERE sequencial_produto = 3 AND codigo_empresa = 1"));
}

// Stages one item in the module's own database session.
void stage(double product, const char *unit, double quantity, double price, const QVariant &kind = QVariant())
{
    // The stored last-purchase quantity of 3.7 is read back as 3 in the QTDE_ULTIMA_COMPRA column.
    SqlStatement statement(QStringLiteral(
        "INSERT INTO vorix_crm.temp_item_pedido (sequencial_produto, tipo_unidade_medida, quantidade, valor_unitario,"
        " valor_total, tipo_acrescimo_desconto, quantidade_ultima_compra)"
        " VALUES (:produto, :unidade, :quantidade, :preco, :total, :tipo, 3.7)"));
    statement.bind(QStringLiteral("produto"), product);
    statement.bind(QStringLiteral("unidade"), QString::fromLatin1(unit));
    statement.bind(QStringLiteral("quantidade"), quantity);
    statement.bind(QStringLiteral("preco"), price);
    // The staged total is quantity × price, for example 4 × 10 = 40. The staged-value totals below
    // sum these.
    statement.bind(QStringLiteral("total"), quantity * price);
    // A null QVariant leaves the discount kind null, which the list shows as a money discount.
    statement.bind(QStringLiteral("tipo"), kind);
    statement.exec();
}

// Asks the database price-factor function for a table, product and quantity. The expected factors
// are computed the same way the module does, not hard-coded.
double factor(double table, double product, double quantity)
{
    return erpTestDatabase().scalar(QStringLiteral("SELECT vorix_ven.pkg_item_preco__calcula_fator(%1, %2, %3)")
                      .arg(table)
                      .arg(product)
                      .arg(quantity))
        .toDouble();
}

// Stands in for the attendance screen that owns the module.
class AttendanceStandIn : public QObject, public AttendanceDataHandlers {
public:
    // Refuses any staged quantity above 100, so 500 is refused and 5 or 6 pass. Every call is
    // counted, refused ones too.
    void CDS_TempItemPedidoBeforePost(TDataSet &items) override
    {
        ++checks;
        if (items.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 100)
            throw vorix::Error(QStringLiteral("Quantidade acima do permitido"));
    }
    // Counts only the posts that got past the check.
    void CDS_TempItemPedidoAfterPost(TDataSet &) override { ++afterPosts; }
    int checks = 0;
    int afterPosts = 0;
};
} // namespace

class StagedItems : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildProducts(); }

    // Reopens the staged item list with price table 1 and a given average weight. The default 2.5
    // matches product 2's weight, and a null one tests the fallback.
    void open(TDMTelemarketing &dataModule, const QVariant &averageWeight = 2.5)
    {
        TClientDataSet &items = dataModule.CDS_TempItemPedido;
        items.Close();
        items.Params().ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")) = kTable;
        items.Params().ParamByName(QStringLiteral("PESO_MEDIO")) = averageWeight;
        items.Open();
    }
    double value(const char *field) { return module.CDS_TempItemPedido.FieldByName(QString::fromLatin1(field)).AsFloat(); }
    QString text(const char *field) { return module.CDS_TempItemPedido.FieldByName(QString::fromLatin1(field)).AsString(); }

    // The price table passed both to the dataset and to factor().
    static constexpr double kTable = 1;
    AgentSession session;
    TDMTelemarketing module;
    // While this guard runs, any reconcile dialog fails the test.
    // ARefusedWriteGoesToTheReconcileDialog stops it to drive the dialog itself.
    FailOnReconcileDialog noWriteErrors;
};

TEST_F(StagedItems, ColumnsAndTotalsOfUnitAndWeightItems)
{
    // Products 1 and 2 are listed and product 3 is not, because it has no stock row in company 1.
    stage(1, "U", 4, 10);
    stage(2, "P", 7.5, 8, QStringLiteral("AP"));
    stage(3, "U", 1, 5); // no stock row: not listed
    open(module);
    TClientDataSet &items = module.CDS_TempItemPedido;
    ASSERT_EQ(items.RecordCount(), 2);

    ASSERT_TRUE(items.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {1.0}));
    // A unit item's weight is units × net weight: 4 × 2.5 = 10.
    EXPECT_DOUBLE_EQ(value("PESO"), 10);
    EXPECT_DOUBLE_EQ(value("QTDE_UN"), 4);
    EXPECT_DOUBLE_EQ(value("QTDE_ULTIMA_COMPRA"), 3);
    EXPECT_DOUBLE_EQ(value("VALOR_UNITARIO_TABELA"), 10);
    EXPECT_EQ(text("DESC_TIPO_ACRESCIMO_DESCONTO"), QStringLiteral("-$")) << "a missing kind is a money discount";
    EXPECT_EQ(text("UNIDADE_MEDIDA_PEDIDO"), QStringLiteral("UN"));
    EXPECT_EQ(text("DESC_TIPO_UNIDADE_MEDIDA"), QStringLiteral("Unidade"));
    EXPECT_DOUBLE_EQ(value("QUANTIDADE_ITEM_FATOR"), factor(kTable, 1, 4));

    ASSERT_TRUE(items.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {2.0}));
    EXPECT_DOUBLE_EQ(value("PESO"), 7.5);
    // A weight item is counted in units as weight ÷ average weight: 7.5 ÷ 2.5 = 3. The factor is
    // computed on that 3, not on 7.5.
    EXPECT_DOUBLE_EQ(value("QTDE_UN"), 3);
    EXPECT_EQ(text("DESC_TIPO_ACRESCIMO_DESCONTO"), QStringLiteral("+%"));
    EXPECT_EQ(text("UNIDADE_MEDIDA_PEDIDO"), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(value("QUANTIDADE_ITEM_FATOR"), factor(kTable, 2, 3));

    // Totals over every listed row, on each row.
    EXPECT_DOUBLE_EQ(value("QTDE_UN_TOTAL"), 7);
    EXPECT_DOUBLE_EQ(value("PESO_TOTAL"), 17.5);
    EXPECT_DOUBLE_EQ(value("VALOR_TOTAL_PEDIDO"), 100);
    EXPECT_DOUBLE_EQ(value("TOTAL_QUANTIDADE_ITEM"), factor(kTable, 1, 4) + factor(kTable, 2, 3));
    EXPECT_EQ(module.CDS_TempItemPedido.FieldByName(QStringLiteral("PESO_TOTAL")).DisplayText(), QStringLiteral("17,5"));
}

TEST_F(StagedItems, AWeightItemIsCountedByTheGivenAverageWeightElseByTheProducts)
{
    stage(2, "P", 7.5, 8);
    const struct {
        QVariant averageWeight;
        double count;
    } cases[] = {{1.5, 5}, {QVariant(), 3}};
    for (const auto &c : cases) {
        open(module, c.averageWeight);
        EXPECT_DOUBLE_EQ(value("QUANTIDADE_ITEM_FATOR"), factor(kTable, 2, c.count)) << c.averageWeight.toString().toStdString();
    }
}

TEST_F(StagedItems, ValueOfTheOtherStagedItems)
{
    // Reopens the query for the value of every staged item whose product differs from the one
    // given.
    auto others = [this](double product) {
        module.Q_ValorTotalPedido.Close();
        module.Q_ValorTotalPedido.Params().ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")) = product;
        module.Q_ValorTotalPedido.Open();
        return module.Q_ValorTotalPedido.FieldByName(QStringLiteral("VALOR_TOTAL")).Value();
    };
    // With no staged rows the sum has nothing to add, so the value is null, not 0.
    EXPECT_TRUE(others(1).isNull()) << "nothing staged";
    stage(1, "U", 4, 10);
    stage(3, "U", 1, 5);
    // Leaving out product 1's 40 leaves product 3's 5. The other-items value is read from the
    // staging table, so the missing stock row does not hide it.
    EXPECT_DOUBLE_EQ(others(1).toDouble(), 5) << "a product without stock still counts";
    // Product 99 is not staged, so both items count: 40 + 5 = 45.
    EXPECT_DOUBLE_EQ(others(99).toDouble(), 45);
}

TEST_F(StagedItems, ANewRowIsAUnitItemWithAZeroMoneyDiscount)
{
    open(module);
    // A new row starts as a unit item ("U", shown as "Unidade") with a money discount ("DV", shown
    // as "-$") of zero. Cancel leaves the list as it was.
    module.CDS_TempItemPedido.Insert();
    EXPECT_EQ(text("DESC_TIPO_UNIDADE_MEDIDA"), QStringLiteral("Unidade"));
    EXPECT_EQ(text("TIPO_UNIDADE_MEDIDA"), QStringLiteral("U"));
    EXPECT_EQ(text("DESC_TIPO_ACRESCIMO_DESCONTO"), QStringLiteral("-$"));
    EXPECT_EQ(text("TIPO_ACRESCIMO_DESCONTO"), QStringLiteral("DV"));
    EXPECT_EQ(value("ACRESCIMO_DESCONTO"), 0);
    module.CDS_TempItemPedido.Cancel();
}

TEST_F(StagedItems, TheServedAttendanceChecksEveryPostAndEachPostIsWrittenAtOnce)
{
    stage(1, "U", 4, 10);
    AttendanceStandIn screen;
    // The owning screen is passed to the constructor, and setAtual makes this instance current.
    // The constructor empties the staging table, so the item is staged again afterwards.
    TDMTelemarketing owned(&screen);
    TDMTelemarketing::setAtual(&owned);
    stage(1, "U", 4, 10); // the new instance emptied the staging table
    open(owned);
    TClientDataSet &items = owned.CDS_TempItemPedido;
    // Reads product 1's staged quantity through the module's session, or -1 when the row is gone.
    auto stagedQuantity = [] {
        SqlStatement read(QStringLiteral("SELECT quantidade FROM vorix_crm.temp_item_pedido WHERE sequencial_produto = 1"));
        read.exec();
        return read.next() ? read.value(0).toDouble() : -1;
    };

    for (double quantity : {5.0, 6.0}) {
        items.Edit();
        items.FieldByName(QStringLiteral("QUANTIDADE")).setValue(quantity);
        // Neither a computed column nor a column absent from the staging table may stop the post.
        // The change count of 0 and the new quantity in the table show the row was written at
        // once.
        items.FieldByName(QStringLiteral("QTDE_UN")).setValue(99.0); // computed: never written
        items.FieldByName(QStringLiteral("PRECO_MINIMO")).setValue(QStringLiteral("9,5000")); // not a staging column
        items.Post();
        EXPECT_EQ(items.ChangeCount(), 0);
        EXPECT_EQ(stagedQuantity(), quantity);
    }
    // Two posts give two checks and two after-post calls.
    EXPECT_EQ(screen.checks, 2);
    EXPECT_EQ(screen.afterPosts, 2);

    // The screen's refusal keeps the row in edit and writes nothing.
    items.Edit();
    items.FieldByName(QStringLiteral("QUANTIDADE")).setValue(500.0);
    // 500 exceeds the screen's limit of 100, so the post throws and the row stays in Edit. After
    // Cancel the table still holds 6.
    EXPECT_THROW(items.Post(), vorix::Error);
    EXPECT_EQ(items.State(), DataSetState::Edit);
    items.Cancel();
    EXPECT_EQ(stagedQuantity(), 6);

    // An instance that is not the one in use serves no screen.
    TDMTelemarketing::setAtual(nullptr);
    // With no current instance the screen is not asked, so 500 is written and the check count
    // stays at 3.
    items.Edit();
    items.FieldByName(QStringLiteral("QUANTIDADE")).setValue(500.0);
    items.Post();
    EXPECT_EQ(stagedQuantity(), 500);
    EXPECT_EQ(screen.checks, 3);
}

TEST_F(StagedItems, ARefusedWriteGoesToTheReconcileDialog)
{
    // Stops the guard so the reconcile dialog can be answered in this test instead of failing it.
    noWriteErrors.stop();
    stage(1, "U", 4, 10);
    open(module);
    TClientDataSet &items = module.CDS_TempItemPedido;
    auto stagedUnit = [] {
        SqlStatement read(QStringLiteral("SELECT tipo_unidade_medida FROM vorix_crm.temp_item_pedido"));
        read.exec();
        return read.next() ? read.value(0).toString() : QString();
    };

    // "Cancelar" undoes the row's change.
    QString title;
    // Sets the answer the next reconcile dialog will get and captures its title. The unit "X" is
    // refused by the database, which opens the dialog.
    answerReconcileDialog(ReconcileAction::Cancel, &title);
    items.Edit();
    items.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("X"));
    items.Post();
    EXPECT_EQ(title, QStringLiteral("Erro na Atualização - CDS_TempItemPedido"));
    // Cancel reverts the row: no pending change, and both the field and the table still say "U".
    EXPECT_EQ(items.ChangeCount(), 0);
    EXPECT_EQ(items.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("U"));
    EXPECT_EQ(stagedUnit(), QStringLiteral("U"));

    // Closing the dialog stops the apply: the change stays pending, unwritten.
    answerReconcileDialog(std::nullopt, &title);
    items.Edit();
    items.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("X"));
    items.Post();
    EXPECT_EQ(items.ChangeCount(), 1);
    EXPECT_EQ(stagedUnit(), QStringLiteral("U"));
}

TEST_F(StagedItems, TwoSessionsTakingOrdersNeverSeeEachOthersItems)
{
    // A second connection under another agent stages product 1. The RETURNING value proves the
    // insert went through.
    AgentConnection other(QStringLiteral("rlima"));
    ASSERT_EQ(other.query(QStringLiteral("INSERT INTO vorix_crm.temp_item_pedido (sequencial_produto, tipo_unidade_medida,"
                                         " quantidade) VALUES (1, 'U', 9) RETURNING sequencial_produto")),
              QStringLiteral("1"));
    stage(2, "P", 7.5, 8);
    open(module);
    // Only our product 2 is listed, so the staged rows of the other connection stay hidden.
    ASSERT_EQ(module.CDS_TempItemPedido.RecordCount(), 1);
    EXPECT_EQ(value("SEQUENCIAL_PRODUTO"), 2);

    // Emptying the staging table, as each new instance does, empties only ours.
    TDMTelemarketing second;
    open(second);
    EXPECT_EQ(second.CDS_TempItemPedido.RecordCount(), 0);
    EXPECT_EQ(other.query(QStringLiteral("SELECT quantidade FROM vorix_crm.temp_item_pedido")).toDouble(), 9);
}

// An order of a customer in company 1 with items of each kind, and two other
// orders holding product 1: an earlier one of the same company, a later one of
// another company.
class ExistingItems : public ::testing::Test {
protected:
    // Order 7100001 gets items of each kind. Item 7100014 is a weight item labelled CANCELADO, and
    // item 7100015 has 4 of its 5 units shipped. Orders 7100000 (same company) and 7100002
    // (company 2) also hold product 1.
    static void SetUpTestSuite()
    {
        buildProducts();
        // Item 7100013 is inserted without the shipping columns or an average weight, so those are
        // left to the table's defaults.
        erpTestDatabase().exec(QStringLiteral(
            "CREATE TEMP TABLE modelo AS SELECT * FROM vorix_ven.pedido WHERE codigo_empresa = 1"
            "  ORDER BY sequencial_pedido LIMIT 1;"
            "UPDATE modelo SET sequencial_pedido = 7100001, data_emissao = '2026-12-01';"
            "INSERT INTO vorix_ven.pedido SELECT * FROM modelo;"
            "UPDATE modelo SET sequencial_pedido = 7100000, data_emissao = '2026-11-03 10:00';"
            "INSERT INTO vorix_ven.pedido SELECT * FROM modelo;"
            "UPDATE modelo SET sequencial_pedido = 7100002, codigo_empresa = 2;"
            "INSERT INTO vorix_ven.pedido SELECT * FROM modelo; DROP TABLE modelo;"
            "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " tipo_unidade_medida, quantidade, quantidade_expedido, expedido, valor_unitario, valor_unitario_tabela,"
            " peso_medio_estoque, rotulo)"
            " VALUES (7100011, 7100001, 1, 'U', 2, 0, 0, 10, 11, NULL, NULL),"
            "        (7100012, 7100001, 4, 'U', 3, 0, 0, 7, 7, NULL, NULL),"
            "        (7100014, 7100001, 2, 'P', 7.5, 0, 0, 4, 4, 2.5, 'CANCELADO'),"
            "        (7100015, 7100001, 4, 'U', 5, 4, 1, 2, 2, NULL, NULL),"
            "        (7100021, 7100000, 1, 'U', 6, 0, 0, 12, 12, NULL, NULL),"
            "        (7100022, 7100000, 1, 'U', 1, 0, 0, 9, 9, NULL, NULL),"
            "        (7100031, 7100002, 1, 'U', 40, 0, 0, 99, 99, NULL, NULL);"
            // Written as the ERP writes an item taken: nothing said of shipping.
            "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " tipo_unidade_medida, quantidade, valor_unitario, valor_unitario_tabela)"
            " VALUES (7100013, 7100001, 4, 'U', 3, 7, 7)"));
    }

    void open()
    {
        TClientDataSet &items = module.CDS_ItemPedidoEdicao;
        items.Close();
        items.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 7100001.0;
        items.Open();
    }
    // Locates the item and reads one of its fields. A missing item returns the text "<no item>",
    // so a number comparison fails visibly instead of reading another row.
    QVariant at(double item, const char *field)
    {
        if (!module.CDS_ItemPedidoEdicao.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {item}))
            return QStringLiteral("<no item>");
        return module.CDS_ItemPedidoEdicao.FieldByName(QString::fromLatin1(field)).Value();
    }

    AgentSession session;
    TDMTelemarketing module;
    FailOnReconcileDialog noWriteErrors;
};

TEST_F(ExistingItems, ValuesFactorsAndTotalsByKindShippingAndLabel)
{
    open();
    ASSERT_EQ(module.CDS_ItemPedidoEdicao.RecordCount(), 5);
    const double table = erpTestDatabase().scalar(QStringLiteral("SELECT sequencial_tabela_preco FROM vorix_ven.pedido WHERE sequencial_pedido = 7100001")).toDouble();
    const struct {
        double item;
        QVariant value;
        double factor;
    } cases[] = {
        {7100011, 50.0, factor(table, 1, 2)},         // by the kilo: 2 × 2,5 kg × 10
        {7100012, 21.0, factor(table, 4, 3)},         // nothing shipped yet: the quantity
        {7100013, 21.0, factor(table, 4, 3)},         // taken, shipping untouched: the quantity
        {7100014, 30.0, factor(table, 2, 3)},         // by weight, counted over the stock average
        {7100015, 8.0, factor(table, 4, 4)},          // shipped: the shipped quantity
    };
    double counted = 0;
    for (const auto &c : cases) {
        const QVariant value = at(c.item, "VALOR_TOTAL");
        // A null expected value would require a null total. None of the current cases uses it.
        if (c.value.isNull())
            EXPECT_TRUE(value.isNull()) << c.item;
        else
            EXPECT_DOUBLE_EQ(value.toDouble(), c.value.toDouble()) << c.item;
        EXPECT_DOUBLE_EQ(at(c.item, "QUANTIDADE_ITEM_FATOR").toDouble(), c.factor) << c.item;
        // The cancelled item's factor is kept out of the running sum, which is later compared with
        // TOTAL_QUANTIDADE_ITEM.
        if (c.item != 7100014)
            counted += c.factor;
    }
    EXPECT_DOUBLE_EQ(at(7100011, "VALOR_TOTAL_PEDIDO").toDouble(), 50 + 21 + 21 + 30 + 8)
        << "unshipped items and cancelled ones keep their value";
    // The weight total uses the ordered 5 units of the shipped item (5 × 1.2), not the 4 shipped.
    // Item 7100011 adds 2 × 2.5 = 5 and the weight item adds its own 7.5.
    EXPECT_DOUBLE_EQ(at(7100011, "PESO_TOTAL").toDouble(), 5 + 3 * 1.2 + 3 * 1.2 + 7.5 + 5 * 1.2);
    EXPECT_DOUBLE_EQ(at(7100011, "TOTAL_QUANTIDADE_ITEM").toDouble(), counted) << "cancelled items are not counted";
    EXPECT_DOUBLE_EQ(at(7100011, "VALOR_UNITARIO_TABELA").toDouble(), 11) << "the item's own table price";
    EXPECT_DOUBLE_EQ(at(7100011, "ID_CAMPANHA_FIFO").toDouble(), 0);
}

TEST_F(ExistingItems, LastPurchaseIsTheLatestOtherOrderOfTheCompanyElseThisOne)
{
    open();
    // Product 1's last purchase comes from item 7100021 of order 7100000: price 12, quantity 6.
    // Item 7100031 of company 2 is ignored.
    EXPECT_DOUBLE_EQ(at(7100011, "VALOR_ULTIMA_COMPRA").toDouble(), 12);
    EXPECT_DOUBLE_EQ(at(7100011, "QTDE_ULTIMA_COMPRA").toDouble(), 6);
    EXPECT_EQ(at(7100011, "DATA_ULTIMA_COMPRA").toDateTime(), QDateTime(QDate(2026, 11, 3), QTime(10, 0)));
    // Product 4 is in no other order, so its last purchase figures come from items of this same
    // order.
    EXPECT_DOUBLE_EQ(at(7100012, "VALOR_ULTIMA_COMPRA").toDouble(), 7) << "no other order: this one";
    EXPECT_DOUBLE_EQ(at(7100012, "QTDE_ULTIMA_COMPRA").toDouble(), 5);
}

TEST_F(ExistingItems, AChangeIsWrittenByKeyAndLeavesTheNeverWrittenColumns)
{
    open();
    // Changes the note behind the open dataset. If the write copied every column, it would
    // overwrite "mudou".
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.item_pedido SET observacao = 'mudou' WHERE sequencial_item_pedido = 7100012"));
    ASSERT_TRUE(module.CDS_ItemPedidoEdicao.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {7100012.0}));
    module.CDS_ItemPedidoEdicao.Edit();
    module.CDS_ItemPedidoEdicao.FieldByName(QStringLiteral("QUANTIDADE")).setValue(6.0);
    module.CDS_ItemPedidoEdicao.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).setValue(99.0);
    module.CDS_ItemPedidoEdicao.Post();
    EXPECT_EQ(module.CDS_ItemPedidoEdicao.ChangeCount(), 0);
    // The row reads "6.000 7.0000 mudou": the new quantity is written, the dataset's 99 table
    // price is not, and the note changed outside the dataset survives.
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT quantidade || ' ' || valor_unitario_tabela || ' ' || observacao"
                                    " FROM vorix_ven.item_pedido WHERE sequencial_item_pedido = 7100012")).toString(),
              QStringLiteral("6.000 7.0000 mudou"));
}

TEST_F(ExistingItems, ANewItemTakesTheNextItemNumberAndTheDefaults)
{
    open();
    // The sequence's last value before the insert. The new row's number must be above it.
    const double before = erpTestDatabase().scalar(QStringLiteral("SELECT last_value FROM vorix_ven.sq_item_pedido")).toDouble();
    TClientDataSet &items = module.CDS_ItemPedidoEdicao;
    items.Insert();
    EXPECT_GT(items.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), before);
    EXPECT_EQ(items.FieldByName(QStringLiteral("TIPO_ACRESCIMO_DESCONTO")).AsString(), QStringLiteral("DV"));
    items.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(7100001.0);
    items.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(4.0);
    items.FieldByName(QStringLiteral("FORMA_EXPEDICAO_PADRAO")).setValue(QStringLiteral("U"));
    items.FieldByName(QStringLiteral("QUANTIDADE")).setValue(2.0);
    items.FieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(7.5);
    items.Post();
    EXPECT_EQ(items.ChangeCount(), 0) << items.lastApplyError().toStdString();
    // Only the new item is expected with the "DV" discount kind, since the suite's items never set
    // that column.
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT count(*) FROM vorix_ven.item_pedido WHERE sequencial_pedido = 7100001"
                                    " AND tipo_acrescimo_desconto = 'DV'")).toInt(), 1);
}

namespace {
// Stands in for the customer profile that created the module.
class ProfileStandIn : public QObject, public ProfileDataHandlers {};
} // namespace

TEST_F(ExistingItems, TheProfileAddsItemsToTheOrderChosenInItsLastPurchases)
{
    ProfileStandIn profile;
    // The customer profile is the second constructor argument. The screen slot stays null, and
    // setAtual makes this instance current.
    TDMTelemarketing created(nullptr, &profile);
    TDMTelemarketing::setAtual(&created);
    TClientDataSet &lastPurchases = created.CDS_UltimasCompras;
    lastPurchases.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) =
        erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente FROM vorix_ven.pedido WHERE sequencial_pedido = 7100000")).toDouble();
    lastPurchases.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 7100000.0;
    // Opens the last purchases of order 7100000's customer on that order, so the current
    // last-purchase row belongs to order 7100000.
    lastPurchases.Params().ParamByName(QStringLiteral("QTD")) = 0.0;
    lastPurchases.Open();
    ASSERT_FALSE(lastPurchases.IsEmpty());

    created.CDS_ItemPedidoEdicao.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 7100001.0;
    created.CDS_ItemPedidoEdicao.Open();
    created.CDS_ItemPedidoEdicao.Insert();
    // A new item takes its order number, 7100000, from the current last-purchase row, although the
    // item list was opened on 7100001.
    EXPECT_EQ(created.CDS_ItemPedidoEdicao.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 7100000);
    created.CDS_ItemPedidoEdicao.Cancel();

    // Not the instance in use: no profile is served.
    TDMTelemarketing::setAtual(nullptr);
    // With no current instance the profile is not asked, so the order number stays null.
    created.CDS_ItemPedidoEdicao.Insert();
    EXPECT_TRUE(created.CDS_ItemPedidoEdicao.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).IsNull());
    created.CDS_ItemPedidoEdicao.Cancel();
}
