// Customer credit and finance routines of the ERP: open, overdue and updated
// values of titles and post-dated cheques, the debt figures of the credit
// history, the credit limit of a network store following its head office, the
// pending orders and the average delay. Checked on a fixture of our own
// (customers 991001-991004, products 991001-991003, orders 991001-991006) on a
// pinned Wednesday, 11/03/2026 10:00, through an agent connection with the
// application role enabled.
#include "support/AgentConnection.h"
#include "support/ErpTestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
// A connection as a demo agent with the application role enabled.
class FinanceAgent : public AgentConnection {
public:
    // Runs sql; returns the first column of the first row as text ("<null>" for
    // null), or the error text.
    QString value(const QString &sql) const
    {
        // Each call opens a fresh query on the agent's connection, so a failed statement only
        // turns into text here and does not throw. A failure returns the server's own message
        // after "ERROR: ", so a mismatch in a test shows why the call failed.
        QSqlQuery q(database());
        if (!q.exec(sql))
            return QStringLiteral("ERROR: ") + q.lastError().databaseText();
        // A query that yields no row gives "<no row>", which keeps "nothing returned" apart from a
        // row holding null.
        if (!q.next())
            return QStringLiteral("<no row>");
        // Null becomes "<null>" because an empty string could be confused with an empty text
        // result. Any other value is rendered through QVariant::toString, which is why callers
        // cast to text in SQL when the server's formatting matters.
        return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
    }
};

