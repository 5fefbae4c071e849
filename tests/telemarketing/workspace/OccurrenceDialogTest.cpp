// The occurrence dialog of a workspace, on copies of an open order of the demo
// agent MCOSTA (agent 101, company 1), on a pinned Wednesday.
#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/data/TClientDataSet.h"
#include "framework/data/TSQLQuery.h"
#include "session/DatabaseError.h"
#include "session/TGlobal_Library.h"
#include "session/Transaction.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace vorix;

namespace {

// The pinned clock; proposed next contacts are counted from it. For example, a type scheduled in 7
// days gives kAgora.addDays(7).
const QDateTime kAgora(QDate(2031, 6, 11), QTime(10, 0));
constexpr double kValido = 9500001;   // an open order the ERP validates
constexpr double kSemItens = 9500002; // the same order without items: refused
// Id of the attendance that SetUp inserts. The dialog records its occurrences under this id, and
// ocorrencias() reads them by it.
constexpr double kAtendimento = 9600001;

// Occurrence types of the demo.
constexpr double kVenda = 1;          // VENDA REALIZADA: sale, no schedule
constexpr double kAbastecido = 2;     // CLIENTE ABASTECIDO - RETORNAR: schedule in 7 days
constexpr double kNaoAtende = 4;      // TELEFONE NÃO ATENDE: schedule in a day
constexpr double kCancelamento = 6;   // CANCELAMENTO DE PEDIDO: company 1's cancellation type
constexpr double kVisita = 7;         // SOLICITOU VISITA DO REPRESENTANTE: no schedule

// Formats an id for SQL text without decimals.
QString n(double value)
{
    return QString::number(value, 'f', 0);
}

QVariant valor(const QString &sql)
{
    return erpTestDatabase().scalar(sql);
}

// The open order the copies are made of, and its customer.
double pedidoOriginal()
{
    // The lowest open ('E') order of agent 101 in company 1 that is not a network order and for
    // which the ERP validation function returns NULL. SetUp then reads its customer.
    return valor(QStringLiteral("SELECT min(p.sequencial_pedido) FROM vorix_ven.pedido p"
                                " WHERE p.codigo_representante = 101 AND p.codigo_empresa = 1 AND p.situacao = 'E'"
                                "   AND coalesce(p.distribuicao_rede, 0) = 0"
                                "   AND vorix_ven.pkg_pedido__validar_pedido(p.sequencial_pedido, 1) IS NULL"))
        .toDouble();
}

// "tipo:pedido" of each occurrence of the attendance, in the order written.
QString ocorrencias()
{
    // For example, "1:9500002,6:9500002", ordered by occurrence id, where an occurrence without an
    // order shows "-". With no occurrences, string_agg gives NULL and the result is an empty
    // QString.
    return valor(QStringLiteral("SELECT string_agg(h.id_tipo_ocorrencia || ':' || coalesce(h.sequencial_pedido::text, '-'),"
                                " ',' ORDER BY h.id_historico_ocorrencia) FROM vorix_crm.historico_ocorrencia h"
                                " WHERE h.id_atendimento_callcenter = %1")
                     .arg(n(kAtendimento)))
        .toString();
}

// "situacao fechado motivo" of an order.
QString estadoPedido(double pedido)
{
    // For example, "E 1 -" is an open order that is closed and has no cancellation reason, and "C
    // 0 3" is a cancelled order that was never closed, with reason 3.
    return valor(QStringLiteral("SELECT situacao || ' ' || coalesce(fechado, 0) || ' ' ||"
                                " coalesce(sequencial_motivo_cancelamento::text, '-')"
                                " FROM vorix_ven.pedido WHERE sequencial_pedido = %1")
                     .arg(n(pedido)))
        .toString();
}

// Looks a child up by object name. When the child is missing, it records a non-fatal failure
// naming it and returns null.
template <typename T>
T *filho(QWidget &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        ADD_FAILURE() << "no " << name;
    return child;
}

// Chooses the type in the combo box as the agent does.
void escolheTipo(TF_TelemarketingFinalizar &dialog, double tipo)
{
    auto *combo = filho<TDBLookupComboBox>(dialog, "DBLookupComboBox1");
    const int index = combo->findData(tipo);
    ASSERT_GE(index, 0) << "type " << tipo << " not offered";
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Runs the dialog modally: `dentro` runs once it is the active modal window;
// if it is still open afterwards it is cancelled (and *ficouAberto says so).
int executa(TF_TelemarketingFinalizar &dialog, const std::function<void()> &dentro, bool *ficouAberto)
{
    *ficouAberto = false;
    // `tenta` re-queues itself until the dialog is the active modal widget, which means exec has
    // entered its loop, and only then runs `dentro`. If the dialog is still visible afterwards,
    // Cancel is clicked so exec returns instead of waiting forever. `tenta` is captured by
    // reference, which holds because every timer fires inside exec below, before the local goes
    // away.
    std::function<void()> tenta;
    tenta = [&] {
        if (QApplication::activeModalWidget() != &dialog) {
            QTimer::singleShot(0, tenta);
            return;
        }
        dentro();
        if (dialog.isVisible()) {
            *ficouAberto = true;
            dialog.B_Cancela()->click();
        }
    };
    // Queued before exec, so the first try runs inside the dialog's own event loop.
    QTimer::singleShot(0, tenta);
    return dialog.exec();
}

} // namespace

class OccurrenceDialog : public ::testing::Test {
protected:
    // Removes what an earlier run left under the fixed ids. It then copies the original order
    // twice as open, unclosed, uncancelled orders and copies the items only to kValido, shifting
    // their ids by 9500000 so they do not collide; kSemItens therefore has no items. Last, it
    // inserts attendance kAtendimento for the customer and agent 101, already ended, at the pinned
    // clock.
    void SetUp() override
    {
        const double original = pedidoOriginal();
        ASSERT_GT(original, 0);
        m_cliente = valor(QStringLiteral("SELECT codigo_cliente FROM vorix_ven.pedido WHERE sequencial_pedido = %1")
                              .arg(n(original)))
                        .toDouble();
        erpTestDatabase().pinClock(kAgora);
        erpTestDatabase().exec(
            QStringLiteral(
                "DELETE FROM vorix_crm.historico_ocorrencia WHERE id_atendimento_callcenter = %3;"
                "DELETE FROM vorix_crm.atendimento_callcenter WHERE id_atendimento_callcenter = %3;"
                "DELETE FROM vorix_ven.item_pedido WHERE sequencial_pedido IN (%1, %2);"
                "DELETE FROM vorix_ven.pedido WHERE sequencial_pedido IN (%1, %2);"
                "CREATE TEMP TABLE copia AS SELECT * FROM vorix_ven.pedido WHERE sequencial_pedido = %4;"
                "UPDATE copia SET sequencial_pedido = %1, numero_pedido = '%1', situacao = 'E', fechado = 0,"
                " distribuicao_rede = 0, sequencial_motivo_cancelamento = NULL, data_cancelamento = NULL;"
                "INSERT INTO vorix_ven.pedido SELECT * FROM copia;"
                "UPDATE copia SET sequencial_pedido = %2, numero_pedido = '%2';"
                "INSERT INTO vorix_ven.pedido SELECT * FROM copia;"
                "CREATE TEMP TABLE itens AS SELECT * FROM vorix_ven.item_pedido WHERE sequencial_pedido = %4;"
                "UPDATE itens SET sequencial_item_pedido = 9500000 + sequencial_item_pedido, sequencial_pedido = %1;"
                "INSERT INTO vorix_ven.item_pedido SELECT * FROM itens;"
                "DROP TABLE copia, itens;"
                "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa,"
                " codigo_cliente, id_agente_vendas, inicio_atendimento, final_atendimento)"
                " VALUES (%3, 1, %5, 101, '2031-06-11 09:50', '2031-06-11 09:59');"
                // No purchase weekdays: the next contact is now plus the type's interval.
                "UPDATE vorix_fin.cliente SET compra_seg = '0', compra_ter = '0', compra_qua = '0', compra_qui = '0',"
                " compra_sex = '0', compra_sab = '0' WHERE codigo_cliente = %5;")
                .arg(n(kValido), n(kSemItens), n(kAtendimento), n(original), n(m_cliente)));
    }

