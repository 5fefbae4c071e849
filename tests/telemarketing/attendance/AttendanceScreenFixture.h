// The attendance screen opened from a workspace on the demo database, on a
// pinned Wednesday: a store of a network (N), the other customers of its
// network, and a customer alone (S). Shared by the attendance screen tests.
#pragma once

#include "framework/core/Messages.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/SqlStatement.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/AttendanceRules.h"
#include "telemarketing/attendance/AttendanceScreenStatements.h"
#include "telemarketing/attendance/ItemEntry.h"
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/customerview/CustomerCharts.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vorix;

// What the agent types in the item dialog.
struct Digitado {
    // When false, executa returns false before touching the row, as a cancelled dialog would.
    bool grava = true;
    double quantidade = 1;
    QString unidade = QStringLiteral("UN");
    std::optional<double> valorUnitario = std::nullopt; // none: the price proposed
};

// The item dialog played by the test: it types what the test says into the
// price list's row.
class DialogoDeTeste : public vorix::ItemEntry::DialogoItem {
public:
    // `mostrado`, when given, counts the times the dialog was shown.
    DialogoDeTeste(TDataSet &linha, const Digitado &digitado, int *mostrado = nullptr)
        : m_linha(linha)
        , m_digitado(digitado)
        , m_mostrado(mostrado)
    {
    }
    // Each call is counted before anything else, so a cancelled dialog is counted too. Otherwise
    // it writes quantity, unit, price and total into the row and returns true. Example: quantity 2
    // with a proposed price of 3.5 leaves VALOR_UNITARIO 3.5 and VALOR_TOTAL 7.
    bool executa() override
    {
        if (m_mostrado)
            ++*m_mostrado;
        if (!m_digitado.grava)
            return false;
        // The proposed price is read before any field is written, so the fallback is the row's own
        // price and not one set here.
        const double preco = m_digitado.valorUnitario.value_or(m_linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat());
        m_linha.FieldByName(QStringLiteral("QUANTIDADE")).setValue(m_digitado.quantidade);
        m_linha.FieldByName(QStringLiteral("UNIDADE_MEDIDA_PEDIDO")).setValue(m_digitado.unidade);
        m_linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(preco);
        m_linha.FieldByName(QStringLiteral("VALOR_TOTAL")).setValue(preco * m_digitado.quantidade);
        return true;
    }
    // The same two values on every call, whatever the row holds.
    Estoque estoqueVendas() override { return {QVariant(7.0), QVariant(70.0)}; }

private:
    // Held by reference: the data set must outlive the dialog.
    TDataSet &m_linha;
    Digitado m_digitado;
    // May be null; then nothing is counted.
    int *m_mostrado;
};

namespace {
const QDate kWednesday(2031, 6, 11);
// The clock the database is pinned to. kInicio is 1 min 5 s earlier, and the clock test expects to
// read that gap as 00:01:05.
const QDateTime kAgora(kWednesday, QTime(10, 0, 0));
const QDateTime kInicio(kWednesday, QTime(9, 58, 55));
// Id of the attendance row that SetUpTestSuite recreates and that attend puts in every context.
constexpr double kAtendimento = 9100001;

// All numbers stay 0 and all strings empty when no customer matches, which SetUp turns into a
// failed assertion.
struct Cliente {
    double codigo = 0;
    double idEntidade = 0;
    QString cgc;
    QString cgcMatriz;
    double pedido = 0; // one of its orders in company 1
};

// Pastes `where` into the query as text and takes the lowest matching customer code. It adds that
// customer's highest order number in company 1; a customer without orders gets pedido 0, since the
// NULL max reads as 0.
Cliente cliente(const QString &where)
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral("SELECT c.codigo_cliente, c.id_entidade, c.cgc, c.cgc_matriz,"
                              " (SELECT max(p.sequencial_pedido) FROM vorix_ven.pedido p"
                              "   WHERE p.codigo_cliente = c.codigo_cliente AND p.codigo_empresa = 1)"
                              " FROM vorix_fin.cliente c WHERE %1 ORDER BY c.codigo_cliente LIMIT 1")
                   .arg(where));
    Cliente found;
    if (query.next())
        found = {query.value(0).toDouble(), query.value(1).toDouble(), query.value(2).toString(),
                 query.value(3).toString(), query.value(4).toDouble()};
    return found;
}

// Collects the first column of every row, in the query's own order.
QList<double> codes(const QString &sql)
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(sql);
    QList<double> found;
    while (query.next())
        found << query.value(0).toDouble();
    return found;
}

