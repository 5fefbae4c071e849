// The order header of the attendance screen on the demo database, on a pinned
// Wednesday: a new order's defaults and what its post writes, the checks
// before the post, the walk over the price tables, the choices in the header's
// combo boxes, the freight controls, the campaign panel and the state
// registration lookup. The agent is MCOSTA (101) in company 1.
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "session/SqlStatement.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/attendance/StateRegistrationLookup.h"
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vorix;

namespace {
// The pinned day. The tests build every date they type or expect from it: DATA_EMISSAO and
// DATA_CHEGADA are expected as midnight of this day, and the occurrences the tests add are dated
// the evening before.
const QDate kDia(2031, 6, 11);
// SetUpTestSuite pins the database clock to this moment, 10:00 on the pinned day. The attendance
// row SetUp inserts and the context attend() fills both start at 09:58:55, before it.
const QDateTime kAgora(kDia, QTime(10, 0, 0));
// Key of the call-center attendance row. SetUp deletes and reinserts this row before each test,
// and attend() writes the same key into the workspace context, so the screen and the database name
// one row.
constexpr double kAtendimento = 9200001;
// The agent's code. The SQL strings in this file also write 101 as a literal, so a change here
// must be made there as well.
constexpr double kAgente = 101;
// The agent's entity. SetUp marks it active before each test; the "inactive agent" refusal cases
// deactivate entity 1 directly in SQL.
constexpr double kEntidadeAgente = 1;

// Occurrences, agreements and campaigns the tests add have keys from here on.
constexpr int kChaveTeste = 9000;

// Object names of the header's combo boxes. child() finds the widgets by these names, so a renamed
// widget shows up as a failed expectation naming it.
const char *kAgenteCombo = "DBLookupComboBoxAgente";
const char *kCategoriaCombo = "DBLookupComboBoxCategoria";
const char *kTabelaCombo = "DBLookupComboBoxTabelaPreco";
const char *kCondicaoCombo = "DBLookupComboBoxCondicaoPagamento";
const char *kCampanhaCombo = "DBLookupComboBoxCampanha";
const char *kModalidadeCombo = "DBLookupComboBoxModalidadeFrete";

// The columns cliente() reads for one customer. A default-built value, with codigo 0, means no
// customer matched, and SetUp asserts against that.
struct Cliente {
    double codigo = 0;
    double idEntidade = 0;
    double regiao = 0;
    QString uf;
    QString ie;
    QString tipoPessoa;
    double pedido = 0; // its latest order in company 1
};

Cliente cliente(const QString &where)
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral("SELECT c.codigo_cliente, c.id_entidade, c.sequencial_regiao_venda, c.uf, c.inscricao_estadual,"
                              " c.tipo_pessoa, (SELECT max(p.sequencial_pedido) FROM vorix_ven.pedido p"
                              "   WHERE p.codigo_cliente = c.codigo_cliente AND p.codigo_empresa = 1)"
                              " FROM vorix_fin.cliente c"
                              " JOIN vorix_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente"
                              "  AND cr.codigo_representante = 101 AND cr.data_exclusao IS NULL"
                              " WHERE %1 ORDER BY c.codigo_cliente LIMIT 1")
                   .arg(where));
    // Returned unchanged when no row matches: zero numbers and null strings.
    Cliente found;
    if (query.next())
        found = {query.value(0).toDouble(),  query.value(1).toDouble(),  query.value(2).toDouble(),
                 query.value(3).toString(),  query.value(4).toString(),  query.value(5).toString(),
                 query.value(6).toDouble()};
    return found;
}

// Formats with no decimals, so 9200001 becomes "9200001". QString::number with its default 'g'
// format would give "9.2e+06", which the SQL strings could not use as a key. Any fraction is
// rounded away.
QString number(double value)
{
    return QString::number(value, 'f', 0);
}

// Turns a null QString into SQL NULL. Any other string is quoted with its single quotes doubled,
// so O'NEIL becomes 'O''NEIL' and an empty string becomes ''. SetUp can therefore write back the
// customer's uf, ie and tipo_pessoa exactly as they were read, nulls included.
QString sqlText(const QString &text)
{
    return text.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A row of VORIX_VEN.PEDIDO as the database holds it; empty without one.
QVariantMap pedidoGravado(double sequencial)
{
    // Only the first row is read. Column names are upper-cased, so tests look columns up as
    // "CODIGO_CLIENTE" whatever case the driver reports.
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral("SELECT * FROM vorix_ven.pedido WHERE sequencial_pedido = %1").arg(number(sequencial)));
    QVariantMap row;
    if (query.next())
        for (int i = 0; i < query.record().count(); ++i)
            row.insert(query.record().fieldName(i).toUpper(), query.value(i));
    return row;
}

// The key list the price list fills with its products, as the screen's session holds it.
int produtosNaLista()
{
    // The count runs through SqlStatement rather than the superuser connection, so it sees the key
    // list as the screen's session holds it.
    SqlStatement query(QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = 12"));
    query.exec();
    // Gives -1 when the count returns no row, so a failed statement does not read as an empty list
    // (0).
    return query.next() ? query.value(0).toInt() : -1;
}

// The state registration lookup of the screens that do it, standing in: it
// records what it is asked and answers as told.
class LookupGravador : public StateRegistrationLookup {
public:
    // One question put to the lookup. The defaulted equality lets EXPECT_EQ compare the recorded
    // list with a case's expected list, and the operator<< below prints both on a mismatch.
    struct Consulta {
        QString uf;
        QString ie;
        bool operator==(const Consulta &) const = default;
    };
    // Appends the question before answering, so the recorded list keeps both the order and the
    // number of calls. Every call is answered with the same page, the situation HABILITADO and the
    // Habilitado code.
    int ConsultarIE(const QString &uf, const QString &ie, QByteArray &pagina, QString &situacao) override
    {
        consultas.append({uf, ie});
        pagina = QByteArrayLiteral("<html>HABILITADO</html>");
        situacao = QStringLiteral("HABILITADO");
        return Habilitado;
    }
    // Records the owner widget and the request in two parallel lists, so entry i of donos goes
    // with entry i of pedidos. It returns whatever resultado holds at call time, which
    // DealerLookup sets for each case.
    ResultadoVuvoruza TelemarketingSintegraVuvoruza(QWidget *dono, const PedidoVuvoruza &pedido) override
    {
        donos.append(dono);
        pedidos.append(pedido);
        return resultado;
    }

    QList<Consulta> consultas;
    QList<QWidget *> donos;
    QList<PedidoVuvoruza> pedidos;
    // The answer a test gets when it does not set one. The DealerLookup cases pair {0, 0} with
    // nobody consulted and {2, 0} with nobody enabled.
    ResultadoVuvoruza resultado{3, 2};
};

// Defined in the same anonymous namespace as LookupGravador, so argument-dependent lookup finds it
// when gtest prints a Consulta in a failure message.
std::ostream &operator<<(std::ostream &os, const LookupGravador::Consulta &c)
{
    return os << c.uf.toStdString() << " " << c.ie.toStdString();
}
} // namespace

