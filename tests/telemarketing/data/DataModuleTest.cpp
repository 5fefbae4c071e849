// The data module's order headers on an order built for the test: the three
// totals and the mix remainder for shipped and unshipped items of each kind,
// the rows selected and the columns never written.
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;


// Each test gets a fresh agent session and data module, while the orders and items below are built
// once for the whole suite. Every test reads or writes order 7000001 or 7000002.
class OrderHeaders : public ::testing::Test {
protected:
    // Copies the first existing order twice. Order 7000001 gets a forecast quantity of 40 and a
    // commission of 1.5, and order 7000002 gets a null forecast and no items. Order 7000001 then
    // gets five items: a unit and a weight item of A, a unit item of B, a shipped unit item of B
    // (4 of 5 shipped), and a second weight item of A.
    static void SetUpTestSuite()
    {
        // Product A weighs 5 kg a unit and is priced by the kilo; B is a box of 1,5 kg.
        erpTestDatabase().exec(QStringLiteral(
            "CREATE TEMP TABLE modelo AS SELECT * FROM vorix_ven.pedido ORDER BY sequencial_pedido LIMIT 1;"
            "UPDATE modelo SET sequencial_pedido = 7000001, quantidade_prevista = 40, comissao = 1.5;"
            "INSERT INTO vorix_ven.pedido SELECT * FROM modelo;"
            "UPDATE modelo SET sequencial_pedido = 7000002, quantidade_prevista = NULL;"
            "INSERT INTO vorix_ven.pedido SELECT * FROM modelo; DROP TABLE modelo;"
            "CREATE TEMP TABLE produtos AS SELECT sequencial_produto FROM vorix_ven.produto ORDER BY 1 LIMIT 2;"
            "UPDATE vorix_ven.produto SET codigo_unidade_peso = 'KG', peso_liquido = 5"
            " WHERE sequencial_produto = (SELECT min(sequencial_produto) FROM produtos);"
            "UPDATE vorix_ven.produto SET codigo_unidade_peso = NULL, codigo_unidade_medida = 'CX', peso_liquido = 1.5"
            " WHERE sequencial_produto = (SELECT max(sequencial_produto) FROM produtos);"
            "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " tipo_unidade_medida, valor_unitario, quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque, expedido)"
            " SELECT 7000000 + n, 7000001, CASE WHEN kg THEN (SELECT min(sequencial_produto) FROM produtos)"
            "                                   ELSE (SELECT max(sequencial_produto) FROM produtos) END,"
            "        tipo, 10, qtd, qexp, qpeso, pme, exp"
            "   FROM (VALUES (1, true, 'U', 2, 0, NULL, NULL, 0), (2, false, 'U', 3, 0, NULL, NULL, 0),"
            "                (3, true, 'P', 12.5, 0, NULL, 2.5, 0), (4, false, 'U', 5, 4, 0, NULL, 1),"
            "                (5, true, 'P', 1, 0, NULL, 2.5, 0))"
            "        AS i(n, kg, tipo, qtd, qexp, qpeso, pme, exp);"
            "DROP TABLE produtos"));
    }

    // Reopens the order header dataset for one order. Zero as the customer means the customer of
    // order 7000001, and the company always comes from that order. Params are set only after Close
    // so that Open runs with the new values.
    void open(double pedido, double cliente = 0)
    {
        // A nonzero customer is used as given, which lets a test ask for the order under a
        // customer that does not own it.
        const QVariant customer = cliente ? QVariant(cliente)
                                          : erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001"));
        module.CDS_Pedido.Close();
        module.CDS_Pedido.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = customer.toDouble();
        module.CDS_Pedido.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) =
            erpTestDatabase().scalar(QStringLiteral("SELECT codigo_empresa FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toDouble();
        module.CDS_Pedido.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = pedido;
        module.CDS_Pedido.Open();
    }

    // Reads a column of the current header row as a number. A missing field would fail inside
    // FieldByName, not here.
    double value(const char *field) { return module.CDS_Pedido.FieldByName(QString::fromLatin1(field)).AsFloat(); }

    // Declared before module, so the session is built before the module and destroyed after it.
    AgentSession session;
    TDMTelemarketing module;
};

TEST_F(OrderHeaders, TotalsValueShippedAndUnshippedItemsOfEachKind)
{
    open(7000001);
    ASSERT_EQ(module.CDS_Pedido.RecordCount(), 1);
    // Each item is valued at its price of 10 times its billed quantity. Item 1 is 2 units × 5 kg ×
    // 10 = 100, item 2 is 3 × 10 = 30 and item 3 is 12.5 × 10 = 125. Item 4 counts only its 4
    // shipped units, 4 × 10 = 40, and item 5 is 1 × 10 = 10. The total is 305.
    EXPECT_DOUBLE_EQ(value("VALOR_TOTAL"), 305);
    EXPECT_DOUBLE_EQ(value("PESO_TOTAL"), 33);
    EXPECT_DOUBLE_EQ(value("QTDE_TOTAL"), 15);
    EXPECT_DOUBLE_EQ(value("RESTANTE_MIX_PRODUTO"), 28.3);
}