// A key list as the screen's session holds it.
[[maybe_unused]] QList<double> keyList(int chave)
{
    // Sorted by number, so the result compares directly with s_redeCodigos, which is sorted too.
    SqlStatement query(QStringLiteral("SELECT numero FROM vorix.clausula_in WHERE chave = :CHAVE ORDER BY numero"));
    query.bind(QStringLiteral("CHAVE"), chave).exec();
    QList<double> found;
    while (query.next())
        found << query.value(0).toDouble();
    return found;
}

QString number(double value)
{
    // Fixed notation with no decimals keeps large ids whole in SQL text. 9100001 gives "9100001",
    // where QString::number's default 'g' format would give "9.1e+06".
    return QString::number(value, 'f', 0);
}
} // namespace

class AttendanceScreen : public ::testing::Test {
protected:
    // Runs once for the suite: pins the clock, picks the three customers, and recreates the
    // attendance row and a queue entry. Tests share these rows, so a test needing a field in a
    // known state sets it itself, as the closing test does for final_atendimento.
    static void SetUpTestSuite()
    {
        erpTestDatabase().pinClock(kAgora);
        // A store whose head-office document differs from its own and that has orders in company
        // 1.
        s_rede = cliente(QStringLiteral("c.cgc_matriz IS NOT NULL AND c.cgc <> c.cgc_matriz AND EXISTS"
                                        " (SELECT 1 FROM vorix_ven.pedido p WHERE p.codigo_cliente = c.codigo_cliente"
                                        "   AND p.codigo_empresa = 1)"));
        // A customer of agent 101 that was never blocked and lies outside s_rede's network. %1 is
        // the network's head-office document. The coalesce keeps customers without a head office
        // eligible, since NULL <> x would be NULL.
        s_outro = cliente(QStringLiteral(
            "EXISTS (SELECT 1 FROM vorix_fin.cliente_representante cr WHERE cr.codigo_cliente = c.codigo_cliente"
            "  AND cr.codigo_representante = 101 AND cr.data_exclusao IS NULL)"
            " AND NOT EXISTS (SELECT 1 FROM vorix_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = c.codigo_cliente)"
            " AND coalesce(c.cgc_matriz, '') <> '%1'").arg(s_rede.cgcMatriz));
        // A customer without a head office that is also an entity.
        s_sozinho = cliente(QStringLiteral("c.cgc_matriz IS NULL AND c.id_entidade IS NOT NULL"));
        // Every customer whose own or head-office document is the store's or its head office's,
        // sorted. This is the list the credit tests expect under key 19.
        s_redeCodigos = codes(QStringLiteral("SELECT DISTINCT codigo_cliente FROM vorix_fin.cliente"
                                             " WHERE cgc IN ('%1', '%2') OR cgc_matriz IN ('%1', '%2') ORDER BY 1")
                                  .arg(s_rede.cgc, s_rede.cgcMatriz));
        // Deletes before inserting, so the suite can run again on the same database. The start
        // written here equals kInicio. The queue entry puts s_outro in today's queue, which the
        // reopened-order test focuses.
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM vorix_crm.atendimento_callcenter WHERE id_atendimento_callcenter = %1;"
            "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, codigo_cliente,"
            " id_agente_vendas, inicio_atendimento) VALUES (%1, 1, %2, 101, '2031-06-11 09:58:55');"
            // Another customer is in today's queue.
            "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente,"
            " id_agente_vendas, data_agenda) VALUES (9100001, 1, %3, 101, '2031-06-11 14:00')")
                                   .arg(number(kAtendimento), number(s_rede.codigo), number(s_outro.codigo)));
    }

    // The picked data is checked first because every test relies on it; a failed ASSERT here stops
    // the test before the workspace is built.
    void SetUp() override
    {
        ASSERT_GT(s_rede.codigo, 0) << "a network store with orders";
        ASSERT_GT(s_rede.pedido, 0);
        ASSERT_GT(s_sozinho.codigo, 0);
        ASSERT_GT(s_outro.codigo, 0);
        ASSERT_GE(s_redeCodigos.size(), 2);
        ASSERT_TRUE(m_cache.isValid());
        // Points the cache at this test's temporary directory, so the filters file the screen
        // saves is looked for per test.
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        // Puts back the defaults the parameterised tests change in the shared rows: orders
        // changeable but not approved ones, no automatic cut, no extra observation boxes, and the
        // head office not ignored.
        setRights(1, 0);
        setParameters(0, 0, 0);
        setIgnorar(s_rede.codigo, 0);

        m_workspace = std::make_unique<TF_Telemarketing>();
        TF_Telemarketing::setAtual(m_workspace.get());
        m_workspace->show();
        // Every test starts attending the network store; tests that call attend again only rewrite
        // the context.
        attend(s_rede);
    }

    void TearDown() override
    {
        if (m_screen) {
            // Leaving without the end-of-call questions.
            m_screen->hide();
            m_screen.reset();
        }
        // Cleared before the workspace it refers to is destroyed.
        TF_Telemarketing::setAtual(nullptr);
        m_workspace.reset();
    }

    void attend(const Cliente &c)
    {
        AttendanceContext &ctx = m_workspace->contexto();
        // Starts from a fresh context, so nothing from the previous customer, such as its entity
        // id, carries over.
        ctx = AttendanceContext();
        ctx.codigo_cliente = c.codigo;
        // 101 matches the agent id in the rows SetUpTestSuite inserts.
        ctx.codigoRepresentante = 101;
        ctx.cgc = c.cgc;
        ctx.cgc_matriz = c.cgcMatriz;
        ctx.id_entidade = c.idEntidade;
        ctx.id_atendimento_callcenter = kAtendimento;
        ctx.inicio_atendimento = kInicio;
        ctx.empresa_selecionada = 1;
    }

    static void setRights(int alterarPedidos, int alteraPedidoAprovado)
    {
        // Writes to a shared row of the user the rights test reads, hence the reset in SetUp.
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_rh.funcionario SET alterar_pedidos = %1,"
                                              " altera_pedido_aprovado = %2 WHERE username = 'MCOSTA'")
                                   .arg(alterarPedidos)
                                   .arg(alteraPedidoAprovado));
    }

    static void setParameters(int corteAutomatico, int exibirCorpo, int exibirFaturamento)
    {
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.parametros SET corte_automatico_pedido = %1,"
                                              " ped_exibir_obs_corpo = %2, ped_exibir_obs_faturamento = %3"
                                              " WHERE codigo_empresa = 1")
                                   .arg(corteAutomatico)
                                   .arg(exibirCorpo)
                                   .arg(exibirFaturamento));
    }

    // The credit tests set this to 1 on the network store to make it show its own credit.
    static void setIgnorar(double customer, int ignorar)
    {
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_fin.cliente SET ignorar_limite_credito_matriz = %1"
                                              " WHERE codigo_cliente = %2")
                                   .arg(ignorar)
                                   .arg(number(customer)));
    }

    // "Insert" with pedido 0 opens a new attendance, and "Edit" with an order number reopens that
    // order. The state is set before the screen is shown. Any screen opened earlier in the test is
    // replaced.
    TF_TelemarketingAtendimento &open(const QString &state = QStringLiteral("Insert"), double pedido = 0)
    {
        m_screen = std::make_unique<TF_TelemarketingAtendimento>();
        m_screen->setQueryState(state, pedido);
        m_screen->show();
        return *m_screen;
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // A missing widget records a non-fatal failure naming it and yields nullptr.
        T *found = m_screen->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The toolbar's items shown, from the left.
    QStringList toolbarShown() const
    {
        QList<QWidget *> shown;
        // Only direct children of the toolbar count. Unnamed items and the exit button are left
        // out, so the expected lists name only the buttons and panels that vary.
        for (QWidget *item : m_screen->ToolBar1()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!item->isHidden() && !item->objectName().isEmpty() && item->objectName() != QLatin1String("B_Sair"))
                shown << item;
        // Sorted by x, since child order need not follow the layout. Example: items at x 300, 10
        // and 120 come out as 10, 120, 300.
        std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        QStringList names;
        for (QWidget *item : shown)
            names << item->objectName();
        return names;
    }

    // Filled once in SetUpTestSuite and shared by every test of the suite.
    static inline Cliente s_rede;
    static inline Cliente s_sozinho;
    static inline Cliente s_outro;
    static inline QList<double> s_redeCodigos;
    // A fresh directory for each test, removed with the fixture.
    QTemporaryDir m_cache;
    // Every message box is answered Yes and recorded for the tests to check.
    ScriptedMessages m_messages{MessageAnswer::Yes};
    AgentSession m_session;
    std::unique_ptr<TF_Telemarketing> m_workspace;
    std::unique_ptr<TF_TelemarketingAtendimento> m_screen;
};