// Base fixture of every suite in this file. SetUpTestSuite chooses the customers once and
// snapshots the tables tests change. SetUp restores those tables and the parameters, then builds
// the workspace and fills its context. Each test opens the screen through open() and posts through
// grava().
class OrderHeader : public ::testing::Test {
protected:
    // gtest calls this for each suite, and each parameterized subclass below counts as its own
    // suite. The customers and snapshots are inline statics shared by all of them, so only the
    // first suite fills them. The clock is pinned before the early return, so every suite gets the
    // pinned time. If no customer matched, codigo stays 0, every suite tries again, and SetUp's
    // assertions fail.
    static void SetUpTestSuite()
    {
        erpTestDatabase().pinClock(kAgora);
        // Once for the program: what later suites read must be the demo's.
        if (s_cliente.codigo != 0)
            return;
        // A company in SP, registered, of the normal situation, outside a
        // network, without tables of its own, paying by bank slip.
        s_cliente = cliente(QStringLiteral(
            "c.uf = 'SP' AND c.tipo_pessoa = 'J' AND c.inscricao_estadual LIKE '%.%' AND c.cgc_matriz IS NULL"
            " AND c.sequencial_situacao_cliente = 1"
            " AND NOT EXISTS (SELECT 1 FROM vorix_fin.cliente_tabela_preco t WHERE t.codigo_cliente = c.codigo_cliente)"
            " AND EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = c.codigo_cliente"
            "   AND e.id_especie_cobranca = 1 AND e.padrao = 1)"
            " AND EXISTS (SELECT 1 FROM vorix_ven.pedido p WHERE p.codigo_cliente = c.codigo_cliente AND p.codigo_empresa = 1)"));
        // The customer who pays cash only.
        s_soDinheiro = cliente(QStringLiteral(
            "EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = c.codigo_cliente"
            "   AND e.id_especie_cobranca = 2)"
            " AND NOT EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = c.codigo_cliente"
            "   AND e.id_especie_cobranca <> 2)"));
        // The highest order key before any test runs. Orders above it were created by tests: SetUp
        // and TearDown delete them, and the no-category test counts them.
        s_ultimoPedido = erpTestDatabase().scalar(QStringLiteral("SELECT max(sequencial_pedido) FROM vorix_ven.pedido")).toDouble();
        // Copies each guarded table into vorix_demo.guarda_<name>. The second marker is the part
        // after the last dot, which for these plain names is the name itself. The DROP replaces a
        // snapshot left by an earlier run of the program.
        for (const char *tabela : kGuardadas)
            exec(QStringLiteral("DROP TABLE IF EXISTS vorix_demo.guarda_%2; CREATE TABLE vorix_demo.guarda_%2 AS SELECT * FROM vorix_ven.%1")
                     .arg(QString::fromLatin1(tabela), QString::fromLatin1(tabela).section(QLatin1Char('.'), -1)));
        // Only the key and the six columns tests change on existing orders are kept.
        // restauraTabelas can then update those orders in place instead of deleting and
        // reinserting them.
        exec(QStringLiteral("DROP TABLE IF EXISTS vorix_demo.guarda_pedido; CREATE TABLE vorix_demo.guarda_pedido AS"
                            " SELECT sequencial_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento,"
                            " sequencial_categoria_pedido, id_especie_cobranca, data_entrega, data_embarque FROM vorix_ven.pedido"));
    }

    // The tables tests change rows of, put back as the demo has them before each test.
    static constexpr const char *kGuardadas[] = {"condicao_desconto", "categoria_pedido_representante",
                                                 "tabela_preco_condicao", "item_preco"};
    // Empties each guarded table and refills it from its snapshot. The existing orders' changed
    // columns are written back by matching keys. Orders created by tests have no snapshot row, so
    // this leaves them alone; SetUp's DELETE removes them.
    static void restauraTabelas()
    {
        for (const char *tabela : kGuardadas)
            exec(QStringLiteral("DELETE FROM vorix_ven.%1; INSERT INTO vorix_ven.%1 SELECT * FROM vorix_demo.guarda_%1")
                     .arg(QString::fromLatin1(tabela)));
        exec(QStringLiteral("UPDATE vorix_ven.pedido p SET sequencial_tabela_preco = g.sequencial_tabela_preco,"
                            " sequencial_condicao_pagamento = g.sequencial_condicao_pagamento,"
                            " sequencial_categoria_pedido = g.sequencial_categoria_pedido,"
                            " id_especie_cobranca = g.id_especie_cobranca, data_entrega = g.data_entrega,"
                            " data_embarque = g.data_embarque"
                            " FROM vorix_demo.guarda_pedido g WHERE g.sequencial_pedido = p.sequencial_pedido"));
    }

    // An ASSERT here ends the test before the screen is built. It fires when the demo holds no
    // customer of the kind each message names.
    void SetUp() override
    {
        ASSERT_GT(s_cliente.codigo, 0) << "a registered company in SP with orders";
        ASSERT_GT(s_cliente.pedido, 0);
        ASSERT_GT(s_soDinheiro.codigo, 0) << "the customer who pays cash only";
        ASSERT_TRUE(m_cache.isValid());
        // Points the XDG cache location at this test's temporary directory. Whatever the screen
        // caches through the standard cache path therefore starts empty in each test and goes away
        // with m_cache.
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());

        // What the tests change, as the demo has it.
        restauraTabelas();
        // Switches off both registration lookups, sets species 1 as the default without the
        // automatic search, and turns order freight on. It sets the agent's commission type to 1
        // and reactivates both entities. It writes back the customer's uf, ie and tipo_pessoa as
        // the suite read them, because StateRegistration overwrites them. It removes the rows
        // tests add from kChaveTeste up and the orders above s_ultimoPedido, and recreates the
        // attendance row at 09:58:55. Markers %7 and %9 appear several times; the multi-argument
        // arg fills every occurrence.
        erpTestDatabase().exec(
            QStringLiteral(
                "UPDATE vorix_ven.parametros SET consulta_sintegra = 0, consulta_sintegra_vuvoruza = 0,"
                " busca_especie_cobranca_venda = 0, id_especie_cobranca_padrao = 1, utiliza_frete_pedido = 1"
                " WHERE codigo_empresa = 1;"
                "UPDATE vorix_fin.representante SET id_tipo_comissao = 1 WHERE codigo_representante = 101;"
                "UPDATE vorix_ven.entidade SET ativa = 1 WHERE id_entidade IN (%1, %2);"
                "UPDATE vorix_fin.cliente SET uf = %3, inscricao_estadual = %4, tipo_pessoa = %5 WHERE codigo_cliente = %6;"
                "DELETE FROM vorix_ven.ocorrencia_tabela_preco WHERE id_ocorrencia_tabela_preco >= %7;"
                "DELETE FROM vorix_ven.campanha_fifo WHERE id_campanha_fifo >= %7;"
                "DELETE FROM vorix_fin.representante WHERE codigo_representante >= %7;"
                "DELETE FROM vorix_ven.pedido WHERE sequencial_pedido > %8;"
                "DELETE FROM vorix_crm.atendimento_callcenter WHERE id_atendimento_callcenter = %9;"
                "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, codigo_cliente,"
                " id_agente_vendas, inicio_atendimento) VALUES (%9, 1, %6, 101, '2031-06-11 09:58:55')")
                .arg(number(s_cliente.idEntidade), number(kEntidadeAgente), sqlText(s_cliente.uf), sqlText(s_cliente.ie),
                     sqlText(s_cliente.tipoPessoa), number(s_cliente.codigo), QString::number(kChaveTeste),
                     number(s_ultimoPedido), number(kAtendimento)));