TEST_F(OrderHeaders, AnOrderWithoutItemsHasZeroTotals)
{
    open(7000002);
    ASSERT_EQ(module.CDS_Pedido.RecordCount(), 1);
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ: an order with no items must give exactly zero on
    // every total, not a rounding residue. Streaming the field name shows which column failed.
    for (const char *field : {"VALOR_TOTAL", "PESO_TOTAL", "QTDE_TOTAL", "RESTANTE_MIX_PRODUTO"})
        EXPECT_EQ(value(field), 0) << field;
}

TEST_F(OrderHeaders, ZeroSelectsEveryOrderOfTheCustomerAndAnotherCustomersNumberNothing)
{
    // Order number 0 is passed on purpose: with it, the dataset lists every order of the customer
    // in the company instead of one.
    open(0);
    const double customer = erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toDouble();
    // Counts straight from the table with the same customer and company filters. The %1 is
    // formatted with no decimals so the SQL gets an integer.
    const int orders = erpTestDatabase().scalar(QStringLiteral("SELECT count(*) FROM vorix_ven.pedido p WHERE p.codigo_cliente = %1 AND"
                                             " p.codigo_empresa = (SELECT codigo_empresa FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001)")
                                  .arg(customer, 0, 'f', 0))
                           .toInt();
    EXPECT_EQ(module.CDS_Pedido.RecordCount(), orders);
    // Orders 7000001 and 7000002 both copy the same customer and company, so at least two must
    // match. This rules out an empty result that would also equal the count.
    EXPECT_GE(orders, 2);

    // Customer + 1 does not own order 7000001, so even a valid order number must give no rows.
    open(7000001, customer + 1);
    EXPECT_EQ(module.CDS_Pedido.RecordCount(), 0);
}

TEST_F(OrderHeaders, ColumnsNeverWrittenStayAsTheDatabaseHasThem)
{
    // Commission, note and a computed total are all changed, but only the note may reach the
    // table.
    open(7000001);
    module.CDS_Pedido.Edit();
    module.CDS_Pedido.FieldByName(QStringLiteral("COMISSAO")).setValue(9.0);
    module.CDS_Pedido.FieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("entregar cedo"));
    module.CDS_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL")).setValue(1.0);
    module.CDS_Pedido.Post();
    // A max-error count of 0 must report no failed row. On failure the last apply error is
    // printed.
    EXPECT_EQ(module.CDS_Pedido.ApplyUpdates(0), 0) << module.CDS_Pedido.lastApplyError().toStdString();
    // Still the 1.5 set up for the suite, so the commission column is never written back from the
    // header dataset.
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT comissao FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toDouble(), 1.5);
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT observacao FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toString(),
              QStringLiteral("entregar cedo"));
}

namespace {
// Stands in for the attendance screen that owns the module.
class AttendanceStandIn : public QObject, public AttendanceDataHandlers {
public:
    // Counts inserts and posts of the order header so the tests can see whether the module called
    // its owning screen at all.
    void CDS_PedidoAfterInsert(TDataSet &) override { ++inserts; }
    // Refuses the post by throwing when the note reads "recusar". Each call, refused or not, is
    // counted first.
    void CDS_PedidoBeforePost(TDataSet &dataSet) override
    {
        ++checks;
        if (dataSet.FieldByName(QStringLiteral("OBSERVACAO")).AsString() == QLatin1String("recusar"))
            throw vorix::Error(QStringLiteral("Pedido recusado"));
    }
    int inserts = 0;
    int checks = 0;
};
} // namespace

TEST_F(OrderHeaders, MasksShowTheTotalsTheBrazilianWay)
{
    open(7000001);
    // Brazilian formatting uses a comma for decimals: two places for the value, one for the weight
    // and none for the quantity.
    EXPECT_EQ(module.CDS_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), QStringLiteral("305,00"));
    EXPECT_EQ(module.CDS_Pedido.FieldByName(QStringLiteral("PESO_TOTAL")).DisplayText(), QStringLiteral("33,0"));
    EXPECT_EQ(module.CDS_Pedido.FieldByName(QStringLiteral("QTDE_TOTAL")).DisplayText(), QStringLiteral("15"));
}

