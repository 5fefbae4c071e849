// The latest-purchases panel on a customer with thirteen orders: the ten
// latest, "Listar Todas as Compras", the description filter with its footer,
// and a grid that neither edits nor deletes.
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "telemarketing/customerview/CustomerViewFixture.h"
#include "telemarketing/customerview/UltimasComprasPanel.h"

#include "framework/grid/TcxGridBandedView.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
constexpr double kAvulso = 9110004;
// Rows of the ten latest orders: nine of rice and one of 25 products.
constexpr int kLinhasDezPedidos = 34;
// Rows of all thirteen orders.
constexpr int kLinhasTodas = 37;

// Counts orders and their items for 9110004 straight from the database as "orders/items"; the
// fixture gives "13/37". Comparing this before and after proves nothing was deleted.
QString pedidosNoBanco()
{
    return erpTestDatabase()
        .scalar(QStringLiteral("SELECT count(*) || '/' || (SELECT count(*) FROM vorix_ven.item_pedido i"
                               "  JOIN vorix_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido"
                               " WHERE p.codigo_cliente = 9110004)"
                               " FROM vorix_ven.pedido WHERE codigo_cliente = 9110004"))
        .toString();
}
} // namespace

class PurchasesPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerview::loadFixture(); }

    // Rows the grid shows after filtering, which can be fewer than the rows the dataset holds.
    int linhas() const { return panel.grade()->visibleRowCount(); }
    // Distinct order numbers over every row the dataset read, whatever the filter hides.
    QSet<double> pedidos()
    {
        QSet<double> numeros;
        TClientDataSet &compras = dm.CDS_UltimasCompras;
        for (int row = 0; row < compras.RecordCount(); ++row)
            numeros << compras.visibleValue(row, compras.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Index()).toDouble();
        return numeros;
    }

    AgentSession session;
    TDMTelemarketing dm;
    // The panel is declared after dm because it is built on it.
    UltimasComprasPanel panel{dm};
};

// Of the 13 orders, the ten latest are rice from October to June (9 rows) plus the 25-product
// order: 34 rows. July, August and September drop out.
TEST_F(PurchasesPanelTest, TheTenLatestOrdersItemByItem)
{
    panel.abre(kAvulso, 10);
    EXPECT_EQ(panel.legenda(), QStringLiteral("10 Últimas Compras"));
    EXPECT_EQ(pedidos().size(), 10);
    EXPECT_EQ(dm.CDS_UltimasCompras.RecordCount(), kLinhasDezPedidos);
    EXPECT_EQ(linhas(), kLinhasDezPedidos);
    EXPECT_FALSE(pedidos().contains(9310001)); // July's order is older than the ten
}

TEST_F(PurchasesPanelTest, OneOrderAloneBecomesTheCurrentRow)
{
    // A third argument limits the panel to that order and makes it the current row. The grid
    // counts rows from 0 and RecNo from 1.
    panel.abre(kAvulso, 10, 9310013);
    EXPECT_EQ(pedidos(), QSet<double>{9310013});
    EXPECT_EQ(linhas(), 25);
    EXPECT_EQ(dm.CDS_UltimasCompras.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 9310013.0);
    EXPECT_EQ(panel.grade()->currentSourceRow(), dm.CDS_UltimasCompras.RecNo() - 1);
}

// "teste 2" matches products 20 to 25, so 6 rows. The button must clear that search as it reopens
// with QTD and SEQUENCIAL_PEDIDO at 0, which reads all 13 orders.
TEST_F(PurchasesPanelTest, ListingAllPurchasesClearsTheSearchAndReadsEveryOrder)
{
    panel.abre(kAvulso, 10, 9310013);
    QTest::keyClicks(panel.pesquisa(), QStringLiteral("teste 2"));
    ASSERT_EQ(linhas(), 6);
    QSignalSpy reaberta(&panel, &UltimasComprasPanel::reaberta);

    ASSERT_EQ(panel.botaoListarTodas()->toolTip(), QStringLiteral("Listar Todas as Compras"));
    QTest::mouseClick(panel.botaoListarTodas(), Qt::LeftButton);

    EXPECT_EQ(reaberta.size(), 1);
    EXPECT_EQ(panel.pesquisa()->text(), QString());
    EXPECT_EQ(panel.legenda(), QStringLiteral("Últimas Compras"));
    TParams &params = dm.CDS_UltimasCompras.Params();
    EXPECT_EQ(params.value(QStringLiteral("QTD")).toDouble(), 0.0);
    EXPECT_EQ(params.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble(), 0.0);
    EXPECT_EQ(params.value(QStringLiteral("CODIGO_CLIENTE")).toDouble(), kAvulso);
    EXPECT_EQ(pedidos().size(), 13);
    EXPECT_EQ(linhas(), kLinhasTodas);

    // Reopening keeps every order.
    panel.reabre();
    EXPECT_EQ(linhas(), kLinhasTodas);
}