        // The workspace is registered as the current one before any screen exists. TearDown clears
        // the registration before destroying the workspace.
        m_workspace = std::make_unique<TF_Telemarketing>();
        TF_Telemarketing::setAtual(m_workspace.get());
        m_workspace->show();
        // Every test starts attending the default customer. OrderRefusal calls attend again for
        // the cash-only customer before opening the screen.
        attend(s_cliente);
    }

    // The installed lookup is either a local of the test or a member of the derived fixture.
    // Clearing it first means the next test starts with none installed.
    void TearDown() override
    {
        StateRegistrationLookup::instala(nullptr);
        if (m_screen) {
            // Leaving without the end-of-call questions.
            m_screen->hide();
            // The screen is destroyed before the workspace it was built under.
            m_screen.reset();
        }
        TF_Telemarketing::setAtual(nullptr);
        m_workspace.reset();
        // Removes the orders this test posted. SetUp runs the same DELETE, so a test that stopped
        // before TearDown still leaves none for the next.
        exec(QStringLiteral("DELETE FROM vorix_ven.pedido WHERE sequencial_pedido > %1").arg(number(s_ultimoPedido)));
    }

    // Resets the whole context first, so nothing from an earlier attend carries over, then fills
    // the keys the screen works with. The start time matches the attendance row SetUp inserted.
    void attend(const Cliente &c)
    {
        AttendanceContext &ctx = m_workspace->contexto();
        ctx = AttendanceContext();
        ctx.codigo_cliente = c.codigo;
        ctx.codigoRepresentante = kAgente;
        ctx.id_entidade = c.idEntidade;
        ctx.id_atendimento_callcenter = kAtendimento;
        ctx.inicio_atendimento = QDateTime(kDia, QTime(9, 58, 55));
        ctx.empresa_selecionada = 1;
    }

    // "Insert" starts a new order. "Edit" with a key reopens that order. The counter is connected
    // only after show and reset to 0 afterwards, so loads made while the screen was built do not
    // count.
    TF_TelemarketingAtendimento &open(const QString &state = QStringLiteral("Insert"), double pedido = 0)
    {
        m_screen = std::make_unique<TF_TelemarketingAtendimento>();
        m_screen->setQueryState(state, pedido);
        m_screen->show();
        // Loads of the price list after the screen is up count from here.
        TClientDataSet &precos = m_screen->dataModule().CDS_ConsultaPrecos;
        // Counts a load only when the dataset reaches Browse from an inactive state. Opening
        // (inactive to Browse) counts 1. Browse to Edit and back does not count, because
        // m_precosAbertos is still true. A close sets it false, so the next opening counts again.
        // The connection's context is the screen, so the lambda goes away with it.
        QObject::connect(&precos, &TDataSet::stateChanged, m_screen.get(), [this, &precos] {
            if (precos.State() == DataSetState::Browse && !m_precosAbertos)
                ++m_aberturasPrecos;
            m_precosAbertos = precos.Active();
        });
        m_precosAbertos = precos.Active();
        m_aberturasPrecos = 0;
        return *m_screen;
    }

    // All three helpers act on the order dataset's current row. digita sets a field's value the
    // way typing into its control would store it.
    TClientDataSet &pedidos() const { return m_screen->dataModule().CDS_Pedido; }
    QVariant campo(const char *name) const { return pedidos().FieldByName(QString::fromLatin1(name)).Value(); }
    void digita(const char *name, const QVariant &value) { pedidos().FieldByName(QString::fromLatin1(name)).setValue(value); }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // A missing widget is recorded as a non-fatal failure naming it, and null is returned.
        T *found = m_screen->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    // The key a combo box shows; null with none.
    QVariant chave(const char *name) const
    {
        const QComboBox *box = combo(name);
        // An index of -1 means nothing is shown; that gives a null key rather than the data of
        // some row.
        return box->currentIndex() < 0 ? QVariant() : box->currentData();
    }
    double chaveNumero(const char *name) const
    {
        const QVariant key = chave(name);
        // A null key reads as 0, which the cases use for "none", as in the walk where no table is
        // usable.
        return key.isNull() ? 0 : key.toDouble();
    }

    // The agent opens the list of a combo box and clicks the row of the key;
    // the list closes and the header answers the choice.
    void escolhe(const char *name, double key)
    {
        // Finds the row whose data equals the key. Rows without data are skipped. With duplicate
        // keys, the last matching row is used.
        QComboBox *box = combo(name);
        int row = -1;
        for (int i = 0; i < box->count(); ++i)
            if (!box->itemData(i).isNull() && box->itemData(i).toDouble() == key)
                row = i;
        // An ASSERT inside a void helper leaves only escolhe; the calling test goes on.
        ASSERT_GE(row, 0) << name << " has no row " << key;
        // The choice is made by clicking the row in the open popup rather than through
        // setCurrentIndex, so the combo emits its activation signals as it does for a mouse click.
        box->showPopup();
        QAbstractItemView *lista = box->view();
        ASSERT_TRUE(lista->isVisible()) << name;
        const QModelIndex item = lista->model()->index(row, box->modelColumn());
        lista->scrollTo(item);
        const QPoint ponto = lista->visualRect(item).center();
        QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, ponto);
        EXPECT_FALSE(lista->isVisible()) << name << ": the list closed";
        EXPECT_EQ(box->currentIndex(), row) << name;
        // The header takes the choice once the list has closed.
        QCoreApplication::processEvents();
    }

    // Posts the order as the screen does; false when a check refused it.
    bool grava()
    {
        // Abort is the exception a refused check raises. Any other exception escapes grava and
        // fails the test.
        try {
            pedidos().Post();
            return true;
        } catch (const Abort &) {
            return false;
        }
    }

    QString painelPrecos() const
    {
        auto *pilha = child<QStackedWidget>("pnlGradePrecos");
        auto *painel = child<QLabel>("pnlConsultaPrecos");
        // The stack shows either the price grid or this label. Any page other than the label gives
        // an empty string, which the tests read as "grid shown".
        return pilha->currentWidget() == painel ? painel->text() : QString();
    }

    static void exec(const QString &sql) { erpTestDatabase().exec(sql); }

    // Occurrences of price tables, later than any of the demo's.
    static void situacaoTabelas(const QList<double> &tabelas, const char *situacao)
    {
        // Keys stay at or above kChaveTeste, so SetUp deletes them. With no test occurrence yet,
        // the key is 0 + 1 + 9000 = 9001; the next is 9001 + 1 + 9000 = 18002. Each occurrence is
        // dated the evening before the pinned day, which puts it after any in the demo.
        for (double tabela : tabelas)
            exec(QStringLiteral("INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco,"
                                " sequencial_tabela_preco, data_ocorrencia, situacao, observacao, usuario)"
                                " SELECT coalesce(max(id_ocorrencia_tabela_preco), 0) + 1 + %1, %2, '2031-06-10 08:00',"
                                " '%3', 'TESTE', 'ADMIN' FROM vorix_ven.ocorrencia_tabela_preco"
                                " WHERE id_ocorrencia_tabela_preco >= %1")
                     .arg(QString::number(kChaveTeste), number(tabela), QString::fromLatin1(situacao)));
    }

    // Shared by every suite derived from this fixture, and set once by SetUpTestSuite.
    static inline Cliente s_cliente;
    static inline Cliente s_soDinheiro;
    static inline double s_ultimoPedido = 0;
    QTemporaryDir m_cache;
    // Built answering MessageAnswer::Yes. Tests read requests() and lastText() to see which
    // messages the screen asked for during the test.
    ScriptedMessages m_messages{MessageAnswer::Yes};
    AgentSession m_session;
    std::unique_ptr<TF_Telemarketing> m_workspace;
    std::unique_ptr<TF_TelemarketingAtendimento> m_screen;
    // Loads of the price list since open(), counted by the connection open() makes.
    int m_aberturasPrecos = 0;
    // Whether the price list was active at its last state change, so a Browse state that was not
    // preceded by a close is not counted.
    bool m_precosAbertos = false;
};

// A new order's defaults ---------------------------------------------------------------------------

struct DefaultCase {
    // CASE_NAMES_BY builds each case's test name from this field.
    const char *name;
    const char *field;
    // The value expected, from the customer and the row itself.
    std::function<QVariant(const Cliente &, const TDataSet &)> expected;
};

// Each field of the inserted row is checked as a separate case, so one wrong default does not hide
// the others.
class NewOrderDefaults : public OrderHeader, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(NewOrderDefaults, FillTheInsertedRow)
{
    open();
    ASSERT_EQ(pedidos().State(), DataSetState::Insert);
    const QVariant valor = campo(GetParam().field);
    const QVariant esperado = GetParam().expected(s_cliente, pedidos());
    // The comparison is chosen by the expected value's type. For a double, a null field reads as
    // -1, so a null DESCONTO_PROMOCIONAL does not pass as the expected 0. Date-times are compared
    // as date-times, and everything else as text.
    if (esperado.typeId() == QMetaType::Double) {
        EXPECT_EQ(valor.isNull() ? -1 : valor.toDouble(), esperado.toDouble()) << GetParam().field;
    } else if (esperado.typeId() == QMetaType::QDateTime) {
        EXPECT_EQ(valor.toDateTime(), esperado.toDateTime()) << GetParam().field;
    } else {
        EXPECT_EQ(valor.toString(), esperado.toString()) << GetParam().field;
    }
    // Filling the defaults must not raise any message.
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
}

namespace {
template <typename T>
std::function<QVariant(const Cliente &, const TDataSet &)> is(T value)
{
    // The expectation ignores the customer and the row and gives the same value for every case.
    return [value](const Cliente &, const TDataSet &) { return QVariant(value); };
}
std::function<QVariant(const Cliente &, const TDataSet &)> textOf(const char *combo)
{
    return [combo](const Cliente &, const TDataSet &) {
        // The lambda cannot reach the fixture, so it finds the screen among the top-level widgets
        // and takes the first one. The "no screen" text makes the case fail visibly when no screen
        // is found.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *tela = qobject_cast<TF_TelemarketingAtendimento *>(top))
                return QVariant(tela->findChild<QComboBox *>(QString::fromLatin1(combo))->currentText());
        return QVariant(QStringLiteral("no screen"));
    };
}
} // namespace