// Customer 991001 alone (limit 10,000) with titles and cheques in company 1, one
// title of company 3 (not in credit and collection) and a cancelled title; the
// network of head office 991002 (limit 50,000) with store 991003 (own limit
// 5,000, follows the head office) and store 991004 (limit 7,000, ignores the head
// office's). Created once per database.
void ensureFixture()
{
    // The clock is pinned on every call, not only when the rows are first inserted. Values such as
    // "9 days after the extended due date" (02/03 to 11/03) and cheques read through
    // vorix.sysdate() depend on this instant.
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    // The DO block returns at once when customer 991001 already exists, so running it before every
    // test inserts the rows only once per database. Tests therefore share these rows and none of
    // them may change them.
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_fin.cliente WHERE codigo_cliente = 991001) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj)
  VALUES (991001, 991001, 'MERCADO AVULSO LTDA', 'MERCADO AVULSO', 'J', '31111111000101'),
         (991002, 991002, 'REDE BOM PRECO LTDA', 'BOM PRECO MATRIZ', 'J', '32222222000101'),
         (991003, 991003, 'REDE BOM PRECO LTDA', 'BOM PRECO LOJA 2', 'J', '32222222000202'),
         (991004, 991004, 'REDE BOM PRECO LTDA', 'BOM PRECO LOJA 3', 'J', '32222222000303');
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz,
                                 limite_credito, ignorar_limite_credito_matriz, endereco, numero, bairro, cidade, uf)
  VALUES (991001, 991001, 'MERCADO AVULSO LTDA', 'MERCADO AVULSO', '31111111000101', NULL, 10000, 0,
          'RUA UM', '10', 'CENTRO', 'CAMPINAS', 'SP'),
         (991002, 991002, 'REDE BOM PRECO LTDA', 'BOM PRECO MATRIZ', '32222222000101', '32222222000101', 50000, 0,
          NULL, NULL, NULL, NULL, NULL),
         (991003, 991003, 'REDE BOM PRECO LTDA', 'BOM PRECO LOJA 2', '32222222000202', '32222222000101', 5000, 0,
          NULL, NULL, NULL, NULL, NULL),
         (991004, 991004, 'REDE BOM PRECO LTDA', 'BOM PRECO LOJA 3', '32222222000303', '32222222000101', 7000, 1,
          NULL, NULL, NULL, NULL, NULL);
  INSERT INTO vorix_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, cep, endereco,
                                       bairro, cidade, uf)
  VALUES (99101, 991001, '99101', '13000-000', 'RUA DOIS, 20', 'VILA NOVA', 'CAMPINAS', 'SP');

  -- Products: a box sold by units (10 kg), a kilo product, a unit priced per kilo.
  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                                 codigo_unidade_peso, peso_liquido, quantidade_embalagem)
  VALUES (991001, '991001', 'CAIXA TESTE', 'CX', 'CX', 10, 1),
         (991002, '991002', 'QUILO TESTE', 'KG', 'KG', 1, 1),
         (991003, '991003', 'PECA TESTE', 'PC', 'KG', 2.5, 1);

  INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, fechado, data_emissao)
  VALUES (991001, 1, 991002, 'A', 1, '2026-03-10'),
         (991002, 1, 991003, 'E', 1, '2026-03-10'),
         (991003, 2, 991003, 'A', 1, '2026-03-10'),
         (991004, 1, 991003, 'E', 0, '2026-03-10'),
         (991005, 1, 991003, 'F', 1, '2026-03-01'),
         (991006, 1, 991004, 'A', 1, '2026-03-10');
  INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                     tipo_unidade_medida, quantidade, valor_unitario, rotulo)
  VALUES (991001, 991001, 991001, 'U', 2, 30, NULL),      -- 60
         (991002, 991001, 991002, 'P', 12.5, 8, NULL),    -- 100
         (991003, 991002, 991003, 'U', 4, 10, NULL),      -- 4 × 2.5 kg × 10 = 100
         (991004, 991002, 991001, 'U', 5, 30, 'CANCELADO'),
         (991005, 991003, 991001, 'U', 1, 30, NULL),      -- 30
         (991006, 991004, 991001, 'U', 1, 30, NULL),
         (991007, 991005, 991001, 'U', 1, 30, NULL),
         (991008, 991006, 991001, 'U', 10, 30, NULL);     -- 300

  INSERT INTO vorix_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido,
                                    codigo_cliente, data_emissao, valor_total, situacao)
  VALUES (991001, 1, 9910001, '9', NULL, 991001, '2026-02-12 15:00', 500, 'I'),
         (991002, 1, 9910002, '9', NULL, 991001, '2026-03-01 15:00', 800, 'I'),
         (991003, 1, 9910003, '9', NULL, 991001, '2026-03-01 17:00', 200, 'I'),
         (991004, 1, 9910004, '9', NULL, 991001, '2026-03-05 15:00', 999, 'C'),
         (991005, 1, 9910006, '9', 991005, 991003, '2026-03-01 15:00', 30, 'I'),
         (991006, 1, 9910005, '9', 991005, 991003, '2026-03-01 15:00', 30, 'C'),
         (991007, 1, 9910007, '9', 991005, 991003, '2026-03-02 15:00', 30, 'I');

  -- 991001's titles: 1 overdue (due Sunday 01/03, extended to Monday 02/03); 2 paid
  -- in part, due Saturday 14/03 (extended to 16/03); 3 due later; 4 paid 10 days
  -- late; 5 due Saturday 07/02 paid on Monday 09/02; 6 of company 3; 7 cancelled.
  INSERT INTO vorix_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
      data_emissao, data_vencimento, valor, valor_recebido, data_baixa, situacao)
  VALUES (991001, 1, 991001, 'T1', '2026-02-01', '2026-03-01', 1000, 0, NULL, 'A'),
         (991002, 1, 991001, 'T2', '2026-02-12', '2026-03-14', 500, 200, NULL, 'A'),
         (991003, 1, 991001, 'T3', '2026-03-01', '2026-04-30', 800, 0, NULL, 'A'),
         (991004, 1, 991001, 'T4', '2026-01-11', '2026-02-10', 400, 400, '2026-02-20', 'A'),
         (991005, 1, 991001, 'T5', '2026-01-08', '2026-02-07', 600, 600, '2026-02-09', 'A'),
         (991006, 3, 991001, 'T6', '2026-01-01', '2026-01-05', 9999, 0, NULL, 'A'),
         (991007, 1, 991001, 'T7', '2026-01-01', '2026-01-05', 300, 0, NULL, 'C'),
         (991008, 1, 991002, 'T8', '2026-03-01', '2026-04-01', 700, 0, NULL, 'A'),
         (991009, 1, 991003, 'T9', '2026-03-01', '2026-04-01', 300, 0, NULL, 'A'),
         (991010, 1, 991004, 'T10', '2026-03-01', '2026-04-01', 50, 0, NULL, 'A');
  -- Cheques: 1 returned on 07/03, still open; 2 cleared 6 days after its date.
  INSERT INTO vorix_fin.cheque_pre (id_cheque_pre, codigo_empresa, codigo_cliente, numero_cheque,
      sequencial_pedido, sequencial_nota_saida, data, data_vencimento, valor, valor_baixado, data_baixa)
  VALUES (991001, 1, 991001, 5001, NULL, 991002, '2026-02-03', '2026-03-05', 250, 0, NULL),
         (991002, 1, 991001, 5002, 991005, NULL, '2025-12-20', '2026-01-20', 150, 150, '2026-01-26');
  INSERT INTO vorix_fin.movimento_cheque_pre (id_movimento_cheque_pre, id_cheque_pre, tipo, data,
                                              codigo_motivo_devolucao)
  VALUES (991001, 991001, 1, '2026-03-05', NULL),
         (991002, 991001, 2, '2026-03-07', 11);