    // The workspace of the call, made on first use: it reads the company's
    // call-centre parameters when it shows (its company combo box gives them).
    TF_Telemarketing &workspace()
    {
        // The context gets the customer, agent 101 and the attendance id, so what the dialog
        // records is tied to kAtendimento.
        if (!m_workspace) {
            m_workspace = std::make_unique<TF_Telemarketing>();
            m_workspace->show();
            AttendanceContext &contexto = m_workspace->contexto();
            contexto.codigo_cliente = m_cliente;
            contexto.codigoRepresentante = 101;
            contexto.id_atendimento_callcenter = kAtendimento;
        }
        return *m_workspace;
    }

    // Rolls back a transaction a test left open on the session connection, for example when a test
    // stops before its own rollback.
    void TearDown() override
    {
        if (Transaction::isOpen(TGlobal_Library::connection()))
            Transaction::rollback(TGlobal_Library::connection());
    }

    // The workspace keeps one occurrence dialog, and every call returns that same object. Each
    // call resets the mode and the order, where 0 means no order, and makes the type selector
    // visible.
    TF_TelemarketingFinalizar &dialogo(bool finalizar, double pedido)
    {
        TF_TelemarketingFinalizar &dialog = workspace().ocorrencia();
        dialog.finalizar = finalizar;
        dialog.sequencial_pedido = pedido;
        dialog.setTipoOcorrenciaVisivel(true);
        return dialog;
    }

    // The dialog's occurrence-type dataset; its current row's DATA is the proposed next contact.
    TClientDataSet &tipos()
    {
        return *workspace().ocorrencia().findChild<TClientDataSet *>(QStringLiteral("CDS_Ocorrencia"));
    }

    // Lists every row as "id/ORDEM", reading the values through visibleValue, in the dataset's row
    // order.
    QString tiposOferecidos()
    {
        TClientDataSet &cds = tipos();
        QStringList list;
        const int id = cds.FieldByName(QStringLiteral("ID_TIPO_OCORRENCIA")).Index();
        const int ordem = cds.FieldByName(QStringLiteral("ORDEM")).Index();
        for (int row = 0; row < cds.RecordCount(); ++row)
            list << QStringLiteral("%1/%2").arg(n(cds.visibleValue(row, id).toDouble()),
                                                n(cds.visibleValue(row, ordem).toDouble()));
        return list.join(QLatin1Char(','));
    }