// The table 101, condition 6 and category 1 expected here are the demo's values for this agent and
// customer. The same keys are expected by the header and walk tests below.
INSTANTIATE_TEST_SUITE_P(
    OrderHeader, NewOrderDefaults,
    ::testing::Values(
        DefaultCase{"the calls agent", "CODIGO_REPRESENTANTE", is(101.0)},
        DefaultCase{"the calls customer", "CODIGO_CLIENTE", [](const Cliente &c, const TDataSet &) { return QVariant(c.codigo); }},
        DefaultCase{"the workspaces company", "CODIGO_EMPRESA", is(1.0)},
        DefaultCase{"the order number is its key", "NUMERO_PEDIDO",
                    [](const Cliente &, const TDataSet &p) {
                        // The order number is expected as the text of the key, compared as a
                        // string; a key of 4512 must give "4512".
                        return QVariant(number(p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()));
                    }},
        DefaultCase{"typed by the agent", "USUARIO_DIGITACAO", is(QStringLiteral("MCOSTA"))},
        DefaultCase{"created by the agent", "USUARIO_CRIACAO", is(QStringLiteral("MCOSTA"))},
        DefaultCase{"issued today on the server", "DATA_EMISSAO", is(QDateTime(kDia, QTime(0, 0)))},
        DefaultCase{"arrived today on the server", "DATA_CHEGADA", is(QDateTime(kDia, QTime(0, 0)))},
        DefaultCase{"the customers sales region", "SEQUENCIAL_REGIAO_VENDA",
                    [](const Cliente &c, const TDataSet &) { return QVariant(c.regiao); }},
        DefaultCase{"approved", "SITUACAO", is(QStringLiteral("A"))},
        DefaultCase{"home market", "MERCADO", is(QStringLiteral("I"))},
        DefaultCase{"taken by telemarketing", "ORIGEM", is(QStringLiteral("T"))},
        DefaultCase{"freight paid by the sender", "TIPO_FRETE", is(QStringLiteral("C"))},
        DefaultCase{"no promotional discount", "DESCONTO_PROMOCIONAL", is(0.0)},
        DefaultCase{"no special discount", "DESCONTO_ESPECIAL", is(0.0)},
        DefaultCase{"no duplicate discount", "DESCONTO_DUPLICATA", is(0.0)},
        DefaultCase{"no loading order", "ORDEM_CARREGAMENTO", is(0.0)},
        DefaultCase{"nothing invoiced", "PERCENTUAL_FATURAMENTO", is(0.0)},
        DefaultCase{"nothing received", "PERCENTUAL_RECEBIMENTO", is(0.0)},
        DefaultCase{"freight not charged", "COBRAR_FRETE_VENDA", is(0.0)},
        DefaultCase{"the default freight modality", "CODIGO_MODALIDADE_FRETE", is(0.0)},
        DefaultCase{"no customers order number until the post", "PEDIDO_CLIENTE", is(QString())},
        DefaultCase{"the first category of the agent", "SEQUENCIAL_CATEGORIA_PEDIDO", is(1.0)},
        DefaultCase{"the first released table", "SEQUENCIAL_TABELA_PRECO", is(101.0)},
        DefaultCase{"the customers main condition", "SEQUENCIAL_CONDICAO_PAGAMENTO", is(6.0)},
        DefaultCase{"the customers default species", "ID_ESPECIE_COBRANCA", is(1.0)},
        DefaultCase{"the category as shown", "PED_DESCRICAO_CATEGORIA", textOf(kCategoriaCombo)},
        DefaultCase{"the table as shown", "PED_DESCRICAO_TABELA_PRECO", textOf(kTabelaCombo)},
        DefaultCase{"the condition as shown", "PED_DESCRICAO_COND_PGTO", textOf(kCondicaoCombo)}),
    CASE_NAMES_BY(name));

TEST_F(OrderHeader, ANewOrderShowsItsChoicesInTheHeaderAndHidesTheCampaignsWithOnlyNenhuma)
{
    open();
    // The header's combos must show the same keys the defaults case expects in the row.
    EXPECT_EQ(chaveNumero(kAgenteCombo), kAgente);
    EXPECT_EQ(chaveNumero(kCategoriaCombo), 1);
    EXPECT_EQ(chaveNumero(kTabelaCombo), 101);
    EXPECT_EQ(chaveNumero(kCondicaoCombo), 6);
    for (const char *name : {kAgenteCombo, kCategoriaCombo, kTabelaCombo, kCondicaoCombo})
        EXPECT_TRUE(combo(name)->isEnabled()) << name;
    // The campaign of the demo has ended by the pinned day.
    EXPECT_EQ(combo(kCampanhaCombo)->count(), 1);
    EXPECT_TRUE(child("pnlCampanha")->isHidden());
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    // An empty result means the grid is the current page, not the "choose a table" panel.
    EXPECT_EQ(painelPrecos(), QString()) << "the price grid is shown";
    // Opening a new order fills the key list with the default table's products.
    EXPECT_GT(produtosNaLista(), 0);
}

TEST_F(OrderHeader, ACampaignInForceShowsItsPanelWithNenhumaFirst)
{
    // The campaign runs from June 1 to June 30 at 23:59:59, which covers the pinned day. It is
    // linked to agent 101 and to table 101, the table a new order starts with. The key is
    // kChaveTeste, so SetUp removes it.
    exec(QStringLiteral("INSERT INTO vorix_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, id_faixa_fifo, descricao,"
                        " data_vigencia_inicial, data_vigencia_final) VALUES (%1, 1, 1, 'FRIOS - JUNHO', '2031-06-01',"
                        " '2031-06-30 23:59:59');"
                        "INSERT INTO vorix_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante)"
                        " VALUES (%1, 101);"
                        "INSERT INTO vorix_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco)"
                        " VALUES (%1, 101)")
             .arg(kChaveTeste));
    open();
    EXPECT_FALSE(child("pnlCampanha")->isHidden());
    // Two items: "Nenhuma" and the inserted campaign.
    ASSERT_EQ(combo(kCampanhaCombo)->count(), 2);
    EXPECT_EQ(combo(kCampanhaCombo)->itemText(0), QStringLiteral("Nenhuma"));
    // The "Nenhuma" item reads as key 0 through chaveNumero.
    EXPECT_EQ(chaveNumero(kCampanhaCombo), 0) << "no campaign until the agent chooses one";
}

// What a post writes ---------------------------------------------------------------------------