struct CasoFiltro {
    const char *name;
    QString texto;
    int linhas;
    QString total; // footer of "Total"
    QString peso;  // footer of "Peso"
};

class PanelDescriptionFilter : public PurchasesPanelTest, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(PanelDescriptionFilter, FiltersTheRowsInMemoryAsTheAgentTypes)
{
    const CasoFiltro &caso = GetParam();
    panel.abre(kAvulso, 10);
    const int lidas = dm.CDS_UltimasCompras.RecordCount();
    QTest::keyClicks(panel.pesquisa(), caso.texto);
    EXPECT_EQ(linhas(), caso.linhas);
    EXPECT_EQ(panel.grade()->footerText(QStringLiteral("VALOR_TOTAL")), caso.total);
    EXPECT_EQ(panel.grade()->footerText(QStringLiteral("PESO_EXIBICAO")), caso.peso);
    // In memory: the dataset keeps every row it read.
    EXPECT_EQ(dm.CDS_UltimasCompras.RecordCount(), lidas);

    // Clearing the search brings back all 34 rows without reading again.
    panel.pesquisa()->clear();
    EXPECT_EQ(linhas(), kLinhasDezPedidos);
}

// Rice of the nine latest months: 13 to 21 kg at 5 the kilo; the 25 products
// weigh 1 to 25 kg at 1 the kilo.
INSTANTIATE_TEST_SUITE_P(
    UltimasComprasPanel, PanelDescriptionFilter,
    ::testing::Values(CasoFiltro{"nothing typed", QString(), kLinhasDezPedidos, "1.090,00", "478,000"},
                      CasoFiltro{"a word", QStringLiteral("arroz"), 9, "765,00", "153,000"},
                      CasoFiltro{"letter case ignored", QStringLiteral("ARROZ"), 9, "765,00", "153,000"},
                      CasoFiltro{"part of a word", QStringLiteral("teste 2"), 6, "135,00", "135,000"},
                      CasoFiltro{"a zero filters nothing", QStringLiteral("0"), kLinhasDezPedidos, "1.090,00", "478,000"},
                      CasoFiltro{"no match", QStringLiteral("feijao"), 0, "0,00", "0,000"}),
    CASE_NAMES_BY(name));

// The grid is read-only and its cells carry no editable flag.
TEST_F(PurchasesPanelTest, TheGridEditsNothing)
{
    panel.abre(kAvulso, 10);
    EXPECT_TRUE(panel.grade()->isReadOnly());
    const QModelIndex celula = panel.grade()->model()->index(0, panel.grade()->columnOf(QStringLiteral("DESCRICAO_PRODUTO")));
    EXPECT_FALSE(celula.flags().testFlag(Qt::ItemIsEditable));
}