    // Customer of the copied order, read in SetUp and given to the workspace context.
    double m_cliente = 0;
    ScriptedMessages m_messages;
    AgentSession m_session;
    // Owns the workspace; reset() drops it, so the next workspace() builds a new one that reads
    // the parameters again.
    std::unique_ptr<TF_Telemarketing> m_workspace;
};

// The types offered -----------------------------------------------------------------------

struct DialogTiposCase {
    const char *description;
    bool finalizar;
    int cancelamento; // the company's cancellation type
    const char *oferecidos; // "type/ORDEM", in the combo's order
};

void PrintTo(const DialogTiposCase &c, std::ostream *out)
{
    *out << c.description;
}

class OccurrenceDialogTypes : public OccurrenceDialog, public ::testing::WithParamInterface<DialogTiposCase> {};

// Sets the company's cancellation type, or NULL for 0, then opens the dialog and reads the dataset
// rows, the combo's item data and V_Ocorrencia_Cancelamento. The combo must offer the same codes
// as the dataset, in the same order, and the field must hold the parameter.
TEST_P(OccurrenceDialogTypes, CancellationTypeNeverOfferedSaleTypesFirstWhileFinalising)
{
    const DialogTiposCase &c = GetParam();
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.parametro_callcenter SET id_tipo_ocorrenciacancelamento = %1"
                                          " WHERE codigo_empresa = 1")
                               .arg(c.cancelamento ? QString::number(c.cancelamento) : QStringLiteral("NULL")));
    bool aberto = false;
    QString oferecidos;
    QString combo;
    double cancelamento = -1;
    TF_TelemarketingFinalizar &dialog = dialogo(c.finalizar, 0);
    executa(dialog, [&] {
        oferecidos = tiposOferecidos();
        auto *box = filho<TDBLookupComboBox>(dialog, "DBLookupComboBox1");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << n(box->itemData(i).toDouble());
        combo = items.join(QLatin1Char(','));
        cancelamento = dialog.V_Ocorrencia_Cancelamento;
    }, &aberto);
    EXPECT_EQ(oferecidos, QString::fromLatin1(c.oferecidos));
    QStringList codigos;
    for (const QString &item : oferecidos.split(QLatin1Char(',')))
        codigos << item.section(QLatin1Char('/'), 0, 0);
    EXPECT_EQ(combo, codigos.join(QLatin1Char(',')));
    EXPECT_EQ(cancelamento, c.cancelamento);
}

// Alphabetical: 2 CLIENTE ABASTECIDO, 3 COMPRADOR AUSENTE, 6 CANCELAMENTO DE PEDIDO,
// 5 PREÇO ACIMA, 8 RETORNAR LIGAÇÃO, 7 SOLICITOU VISITA, 4 TELEFONE NÃO ATENDE, 1 VENDA REALIZADA.
INSTANTIATE_TEST_SUITE_P(
    Modes, OccurrenceDialogTypes,
    ::testing::Values(DialogTiposCase{"occurrence", false, 6, "2/2,3/2,5/2,8/2,7/2,4/2,1/2"},
                      DialogTiposCase{"finalising", true, 6, "1/1,2/2,3/2,5/2,8/2,7/2,4/2"},
                      DialogTiposCase{"another cancellation type", true, 7, "1/1,6/2,2/2,3/2,5/2,8/2,4/2"},
                      DialogTiposCase{"no cancellation type", false, 0, "6/2,2/2,3/2,5/2,8/2,7/2,4/2,1/2"}),
    CASE_NAMES_BY(description));

// Showing and choosing a type ------------------------------------------------------------------

TEST_F(OccurrenceDialog, ShowingProposesTheNextContactOfTheFirstType)
{
    // In occurrence mode the first type offered is 2, which schedules in 7 days. The schedule
    // group therefore shows and the height is 335, with DATA at kAgora plus seven days. The
    // open-order panel stays hidden outside finalising.
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    QString titulo;
    bool grupo = false;
    int altura = 0;
    QDateTime data;
    bool painel = true;
    executa(dialog, [&] {
        titulo = dialog.windowTitle();
        grupo = filho<QGroupBox>(dialog, "GroupBox1")->isVisible();
        altura = dialog.height();
        data = tipos().FieldByName(QStringLiteral("DATA")).AsDateTime();
        painel = filho<QWidget>(dialog, "pnlFinalizarVendaSemFecharPedido")->isVisible();
    }, &aberto);
    EXPECT_EQ(titulo, QStringLiteral("Registrar Ocorrência"));
    EXPECT_TRUE(grupo) << "the first type, CLIENTE ABASTECIDO - RETORNAR, requires a schedule";
    EXPECT_EQ(altura, 335);
    EXPECT_EQ(data, QDateTime(QDate(2031, 6, 18), QTime(10, 0)))
        << "a week ahead, as the ERP proposes for a customer without purchase days";
    EXPECT_FALSE(painel);
    // executa clicked Cancel because the dialog was still open, and Cancel clears finalizar.
    EXPECT_FALSE(dialog.finalizar) << "Cancel";
}

TEST_F(OccurrenceDialog, FinalisingShowsTheOpenOrderBoxWhereTheCompanyAllowsIt)
{
    // Each pass sets permitir_salvar_ped_sem_fechar and drops the workspace, so the dialog is
    // built from the new value. The panel shows only with 1, and type 1 first means no schedule
    // group and a height of 235.
    for (const int permite : {1, 0}) {
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.parametro_callcenter SET permitir_salvar_ped_sem_fechar = %1"
                                              " WHERE codigo_empresa = 1")
                                   .arg(permite));
        m_workspace.reset(); // a new workspace reads the parameters again
        bool aberto = false;
        bool painel = false;
        QString titulo;
        bool grupo = true;
        int altura = 0;
        TF_TelemarketingFinalizar &dialog = dialogo(true, kValido);
        executa(dialog, [&] {
            titulo = dialog.windowTitle();
            painel = filho<QWidget>(dialog, "pnlFinalizarVendaSemFecharPedido")->isVisible();
            grupo = filho<QGroupBox>(dialog, "GroupBox1")->isVisible();
            altura = dialog.height();
        }, &aberto);
        EXPECT_EQ(titulo, QStringLiteral("Finalizar"));
        EXPECT_EQ(painel, permite == 1) << permite;
        EXPECT_FALSE(grupo) << "VENDA REALIZADA comes first and needs no schedule";
        EXPECT_EQ(altura, 235);
    }
}