TEST_F(OrderHeader, APostWritesTheHeaderTheAgentChose)
{
    open();
    // Each choice differs from the default (1, 101, 6), so the written row shows whether the
    // choice reached it.
    escolhe(kCategoriaCombo, 3);
    escolhe(kTabelaCombo, 102);
    escolhe(kCondicaoCombo, 1);
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    // The key assigned at insert is the only way to find the written row afterwards.
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    ASSERT_TRUE(grava());

    const QVariantMap gravado = pedidoGravado(sequencial);
    ASSERT_FALSE(gravado.isEmpty());
    EXPECT_EQ(gravado.value("CODIGO_CLIENTE").toDouble(), s_cliente.codigo);
    EXPECT_EQ(gravado.value("CODIGO_REPRESENTANTE").toDouble(), kAgente);
    EXPECT_EQ(gravado.value("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble(), 3);
    EXPECT_EQ(gravado.value("SEQUENCIAL_TABELA_PRECO").toDouble(), 102);
    EXPECT_EQ(gravado.value("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), 1);
    EXPECT_EQ(gravado.value("ID_ESPECIE_COBRANCA").toDouble(), 1);
    // PEDIDO_CLIENTE is null at insert, as a defaults case expects, and "S/N" once the post has
    // gone through with nothing typed.
    EXPECT_EQ(gravado.value("PEDIDO_CLIENTE").toString(), QStringLiteral("S/N"));
    EXPECT_EQ(gravado.value("ORIGEM").toString(), QStringLiteral("T"));
    EXPECT_EQ(gravado.value("SITUACAO").toString(), QStringLiteral("A"));
    // A successful post leaves the dataset browsing the written row.
    EXPECT_EQ(pedidos().State(), DataSetState::Browse);
}

TEST_F(OrderHeader, TheCustomersOrderNumberTypedIsKept)
{
    open();
    // A typed customer order number must survive the post instead of being replaced by "S/N".
    digita("PEDIDO_CLIENTE", QStringLiteral("OC-4471"));
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    ASSERT_TRUE(grava());
    EXPECT_EQ(pedidoGravado(sequencial).value("PEDIDO_CLIENTE").toString(), QStringLiteral("OC-4471"));
}

// The agreement the price list was loaded with: its values go with the order
// only when they are added to the prices.
struct AgreementCase {
    const char *name;
    const char *valores; // desconto_financeiro, desconto_financeiro_acrescido; null without an agreement
    // Expected CONDICAO_DESCONTO_VALOR; a null QVariant stands for a null column.
    QVariant valor;
    QVariant acrescer;
};

class OrderAgreement : public OrderHeader, public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(OrderAgreement, IsWrittenWhenAddedToThePrices)
{
    // The customer's own agreement is the only one.
    exec(QStringLiteral("DELETE FROM vorix_ven.condicao_desconto"));
    // valores supplies the last two values of the insert: "3.5, 1" writes desconto_financeiro 3.5
    // and desconto_financeiro_acrescido 1.
    if (GetParam().valores)
        exec(QStringLiteral("INSERT INTO vorix_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente,"
                            " incluir_rede, desconto_financeiro, desconto_financeiro_acrescido) VALUES (%1, 1, %2, 0, %3)")
                 .arg(QString::number(kChaveTeste), number(s_cliente.codigo), QString::fromLatin1(GetParam().valores)));
    open();
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    ASSERT_TRUE(grava());
    const QVariantMap gravado = pedidoGravado(sequencial);
    ASSERT_FALSE(gravado.isEmpty());
    EXPECT_EQ(gravado.value("CONDICAO_DESCONTO_VALOR").isNull(), GetParam().valor.isNull());
    EXPECT_EQ(gravado.value("CONDICAO_DESCONTO_ACRESCER").isNull(), GetParam().acrescer.isNull());
    if (!GetParam().valor.isNull()) {
        EXPECT_EQ(gravado.value("CONDICAO_DESCONTO_VALOR").toDouble(), GetParam().valor.toDouble());
    }
    if (!GetParam().acrescer.isNull()) {
        EXPECT_EQ(gravado.value("CONDICAO_DESCONTO_ACRESCER").toDouble(), GetParam().acrescer.toDouble());
    }
}

INSTANTIATE_TEST_SUITE_P(OrderHeader, OrderAgreement,
                         ::testing::Values(AgreementCase{"added to the prices", "3.5, 1", 3.5, 1.0},
                                           AgreementCase{"not added to the prices", "3.5, 0", QVariant(), QVariant()},
                                           AgreementCase{"no agreement", nullptr, QVariant(), QVariant()}),
                         CASE_NAMES_BY(name));

TEST_F(OrderHeader, WithoutACategoryTheNewOrderIsCancelledWithoutAWordOfItsOwn)
{
    // Removes every order category the agent has, so a new order cannot get one.
    exec(QStringLiteral("DELETE FROM vorix_ven.categoria_pedido_representante WHERE codigo_representante = 101"));
    open();
    // The insert is expected to be cancelled, leaving the dataset out of Insert and empty.
    EXPECT_NE(pedidos().State(), DataSetState::Insert);
    EXPECT_TRUE(pedidos().IsEmpty());
    ASSERT_FALSE(m_messages.requests().isEmpty());
    // startsWith rather than equality, because the category message continues after this prefix.
    // Any message from another routine fails here.
    for (const MessageRequest &request : m_messages.requests())
        EXPECT_TRUE(request.text.startsWith(QStringLiteral("Categoria de Pedido não localizada! ")))
            << "only the category routine speaks: " << request.text.toStdString();
    // Counts orders above the pre-test maximum; nothing may have been written.
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT count(*) FROM vorix_ven.pedido WHERE sequencial_pedido > %1")
                                           .arg(number(s_ultimoPedido)))
                  .toInt(),
              0);
}

// Refusals before the post -------------------------------------------------------------------------

namespace {
// Compared verbatim, \r\n breaks included. A change to the screen's text must be repeated here.
const QString kSemEspecie = QStringLiteral(
    "Atenção! A Espécie Cobrança não está preenchida! A mesma poderá ser configurada em uma das opções abaixo: \r\n"
    "  1 - Cadastro da entidade \"Cliente\" - Aba Preferências - Sub-aba Espécie Cobrança;\r\n"
    "  2 - Cadastro da entidade \"Agente\" - Aba Preferências - Sub-aba Espécie Pagamento;\r\n"
    "  3 - Parâmetros de Telemarketing;");
} // namespace

struct RefusalCase {
    const char *name;
    bool soDinheiro;      // the customer who pays cash only
    const char *prepara;  // statements before the screen opens ({entidade} the customer's entity, {cliente} the customer)
    const char *condicao; // a condition typed into the order, or null
    // The kind and title expected of the one message the refused post raises.
    MessageKind kind;
    QString title;
    QString text;
};

class OrderRefusal : public OrderHeader, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OrderRefusal, ShowsItsMessageAndLeavesTheRowAsTyped)
{
    const RefusalCase &c = GetParam();
    // The cash-only customer is used for the species cases, because no species other than cash is
    // registered for that customer.
    const Cliente &quem = c.soDinheiro ? s_soDinheiro : s_cliente;
    // Placeholders are replaced with the chosen customer's entity and code before the statements
    // run.
    if (c.prepara)
        exec(QString::fromUtf8(c.prepara)
                 .replace(QStringLiteral("{entidade}"), number(quem.idEntidade))
                 .replace(QStringLiteral("{cliente}"), number(quem.codigo)));
    // SetUp attended the default customer, so the chosen one is attended again before the screen
    // opens.
    attend(quem);
    open();
    ASSERT_EQ(pedidos().State(), DataSetState::Insert);
    // No message is allowed while opening, so the single message counted after the post can only
    // come from the check that refused it.
    ASSERT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();

    digita("PEDIDO_CLIENTE", QStringLiteral("OC-88"));
    digita("OBSERVACAO_PEDIDO", QStringLiteral("ENTREGAR PELA MANHÃ"));
    if (c.condicao)
        digita("SEQUENCIAL_CONDICAO_PAGAMENTO", QString::fromLatin1(c.condicao).toDouble());
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();

    EXPECT_FALSE(grava());
    // Exactly one message. In the cases that set up two failures, only the first check's message
    // may appear.
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.requests().first().kind, c.kind);
    EXPECT_EQ(m_messages.requests().first().title, c.title);
    EXPECT_EQ(m_messages.lastText(), c.text);

    // The row must stay in Insert with everything typed, so the agent can correct it and post
    // again.
    EXPECT_EQ(pedidos().State(), DataSetState::Insert);
    EXPECT_EQ(campo("PEDIDO_CLIENTE").toString(), QStringLiteral("OC-88"));
    EXPECT_EQ(campo("OBSERVACAO_PEDIDO").toString(), QStringLiteral("ENTREGAR PELA MANHÃ"));
    EXPECT_EQ(campo("CODIGO_CLIENTE").toDouble(), quem.codigo);
    if (c.condicao) {
        EXPECT_EQ(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), QString::fromLatin1(c.condicao).toDouble());
    }
    // The refused post must leave no row under the inserted key.
    EXPECT_TRUE(pedidoGravado(sequencial).isEmpty()) << "nothing written";
}