END $$;
)SQL"));
}

// Base for every test here: it provides the shared fixture and the pinned clock before any value
// is read.
class FinanceTest : public ::testing::Test {
protected:
    // Runs ensureFixture before each test, so a single test run alone still finds the fixture and
    // the pinned clock.
    void SetUp() override { ensureFixture(); }
};

// A call and the value it must give, as text.
struct FinanceCase {
    // Test suffix, used both as the gtest name and when a case is printed; it must be a valid
    // identifier and unique within its instantiation.
    const char *name;
    // An SQL expression, not a statement; it is placed inside a SELECT by the test.
    const char *call;
    // The exact text expected back from FinanceAgent::value, including "<null>" for a null result.
    const char *expected;
};

// Makes gtest print a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const FinanceCase &c, std::ostream *os) { *os << c.name; }

// Binds the fixture setup to the table of FinanceCase values, so every instantiation below gets
// ensureFixture first.
class FinanceValue : public FinanceTest, public ::testing::WithParamInterface<FinanceCase> {};

// One test body serves every suite below; only the call and the expected text differ.
TEST_P(FinanceValue, MatchesTheFixture)
{
    // A new agent connection per case, so no session state from one case carries into the next.
    FinanceAgent agent;
    // The call is cast to text on the server, so numerics keep the server's scale ("1000.00"
    // versus "0") and timestamps keep the server's format. The expected strings rely on this.
    const QString sql = QStringLiteral("SELECT (%1)::text").arg(QString::fromUtf8(GetParam().call));
    // The call is streamed with a failure, so the failing SQL is visible next to the case name.
    EXPECT_EQ(agent.value(sql), QString::fromUtf8(GetParam().expected)) << GetParam().call;
}

