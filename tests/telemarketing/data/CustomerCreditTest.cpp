// The data module's customer credit queries on a small world built for the
// test, on Wednesday 20/03/2024: a network (head office M, store F), a customer
// alone (A) and one without situation (N); orders pending credit, titles and
// post-dated cheques in a company taking part in credit and collection (1) and
// in one that does not (3), invoices, return reports and a block history.
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vorix;

namespace {
constexpr double kMatriz = 990001;
constexpr double kFilial = 990002;
constexpr double kSozinho = 990003;
constexpr double kSemSituacao = 990004;

// Rows for the customers 990001 to 990004 (head office, store, the customer alone, the one without
// situation) plus orders, invoices, titles, cheques, returns, blocks and calls. Every key starts
// with 99, so these rows stay apart from the database's own data. The credit analysis type 2 may
// already exist, so its logo is upserted rather than inserted.
const char *kFixture = R"SQL(
INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, data_cadastro)
SELECT n, n, 'CLIENTE ' || n, timestamp '2015-06-01 08:00' FROM generate_series(990001, 990004) n;
INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz, inscricao_estadual, uf,
    tipo_pessoa, limite_credito, limite_pedido, sequencial_situacao_cliente, bloqueio_limite)
VALUES (990001, 990001, 'MATRIZ', '11111111000100', '11111111000100', NULL, 'SP', 'J', 100000, 40000, 1, 0),
       (990002, 990002, 'FILIAL', '11111111000281', '11111111000100', ' 12.345.678/90-x ', 'SP', 'J', 20000, 5000, 1, 0),
       (990003, 990003, 'SOZINHO', '22222222000100', NULL, NULL, 'MG', 'J', 10000, NULL, 2, 1),
       (990004, 990004, 'SEM SITUACAO', '33333333000100', NULL, NULL, 'RJ', 'F', 500, NULL, NULL, 0);

-- A box of 2 kg sold by the unit; a product sold by weight.
INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido)
VALUES (990001, '990001', 'CAIXA 2 KG', 'CX', 2), (990002, '990002', 'PECA KG', 'KG', 1);

INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, fechado, data_emissao)
VALUES (990101, 1, 990003, 'A', 1, '2024-03-18'), (990102, 1, 990003, 'A', 1, '2024-03-19'),
       (990103, 1, 990003, 'E', 0, '2024-03-19'), (990104, 1, 990001, 'A', 1, '2024-03-18'),
       (990105, 2, 990002, 'A', 1, '2024-03-18'), (990106, 1, 990003, 'F', 1, '2024-02-09');
INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
    quantidade, valor_unitario)
VALUES (990101, 990101, 990001, 'U', 10, 5), (990102, 990102, 990002, 'P', 3, 10), (990103, 990103, 990001, 'U', 1, 1000),
       (990104, 990104, 990001, 'U', 100, 1), (990105, 990105, 990002, 'P', 7, 10), (990106, 990106, 990001, 'U', 5, 20);

-- Order 990106 was invoiced twice (the first invoice cancelled); 5003 has no order.
INSERT INTO vorix_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido, codigo_cliente,
    data_emissao, data_saida, valor_total, situacao)
VALUES (990501, 1, 5001, 990106, 990003, '2024-02-10 10:00', '2024-02-10 14:00', 100, 'C'),
       (990502, 1, 5002, 990106, 990003, '2024-02-11 10:00', '2024-02-11 15:00', 100, 'I'),
       (990503, 1, 5003, NULL, 990003, '2024-03-10 08:00', '2024-03-10 09:00', 600, 'I');

INSERT INTO vorix_fin.tipo_baixa (codigo_tipo_baixa, descricao_baixa) VALUES (99, 'BAIXA DE TESTE');
INSERT INTO vorix_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
    codigo_especie, sequencial_pedido, sequencial_nota_saida, data_emissao, data_vencimento, valor, valor_recebido,
    data_baixa, codigo_tipo_baixa)