// The last two cases set up two failures each and expect the earlier check's text: the species
// check comes before the inactive customer, and the missing installments before the inactive
// agent. Condition 11 is the one the installment cases type.
INSTANTIATE_TEST_SUITE_P(
    OrderHeader, OrderRefusal,
    ::testing::Values(
        RefusalCase{"no species allowed for the condition", true, nullptr, nullptr, MessageKind::Warning,
                    Messages::avisoTitle(), kSemEspecie},
        RefusalCase{"no species found automatically", true,
                    "UPDATE vorix_ven.parametros SET busca_especie_cobranca_venda = 1, id_especie_cobranca_padrao = NULL"
                    " WHERE codigo_empresa = 1;"
                    "UPDATE vorix_ven.pedido SET id_especie_cobranca = NULL WHERE codigo_cliente = {cliente}",
                    nullptr, MessageKind::Warning, Messages::avisoTitle(), kSemEspecie},
        RefusalCase{"condition without installments", false, nullptr, "11", MessageKind::Warning, Messages::avisoTitle(),
                    QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !")},
        RefusalCase{"inactive customer", false, "UPDATE vorix_ven.entidade SET ativa = 0 WHERE id_entidade = {entidade}", nullptr,
                    MessageKind::Error, Messages::erroTitle(),
                    QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
                                   "Entidades! ")},
        RefusalCase{"inactive agent", false, "UPDATE vorix_ven.entidade SET ativa = 0 WHERE id_entidade = 1", nullptr,
                    MessageKind::Error, Messages::erroTitle(),
                    QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
                                   "Entidades! ")},
        RefusalCase{"a missing species before an inactive customer", true,
                    "UPDATE vorix_ven.entidade SET ativa = 0 WHERE id_entidade = {entidade}", nullptr, MessageKind::Warning,
                    Messages::avisoTitle(), kSemEspecie},
        RefusalCase{"missing installments before an inactive agent", false,
                    "UPDATE vorix_ven.entidade SET ativa = 0 WHERE id_entidade = 1", "11", MessageKind::Warning,
                    Messages::avisoTitle(), QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !")}),
    CASE_NAMES_BY(name));

TEST_F(OrderHeader, TheAutomaticSpeciesIsTheOnlyOneTheOrderMayTake)
{
    // Turns on the automatic species search, while SetUp keeps species 1 as the parameter's
    // default.
    exec(QStringLiteral("UPDATE vorix_ven.parametros SET busca_especie_cobranca_venda = 1 WHERE codigo_empresa = 1"));
    open();
    // With the automatic search on, the species combo is expected to be disabled, so the agent
    // cannot pick another species.
    EXPECT_FALSE(child("DBLookupComboBoxEspecieCobranca")->isEnabled());
    EXPECT_EQ(campo("ID_ESPECIE_COBRANCA").toDouble(), 1);
}

// Shipping and delivery dates ----------------------------------------------------------------------

struct DatesCase {
    const char *name;
    bool reaberto;      // the customer's latest order reopened, else a new one
    QDateTime entrega;  // typed, when valid
    QDateTime embarque; // typed, when valid
    QDateTime gravado;  // DATA_EMBARQUE written; invalid for null
};

class OrderDates : public OrderHeader, public ::testing::WithParamInterface<DatesCase> {};

// The reopened cases set the customer's latest order to deliver on June 16 with no shipping date,
// then open it in Edit; the guarded order columns put the dates back for the next test. Traced
// cases: a new order with delivery 13 writes shipping 13. A reopened order with only shipping 14
// typed keeps 14. A reopened order with delivery 18 and shipping 14 writes 18. A day-zero shipping
// date is written as null.
TEST_P(OrderDates, TheShippingDateFollowsAChangedDeliveryAndNeverKeepsDayZero)
{
    const DatesCase &c = GetParam();
    if (c.reaberto) {
        exec(QStringLiteral("UPDATE vorix_ven.pedido SET data_entrega = '2031-06-16', data_embarque = NULL"
                            " WHERE sequencial_pedido = %1")
                 .arg(number(s_cliente.pedido)));
        open(QStringLiteral("Edit"), s_cliente.pedido);
        ASSERT_EQ(pedidos().State(), DataSetState::Edit);
    } else {
        open();
        ASSERT_EQ(pedidos().State(), DataSetState::Insert);
    }
    if (c.entrega.isValid())
        digita("DATA_ENTREGA", c.entrega);
    if (c.embarque.isValid())
        digita("DATA_EMBARQUE", c.embarque);
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    // The last message is streamed so a refused post shows why.
    ASSERT_TRUE(grava()) << m_messages.lastText().toStdString();
    const QVariant embarque = pedidoGravado(sequencial).value("DATA_EMBARQUE");
    if (c.gravado.isValid()) {
        EXPECT_EQ(embarque.toDateTime(), c.gravado);
    } else {
        EXPECT_TRUE(embarque.isNull()) << embarque.toString().toStdString();
    }
}

namespace {
QDateTime dia(int y, int m, int d)
{
    // Midnight of the given day, which is how the dates are expected back from the database.
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    OrderHeader, OrderDates,
    ::testing::Values(DatesCase{"a new orders delivery", false, dia(2031, 6, 13), {}, dia(2031, 6, 13)},
                      DatesCase{"a new order without delivery keeps the shipping typed", false, {}, dia(2031, 6, 14),
                                dia(2031, 6, 14)},
                      DatesCase{"a new orders day zero", false, {}, dia(1899, 12, 30), {}},
                      DatesCase{"a reopened orders delivery unchanged", true, {}, dia(2031, 6, 14), dia(2031, 6, 14)},
                      DatesCase{"a reopened orders delivery changed", true, dia(2031, 6, 18), dia(2031, 6, 14),
                                dia(2031, 6, 18)},
                      DatesCase{"a reopened orders day zero", true, {}, dia(1899, 12, 30), {}}),
    CASE_NAMES_BY(name));

// The walk over the price tables -----------------------------------------------------------------

struct WalkCase {
    const char *name;
    // Tables given a later "B" occurrence; liberadas get an "L" one, which releases a table
    // blocked in the demo.
    QList<double> bloqueadas;
    QList<double> liberadas;
    const char *prepara; // statements before the screen opens, or null
    double tabela;       // the table the header starts with; 0 for none
    // Expected key of the condition combo; 0 for none.
    double condicao;
    QString painel; // what the panel in place of the price grid says; empty with the grid shown
};

class NewOrderTableWalk : public OrderHeader, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(NewOrderTableWalk, SkipsTablesNotReleasedAndTablesWithoutConditions)
{
    const WalkCase &c = GetParam();
    // The occurrences and statements run before open(), so the walk the insert makes already sees
    // them.
    situacaoTabelas(c.bloqueadas, "B");
    situacaoTabelas(c.liberadas, "L");
    if (c.prepara)
        exec(QString::fromLatin1(c.prepara));
    open();
    EXPECT_EQ(chaveNumero(kTabelaCombo), c.tabela);
    EXPECT_EQ(chaveNumero(kCondicaoCombo), c.condicao);
    EXPECT_EQ(painelPrecos(), c.painel);
    EXPECT_TRUE(combo(kTabelaCombo)->isEnabled());
    ASSERT_EQ(pedidos().State(), DataSetState::Insert);
    // A null table field reads as 0, to match a case's 0.
    EXPECT_EQ(campo("SEQUENCIAL_TABELA_PRECO").isNull() ? 0 : campo("SEQUENCIAL_TABELA_PRECO").toDouble(), c.tabela);
}

// Traced cases: with 101 blocked the walk stops at 102. With 101 to 103 blocked it stops at 104.
// When 104 also loses its conditions, it goes on to 105, which this case releases. In the last
// case, every table but 106 is blocked and 106 has no conditions, so no table is chosen and the
// panel replaces the grid. That case's occurrence keys start at 9501, above kChaveTeste, so SetUp
// removes them.
INSTANTIATE_TEST_SUITE_P(
    OrderHeader, NewOrderTableWalk,
    ::testing::Values(
        WalkCase{"the first table", {}, {}, nullptr, 101, 6, QString()},
        WalkCase{"a blocked first table", {101}, {}, nullptr, 102, 6, QString()},
        WalkCase{"a table without conditions", {101, 102, 103}, {105},
                 "DELETE FROM vorix_ven.tabela_preco_condicao WHERE sequencial_tabela_preco = 104", 105, 6, QString()},
        WalkCase{"the condition rules of a table", {101, 102, 103}, {}, nullptr, 104, 6, QString()},
        WalkCase{"no usable table", {}, {},
                 // Every table of the agent blocked but 106, which has no conditions.
                 "INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,"
                 " data_ocorrencia, situacao, observacao, usuario)"
                 " SELECT 9500 + row_number() OVER (ORDER BY tr.sequencial_tabela_preco), tr.sequencial_tabela_preco,"
                 " '2031-06-10 08:00', 'B', 'TESTE', 'ADMIN' FROM vorix_ven.tabela_preco_representante tr"
                 " WHERE tr.codigo_representante = 101 AND tr.sequencial_tabela_preco <> 106",
                 0, 0, QStringLiteral("Selecione a tabela de preco...")}),
    CASE_NAMES_BY(name));

struct ReopenedCase {
    const char *name;
    double tabela;
    double condicao;
    double categoria;
};

class ReopenedOrderHeader : public OrderHeader, public ::testing::WithParamInterface<ReopenedCase> {};

// The customer's latest order gets the case's table, condition and category before it is reopened.
// The guarded order columns restore them afterwards.
TEST_P(ReopenedOrderHeader, ShowsTheOrdersOwnChoicesLocked)
{
    const ReopenedCase &c = GetParam();
    exec(QStringLiteral("UPDATE vorix_ven.pedido SET sequencial_tabela_preco = %1, sequencial_condicao_pagamento = %2,"
                        " sequencial_categoria_pedido = %3 WHERE sequencial_pedido = %4")
             .arg(number(c.tabela), number(c.condicao), number(c.categoria), number(s_cliente.pedido)));
    // Stops the case when the demo order has no items; the cases are written for an order that has
    // them.
    ASSERT_GT(erpTestDatabase()
                  .scalar(QStringLiteral("SELECT count(*) FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1")
                              .arg(number(s_cliente.pedido)))
                  .toInt(),
              0)
        << "the order has items";
    open(QStringLiteral("Edit"), s_cliente.pedido);
    ASSERT_EQ(pedidos().State(), DataSetState::Edit);
    EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").toDouble(), s_cliente.pedido);
    EXPECT_EQ(chaveNumero(kTabelaCombo), c.tabela);
    EXPECT_EQ(chaveNumero(kCondicaoCombo), c.condicao);
    EXPECT_EQ(chaveNumero(kCategoriaCombo), c.categoria);
    EXPECT_EQ(chaveNumero(kAgenteCombo), kAgente);
    // All five combos, the campaign included, must be disabled on a reopened order.
    for (const char *name : {kAgenteCombo, kCategoriaCombo, kTabelaCombo, kCondicaoCombo, kCampanhaCombo})
        EXPECT_FALSE(combo(name)->isEnabled()) << name;
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(OrderHeader, ReopenedOrderHeader,
                         ::testing::Values(ReopenedCase{"a released table", 102, 8, 1},
                                           ReopenedCase{"another category and condition", 101, 3, 2},
                                           ReopenedCase{"a table blocked since", 105, 5, 1}),
                         CASE_NAMES_BY(name));

// Choosing in the header ---------------------------------------------------------------------------

struct RefusedTableCase {
    const char *name;
    double tabela;
    QString title;
    QString text;
};

class RefusedTable : public OrderHeader, public ::testing::WithParamInterface<RefusedTableCase> {};

TEST_P(RefusedTable, IsWarnedAndThePreviousTableComesBack)
{
    open();
    // Condition 3 is chosen first, so the test can see the condition survive the refused table.
    // That choice is the one load asserted next.
    escolhe(kCondicaoCombo, 3);
    // Stops the case when the condition choice did not load the price list once.
    ASSERT_EQ(m_aberturasPrecos, 1);
    // The key list as it stands before the refused table.
    const int produtos = produtosNaLista();
    escolhe(kTabelaCombo, GetParam().tabela);
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.requests().first().title, GetParam().title);
    EXPECT_EQ(m_messages.lastText(), GetParam().text);
    // The refused choice must bring back table 101 in the combo and in the field, without loading
    // the list again or touching the key list.
    EXPECT_EQ(chaveNumero(kTabelaCombo), 101);
    EXPECT_EQ(chaveNumero(kCondicaoCombo), 3) << "the condition chosen under it";
    EXPECT_EQ(campo("SEQUENCIAL_TABELA_PRECO").toDouble(), 101);
    EXPECT_EQ(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), 3);
    EXPECT_EQ(m_aberturasPrecos, 1) << "the price list is not loaded again";
    EXPECT_EQ(produtosNaLista(), produtos);
    EXPECT_EQ(painelPrecos(), QString());
}

// The two refusals use different titles: the standard warning title for the blocked table and a
// literal "Atenção" for the table without conditions. Both texts, \r breaks included, are compared
// exactly.
INSTANTIATE_TEST_SUITE_P(
    OrderHeader, RefusedTable,
    ::testing::Values(RefusedTableCase{"blocked table", 105, Messages::avisoTitle(),
                                       QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada! "
                                                      "Tabela de Preço (5-TELEVENDAS - NOVA LISTA).")},
                      RefusedTableCase{"table without conditions", 106, QStringLiteral("Atenção"),
                                       QStringLiteral("Atenção!\rCondição de Pagamento inválida ou não informada no "
                                                      "cadastro de clientes.\rVerfique a condição de pagamento relacionada "
                                                      "ao campo Situação no cadastro de Entidades - Clientes - Aba Dados "
                                                      "Pessoais\rEsta condição de pagamento deve ter pelo menos uma "
                                                      "parcelada cadastrada")}),
    CASE_NAMES_BY(name));