// Titles and cheques. OverdueTitleUpdated: 1,000 + 20 (2%) + 1,000 × 1% × 9/30 = 1,023.
// ReturnedChequeUpdated matches the same rule counted from the 05/03 due date: 250 + 5 + 250 × 1%
// × 6/30 = 255.50. Cheque 2 is open before its settlement date of 26/01, so it reads 150.00 on
// 25/01.
INSTANTIATE_TEST_SUITE_P(
    Titles, FinanceValue,
    ::testing::Values(
        FinanceCase{"OpenTitle", "vorix_fin.pkg_titulo_receber__valor_aberto(991001)", "1000.00"},
        FinanceCase{"PartlyPaidTitle", "vorix_fin.pkg_titulo_receber__valor_aberto(991002)", "300.00"},
        FinanceCase{"SettledTitle", "vorix_fin.pkg_titulo_receber__valor_aberto(991004)", "0"},
        FinanceCase{"CancelledTitle", "vorix_fin.pkg_titulo_receber__valor_aberto(991007)", "0"},
        FinanceCase{"UnknownTitle", "vorix_fin.pkg_titulo_receber__valor_aberto(0)", "<null>"},
        // 1,000 + 2% fine + 1% a month for 9 days after the extended due date.
        FinanceCase{"OverdueTitleUpdated", "vorix_fin.pkg_titulo_receber__valor_atualizado(991001)", "1023.00"},
        FinanceCase{"TitleNotDueUpdated", "vorix_fin.pkg_titulo_receber__valor_atualizado(991002)", "300.00"},
        FinanceCase{"ReturnedCheque", "vorix_fin.pkg_cheque_pre__valor_aberto(991001, vorix.sysdate())", "250.00"},
        FinanceCase{"ReturnedChequeUpdated",
                    "vorix_fin.pkg_cheque_pre__valor_atualizado(991001, vorix.sysdate())", "255.50"},
        FinanceCase{"ClearedCheque", "vorix_fin.pkg_cheque_pre__valor_aberto(991002, vorix.sysdate())", "0"},
        FinanceCase{"ChequeBeforeItCleared",
                    "vorix_fin.pkg_cheque_pre__valor_aberto(991002, timestamp '2026-01-25 00:00')", "150.00"}),
    [](const auto &info) { return std::string(info.param.name); });