TEST_F(OrderHeaders, TheOwningAttendanceScreenChecksEveryPostWhichIsWrittenAtOnce)
{
    // The screen is passed to the constructor as owner, and setAtual marks this instance as the
    // one in use. Both are needed before the screen's handlers are called.
    AttendanceStandIn screen;
    TDMTelemarketing owned(&screen);
    TDMTelemarketing::setAtual(&owned);
    // Opens the owned instance by hand with the same parameters open() would use on the fixture's
    // module.
    owned.CDS_Pedido.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) =
        erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toDouble();
    owned.CDS_Pedido.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) =
        erpTestDatabase().scalar(QStringLiteral("SELECT codigo_empresa FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toDouble();
    owned.CDS_Pedido.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 7000001.0;
    owned.CDS_Pedido.Open();

    owned.CDS_Pedido.Edit();
    owned.CDS_Pedido.FieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("recusar"));
    // The screen's refusal reaches the caller as vorix::Error, and the row stays in Edit so the
    // user can correct it.
    EXPECT_THROW(owned.CDS_Pedido.Post(), vorix::Error);
    EXPECT_EQ(owned.CDS_Pedido.State(), DataSetState::Edit);
    owned.CDS_Pedido.FieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("aceito"));
    owned.CDS_Pedido.Post();
    // Two checks: the refused post and the accepted one. The accepted post's change count of 0
    // shows it was applied at once.
    EXPECT_EQ(screen.checks, 2);
    EXPECT_EQ(owned.CDS_Pedido.ChangeCount(), 0) << "written right after the post";
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT observacao FROM vorix_ven.pedido WHERE sequencial_pedido = 7000001")).toString(),
              QStringLiteral("aceito"));

    // An instance that is not the one in use serves no screen.
    TDMTelemarketing::setAtual(&module);
    // With the fixture's module now current, the owned instance posts "recusar" without calling
    // the screen, so the count stays at 2.
    owned.CDS_Pedido.Edit();
    owned.CDS_Pedido.FieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("recusar"));
    owned.CDS_Pedido.Post();
    EXPECT_EQ(screen.checks, 2);
    // Clears the static current instance so that later tests do not find a module that is about to
    // be destroyed.
    TDMTelemarketing::setAtual(nullptr);
}

TEST_F(OrderHeaders, DistributionListsEveryItemAndWritesOnlyStoresAndQuantities)
{
    // Gives item 7000002 a distribution of 2 to store 1001 in column 1 and 1 to store 1002 in
    // column 3. The fixed id with ON CONFLICT DO NOTHING lets the suite run again on the same
    // database.
    erpTestDatabase().exec(QStringLiteral(
        "INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,"
        " codigo_cliente_1, quantidade_1, codigo_cliente_3, quantidade_3)"
        " VALUES (7000001, 7000002, 1001, 2, 1002, 1) ON CONFLICT DO NOTHING"));
    TClientDataSet &rows = module.CDS_ItemDistribuicaoRede;
    rows.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 7000001.0;
    rows.Open();
    // Five rows for the five items of 7000001, so items without a distribution row are still
    // listed.
    EXPECT_EQ(rows.RecordCount(), 5) << "every item, with or without a distribution row";
    ASSERT_TRUE(rows.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {7000002.0}));
    // The distributed total is the sum of the quantity columns: 2 + 1 = 3.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(), 3);
    EXPECT_FALSE(rows.FieldByName(QStringLiteral("NOME_FANTASIA_1")).AsString().isEmpty());
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("UN"));
    ASSERT_TRUE(rows.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {7000001.0}));
    // Item 7000001 has no distribution row, so its id is null and its total is 0 rather than null.
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE")).IsNull());
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(), 0);

    // A quantity changed on the grid is written; the computed columns never are.
    ASSERT_TRUE(rows.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {7000002.0}));
    rows.Edit();
    rows.FieldByName(QStringLiteral("QUANTIDADE_3")).setValue(4.0);
    // Setting the computed total to 99 must not reach the table; only the new quantity 4 in column
    // 3 does. The change count of 0 after Post shows the write happened at once.
    rows.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setValue(99.0);
    rows.Post();
    EXPECT_EQ(rows.ChangeCount(), 0);
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT quantidade_3 FROM vorix_ven.pedido_distribuicao_rede"
                                    " WHERE id_pedido_distribuicao_rede = 7000001")).toDouble(), 4);

    // The store columns of the order, in column order.
    module.Q_LocalizaColuna.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 7000001.0;
    module.Q_LocalizaColuna.Open();
    // Only columns 1 and 3 have a store for this order, so two rows come back, column 1 first. The
    // second row is column 3 with customer 1002.
    ASSERT_EQ(module.Q_LocalizaColuna.RecordCount(), 2);
    EXPECT_EQ(module.Q_LocalizaColuna.FieldByName(QStringLiteral("COLUNA")).AsInteger(), 1);
    module.Q_LocalizaColuna.Next();
    EXPECT_EQ(module.Q_LocalizaColuna.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), 1002);
}

TEST_F(OrderHeaders, EachNewInstanceStartsWithNoStagedItems)
{
    // Stages an item through SqlStatement after the fixture's module was built, so the staging
    // table holds one row before the second instance exists.
    vorix::SqlStatement(QStringLiteral("INSERT INTO vorix_crm.temp_item_pedido (sequencial_produto, quantidade)"
                                       " SELECT min(sequencial_produto), 1 FROM vorix_ven.produto")).exec();
    auto staged = [] {
        vorix::SqlStatement count(QStringLiteral("SELECT count(*) FROM vorix_crm.temp_item_pedido"));
        count.exec();
        count.next();
        return count.value(0).toInt();
    };
    EXPECT_EQ(staged(), 1);
    // Constructing another module empties the staged items, which is why the count drops from 1 to
    // 0.
    TDMTelemarketing second;
    EXPECT_EQ(staged(), 0);
}