struct ChoiceCase {
    const char *name;
    const char *combo;
    double key;
    // Expected loads of the price list after the one choice.
    int aberturas; // loads of the price list
};

class HeaderChoice : public OrderHeader, public ::testing::WithParamInterface<ChoiceCase> {};

// Choosing the key already shown (101 or 6, the new order's defaults) must load nothing; choosing
// another key loads once.
TEST_P(HeaderChoice, LoadsThePriceListOnlyForAnotherKey)
{
    open();
    escolhe(GetParam().combo, GetParam().key);
    EXPECT_EQ(m_aberturasPrecos, GetParam().aberturas);
    EXPECT_EQ(chaveNumero(GetParam().combo), GetParam().key);
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    EXPECT_EQ(painelPrecos(), QString());
}

INSTANTIATE_TEST_SUITE_P(OrderHeader, HeaderChoice,
                         ::testing::Values(ChoiceCase{"the same table", kTabelaCombo, 101, 0},
                                           ChoiceCase{"the same condition", kCondicaoCombo, 6, 0},
                                           ChoiceCase{"another table", kTabelaCombo, 102, 1},
                                           ChoiceCase{"another condition", kCondicaoCombo, 2, 1}),
                         CASE_NAMES_BY(name));

TEST_F(OrderHeader, AnotherTableTakesItsFirstConditionAndTheKeyListFollowsTheTable)
{
    open();
    // Condition 5 is chosen first, so the switch to the new table's first condition, 6, is
    // visible.
    escolhe(kCondicaoCombo, 5);
    ASSERT_EQ(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), 5);
    const double produto101 = produtosNaLista();
    // A product that table 102 does not price.
    exec(QStringLiteral("DELETE FROM vorix_ven.item_preco WHERE sequencial_tabela_preco = 102 AND sequencial_produto ="
                        " (SELECT min(sequencial_produto) FROM vorix_ven.item_preco WHERE sequencial_tabela_preco = 102)"));
    escolhe(kTabelaCombo, 102);
    EXPECT_EQ(campo("SEQUENCIAL_TABELA_PRECO").toDouble(), 102);
    EXPECT_EQ(campo("PED_DESCRICAO_TABELA_PRECO").toString(), combo(kTabelaCombo)->currentText());
    EXPECT_EQ(chaveNumero(kCondicaoCombo), 6) << "the first condition of the new table";
    EXPECT_EQ(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), 6);
    EXPECT_EQ(campo("PED_DESCRICAO_COND_PGTO").toString(), combo(kCondicaoCombo)->currentText());
    // Expects one product fewer than table 101 gave: with 40 there, 39 here.
    EXPECT_EQ(produtosNaLista(), produto101 - 1);
}

// Freight -----------------------------------------------------------------------------------------

struct FreightCase {
    const char *name;
    double modalidade;
    // Whether the charge box stays enabled and keeps the freight value under this modality.
    bool cobra;
};

class FreightModality : public OrderHeader, public ::testing::WithParamInterface<FreightCase> {};

TEST_P(FreightModality, LetsTheFreightBeChargedUnderZeroAndThreeOnly)
{
    open();
    // The tab is switched so the page holding the freight controls is current before they are
    // used.
    child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::ResumoPedido));
    auto *cobrar = child<QCheckBox>("ckbCobrarFrete");
    // A new order starts under modality 0, under which the charge box must be enabled.
    ASSERT_TRUE(cobrar->isEnabled()) << "modality 0 comes first";
    cobrar->click();
    ASSERT_EQ(campo("COBRAR_FRETE_VENDA").toDouble(), 1);
    digita("VALOR_FRETE", 50.0);

    // Traced: modality 1 disables and unchecks the box and sets COBRAR_FRETE_VENDA and VALOR_FRETE
    // to 0, so 0 is written. Modality 3 keeps both, and 50 is written.
    escolhe(kModalidadeCombo, GetParam().modalidade);
    EXPECT_EQ(campo("CODIGO_MODALIDADE_FRETE").toDouble(), GetParam().modalidade);
    EXPECT_EQ(cobrar->isEnabled(), GetParam().cobra);
    if (!GetParam().cobra) {
        EXPECT_FALSE(cobrar->isChecked());
    }
    EXPECT_EQ(campo("COBRAR_FRETE_VENDA").toDouble(), GetParam().cobra ? 1 : 0);
    EXPECT_EQ(campo("VALOR_FRETE").toDouble(), GetParam().cobra ? 50 : 0);

    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    ASSERT_TRUE(grava());
    const QVariantMap gravado = pedidoGravado(sequencial);
    EXPECT_EQ(gravado.value("CODIGO_MODALIDADE_FRETE").toDouble(), GetParam().modalidade);
    EXPECT_EQ(gravado.value("VALOR_FRETE").toDouble(), GetParam().cobra ? 50 : 0);
}

// Only modalities 0 and 3 keep the freight charged; 1, 2, 4 and 9 clear it.
INSTANTIATE_TEST_SUITE_P(OrderHeader, FreightModality,
                         ::testing::Values(FreightCase{"sender", 0, true}, FreightCase{"receiver", 1, false},
                                           FreightCase{"third parties", 2, false},
                                           FreightCase{"senders own transport", 3, true},
                                           FreightCase{"receivers own transport", 4, false},
                                           FreightCase{"no transport", 9, false}),
                         CASE_NAMES_BY(name));

// COBRAR_FRETE_VENDA is a one-digit column: the box must still show it checked
// after another field of the order changed, so that the next click unchecks it.
TEST_F(OrderHeader, UnchargingTheFreightResetsItsValue)
{
    open();
    child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::ResumoPedido));
    auto *cobrar = child<QCheckBox>("ckbCobrarFrete");
    // The first click checks the box and the second unchecks it. The value typed in between
    // changes another field of the row, which the box must survive.
    cobrar->click();
    digita("VALOR_FRETE", 35.0);
    cobrar->click();
    EXPECT_EQ(campo("COBRAR_FRETE_VENDA").toDouble(), 0);
    EXPECT_EQ(campo("VALOR_FRETE").toDouble(), 0);
    // Once uncharged, the freight value is expected to be read-only as well as zero.
    EXPECT_TRUE(pedidos().FieldByName(QStringLiteral("VALOR_FRETE")).ReadOnly());
}