VALUES -- A: overdue since Sunday; paid in part; paid on the Tuesday after a Saturday due date
       (990201, 1, 990003, '5002/1', 'DM', 990106, NULL, '2024-02-10', '2024-03-10', 1000, 0, NULL, NULL),
       (990202, 1, 990003, '5003/1', 'BOL', NULL, 990503, '2024-03-10', '2024-04-09', 600, 200, NULL, NULL),
       (990203, 1, 990003, 'AVULSO', 'DM', NULL, NULL, '2024-02-01', '2024-03-02', 1000, 1000, '2024-03-05 10:00', 99),
       -- A in the company outside credit: paid 30 days late, and open
       (990204, 3, 990003, 'X1', 'DM', NULL, NULL, '2024-01-01', '2024-01-10', 5000, 5000, '2024-02-09 10:00', 99),
       (990205, 3, 990003, 'X2', 'DM', NULL, NULL, '2024-03-01', '2024-04-01', 700, 0, NULL, NULL),
       -- the network: the head office paid 5 days late, the store owes
       (990206, 1, 990001, 'M1', 'DM', NULL, NULL, '2024-01-05', '2024-02-05', 8000, 8000, '2024-02-10 10:00', 99),
       (990207, 1, 990002, 'F1', 'DM', NULL, NULL, '2024-03-01', '2024-03-25', 300, 0, NULL, NULL);
INSERT INTO vorix_fin.relacionamento_titulo_receber (id_relacionamento_titulo, sequencial_titulo_receber,
    codigo_empresa, sequencial_pedido)
VALUES (990201, 990201, 1, 990106);

INSERT INTO vorix_fin.motivo_devolucao (codigo_motivo_devolucao, descricao)
VALUES (98, 'PRIMEIRA DEVOLUCAO'), (99, 'SEGUNDA DEVOLUCAO');
INSERT INTO vorix_fin.cheque_pre (id_cheque_pre, codigo_empresa, codigo_cliente, numero_cheque, sequencial_pedido,
    sequencial_nota_saida, data, data_vencimento, valor, valor_baixado, data_baixa)
VALUES -- held until April; cleared two days after its date; returned twice and still owed
       (990301, 1, 990003, 123401, NULL, 990503, '2024-03-01', '2024-04-01', 300, 0, NULL),
       (990302, 1, 990003, 123402, 990106, NULL, '2024-02-01', '2024-03-06', 400, 400, '2024-03-08 11:00'),
       (990303, 1, 990003, 123403, NULL, NULL, '2024-02-01', '2024-03-01', 250, 0, NULL);
INSERT INTO vorix_fin.movimento_cheque_pre (id_movimento_cheque_pre, id_cheque_pre, tipo, data, codigo_motivo_devolucao)
VALUES (990301, 990302, 1, '2024-03-06 09:00', NULL), (990302, 990302, 4, '2024-03-08 11:00', NULL),
       (990303, 990303, 1, '2024-03-01 09:00', NULL), (990304, 990303, 2, '2024-03-02 08:00', 98),
       (990305, 990303, 3, '2024-03-03 09:00', NULL), (990306, 990303, 2, '2024-03-04 08:00', 99);

-- Blocked on the 5th at 14:07 and released at the same instant, released again later.
INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo, usuario,
    sequencial_situacao_anterior)
VALUES (990401, 990003, '2024-03-01 09:00', 'B', 'CHEQUE DEVOLVIDO', 'CREDITO', 1),
       (990402, 990003, '2024-03-02 10:00', 'D', 'REGULARIZADO', 'CREDITO', 2),
       (990404, 990003, '2024-03-05 14:07', 'D', 'LIBERADO', 'CREDITO', 2),
       (990403, 990003, '2024-03-05 14:07', 'B', 'TITULO VENCIDO', 'CREDITO', 1),
       (990405, 990003, '2024-03-10 16:30', 'D', 'PAGO', 'CREDITO', NULL);

INSERT INTO vorix_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (99, 'AVARIA');
INSERT INTO vorix_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, codigo_cliente,
    sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao_venda, data)
VALUES (990601, 1, 990003, 990106, NULL, 99, '2024-02-12 10:00'),
       (990602, 1, 990003, NULL, 990503, 99, '2024-03-11 10:00');
INSERT INTO vorix_ven.item_boletim_ocorrencia_dev (id_item_boletim_ocorrencia_dev, id_boletim_ocorrencia_dev,
    sequencial_produto, peso)
VALUES (990601, 990601, 990001, 1.5), (990602, 990601, 990002, 2.3), (990603, 990602, 990002, 4);

-- A's billing address without district; the head office is analysed by the external service.
UPDATE vorix_fin.cliente SET endereco_cobranca = 'RUA A', numero_cobranca = '10', cidade_cobranca = 'LAVRAS',
       uf_cobranca = 'MG', ignorar_limite_credito_matriz = NULL
 WHERE codigo_cliente = 990003;