// grupo says whether the schedule group shows after the choice, and altura gives the expected
// dialog height. observacoesMantidas says whether Memo1 keeps its text, and diasAdiante gives the
// proposed contact in days from kAgora, where 0 skips that check.
struct DialogEscolhaCase {
    const char *description;
    double tipo;
    bool grupo;
    int altura;
    bool observacoesMantidas;
    int diasAdiante; // the proposed next contact, days from now
};

void PrintTo(const DialogEscolhaCase &c, std::ostream *out)
{
    *out << c.description;
}

class OccurrenceDialogTypeChoice : public OccurrenceDialog, public ::testing::WithParamInterface<DialogEscolhaCase> {};

// Text goes into Memo1 before the choice, so its clearing can be seen. The contact combo's base
// colour is white exactly when the schedule group shows.
TEST_P(OccurrenceDialogTypeChoice, ScheduleGroupHeightAndObservations)
{
    const DialogEscolhaCase &c = GetParam();
    bool aberto = false;
    bool grupo = false;
    int altura = 0;
    QString observacoes;
    QDateTime data;
    QColor fundoContato;
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    executa(dialog, [&] {
        auto *memo = filho<QPlainTextEdit>(dialog, "Memo1");
        memo->setPlainText(QStringLiteral("cliente pediu retorno"));
        escolheTipo(dialog, c.tipo);
        grupo = filho<QGroupBox>(dialog, "GroupBox1")->isVisible();
        altura = dialog.height();
        observacoes = memo->toPlainText();
        data = tipos().FieldByName(QStringLiteral("DATA")).AsDateTime();
        fundoContato = filho<QComboBox>(dialog, "cbContato")->palette().color(QPalette::Base);
    }, &aberto);
    EXPECT_EQ(grupo, c.grupo);
    EXPECT_EQ(altura, c.altura);
    EXPECT_EQ(observacoes.isEmpty(), !c.observacoesMantidas) << observacoes.toStdString();
    EXPECT_EQ(fundoContato == QColor(Qt::white), c.grupo);
    if (c.diasAdiante) {
        EXPECT_EQ(data, kAgora.addDays(c.diasAdiante));
    }
}

// For kNaoAtende, DATA becomes kAgora.addDays(1), that is, the pinned time one day ahead. The two
// types without a schedule empty the observations and shrink the dialog to 235.
INSTANTIATE_TEST_SUITE_P(
    Types, OccurrenceDialogTypeChoice,
    ::testing::Values(DialogEscolhaCase{"schedule in a day", kNaoAtende, true, 335, true, 1},
                      DialogEscolhaCase{"schedule in a week", kAbastecido, true, 335, true, 7},
                      DialogEscolhaCase{"no schedule empties the observations", kVisita, false, 235, false, 0},
                      DialogEscolhaCase{"a sale needs no schedule", kVenda, false, 235, false, 0}),
    CASE_NAMES_BY(description));

// The setup leaves JOANA on a schedule and on the attendance, and PAULO on one schedule. The combo
// lists each name once, with none preselected. Each telephone shows as "(ddd)number" plus its type
// label; the 'RS' row has no ddd, and the expectation shows its ddi, 55, in that place.
TEST_F(OccurrenceDialog, ContactsAndTelephonesOfTheCustomer)
{
    erpTestDatabase().exec(
        // Only these contacts: two schedules and the attendance, one name twice.
        QStringLiteral("UPDATE vorix_crm.atendimento_callcenter SET nome_contato = NULL WHERE codigo_cliente = %1;"
                       "UPDATE vorix_crm.agenda_callcenter SET nome_contato = NULL WHERE codigo_cliente = %1;"
                       "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente,"
                       " id_agente_vendas, data_agenda, nome_contato) VALUES"
                       " (9600001, 1, %1, 101, '2031-06-01 09:00', 'JOANA'), (9600002, 1, %1, 101, '2031-06-02 09:00', 'PAULO');"
                       "UPDATE vorix_crm.atendimento_callcenter SET nome_contato = 'JOANA' WHERE id_atendimento_callcenter = %2;"
                       "DELETE FROM vorix_ven.telefone_entidade WHERE id_entidade = (SELECT id_entidade FROM vorix_fin.cliente"
                       " WHERE codigo_cliente = %1);"
                       "INSERT INTO vorix_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi, ddd,"
                       " numero_telefone) SELECT 9600000 + t.n, c.id_entidade, t.tipo, '55', t.ddd, t.numero"
                       "  FROM vorix_fin.cliente c, (VALUES (1, 'PR', '19', '3725-4000'), (2, 'CO', '19', '3725-4001'),"
                       "   (3, 'RS', NULL, '3725-4002'), (4, 'CE', '19', '98123-4567'), (5, 'OU', '11', '3000-0000'),"
                       "   (6, 'RC', '11', '3000-0001'), (7, 'FX', '11', '3000-0002')) t (n, tipo, ddd, numero)"
                       " WHERE c.codigo_cliente = %1")
            .arg(n(m_cliente), n(kAtendimento)));
    bool aberto = false;
    QStringList contatos;
    QString contato;
    QStringList telefones;
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    executa(dialog, [&] {
        auto *combo = filho<QComboBox>(dialog, "cbContato");
        for (int i = 0; i < combo->count(); ++i)
            contatos << combo->itemText(i);
        contato = combo->currentText();
        auto *telefone = filho<QComboBox>(dialog, "cbTelefone");
        for (int i = 0; i < telefone->count(); ++i)
            telefones << telefone->model()->index(i, 0).data().toString() + QLatin1Char(' ')
                             + telefone->model()->index(i, 1).data().toString();
    }, &aberto);
    EXPECT_EQ(contatos, QStringList({QStringLiteral("JOANA"), QStringLiteral("PAULO")}));
    EXPECT_TRUE(contato.isEmpty());
    EXPECT_EQ(telefones, QStringList({QStringLiteral("(19)3725-4000 Principal"), QStringLiteral("(19)3725-4001 Comercial"),
                                      QStringLiteral("(55)3725-4002 Residencial"), QStringLiteral("(19)98123-4567 Celular"),
                                      QStringLiteral("(11)3000-0000 Outros"), QStringLiteral("(11)3000-0001 Recado"),
                                      QStringLiteral("(11)3000-0002 Fax")}));
}