// State registration ----------------------------------------------------------------------------------

struct RegistrationCase {
    const char *name;
    const char *tipoPessoa;
    const char *uf;
    const char *ie;
    int comissaoAgente; // the agent's commission type (1 sells, 2 a dealer)
    // The questions expected at the post, in order; empty for none.
    QList<LookupGravador::Consulta> consultas;
};

// The lookup is a member, so it outlives the test body; TearDown uninstalls it.
class StateRegistration : public OrderHeader, public ::testing::WithParamInterface<RegistrationCase> {
protected:
    LookupGravador m_lookup;
};

TEST_P(StateRegistration, IsLookedUpForACompanyWithARegistrationOutsideTheStatesWithoutAPage)
{
    const RegistrationCase &c = GetParam();
    // The first arg fills markers %1 to %4; the second arg fills the lowest remaining marker, %5,
    // with the commission type. Lookups of the order's registration are turned on, while SetUp
    // leaves the dealer's lookup off.
    exec(QStringLiteral("UPDATE vorix_ven.parametros SET consulta_sintegra = 1 WHERE codigo_empresa = 1;"
                        "UPDATE vorix_fin.cliente SET tipo_pessoa = '%1', uf = '%2', inscricao_estadual = '%3'"
                        " WHERE codigo_cliente = %4;"
                        "UPDATE vorix_fin.representante SET id_tipo_comissao = %5 WHERE codigo_representante = 101")
             .arg(QString::fromLatin1(c.tipoPessoa), QString::fromLatin1(c.uf), QString::fromLatin1(c.ie),
                  number(s_cliente.codigo))
             .arg(c.comissaoAgente));
    StateRegistrationLookup::instala(&m_lookup);
    open();
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    ASSERT_TRUE(grava());
    EXPECT_EQ(m_lookup.consultas, c.consultas);
    EXPECT_TRUE(m_lookup.pedidos.isEmpty()) << "no dealer's list";
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    EXPECT_FALSE(pedidoGravado(sequencial).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    OrderHeader, StateRegistration,
    ::testing::Values(
        RegistrationCase{"company in SP", "J", "SP", "499.088.738.436", 1, {{QStringLiteral("SP"), QStringLiteral("499088738436")}}},
        RegistrationCase{"company in GO", "J", "GO", "566189909", 1, {}},
        RegistrationCase{"exempt company", "J", "SP", "ISENTO", 1, {}},
        RegistrationCase{"exempt in lower case", "J", "SP", "isento", 1, {}},
        RegistrationCase{"person", "F", "SP", "499.088.738.436", 1, {}},
        RegistrationCase{"dealers order without the dealers lookup", "J", "SP", "499.088.738.436", 2, {}}),
    CASE_NAMES_BY(name));

TEST_F(OrderHeader, TheCustomerThatIsADealerIsNotLookedUp)
{
    // Adds a representative with key kChaveTeste, on the customer's own entity with commission
    // type 3. SetUp deletes representatives from kChaveTeste up.
    exec(QStringLiteral("UPDATE vorix_ven.parametros SET consulta_sintegra = 1 WHERE codigo_empresa = 1;"
                        "INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, id_tipo_comissao)"
                        " SELECT %1, c.id_entidade, c.razao_social, 3 FROM vorix_fin.cliente c WHERE c.codigo_cliente = %2")
             .arg(QString::number(kChaveTeste), number(s_cliente.codigo)));
    LookupGravador lookup;
    StateRegistrationLookup::instala(&lookup);
    open();
    ASSERT_TRUE(grava());
    EXPECT_TRUE(lookup.consultas.isEmpty());
    EXPECT_TRUE(lookup.pedidos.isEmpty());
}

struct DealerCase {
    const char *name;
    // What the stub's dealer routine returns for this case.
    StateRegistrationLookup::ResultadoVuvoruza resultado;
    QString aviso; // empty for none
    // Whether the post is expected to go through.
    bool grava;
};

class DealerLookup : public OrderHeader, public ::testing::WithParamInterface<DealerCase> {};

TEST_P(DealerLookup, RunsTheDealersListAndStopsOnlyWhenNobodyWasConsulted)
{
    const DealerCase &c = GetParam();
    // Both lookups are turned on, and commission type 2 makes the agent a dealer.
    exec(QStringLiteral("UPDATE vorix_ven.parametros SET consulta_sintegra = 1, consulta_sintegra_vuvoruza = 1"
                        " WHERE codigo_empresa = 1;"
                        "UPDATE vorix_fin.representante SET id_tipo_comissao = 2 WHERE codigo_representante = 101"));
    LookupGravador lookup;
    lookup.resultado = c.resultado;
    StateRegistrationLookup::instala(&lookup);
    TF_TelemarketingAtendimento &screen = open();
    digita("PEDIDO_CLIENTE", QStringLiteral("OC-12"));
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();

    // The post's result is checked first; the calls it made are checked after it.
    EXPECT_EQ(grava(), c.grava);
    ASSERT_EQ(lookup.pedidos.size(), 1);
    // The dealer's routine must be called once, owned by the screen, with the keys of the order
    // being posted.
    EXPECT_EQ(lookup.donos.first(), &screen);
    EXPECT_EQ(lookup.pedidos.first().sequencial_pedido, sequencial);
    EXPECT_EQ(lookup.pedidos.first().codigo_cliente, s_cliente.codigo);
    EXPECT_EQ(lookup.pedidos.first().codigo_representante, kAgente);
    EXPECT_EQ(lookup.pedidos.first().codigo_empresa, 1);
    EXPECT_TRUE(lookup.consultas.isEmpty()) << "the dealer's customers, not the order's registration";
    // {0, 0} refuses the post with a warning and leaves the row in Insert with OC-12 typed. {2, 0}
    // warns and posts. {2, 1} posts without a word.
    if (c.aviso.isEmpty()) {
        EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    } else {
        ASSERT_EQ(m_messages.requests().size(), 1);
        EXPECT_EQ(m_messages.requests().first().kind, MessageKind::Warning);
        EXPECT_EQ(m_messages.requests().first().title, Messages::avisoTitle());
        EXPECT_EQ(m_messages.lastText(), c.aviso);
    }
    EXPECT_EQ(pedidoGravado(sequencial).isEmpty(), !c.grava);
    if (!c.grava) {
        EXPECT_EQ(pedidos().State(), DataSetState::Insert);
        EXPECT_EQ(campo("PEDIDO_CLIENTE").toString(), QStringLiteral("OC-12"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrderHeader, DealerLookup,
    ::testing::Values(DealerCase{"nobody consulted", {0, 0}, QStringLiteral("Nenhum cliente consultado!"), false},
                      DealerCase{"nobody enabled", {2, 0}, QStringLiteral("Nenhum cliente habilitado!"), true},
                      DealerCase{"some enabled", {2, 1}, QString(), true}),
    CASE_NAMES_BY(name));

struct NoLookupCase {
    const char *name;
    int comissaoAgente;
};

class WithoutALookup : public OrderHeader, public ::testing::WithParamInterface<NoLookupCase> {};

TEST_P(WithoutALookup, NothingIsAskedOrRecorded)
{
    exec(QStringLiteral("UPDATE vorix_ven.parametros SET consulta_sintegra = 1, consulta_sintegra_vuvoruza = 1"
                        " WHERE codigo_empresa = 1;"
                        "UPDATE vorix_fin.representante SET id_tipo_comissao = %1 WHERE codigo_representante = 101")
             .arg(GetParam().comissaoAgente));
    // A lookup exists but nobody installed it.
    LookupGravador lookup;
    open();
    const double sequencial = campo("SEQUENCIAL_PEDIDO").toDouble();
    ASSERT_TRUE(grava());
    EXPECT_TRUE(lookup.consultas.isEmpty());
    EXPECT_TRUE(lookup.pedidos.isEmpty());
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    const QVariantMap gravado = pedidoGravado(sequencial);
    ASSERT_FALSE(gravado.isEmpty());
    // With no lookup installed, the order is posted silently and its registration situation stays
    // null.
    EXPECT_TRUE(gravado.value("SITUACAO_SINTEGRA").isNull()) << "no result invented";
}

INSTANTIATE_TEST_SUITE_P(OrderHeader, WithoutALookup,
                         ::testing::Values(NoLookupCase{"the orders registration", 1},
                                           NoLookupCase{"the dealers list", 2}),
                         CASE_NAMES_BY(name));