UPDATE vorix_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 990001;
INSERT INTO vorix_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_logotipo)
VALUES (2, 'EXTERNA', '\x89504e47')
ON CONFLICT (id_tipo_analise_credito) DO UPDATE SET supplier_logotipo = excluded.supplier_logotipo;

-- Two calls to A: one ended, one still open and without agent.
INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (990010, 990010, 'AGENTE');
INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia)
VALUES (990010, 990010, 'AGENTE DE TESTE LTDA', 'AGENTE TESTE');
INSERT INTO vorix_crm.tipo_ocorrencia (id_tipo_ocorrencia, descricao) VALUES (990001, 'RETORNAR');
INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_cliente, id_agente_vendas,
    inicio_atendimento, final_atendimento)
VALUES (990701, 990003, 990010, '2024-03-18 09:00', '2024-03-18 09:10'),
       (990702, 990003, NULL, '2024-03-19 11:00', NULL);
INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_atendimento_callcenter, id_tipo_ocorrencia,
    codigo_cliente, data, observacao, nome_contato, telefone)
VALUES (990801, 990701, 990001, 990003, '2024-03-18 09:10', 'PRIMEIRA', 'JOANA', '3599990000'),
       (990802, 990702, 990001, 990003, '2024-03-19 11:05', 'SEGUNDA', 'PEDRO', NULL);
)SQL";

using Params = std::vector<std::pair<const char *, QVariant>>;

// Closes first so the new parameter values take effect and Open runs the query again. This lets
// one dataset be reopened with other parameters inside a single test. Parameters are found by
// name, spelled in the case each dataset declares them.
void open(TDataSet &dataSet, const Params &params)
{
    dataSet.Close();
    for (const auto &[name, value] : params)
        dataSet.Params().ParamByName(QString::fromLatin1(name)) = value;
    dataSet.Open();
}

double number(const TDataSet &dataSet, const char *field)
{
    return dataSet.FieldByName(QString::fromLatin1(field)).AsFloat();
}

QString text(const TDataSet &dataSet, const char *field)
{
    return dataSet.FieldByName(QString::fromLatin1(field)).AsString();
}

// The format matches the fixture's timestamps, so expected instants are written as they appear in
// the SQL.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}
} // namespace

class CreditQueries : public ::testing::Test {
protected:
    // Every suite below derives from this one and the database lives as long
    // as the program: the fixture goes in once.
    static void SetUpTestSuite()
    {
        // gtest calls SetUpTestSuite once for each derived suite. This guard keeps the fixture's
        // fixed keys from being inserted a second time.
        static bool built = false;
        if (built)
            return;
        // The clock is pinned to Wednesday 20/03/2024 10:00 before the data goes in. Due dates
        // such as 10/03 then count as overdue, and 09/04 does not.
        erpTestDatabase().pinClock(at("2024-03-20 10:00"));
        erpTestDatabase().exec(QString::fromUtf8(kFixture));
        built = true;
    }

    // Declared before module, so it is constructed first and destroyed after it.
    AgentSession session;
    TDMTelemarketing module;
};

// The four limit and balance datasets.
struct LimitCase {
    const char *description;
    // A dataset name looked up through module.dataSet, so one test body covers all four limit
    // datasets.
    const char *dataSet;
    Params params;
    // The expected values of the fields with the same names. A NULL limit is expected to read as
    // 0, as in A's LIMITE_PEDIDO.
    double limiteCredito, limitePedido, limiteDebito, pedidosPendentes, saldo;
};