// OK ----------------------------------------------------------------------------------------

struct DialogOkCase {
    // perguntas lists the questions asked, in order. registrado says whether OK records the
    // occurrence and accepts. vendaSemFechar is the flag expected on the attendance's first
    // occurrence.
    const char *description;
    double pedido;
    double tipo;
    bool semFechar;
    MessageAnswer resposta;
    // What was asked: "" nothing, "naoVenda", "erro".
    const char *perguntas;
    bool registrado;
    const char *ocorrencias;      // "tipo:pedido" of the attendance's occurrences
    const char *estadoValido;     // the valid order afterwards
    const char *estadoSemItens;   // the order without items afterwards
    int vendaSemFechar;
};

void PrintTo(const DialogOkCase &c, std::ostream *out)
{
    *out << c.description;
}

class OccurrenceDialogOk : public OccurrenceDialog, public ::testing::WithParamInterface<DialogOkCase> {};

// answerWith gives the same scripted answer to every question. The spy counts
// ocorrenciaRegistrada. rbAtiva is checked, so a recorded attendance gets tipo_atendimento 'A'.
TEST_P(OccurrenceDialogOk, ValidatesRecordsAndCancelsAsTheAgentAnswers)
{
    const DialogOkCase &c = GetParam();
    m_messages.answerWith(c.resposta);
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(true, c.pedido);
    QSignalSpy registrada(&dialog, &TF_TelemarketingFinalizar::ocorrenciaRegistrada);
    const int resultado = executa(dialog, [&] {
        escolheTipo(dialog, c.tipo);
        filho<QCheckBox>(dialog, "ckbFinalizarVendaSemFecharPedido")->setChecked(c.semFechar);
        filho<QRadioButton>(dialog, "rbAtiva")->setChecked(true);
        dialog.B_OK()->click();
    }, &aberto);

    QStringList perguntas;
    // Every question must be a yes/no confirmation. It is classified by its opening words: the
    // non-sale question or the ERP-error question. Any other text fails the test.
    for (const MessageRequest &request : m_messages.requests()) {
        EXPECT_EQ(request.kind, MessageKind::Confirmation);
        EXPECT_EQ(request.buttons, MessageButtons::YesNo);
        if (request.text.startsWith(QStringLiteral("Atenção! Foi selecionado")))
            perguntas << QStringLiteral("naoVenda");
        else if (request.text.startsWith(QStringLiteral("Atenção! Ocorreu o erro")))
            perguntas << QStringLiteral("erro");
        else
            ADD_FAILURE() << request.text.toStdString();
    }
    EXPECT_EQ(perguntas.join(QLatin1Char(',')), QString::fromLatin1(c.perguntas));
    // When an answer stops OK, the dialog is still visible after `dentro`, so executa cancels it
    // and sets aberto.
    EXPECT_EQ(aberto, !c.registrado) << "the dialog stays open when an answer stops OK";
    EXPECT_EQ(resultado == QDialog::Accepted, c.registrado);
    EXPECT_EQ(registrada.count(), c.registrado ? 1 : 0);
    EXPECT_EQ(ocorrencias(), QString::fromLatin1(c.ocorrencias));
    EXPECT_EQ(estadoPedido(kValido), QString::fromLatin1(c.estadoValido));
    EXPECT_EQ(estadoPedido(kSemItens), QString::fromLatin1(c.estadoSemItens));
    if (c.registrado) {
        EXPECT_EQ(valor(QStringLiteral("SELECT tipo_atendimento FROM vorix_crm.atendimento_callcenter"
                                       " WHERE id_atendimento_callcenter = %1").arg(n(kAtendimento))).toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(valor(QStringLiteral("SELECT venda_sem_fechar_pedido FROM vorix_crm.historico_ocorrencia"
                                       " WHERE id_atendimento_callcenter = %1 ORDER BY id_historico_ocorrencia LIMIT 1")
                            .arg(n(kAtendimento))).toInt(),
                  c.vendaSemFechar);
    }
}

// Traces: for a non sale confirmed, kValido is validated and closed, then cancelled ("C 1 3"),
// with occurrence "2:-". For a refused kSemItens with Yes, the order is cancelled without being
// closed, and two occurrences are written: the sale and type 6. When left open, validation is
// skipped, the order stays "E 0 -", and the flag is 1. For a declined non sale, nothing is
// recorded, yet kValido is already "E 1 -".
INSTANTIATE_TEST_SUITE_P(
    Cases, OccurrenceDialogOk,
    ::testing::Values(
        DialogOkCase{"sale: validated and closed", kValido, kVenda, false, MessageAnswer::No, "", true, "1:9500001", "E 1 -",
               "E 0 -", 0},
        DialogOkCase{"non sale confirmed: closed, recorded without order, cancelled", kValido, kAbastecido, false,
               MessageAnswer::Yes, "naoVenda", true, "2:-", "C 1 3", "E 0 -", 0},
        DialogOkCase{"non sale declined: stays open, yet already validated and closed", kValido, kAbastecido, false,
               MessageAnswer::No, "naoVenda", false, "", "E 1 -", "E 0 -", 0},
        DialogOkCase{"refused order, cancellation confirmed", kSemItens, kVenda, false, MessageAnswer::Yes, "erro", true,
               "1:9500002,6:9500002", "E 0 -", "C 0 3", 0},
        DialogOkCase{"refused order, cancellation declined", kSemItens, kVenda, false, MessageAnswer::No, "erro", false, "",
               "E 0 -", "E 0 -", 0},
        DialogOkCase{"left open: no validation, the order stays open", kSemItens, kVenda, true, MessageAnswer::No, "", true,
               "1:9500002", "E 0 -", "E 0 -", 1},
        DialogOkCase{"left open with a valid order", kValido, kVenda, true, MessageAnswer::No, "", true, "1:9500001", "E 0 -",
               "E 0 -", 1}),
    CASE_NAMES_BY(description));

// The single question embeds the ERP's text after a newline and repeats the order number in
// brackets.
TEST_F(OccurrenceDialog, RefusalQuotesTheErpTextAndTheOrder)
{
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(true, kSemItens);
    executa(dialog, [&] { dialog.B_OK()->click(); }, &aberto);
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), QStringLiteral("Atenção! Ocorreu o erro \nORA-20001: O pedido 9500002 não possui itens."
                                                    "\nO pedido [ 9500002 ] será cancelado! Confirma? "));
}

