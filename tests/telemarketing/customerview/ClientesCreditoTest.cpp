// The key lists of the credit history (key 1) and of the charts (key 19):
// a network's customers, a store that ignores the head office's credit, a
// customer alone and a blank head-office number.
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "telemarketing/customerview/ClientesCredito.h"
#include "telemarketing/customerview/CustomerViewFixture.h"

#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The numbers of a key list, as the session sees it.
QList<double> chave(int chave)
{
    // Reads the numbers straight from vorix.clausula_in, sorted by numero, so the comparisons
    // below do not depend on the order in which preencheClientesCredito inserted them.
    TSQLQuery query;
    query.setSQL(QStringLiteral("SELECT numero FROM vorix.clausula_in WHERE chave = :CHAVE ORDER BY numero"));
    query.Params().ParamByName(QStringLiteral("CHAVE")) = double(chave);
    query.Open();
    QList<double> numeros;
    for (query.First(); !query.Eof(); query.Next())
        numeros << query.Fields(0).AsFloat();
    return numeros;
}
} // namespace

// clientesDaRede holds only for a head-office number with some non-blank text and ignorar 0:
// surrounding spaces still count as a number, while empty, spaces only or a tab alone count as
// blank, and ignorar 1 turns any number off.
TEST(ClientesDaRede, OnlyAHeadOfficeNumberNotIgnored)
{
    EXPECT_TRUE(clientesDaRede(QStringLiteral("91.110.001/0001-01"), 0));
    EXPECT_TRUE(clientesDaRede(QStringLiteral(" 91.110.001/0001-01 "), 0));
    EXPECT_FALSE(clientesDaRede(QStringLiteral("91.110.001/0001-01"), 1));
    EXPECT_FALSE(clientesDaRede(QString(), 0));
    EXPECT_FALSE(clientesDaRede(QStringLiteral("   "), 0));
    EXPECT_FALSE(clientesDaRede(QStringLiteral("\t"), 0));
}

// chave19 is written in ascending order because chave() returns the key list sorted.
struct CasoChaves {
    const char *name;
    double cliente;
    QString cgc;
    QString cgcMatriz;
    int ignorar;
    QList<double> chave19;
};

// loadFixture guards itself with a static flag, so the customers go in once, whichever suite runs
// first; each test gets its own session and data module.
class CreditKeyLists : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerview::loadFixture(); }

    AgentSession session;
    TDMTelemarketing dm;
};

class KeyListsForCredit : public CreditKeyLists, public ::testing::WithParamInterface<CasoChaves> {};

TEST_P(KeyListsForCredit, KeyOneIsTheCustomerKeyNineteenItsNetworkOrItself)
{
    const CasoChaves &caso = GetParam();
    // Whatever the lists held before goes; other lists stay.
    InsereClausulaIn(1, 123.0);
    InsereClausulaIn(19, 456.0);
    // Key 12 is cleared first so that it holds exactly 789 whatever earlier tests left; it must
    // come out untouched.
    LimpaClausulaIn(12);
    InsereClausulaIn(12, 789.0);

    const QList<double> clientes =
        preencheClientesCredito(dm, caso.cliente, caso.cgc, caso.cgcMatriz, caso.ignorar);

    EXPECT_EQ(clientes, caso.chave19);
    EXPECT_EQ(chave(1), QList<double>{caso.cliente});
    EXPECT_EQ(chave(19), caso.chave19);
    EXPECT_EQ(chave(12), QList<double>{789.0});
}

// The network is the three customers whose head-office number is kMatriz; 9110006 heads another
// network and stays out.
const QString kMatriz = QStringLiteral("91.110.001/0001-01");
// 9110003 ignores the head office's credit, yet it is still one of the network's customers when
// the head office or store 9110002 asks.
const QList<double> kRede = {9110001, 9110002, 9110003};

INSTANTIATE_TEST_SUITE_P(
    ClientesCredito, KeyListsForCredit,
    ::testing::Values(
        CasoChaves{"the head office: itself and its stores", 9110001, kMatriz, kMatriz, 0, kRede},
        CasoChaves{"a store: its head office and every store", 9110002, QStringLiteral("91.110.001/0002-02"), kMatriz, 0, kRede},
        CasoChaves{"a store ignoring the head office: alone", 9110003, QStringLiteral("91.110.001/0003-03"), kMatriz, 1,
             {9110003}},
        CasoChaves{"a customer without head office: alone", 9110004, QStringLiteral("91.110.004/0001-04"), QString(), 0,
             {9110004}},
        CasoChaves{"a blank head office number: alone", 9110005, QStringLiteral("91.110.005/0001-05"), QStringLiteral("   "),
             0, {9110005}}),
    CASE_NAMES_BY(name));

// Store 9110002 has a three-customer network in key 19, but the credit history has to return one
// row, for 9110002 itself. Close and Open re-run the statement against the key lists just written.
TEST_F(CreditKeyLists, TheCreditHistoryReadsTheCustomerOfKeyOne)
{
    preencheClientesCredito(dm, 9110002, QStringLiteral("91.110.001/0002-02"), QStringLiteral("91.110.001/0001-01"), 0);
    dm.CDS_DadosCredito.Close();
    dm.CDS_DadosCredito.Open();
    ASSERT_EQ(dm.CDS_DadosCredito.RecordCount(), 1);
    EXPECT_EQ(dm.CDS_DadosCredito.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 9110002.0);
}