class CreditLimits : public CreditQueries, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CreditLimits, BalanceIsCreditLessDebitLessPendingOrders)
{
    const LimitCase &c = GetParam();
    // An example: own figures give SALDO 10000 - 1950 - 80 = 7970, and the network store gives
    // 100000 - 300 - 100 = 99600.
    TDataSet &dataSet = *module.dataSet(QString::fromLatin1(c.dataSet));
    open(dataSet, c.params);
    ASSERT_EQ(dataSet.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(number(dataSet, "LIMITE_CREDITO"), c.limiteCredito);
    EXPECT_DOUBLE_EQ(number(dataSet, "LIMITE_PEDIDO"), c.limitePedido);
    EXPECT_DOUBLE_EQ(number(dataSet, "LIMITE_DEBITO"), c.limiteDebito);
    EXPECT_DOUBLE_EQ(number(dataSet, "PEDIDOS_PENDENTES"), c.pedidosPendentes);
    EXPECT_DOUBLE_EQ(number(dataSet, "SALDO"), c.saldo);
}

// A's open debit in company 1: titles 1000 + 400, cheques 300 + 250; company 3
// adds the open title of 700. Pending in company 1: the approved orders 50 and
// 30 (a box is priced by the unit). The network shares the head office's
// credit of 100000; its debit is the store's open 300.
INSTANTIATE_TEST_SUITE_P(
    CustomerCredit, CreditLimits,
    ::testing::Values(
        LimitCase{"own figures", "CDS_Financeiro", {{"codigo_empresa", 1.0}, {"CODIGO_CLIENTE", kSozinho}},
                  10000, 0, 1950, 80, 7970},
        LimitCase{"network store with the head office's limits", "CDS_FinanceiroRede",
                  {{"codigo_empresa", 1.0}, {"CODIGO_CLIENTE", kFilial}}, 100000, 40000, 300, 100, 99600},
        LimitCase{"credit box counting every company's titles and leaving out the order in hand", "CDS_Credito_Cliente",
                  {{"CODIGO_CLIENTE", kSozinho}, {"CODIGO_EMPRESA", 1.0}, {"SEQUENCIAL_PEDIDO", 990102.0}},
                  10000, 0, 2650, 50, 7300},
        LimitCase{"store's own credit box over every company", "CDS_Credito_Cliente",
                  {{"CODIGO_CLIENTE", kFilial}, {"CODIGO_EMPRESA", 0.0}, {"SEQUENCIAL_PEDIDO", 0.0}},
                  20000, 5000, 300, 170, 19530},
        LimitCase{"network credit box", "CDS_Credito_Rede",
                  {{"CODIGO_CLIENTE", kFilial}, {"CODIGO_EMPRESA", 0.0}, {"SEQUENCIAL_PEDIDO", 990104.0}},
                  100000, 40000, 300, 70, 99630}),
    CASE_NAMES_BY(description));

TEST_F(CreditQueries, CreditBoxShowsTheCleanStateRegistrationAndTheSituation)
{
    // Empresa 0 and order 0 ask for the store over every company with no order excluded. Its
    // pending 170 is the head office's 100 plus its own 70 in company 2.
    open(module.CDS_Credito_Cliente, {{"CODIGO_CLIENTE", kFilial}, {"CODIGO_EMPRESA", 0.0}, {"SEQUENCIAL_PEDIDO", 0.0}});
    ASSERT_EQ(module.CDS_Credito_Cliente.RecordCount(), 1);
    // The stored ' 12.345.678/90-x ' is expected without spaces, dots, slash or dash, and
    // upper-cased.
    EXPECT_EQ(text(module.CDS_Credito_Cliente, "INSCRICAO_ESTADUAL"), QStringLiteral("1234567890X"));
    EXPECT_EQ(text(module.CDS_Credito_Cliente, "DESCRICAO"), QStringLiteral("NORMAL"));
    // The display text groups thousands with a dot and uses a comma for decimals: 20000 - 300 -
    // 170 = 19530 shows as 19.530,00.
    EXPECT_EQ(module.CDS_Credito_Cliente.FieldByName(QStringLiteral("SALDO")).DisplayText(), QStringLiteral("19.530,00"));

    // Customer N has no situation, and the credit box is expected to return no row for it at all.
    open(module.CDS_Credito_Cliente, {{"CODIGO_CLIENTE", kSemSituacao}, {"CODIGO_EMPRESA", 0.0}, {"SEQUENCIAL_PEDIDO", 0.0}});
    EXPECT_EQ(module.CDS_Credito_Cliente.RecordCount(), 0);
}

TEST_F(CreditQueries, LatestBlockIsTheLatestInstantTheCustomerWasBlocked)
{
    const Params params{{"codigo_empresa", 1.0}, {"CODIGO_CLIENTE", kSozinho}};
    open(module.CDS_Financeiro, params);
    ASSERT_EQ(module.CDS_Financeiro.RecordCount(), 1);
    // The fixture blocks A at 01/03 09:00 and at 05/03 14:07, and releases it after both. The
    // latest block is expected even though a release shares its instant and a later release
    // exists.
    EXPECT_EQ(text(module.CDS_Financeiro, "ULTIMO_BLOQUIEO"), QStringLiteral("05/03/2024 14:07"));

    open(module.CDS_FinanceiroRede, params);
    ASSERT_EQ(module.CDS_FinanceiroRede.RecordCount(), 1);
    // The network dataset gives the same instant as a date-time value rather than as formatted
    // text.
    EXPECT_EQ(module.CDS_FinanceiroRede.FieldByName(QStringLiteral("ULTIMO_BLOQUIEO")).AsDateTime(), at("2024-03-05 14:07"));

    open(module.CDS_Bloqueio, {{"CODIGO_CLIENTE", kSozinho}});
    QStringList history;
    for (module.CDS_Bloqueio.First(); !module.CDS_Bloqueio.Eof(); module.CDS_Bloqueio.Next())
        history << text(module.CDS_Bloqueio, "TIPO") + QLatin1Char(' ') + text(module.CDS_Bloqueio, "SITUACAO_ANTERIOR");
    // The history runs newest first. At the shared 14:07 the release 990404 comes before the block
    // 990403, so the tie is broken by the higher id. Type D reads as Desbloqueado and B as
    // Bloqueado. Situations 1 and 2 are shown with their descriptions, and a NULL previous
    // situation leaves only the trailing space.
    EXPECT_EQ(history, QStringList({QStringLiteral("Desbloqueado "), QStringLiteral("Desbloqueado 20 - BLOQUEADO POR CRÉDITO"),
                                    QStringLiteral("Bloqueado 10 - NORMAL"), QStringLiteral("Desbloqueado 20 - BLOQUEADO POR CRÉDITO"),
                                    QStringLiteral("Bloqueado 10 - NORMAL")}));
}

struct AvailableCase {
    const char *description;
    // Tolerance is a percentage of the credit limit: 10 on A's 10000 adds 1000, and 5 on the
    // network's 100000 adds 5000. Pedido 0 leaves no order out.
    double cliente, tolerancia, pedido, disponivel;
};

class AvailableCredit : public CreditQueries, public ::testing::WithParamInterface<AvailableCase> {};

TEST_P(AvailableCredit, CreditWithToleranceLessDebitLessApprovedOrders)
{
    const AvailableCase &c = GetParam();
    // Positional order is irrelevant, because open sets each parameter by name.
    open(module.Q_LimiteCliente, {{"TOLERANCIA", c.tolerancia}, {"SEQUENCIAL_PEDIDO", c.pedido}, {"CLIENTE", c.cliente}});
    ASSERT_EQ(module.Q_LimiteCliente.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(number(module.Q_LimiteCliente, "DISPONIVEL"), c.disponivel);
}

// Here an approved order is valued with unit items by their net weight: A's
// box order is 100 and its weight order 30; the head office's 200, the
// store's 70 (another company).
INSTANTIATE_TEST_SUITE_P(
    CustomerCredit, AvailableCredit,
    ::testing::Values(AvailableCase{"own orders without the one in hand", kSozinho, 10, 990102, 10000 + 1000 - 1950 - 100},
                      AvailableCase{"own orders", kSozinho, 0, 0, 10000 - 1950 - 130},
                      AvailableCase{"the whole network's orders", kFilial, 5, 0, 100000 + 5000 - 300 - 270}),
    CASE_NAMES_BY(description));

TEST_F(CreditQueries, AvailableCreditTellsWhetherTheLimitBlocks)
{
    open(module.Q_LimiteCliente, {{"TOLERANCIA", 0.0}, {"SEQUENCIAL_PEDIDO", 0.0}, {"CLIENTE", kSozinho}});
    // A was inserted with bloqueio_limite 1, and the flag is expected to pass through this query
    // unchanged.
    EXPECT_EQ(module.Q_LimiteCliente.FieldByName(QStringLiteral("BLOQUEIO_LIMITE")).AsInteger(), 1);
}

TEST_F(CreditQueries, CreditHistoryOfACustomerAloneRepeatsItsEqualLargestTitles)
{
    // List 1 is cleared and then given only A's code, because CDS_DadosCredito is opened with no
    // parameters.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, kSozinho);
    open(module.CDS_DadosCredito, {});
    // Two titles of 1000 in company 1; the 5000 of company 3 does not count.
    ASSERT_EQ(module.CDS_DadosCredito.RecordCount(), 2);
    // Two rows tie for the largest purchase at 1000. They are expected in ascending emission
    // order, 01/02 then 10/02, with the same figures repeated on each row.
    const std::vector<const char *> emissions{"2024-02-01 00:00", "2024-02-10 00:00"};
    for (const char *emission : emissions) {
        SCOPED_TRACE(emission);
        EXPECT_DOUBLE_EQ(number(module.CDS_DadosCredito, "MAIOR_COMPRA"), 1000);
        EXPECT_EQ(module.CDS_DadosCredito.FieldByName(QStringLiteral("DATA_MAIOR_COMPRA")).AsDateTime(), at(emission));
        // Paid on Tuesday for a Saturday due date is 1 day late (Monday); the
        // cheque cleared 2 days after its date; company 3's 30 days do not count.
        EXPECT_DOUBLE_EQ(number(module.CDS_DadosCredito, "ATRASO"), 2);
        // The available limit here is credit less open debit only, 10000 - 1950 = 8050, with no
        // pending orders taken off.
        EXPECT_DOUBLE_EQ(number(module.CDS_DadosCredito, "LIMITE_DISPONIVEL"), 10000 - 1950);
        // Moving inside the loop checks the second tied row on the next pass.
        module.CDS_DadosCredito.Next();
    }
}

TEST_F(CreditQueries, CreditHistoryOfANetworkStoreLooksAtTheWholeNetwork)
{
    LimpaClausulaIn(1);
    // With the store's code alone, the figures are expected from the whole network: the head
    // office's 8000 title wins.
    InsereClausulaIn(1, kFilial);
    open(module.CDS_DadosCredito, {});
    ASSERT_EQ(module.CDS_DadosCredito.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(number(module.CDS_DadosCredito, "MAIOR_COMPRA"), 8000);
    EXPECT_EQ(module.CDS_DadosCredito.FieldByName(QStringLiteral("DATA_MAIOR_COMPRA")).AsDateTime(), at("2024-01-05 00:00"));
    // The title was due Monday 05/02 and paid on 10/02, which is 5 days late. There is no weekend
    // shift here.
    EXPECT_DOUBLE_EQ(number(module.CDS_DadosCredito, "ATRASO"), 5);
    // The network's credit is the head office's 100000, not the store's own 20000.
    EXPECT_DOUBLE_EQ(number(module.CDS_DadosCredito, "LIMITE_CREDITO"), 100000);
}

struct NetworkCase {
    const char *description;
    const char *cgc;
    const char *cgcMatriz;
    std::vector<double> codes;
};

class NetworkCodes : public CreditQueries, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(NetworkCodes, ListTheHeadOfficeAndEveryStore)
{
    const NetworkCase &c = GetParam();
    // Both CNPJ values are passed, because either the head office's or a store's own CNPJ must
    // find the same network.
    open(module.Q_MatrizFilial, {{"CGC", QString::fromLatin1(c.cgc)}, {"CGC_MATRIZ", QString::fromLatin1(c.cgcMatriz)}});
    std::vector<double> codes;
    for (module.Q_MatrizFilial.First(); !module.Q_MatrizFilial.Eof(); module.Q_MatrizFilial.Next())
        codes.push_back(number(module.Q_MatrizFilial, "CODIGO_CLIENTE"));
    EXPECT_EQ(codes, c.codes);
}

INSTANTIATE_TEST_SUITE_P(
    CustomerCredit, NetworkCodes,
    ::testing::Values(NetworkCase{"head office", "11111111000100", "11111111000100", {kMatriz, kFilial}},
                      NetworkCase{"store", "11111111000281", "11111111000100", {kMatriz, kFilial}},
                      NetworkCase{"customer alone", "22222222000100", "", {kSozinho}}),
    CASE_NAMES_BY(description));

struct ReceivablesCase {
    const char *description;
    // These are 1/0 flags choosing settled rows, open rows, or both.
    double empresa, liquidados, abertos;
    // The fixture gives due dates 09/04, 01/04, 10/03, 06/03, 02/03 and 01/03 for the six
    // documents. Titles and cheques mix in one list by that date.
    QStringList keys; // by due date, latest first
    // Total sums every listed document's value. The open figure sums what is still owed, so title
    // 990202 counts 600 - 200 = 400.
    double total, aberto;
};

class Receivables : public CreditQueries, public ::testing::WithParamInterface<ReceivablesCase> {};

TEST_P(Receivables, SettledAndOpenTitlesAndChequesWithTheirTotals)
{
    const ReceivablesCase &c = GetParam();
    open(module.CDS_TitulosReceber, {{"CODIGO_CLIENTE", kSozinho}, {"CODIGO_EMPRESA", c.empresa},
                                     {"LIQUIDADOS", c.liquidados}, {"ABERTOS", c.abertos}});
    QStringList keys;
    for (module.CDS_TitulosReceber.First(); !module.CDS_TitulosReceber.Eof(); module.CDS_TitulosReceber.Next()) {
        keys << text(module.CDS_TitulosReceber, "TIPO") + QLatin1Char(' ') + text(module.CDS_TitulosReceber, "CHAVE");
        // Each row repeats the count and both totals for the whole selection. In the empty cases
        // the loop never runs, and only the key list is compared.
        EXPECT_DOUBLE_EQ(number(module.CDS_TitulosReceber, "QUANTIDADE_TITULO"), double(c.keys.size()));
        EXPECT_DOUBLE_EQ(number(module.CDS_TitulosReceber, "VALOR_TOTAL_TITULO"), c.total);
        EXPECT_DOUBLE_EQ(number(module.CDS_TitulosReceber, "TOTAL_ABERTO"), c.aberto);
    }
    EXPECT_EQ(keys, c.keys);
}

INSTANTIATE_TEST_SUITE_P(
    CustomerCredit, Receivables,
    ::testing::Values(
        ReceivablesCase{"settled and open", 1, 1, 1,
                        {"TIT 990202", "CHE 990301", "TIT 990201", "CHE 990302", "TIT 990203", "CHE 990303"}, 3550, 1950},
        ReceivablesCase{"settled only", 1, 1, 0, {"CHE 990302", "TIT 990203"}, 1400, 0},
        ReceivablesCase{"open only", 1, 0, 1, {"TIT 990202", "CHE 990301", "TIT 990201", "CHE 990303"}, 2150, 1950},
        ReceivablesCase{"neither", 1, 0, 0, {}, 0, 0},
        ReceivablesCase{"company outside credit and collection", 3, 1, 1, {}, 0, 0}),
    CASE_NAMES_BY(description));

TEST_F(CreditQueries, ReceivablesShowInvoicesReturnsAndSettlements)
{
    // CHAVE and SEQUENCIAL_TITULO_RECEBER are both expected to hold the title's or the cheque's
    // own id.
    open(module.CDS_TitulosReceber, {{"CODIGO_CLIENTE", kSozinho}, {"CODIGO_EMPRESA", 1.0}, {"LIQUIDADOS", 1.0}, {"ABERTOS", 1.0}});
    struct Row {
        double chave;
        const char *numero, *especie, *notaSaida, *devolucao, *motivo, *baixa;
    };
    // The title of the twice invoiced order shows the greatest invoice; a
    // cheque returned twice shows its latest return.
    const std::vector<Row> rows{
        {990202, "5003/1", "BOL", "5003", "", "", ""},
        {990301, "123401", "CHE", "5003", "", "", ""},
        {990201, "5002/1", "DM", "5002", "", "", ""},
        {990302, "123402", "CHE", "5002", "", "", ""},
        {990203, "AVULSO", "DM", "", "", "", "BAIXA DE TESTE"},
        {990303, "123403", "CHE", "", "2024-03-04 08:00", "SEGUNDA DEVOLUCAO", ""},
    };
    // The rows follow the due-date order of the settled-and-open case.
    ASSERT_EQ(module.CDS_TitulosReceber.RecordCount(), int(rows.size()));
    module.CDS_TitulosReceber.First();
    for (const Row &row : rows) {
        const TDataSet &d = module.CDS_TitulosReceber;
        SCOPED_TRACE(row.chave);
        EXPECT_DOUBLE_EQ(number(d, "CHAVE"), row.chave);
        EXPECT_DOUBLE_EQ(number(d, "SEQUENCIAL_TITULO_RECEBER"), row.chave);
        EXPECT_EQ(text(d, "NUMERO_TITULO"), QString::fromLatin1(row.numero));
        EXPECT_EQ(text(d, "CODIGO_ESPECIE"), QString::fromLatin1(row.especie));
        // Cheque 990302 and title 990201 reach invoice 5002 through order 990106, and not the
        // cancelled 5001. Rows with neither an invoice nor an order show an empty number.
        EXPECT_EQ(text(d, "NOTA_SAIDA"), QString::fromLatin1(row.notaSaida));
        // Only cheque 990303 was returned, on 02/03 and again on 04/03. Its latest return date and
        // the second reason are expected.
        EXPECT_EQ(d.FieldByName(QStringLiteral("DATA_DEVOLUCAO")).AsDateTime(), at(row.devolucao));
        EXPECT_EQ(text(d, "MOTIVO_DEVOLUCAO"), QString::fromUtf8(row.motivo));
        // Only the title settled with tipo_baixa 99 shows a settlement description. The cheque
        // cleared on 08/03 has none.
        EXPECT_EQ(text(d, "DESCRICAO_BAIXA"), QString::fromLatin1(row.baixa));
        module.CDS_TitulosReceber.Next();
    }
}

TEST_F(CreditQueries, ReturnReportsOfAnOrderListEachOfItsInvoices)
{
    // The parameter is lower case here, as CDS_BO declares it.
    open(module.CDS_BO, {{"codigo_cliente", kSozinho}});
    QStringList rows;
    for (module.CDS_BO.First(); !module.CDS_BO.Eof(); module.CDS_BO.Next())
        rows << QStringLiteral("%1 %2 %3").arg(text(module.CDS_BO, "ID_BOLETIM_OCORRENCIA_DEV"), text(module.CDS_BO, "NOTA_SAIDA"),
                                              module.CDS_BO.FieldByName(QStringLiteral("PESO")).DisplayText());
    // Report 990601 is tied to order 990106, which has two invoices, so it appears once for 5002
    // and once for the cancelled 5001. Its weight 1.5 + 2.3 = 3.8 is on both rows. Report 990602,
    // dated 11/03, comes first.
    EXPECT_EQ(rows, QStringList({QStringLiteral("990602 5003 4,0"), QStringLiteral("990601 5002 3,8"),
                                 QStringLiteral("990601 5001 3,8")}));
}

TEST_F(CreditQueries, RegistrationShowsTheBillingAddressAndTheNameTheCompanyUses)
{
    open(module.CDS_Cliente, {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_CLIENTE", kSozinho}});
    ASSERT_EQ(module.CDS_Cliente.RecordCount(), 1);
    // The district is missing from the fixture, so the expected text has no district part.
    EXPECT_EQ(text(module.CDS_Cliente, "COBRANCA"), QStringLiteral("Endereço: RUA A 10 Cidade: LAVRAS UF: MG"));
    // NOME_CLIENTE is the customer's razao_social, while NOME comes from the entity row with the
    // same id.
    EXPECT_EQ(text(module.CDS_Cliente, "NOME_CLIENTE"), QStringLiteral("SOZINHO"));
    EXPECT_EQ(text(module.CDS_Cliente, "NOME"), QStringLiteral("CLIENTE 990003"));
    // The fixture sets this flag to NULL, and it is expected to read as 0.
    EXPECT_EQ(module.CDS_Cliente.FieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).AsInteger(), 0);
}

TEST_F(CreditQueries, OccurrencesAreDatedByTheCallsEndOrElseItsStartNewestFirst)
{
    open(module.CDS_Ocorrencias, {{"codigo_cliente", kSozinho}});
    QStringList rows;
    for (module.CDS_Ocorrencias.First(); !module.CDS_Ocorrencias.Eof(); module.CDS_Ocorrencias.Next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(module.CDS_Ocorrencias.FieldByName(QStringLiteral("DATA")).AsDateTime().toString(QStringLiteral("dd HH:mm")),
                         text(module.CDS_Ocorrencias, "OBSERVACAO"), text(module.CDS_Ocorrencias, "NOME_CONTATO"),
                         text(module.CDS_Ocorrencias, "AGENTE"));
    // The open call has no end, so its row is dated by the call's start, 11:00, and not by the
    // occurrence's 11:05. It also has no agent, so the agent column is empty. The ended call is
    // dated 09:10 and shows the agent's nome_fantasia.
    EXPECT_EQ(rows, QStringList({QStringLiteral("19 11:00 SEGUNDA PEDRO "), QStringLiteral("18 09:10 PRIMEIRA JOANA AGENTE TESTE")}));
}

TEST_F(CreditQueries, OnlyCustomersAnalysedByTheExternalServiceHaveALogo)
{
    open(module.CDS_logoTipoAnaliseCredito, {{"CODIGO_CLIENTE", kMatriz}});
    ASSERT_EQ(module.CDS_logoTipoAnaliseCredito.RecordCount(), 1);
    // The bytes stored for analysis type 2 are expected back unchanged, read as a byte array.
    EXPECT_EQ(module.CDS_logoTipoAnaliseCredito.FieldByName(QStringLiteral("SUPPLIER_LOGOTIPO")).Value().toByteArray(),
              QByteArray("\x89PNG"));

    // A has no forma_analise_credito set, so no logo row is expected.
    open(module.CDS_logoTipoAnaliseCredito, {{"CODIGO_CLIENTE", kSozinho}});
    EXPECT_EQ(module.CDS_logoTipoAnaliseCredito.RecordCount(), 0);
}