// After Yes, ConfirmaFechamentoPedido and finalizar stay set. The order's cancellation carries the
// session's user and the pinned clock, and one occurrence of type 6 is recorded for the
// attendance.
TEST_F(OccurrenceDialog, ConfirmedCancellationRecordsTheCancellationType)
{
    m_messages.answerWith(MessageAnswer::Yes);
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(true, kSemItens);
    executa(dialog, [&] { dialog.B_OK()->click(); }, &aberto);
    EXPECT_TRUE(dialog.ConfirmaFechamentoPedido);
    EXPECT_TRUE(dialog.finalizar);
    EXPECT_EQ(valor(QStringLiteral("SELECT usuario_cancelamento || ' ' || data_cancelamento FROM vorix_ven.pedido"
                                   " WHERE sequencial_pedido = %1").arg(n(kSemItens))).toString(),
              QStringLiteral("MCOSTA 2031-06-11 10:00:00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vorix_crm.historico_ocorrencia WHERE id_atendimento_callcenter = %1"
                                   " AND id_tipo_ocorrencia = 6").arg(n(kAtendimento))).toInt(),
              1);
}

// The context's agent is changed after the workspace is built, and the occurrence records 102, so
// the agent comes from the context and not from the attendance row. The typed "joana" is stored as
// JOANA. The date is one day ahead for kNaoAtende, at the 15:30 set in the time edit. With rbAtiva
// untouched, the attendance gets 'P'.
TEST_F(OccurrenceDialog, RecordsWhatTheAgentTypedWithTheAgentOfTheCall)
{
    workspace().contexto().codigoRepresentante = 102; // chosen for the call; the attendance is 101's
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    executa(dialog, [&] {
        escolheTipo(dialog, kNaoAtende);
        QTest::keyClicks(filho<QPlainTextEdit>(dialog, "Memo1"), QStringLiteral("ligar depois das 14h"));
        QTest::keyClicks(filho<QComboBox>(dialog, "cbContato")->lineEdit(), QStringLiteral("joana"));
        filho<QComboBox>(dialog, "cbTelefone")->setEditText(QStringLiteral("(19)3725-4000"));
        auto *hora = filho<TDBDateEdit>(dialog, "edtHoraAgenda");
        hora->setTime(QTime(15, 30));
        hora->setFocus();
        dialog.B_OK()->click();
    }, &aberto);
    EXPECT_FALSE(aberto);
    EXPECT_EQ(valor(QStringLiteral("SELECT id_tipo_ocorrencia || '|' || observacao || '|' || nome_contato || '|' || telefone"
                                   " || '|' || data_agenda || '|' || id_agente_vendas || '|' || codigo_empresa"
                                   " || '|' || coalesce(sequencial_pedido::text, '-')"
                                   " FROM vorix_crm.historico_ocorrencia WHERE id_atendimento_callcenter = %1")
                        .arg(n(kAtendimento))).toString(),
              QStringLiteral("4|ligar depois das 14h|JOANA|(19)3725-4000|2031-06-12 15:30:00|102|1|-"));
    EXPECT_EQ(valor(QStringLiteral("SELECT tipo_atendimento FROM vorix_crm.atendimento_callcenter"
                                   " WHERE id_atendimento_callcenter = %1").arg(n(kAtendimento))).toString(),
              QStringLiteral("P")) << "Passiva by default";
}

// Inside the workspace's transaction, without an order, OK commits nothing:
// the workspace can still undo the attendance and everything the dialog wrote.
TEST_F(OccurrenceDialog, WithoutOrderNothingIsCommittedInsideTheCallersTransaction)
{
    // The transaction is opened on the session connection before OK. The dialog must leave it
    // open, and the rollback must then undo both the schedule it proposed and the attendance type
    // it wrote.
    const QSqlDatabase db = TGlobal_Library::connection();
    Transaction::start(db);
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    const int resultado = executa(dialog, [&] {
        escolheTipo(dialog, kNaoAtende);
        dialog.B_OK()->click();
    }, &aberto);
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    ASSERT_TRUE(Transaction::isOpen(db));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vorix_crm.historico_ocorrencia WHERE id_atendimento_callcenter = %1")
                        .arg(n(kAtendimento))).toInt(),
              0) << "not visible outside the transaction";
    Transaction::rollback(db);
    // No schedule later than the pinned clock remains after the rollback, so the next contact
    // written by OK was inside the transaction.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vorix_crm.agenda_callcenter WHERE codigo_cliente = %1"
                                   " AND data_agenda > '2031-06-11 10:00'").arg(n(m_cliente))).toInt(),
              0);
    EXPECT_EQ(valor(QStringLiteral("SELECT coalesce(tipo_atendimento, '-') FROM vorix_crm.atendimento_callcenter"
                                   " WHERE id_atendimento_callcenter = %1").arg(n(kAtendimento))).toString(),
              QStringLiteral("-"));
}