TEST_F(PurchasesPanelTest, DeleteKeysOnTheGridChangeNothing)
{
    // The screen around the panel deletes the current row on Delete or Ctrl+Del
    // (as a record navigator would): those keys must not reach it from the grid.
    QWidget tela;
    // The layout makes tela the panel's parent, so the shortcuts, set to
    // WidgetWithChildrenShortcut, would fire from inside the grid.
    auto *layout = new QVBoxLayout(&tela);
    layout->addWidget(&panel);
    int exclusoes = 0;
    for (const QKeySequence &tecla : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Delete)}) {
        auto *exclui = new QAction(&tela);
        exclui->setShortcut(tecla);
        exclui->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(exclui, &QAction::triggered, [&] { ++exclusoes; });
        tela.addAction(exclui);
    }
    tela.resize(900, 500);
    tela.show();
    // Shortcuts and focus only work in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));

    panel.abre(kAvulso, 10);
    const QString antes = pedidosNoBanco();
    panel.grade()->setFocus();
    panel.grade()->setCurrentSourceRow(3);
    ASSERT_TRUE(panel.grade()->hasFocus());

    QTest::keyClick(panel.grade(), Qt::Key_Delete);
    QTest::keyClick(panel.grade(), Qt::Key_Delete, Qt::ControlModifier);
    // F2 and a typed letter also must not open a cell editor; the focus check below covers them.
    QTest::keyClick(panel.grade(), Qt::Key_F2);
    QTest::keyClick(panel.grade(), Qt::Key_A);

    EXPECT_EQ(exclusoes, 0);
    // No cell editor took the focus.
    EXPECT_EQ(QApplication::focusWidget(), panel.grade());
    EXPECT_EQ(dm.CDS_UltimasCompras.State(), DataSetState::Browse);
    EXPECT_EQ(dm.CDS_UltimasCompras.ChangeCount(), 0);
    EXPECT_EQ(dm.CDS_UltimasCompras.RecordCount(), kLinhasDezPedidos);
    EXPECT_EQ(linhas(), kLinhasDezPedidos);
    EXPECT_EQ(pedidosNoBanco(), antes);

    // The same keys elsewhere on the screen still reach it.
    panel.pesquisa()->setFocus();
    QTest::keyClick(panel.pesquisa(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(exclusoes, 1);
    // Detaching the panel stops tela, destroyed at the end of the test, from deleting the
    // fixture's member, which the fixture would then destroy a second time.
    layout->removeWidget(&panel);
    panel.setParent(nullptr);
}

// Return in the search box moves the focus to the grid and keeps the filter. focaPesquisa returns
// the focus with the typed text selected, so the next typing replaces it.
TEST_F(PurchasesPanelTest, EnterInTheSearchGoesToTheGrid)
{
    panel.resize(900, 500);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.abre(kAvulso, 10);
    QTest::keyClicks(panel.pesquisa(), QStringLiteral("arroz"));
    QTest::keyClick(panel.pesquisa(), Qt::Key_Return);
    EXPECT_TRUE(panel.grade()->hasFocus());
    EXPECT_EQ(linhas(), 9);

    panel.focaPesquisa();
    EXPECT_TRUE(panel.pesquisa()->hasFocus());
    EXPECT_EQ(panel.pesquisa()->selectedText(), QStringLiteral("arroz"));
}

// The selected row is white on navy; other rows take their order situation's colour, and invoiced
// orders are black.
TEST_F(PurchasesPanelTest, RowsTakeTheirSituationsColourTheSelectedOneWhiteOnNavy)
{
    panel.abre(kAvulso, 10);
    TcxGridBandedView *grade = panel.grade();
    grade->setCurrentSourceRow(0);
    const int coluna = grade->columnOf(QStringLiteral("DESCRICAO_PRODUTO"));
    const GridCellLook selecionada = grade->cellLook(grade->model()->index(0, coluna));
    EXPECT_EQ(selecionada.background, QColor(0x0A, 0x24, 0x6A));
    EXPECT_EQ(selecionada.text, QColor(Qt::white));
    // Every order is invoiced: black.
    EXPECT_EQ(grade->cellLook(grade->model()->index(1, coluna)).text, QColor(Qt::black));
}

// The cut columns are shown after abre; setCortesVisivel(false) hides both of them and leaves the
// situation column alone.
TEST_F(PurchasesPanelTest, TheCutsBandShowsOnlyWhereTheCompanyCuts)
{
    panel.abre(kAvulso, 10);
    EXPECT_TRUE(panel.grade()->isColumnVisible(QStringLiteral("QTDE_CORTE_NULO")));
    panel.setCortesVisivel(false);
    EXPECT_FALSE(panel.grade()->isColumnVisible(QStringLiteral("QTDE_CORTE_NULO")));
    EXPECT_FALSE(panel.grade()->isColumnVisible(QStringLiteral("PESO_CORTE_NULO")));
    EXPECT_TRUE(panel.grade()->isColumnVisible(QStringLiteral("SITUAÇÃO")));
}

// The calls column is drawn as an unchecked box that cannot be clicked.
TEST_F(PurchasesPanelTest, CallsShowAsACheckBox)
{
    panel.abre(kAvulso, 10);
    TcxGridBandedView *grade = panel.grade();
    const QModelIndex celula = grade->model()->index(0, grade->columnOf(QStringLiteral("TELEMARKETING")));
    EXPECT_EQ(celula.data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_FALSE(celula.flags().testFlag(Qt::ItemIsUserCheckable));
}