// Debit 2,350 = 1,000 + 300 + 800 + 250. Overdue 1,250 is title 1 plus cheque 1. The 300 falling
// due is title 2, whose due date moves to 16/03. The last purchase sums the invoices of 01/03 (800
// + 200). AverageDelay is (10 + 0 + 6) / 3. Weighted by value it is (10×400 + 0×600 + 6×150) /
// 1,150 = 4.26. The largest accumulation matches titles 1 to 3 at face value plus cheque 1 (1,000
// + 500 + 800 + 250).
INSTANTIATE_TEST_SUITE_P(
    Debt, FinanceValue,
    ::testing::Values(
        // Titles 1 and 2 and cheque 1 open; company 3 and the cancelled title left out.
        FinanceCase{"Debit", "vorix_fin.pkg_cliente__valor_debito(991001)", "2350.00"},
        FinanceCase{"Overdue", "vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vencido(991001)", "1250.00"},
        FinanceCase{"FallingDue", "vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vincendo(991001)", "300.00"},
        FinanceCase{"DueLater", "vorix_fin.pkg_cliente_acumulo_debito__valor_debito_a_vencer(991001)", "800.00"},
        FinanceCase{"NoDebit", "vorix_fin.pkg_cliente__valor_debito(991999)", "0"},
        FinanceCase{"LastPurchaseDay", "vorix_fin.pkg_cliente_acumulo_debito__data_ultima_compra(991001)",
                    "2026-03-01 00:00:00"},
        FinanceCase{"LastPurchaseValue", "vorix_fin.pkg_cliente_acumulo_debito__valor_ultima_compra(991001)",
                    "1000.00"},
        FinanceCase{"LargestAccumulation", "vorix_fin.pkg_cliente_acumulo_debito__valor_maior_acumulo(991001)",
                    "2550.00"},
        FinanceCase{"LargestAccumulationDay", "vorix_fin.pkg_cliente_acumulo_debito__data_maior_acumulo(991001)",
                    "2026-03-01 00:00:00"},
        // Settled: 10, 0 (weekend extension) and 6 days late.
        FinanceCase{"AverageDelay", "vorix_fin.pkg_cliente__media_dias_atraso(991001, 'A')", "5.33"},
        FinanceCase{"AverageDelayWeighted", "vorix_fin.pkg_cliente__media_dias_atraso(991001, 'P')", "4.26"},
        FinanceCase{"NoDelayWithoutSettlements", "vorix_fin.pkg_cliente__media_dias_atraso(991002, 'A')", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

// A store following its head office reports the head office's 50,000, and both report the group's
// debit of 700 + 300. Store 991004 sets ignorar_limite_credito_matriz, so it keeps its 7,000 and
// only its own title of 50 counts.
INSTANTIATE_TEST_SUITE_P(
    CreditNetwork, FinanceValue,
    ::testing::Values(
        FinanceCase{"AloneKeepsItsLimit", "vorix_fin.pkg_cliente__limite_credito(991001)", "10000.00"},
        FinanceCase{"HeadOffice", "vorix_fin.pkg_cliente__limite_credito(991002)", "50000.00"},
        FinanceCase{"StoreFollowsHeadOffice", "vorix_fin.pkg_cliente__limite_credito(991003)", "50000.00"},
        FinanceCase{"StoreIgnoringHeadOffice", "vorix_fin.pkg_cliente__limite_credito(991004)", "7000.00"},
        FinanceCase{"UnknownCustomer", "vorix_fin.pkg_cliente__limite_credito(991999)", "<null>"},
        FinanceCase{"StoreDebitIsTheGroups", "vorix_fin.pkg_cliente__valor_debito(991003)", "1000.00"},
        FinanceCase{"HeadOfficeDebitIsTheGroups", "vorix_fin.pkg_cliente__valor_debito(991002)", "1000.00"},
        FinanceCase{"IgnoringStoreDebitAlone", "vorix_fin.pkg_cliente__valor_debito(991004)", "50.00"}),
    [](const auto &info) { return std::string(info.param.name); });

// Order 991003 of company 2 adds 30 when every company is asked (0), giving 290. Order 991004 is
// not closed and order 991005 has situation F; neither counts in any case. The third argument
// leaves the given order out: 260 − 100 = 160.
INSTANTIATE_TEST_SUITE_P(
    PendingOrders, FinanceValue,
    ::testing::Values(
        // Approved 991001 (160) of the head office and closed typed 991002 (100,
        // cancelled item left out) of the store, in company 1.
        FinanceCase{"StoreInCompany", "vorix_fin.pkg_cliente__pedidos_pendentes(991003, 1)", "260.00"},
        FinanceCase{"LeavingOutTheOrderEdited", "vorix_fin.pkg_cliente__pedidos_pendentes(991003, 1, 991002)",
                    "160.00"},
        FinanceCase{"EveryCompany", "vorix_fin.pkg_cliente__pedidos_pendentes(991003, 0, 0)", "290.00"},
        FinanceCase{"HeadOffice", "vorix_fin.pkg_cliente__pedidos_pendentes(991002, 1)", "260.00"},
        FinanceCase{"IgnoringStoreAlone", "vorix_fin.pkg_cliente__pedidos_pendentes(991004, 1)", "300.00"},
        FinanceCase{"NoOrders", "vorix_fin.pkg_cliente__pedidos_pendentes(991001, 1)", "0.00"}),
    [](const auto &info) { return std::string(info.param.name); });

// Due-date extension moves Saturday and Sunday dates to Monday and drops the time. Cancelled
// invoice 9910005 of order 991005 is not listed. Cheque 2 has no invoice of its own, so the call
// reaches it through order 991005 and gives 9910007. An empty address yields null, while a
// delivery place adds its CEP.
INSTANTIATE_TEST_SUITE_P(
    Texts, FinanceValue,
    ::testing::Values(
        FinanceCase{"SaturdayMovesToMonday", "vorix_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-03-14')",
                    "2026-03-16 00:00:00"},
        FinanceCase{"SundayMovesToMonday", "vorix_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-03-15 08:00')",
                    "2026-03-16 00:00:00"},
        FinanceCase{"FridayStays", "vorix_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-03-13')",
                    "2026-03-13 00:00:00"},
        FinanceCase{"InvoicesOfOrder", "vorix_ven.notas_pedido(991005)", "9910006, 9910007"},
        FinanceCase{"OrderWithoutInvoice", "vorix_ven.notas_pedido(991001)", "<null>"},
        FinanceCase{"ChequeOwnInvoice", "vorix_ven.nota_saida_cheque(991001)", "9910002"},
        FinanceCase{"ChequeOrdersInvoice", "vorix_ven.nota_saida_cheque(991002)", "9910007"},
        FinanceCase{"MainAddress", "vorix_fin.pkg_cliente__retorna_local_entrega(991001, NULL)",
                    "Endereço: RUA UM 10 Bairro: CENTRO Cidade: CAMPINAS UF: SP"},
        FinanceCase{"DeliveryPlace", "vorix_fin.pkg_cliente__retorna_local_entrega(991001, 99101)",
                    "Endereço: RUA DOIS, 20 Bairro: VILA NOVA Cidade: CAMPINAS UF: SP CEP: 13000-000"},
        FinanceCase{"NoAddress", "vorix_fin.pkg_cliente__retorna_local_entrega(991003, NULL)", "<null>"},
        FinanceCase{"NameOfCompany", "vorix_fin.pkg_cliente__retorna_nome_cliente(991002, 1)",
                    "BOM PRECO MATRIZ"}),
    [](const auto &info) { return std::string(info.param.name); });

// The demo has invoiced orders with invoices, and receivables both settled and
// open, some overdue, only for invoiced orders; every open figure adds up.
TEST_F(FinanceTest, DemoReceivablesAreConsistent)
{
    // The checks below read the demo data, which is told apart from the fixture by keys below
    // 991000.
    FinanceAgent agent;
    // Every finished demo order ('F') has at least one invoice that is not cancelled.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT count(*) FROM vorix_ven.pedido p WHERE p.situacao = 'F' AND p.sequencial_pedido < 991000 "
                  "   AND NOT EXISTS (SELECT 1 FROM vorix_mat.nota_saida n "
                  "                    WHERE n.sequencial_pedido = p.sequencial_pedido AND n.situacao <> 'C')")),
              QStringLiteral("0"));
    // No receivable title belongs to an order that is not finished.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT count(*) FROM vorix_fin.titulo_receber t JOIN vorix_ven.pedido p USING (sequencial_pedido) "
                  " WHERE p.situacao <> 'F'")),
              QStringLiteral("0"));
    // bool_and is true only if every count is above zero. The counts are: settled titles, open
    // titles, open titles due before the latest demo invoice date, returned-cheque movements (tipo
    // 2), delivery places and boletim rows. The overdue count is measured against that invoice
    // date, not the pinned clock.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT bool_and(n > 0)::text FROM (SELECT count(*) FILTER (WHERE data_baixa IS NOT NULL) AS n "
                  "  FROM vorix_fin.titulo_receber WHERE sequencial_titulo_receber < 991000 "
                  "  UNION ALL SELECT count(*) FILTER (WHERE data_baixa IS NULL) FROM vorix_fin.titulo_receber "
                  "  WHERE sequencial_titulo_receber < 991000 "
                  "  UNION ALL SELECT count(*) FILTER (WHERE data_baixa IS NULL AND data_vencimento < "
                  "         (SELECT max(data_emissao) FROM vorix_mat.nota_saida WHERE sequencial_nota_saida < 991000)) "
                  "  FROM vorix_fin.titulo_receber WHERE sequencial_titulo_receber < 991000 "
                  "  UNION ALL SELECT count(*) FROM vorix_fin.movimento_cheque_pre WHERE tipo = 2 "
                  "  UNION ALL SELECT count(*) FROM vorix_fin.local_entrega "
                  "  UNION ALL SELECT count(*) FROM vorix_ven.boletim_ocorrencia_dev) x")),
              QStringLiteral("true"));
    // For every demo customer: overdue + falling due + due later = own open debit.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT count(*) FROM vorix_fin.cliente c WHERE c.codigo_cliente < 991000 AND "
                  "  vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vencido(c.codigo_cliente) "
                  "  + vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vincendo(c.codigo_cliente) "
                  "  + vorix_fin.pkg_cliente_acumulo_debito__valor_debito_a_vencer(c.codigo_cliente) "
                  "  <> vorix_fin.pkg_cliente__debito_clientes(ARRAY[c.codigo_cliente])")),
              QStringLiteral("0"));
}
} // namespace