// Cancel rejects the dialog, clears finalizar that dialogo set, records nothing and leaves kValido
// open and unclosed.
TEST_F(OccurrenceDialog, CancelRecordsNothing)
{
    bool aberto = false;
    TF_TelemarketingFinalizar &dialog = dialogo(true, kValido);
    const int resultado = executa(dialog, [&] { dialog.B_Cancela()->click(); }, &aberto);
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_FALSE(dialog.finalizar);
    EXPECT_EQ(ocorrencias(), QString());
    EXPECT_EQ(estadoPedido(kValido), QStringLiteral("E 0 -"));
}

// Validation ------------------------------------------------------------------------------------

struct DialogValidacaoCase {
    // preparo is SQL run before validation, and empty runs nothing. estado is the expected
    // estadoPedido afterwards.
    const char *description;
    const char *preparo;
    double pedido;
    const char *resposta; // empty: validated (null)
    const char *estado;
};

void PrintTo(const DialogValidacaoCase &c, std::ostream *out)
{
    *out << c.description;
}

class OccurrenceDialogValidation : public OccurrenceDialog, public ::testing::WithParamInterface<DialogValidacaoCase> {};

// Validation is called directly. A null answer means validated, while the ERP's text means
// refused. Both the text and isNull are checked, because fromUtf8("") is empty but not null.
TEST_P(OccurrenceDialogValidation, ClosesAValidOrderAndAnswersTheErpsText)
{
    const DialogValidacaoCase &c = GetParam();
    if (*c.preparo)
        erpTestDatabase().exec(QString::fromLatin1(c.preparo));
    const QString resposta = workspace().ocorrencia().F_Valida_Pedido_Fechamento(c.pedido);
    EXPECT_EQ(resposta, QString::fromUtf8(c.resposta));
    EXPECT_EQ(resposta.isNull(), !*c.resposta);
    EXPECT_EQ(estadoPedido(c.pedido), QString::fromLatin1(c.estado));
}

// Below the minimum, the answer is null, yet the order is not closed ("E 0 -"). The network case
// marks the order as distributed and 'R'. The ERP's refusal comes back as the answer, and the
// expected state is "R 1 -".
INSTANTIATE_TEST_SUITE_P(
    Orders, OccurrenceDialogValidation,
    ::testing::Values(
        DialogValidacaoCase{"valid order is closed", "", kValido, "", "E 1 -"},
        DialogValidacaoCase{"order without items", "", kSemItens, "ORA-20001: O pedido 9500002 não possui itens.", "E 0 -"},
        DialogValidacaoCase{"below the minimum: SETAR_INCOMPLETO changes nothing",
                      "UPDATE vorix_ven.parametros SET corte_automatico_pedido = 0 WHERE codigo_empresa = 1;"
                      "INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)"
                      " SELECT 101, id_especie_cobranca, 99999999 FROM vorix_ven.pedido WHERE sequencial_pedido = 9500001"
                      " ON CONFLICT (codigo_representante, id_especie_cobranca) DO UPDATE SET pedido_minimo = 99999999",
                      kValido, "", "E 0 -"},
        DialogValidacaoCase{"network orders refused: the order stays closed and the ERP's text is the answer",
                      "UPDATE vorix_ven.pedido SET distribuicao_rede = 1, situacao = 'R' WHERE sequencial_pedido = 9500001",
                      kValido, "ORA-20001: O pedido 9500001 foi reprovado e não pode ser distribuído entre as lojas.",
                      "R 1 -"}),
    CASE_NAMES_BY(description));

// Shown without waiting over a modal screen ------------------------------------------------------

struct DialogSemEsperarCase {
    // sobreTelaModal picks mostrarSemEsperar over the modal screen instead of a plain show().
    // aceitaEntrada says whether a real click reaches the dialog.
    const char *description;
    bool sobreTelaModal;
    bool aceitaEntrada;
};

void PrintTo(const DialogSemEsperarCase &c, std::ostream *out)
{
    *out << c.description;
}

class OccurrenceDialogWithoutWaiting : public OccurrenceDialog, public ::testing::WithParamInterface<DialogSemEsperarCase> {};

// `tela` runs modally through exec. The timer fires in its loop, shows the dialog one of the two
// ways, and switches the radio buttons to Passiva. It then clicks rbAtiva, so clicou is true only
// if the click got through. Afterwards it cancels the dialog and accepts `tela`, ending exec.
TEST_P(OccurrenceDialogWithoutWaiting, TakesInputWhileTheScreenUnderItIsModal)
{
    const DialogSemEsperarCase &c = GetParam();
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    // The owner before showing, which the dialog must have again once it is hidden.
    QWidget *dono = dialog.parentWidget();
    QDialog tela;
    tela.resize(400, 300);
    bool clicou = false;
    bool modalAindaAberta = false;
    QTimer::singleShot(0, [&] {
        if (c.sobreTelaModal)
            dialog.mostrarSemEsperar(&tela);
        else
            dialog.show();
        auto *ativa = filho<QRadioButton>(dialog, "rbAtiva");
        ativa->setChecked(false);
        filho<QRadioButton>(dialog, "rbPassiva")->setChecked(true);
        // Through the window system, as a user's click comes: a window blocked
        // by the modal screen does not get it.
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                          ativa->mapTo(&dialog, QPoint(6, ativa->height() / 2)));
        clicou = ativa->isChecked();
        modalAindaAberta = QApplication::activeModalWidget() == &tela;
        dialog.B_Cancela()->click();
        tela.accept();
    });
    tela.exec();
    EXPECT_TRUE(modalAindaAberta) << "the screen under it stays modal";
    EXPECT_EQ(clicou, c.aceitaEntrada);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), dono) << "back with its owner";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OccurrenceDialogWithoutWaiting,
    ::testing::Values(DialogSemEsperarCase{"over the modal screen", true, true},
                      DialogSemEsperarCase{"a plain show is blocked by the modal screen", false, false}),
    CASE_NAMES_BY(description));

struct DialogTelaSaiCase {
    const char *description;
    bool apagada; // deleted while the dialog is open, or closed
};

void PrintTo(const DialogTelaSaiCase &c, std::ostream *out)
{
    *out << c.description;
}

class OccurrenceDialogScreenGoesAway : public OccurrenceDialog, public ::testing::WithParamInterface<DialogTelaSaiCase> {};

// The screen is on the heap so the case can delete it inside its own exec. After exec, telaViva
// deletes it only if it still exists, and otherwise deletes a null pointer. The dialog must
// outlive the screen, return to no parent, be rejected once, lose finalizar and record nothing.
TEST_P(OccurrenceDialogScreenGoesAway, CancelsTheDialogWhichOutlivesTheScreen)
{
    const DialogTelaSaiCase &c = GetParam();
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    dialog.finalizar = true;
    QPointer<TF_TelemarketingFinalizar> vivo(&dialog);
    auto *tela = new QDialog;
    QPointer<QDialog> telaViva(tela);
    QSignalSpy cancelado(&dialog, &QDialog::rejected);
    QTimer::singleShot(0, [&] {
        dialog.mostrarSemEsperar(tela);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.parentWidget(), tela);
        if (c.apagada)
            delete tela;
        else
            tela->accept();
    });
    tela->exec();
    delete telaViva.data();
    ASSERT_TRUE(vivo) << "the workspace's dialog is not the screen's to delete";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), nullptr) << "back with its owner: the workspace keeps it as a window of its own";
    EXPECT_EQ(cancelado.count(), 1);
    EXPECT_FALSE(dialog.finalizar);
    EXPECT_EQ(ocorrencias(), QString());

    // It serves the next call as before.
    bool aberto = false;
    // dialogo returns the same object as `dialog`, so the lambda drives the reused dialog. Its
    // recording "4:-" shows that it still works after the screen went away.
    const int resultado = executa(dialogo(false, 0), [&] {
        escolheTipo(dialog, kNaoAtende);
        dialog.B_OK()->click();
    }, &aberto);
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(ocorrencias(), QStringLiteral("4:-"));
}

INSTANTIATE_TEST_SUITE_P(Ways, OccurrenceDialogScreenGoesAway,
                         ::testing::Values(DialogTelaSaiCase{"screen closed", false}, DialogTelaSaiCase{"screen deleted", true}),
                         CASE_NAMES_BY(description));

// The attendance ends while its occurrence dialog is still open without
// waiting: the end of the attendance shows it again, modally and finalising.
TEST_F(OccurrenceDialog, StillOpenWithoutWaitingItStartsOverModally)
{
    // The dialog is first shown without waiting over `tela`, with half-typed text. dialogo then
    // switches it to finalising kValido, and executa shows it modally. `pai` starts as &tela, so a
    // null parent shows it was reparented. OK with the first finalising type, 1, validates and
    // closes the order, giving "1:9500001" and "E 1 -".
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    QDialog tela;
    bool aberto = true;
    QString titulo;
    QWidget *pai = &tela;
    int resultado = -1;
    QTimer::singleShot(0, [&] {
        dialog.mostrarSemEsperar(&tela);
        filho<QPlainTextEdit>(dialog, "Memo1")->setPlainText(QStringLiteral("pela metade"));
        dialogo(true, kValido);
        resultado = executa(dialog, [&] {
            titulo = dialog.windowTitle();
            pai = dialog.parentWidget();
            dialog.B_OK()->click();
        }, &aberto);
        tela.accept();
    });
    tela.exec();
    EXPECT_EQ(titulo, QStringLiteral("Finalizar"));
    EXPECT_EQ(pai, nullptr) << "a modal dialog of its own again";
    EXPECT_FALSE(aberto);
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(ocorrencias(), QStringLiteral("1:9500001"));
    EXPECT_EQ(estadoPedido(kValido), QStringLiteral("E 1 -"));
}

// Return and Ctrl+Return add nothing, and a pasted \n or \r\n becomes one space. Trace: "ligar"
// plus " amanha\ncedo\r\nsem falta" gives "ligar amanha cedo sem falta".
TEST_F(OccurrenceDialog, ObservationsAreOneLine)
{
    bool aberto = false;
    QString texto;
    TF_TelemarketingFinalizar &dialog = dialogo(false, 0);
    executa(dialog, [&] {
        auto *memo = filho<QPlainTextEdit>(dialog, "Memo1");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("ligar"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral(" amanha\ncedo\r\nsem falta"));
        memo->paste();
        texto = memo->toPlainText();
    }, &aberto);
    EXPECT_EQ(texto, QStringLiteral("ligar amanha cedo sem falta"));
}

// A lost connection is no answer of the ERP: it must not become a question
// that leads the agent to cancel a valid order.
TEST_F(OccurrenceDialog, LostConnectionDuringValidationIsNotARefusal)
{
    TF_TelemarketingFinalizar &dialog = dialogo(true, kValido);
    // Ends the server side of the session connection, so validation runs on a dead connection. It
    // must throw ConnectionLostError instead of returning a text, and the order stays "E 0 -".
    erpTestDatabase().endBackendOf(TGlobal_Library::connection());
    EXPECT_THROW(dialog.F_Valida_Pedido_Fechamento(kValido), ConnectionLostError);
    EXPECT_EQ(estadoPedido(kValido), QStringLiteral("E 0 -"));
}
