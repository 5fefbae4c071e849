// Ending an attendance on the demo database: what the order is left as (closed
// by the ERP, discarded, deleted for its credit), whether the occurrence is
// asked, and what the agent is told.
#include "ItemEntryFixture.h"

#include "session/U_VORIX7.h"
#include "telemarketing/attendance/OrderFinishRules.h"

namespace {
// Reads one column of the order row straight from the test database. It yields a null QVariant
// once the row is gone, which the deletion tests rely on. The column name is pasted into the SQL
// as is.
QVariant pedidoNoBanco(double pedido, const char *coluna)
{
    return erpTestDatabase().scalar(QStringLiteral("SELECT %1 FROM vorix_ven.pedido WHERE sequencial_pedido = %2")
                                        .arg(QString::fromLatin1(coluna), number(pedido)));
}
} // namespace

class OrderFinish : public ItemEntryScreen {
protected:
    // PERMITIR_SALVAR_PED_SEM_FECHAR, read by the workspace when it opens.
    virtual int semFechar() const { return 0; }

    // The parameter is written before the base SetUp because the workspace reads it when it opens.
    // Written afterwards, it would not take effect until the next workspace.
    void SetUp() override
    {
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.parametro_callcenter SET permitir_salvar_ped_sem_fechar = %1")
                                   .arg(semFechar()));
        ItemEntryScreen::SetUp();
    }

    // A new attendance's order with one item, ended with "&Finalizar"; the
    // occurrence dialog is closed as the agent answers it.
    double finalizaComUmItem(bool confirmaOcorrencia)
    {
        abre();
        const double produto = produtoDaLista(false);
        adiciona(produto, {});
        const double pedido = pedidoAtual();
        TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
        // The zero-delay timer is queued before the click. It fires inside the occurrence dialog's
        // own event loop, sets the agent's answer and closes the dialog; without it the click
        // would never return.
        QTimer::singleShot(0, &ocorrencia, [&ocorrencia, confirmaOcorrencia] {
            ocorrencia.finalizar = confirmaOcorrencia;
            ocorrencia.done(confirmaOcorrencia ? QDialog::Accepted : QDialog::Rejected);
        });
        child<QToolButton>("btnFinalizar")->click();
        return pedido;
    }
};

TEST_F(OrderFinish, ANewOrderIsClosedByTheErpAndTheOccurrenceIsAsked)
{
    const double pedido = finalizaComUmItem(false);
    ASSERT_GT(pedido, 0);
    // Expects the ERP's closing to have run: the order closed and not marked for revalidation.
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 1);
    EXPECT_EQ(pedidoNoBanco(pedido, "revalidar_pedido").toInt(), 0);
    // The occurrence was cancelled: the screen stays, the order finalised.
    EXPECT_TRUE(m_screen->isVisible());
    EXPECT_TRUE(m_workspace->ocorrencia().sequencial_pedido == pedido);
    // The attendance's end time stays null because the occurrence was cancelled, even though the
    // order itself was finalised.
    EXPECT_TRUE(erpTestDatabase()
                    .scalar(QStringLiteral("SELECT final_atendimento FROM vorix_crm.atendimento_callcenter"
                                           " WHERE id_atendimento_callcenter = %1")
                                .arg(number(kAtendimento)))
                    .isNull());
    // Any message shown to the agent during this finalisation fails the test and prints its text.
    for (const MessageRequest &m : m_messages.requests())
        ADD_FAILURE() << "told: " << m.text.toStdString();
}

class OrderFinishWithoutClosing : public OrderFinish {
protected:
    // Setting the parameter to 1 lets the order be saved without closing; the base SetUp writes
    // this value to the database.
    int semFechar() const override { return 1; }
};

TEST_F(OrderFinishWithoutClosing, TheErpNeitherValidatesNorCloses)
{
    const double pedido = finalizaComUmItem(false);
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 0);
}

TEST_F(OrderFinish, AnAttendanceWithoutItemsDeletesItsHeaderAndStillAsksTheOccurrence)
{
    abre();
    const double produto = produtoDaLista(false);
    adiciona(produto, {});
    const double pedido = pedidoAtual();
    // The item goes again: the header stays written, without items.
    erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1").arg(number(pedido)));
    m_screen->dataModule().CDS_TempItemPedido.Close();
    TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
    bool perguntada = false;
    QTimer::singleShot(0, &ocorrencia, [&] {
        perguntada = true;
        ocorrencia.done(QDialog::Rejected);
    });
    child<QToolButton>("btnFinalizar")->click();
    EXPECT_TRUE(perguntada);
    // The order header itself is deleted, yet the occurrence dialog was still opened and the first
    // message is the no-items text.
    EXPECT_TRUE(pedidoNoBanco(pedido, "sequencial_pedido").isNull()) << "the header is gone";
    ASSERT_FALSE(m_messages.requests().isEmpty());
    EXPECT_EQ(m_messages.requests().first().text, OrderFinishRules::semItensMessage());
}

TEST_F(OrderFinish, ARefusedCreditDeletesTheOrderAndAStayingAgentGetsANewOne)
{
    // Credit blocking is switched on for the category, and the network customer gets limits of
    // 0.01, so any order exceeds them.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 1;"
                                          "UPDATE vorix_fin.cliente SET bloqueio_limite = 1, limite_credito = 0.01, limite_pedido = 0.01"
                                          " WHERE codigo_cliente = %1")
                               .arg(number(s_rede.codigo)));
    abre();
    const double produto = produtoDaLista(false);
    // The item rules would refuse it too: it is written as the ERP would.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 0"));
    adiciona(produto, {});
    const double pedido = pedidoAtual();
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 1"));
    const qsizetype antes = m_messages.requests().size();
    // Answers No to the question that follows the entry errors.
    m_messages.answerWith(MessageAnswer::No);
    TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
    bool perguntada = false;
    QTimer::singleShot(0, &ocorrencia, [&] {
        perguntada = ocorrencia.isVisible();
        ocorrencia.done(QDialog::Rejected);
    });
    child<QToolButton>("btnFinalizar")->click();
    // The occurrence dialog never became visible, so the refusal stopped the finalisation before
    // it.
    EXPECT_FALSE(perguntada) << "the order went through";

    const QList<MessageRequest> ditas = mensagensDesde(antes);
    // Exactly two messages are expected: the limit warning containing "Ultrapassou", then the
    // entry-errors question.
    ASSERT_EQ(ditas.size(), 2);
    EXPECT_TRUE(ditas[0].text.contains(QStringLiteral("Ultrapassou")));
    EXPECT_EQ(ditas[1].text, OrderFinishRules::errosDigitacaoMessage());
    EXPECT_TRUE(pedidoNoBanco(pedido, "sequencial_pedido").isNull()) << "the order is gone";
    EXPECT_TRUE(m_screen->isVisible());
    // After the order is deleted, a screen that stays leaves its header dataset out of Browse,
    // meaning a new order is being started.
    EXPECT_NE(m_screen->dataModule().CDS_Pedido.State(), DataSetState::Browse) << "a new header is being taken";
}

TEST_F(OrderFinish, AChangedOrderIsClosedWithoutAnOccurrence)
{
    abre();
    adiciona(produtoDaLista(false), {});
    const double pedido = pedidoAtual();
    m_screen->hide();
    m_screen.reset();
    // Set before reopening, so every question from then on, including any asked while the order
    // opens in Edit, is answered Yes.
    m_messages.answerWith(MessageAnswer::Yes);
    abre(QStringLiteral("Edit"), pedido);
    bool perguntada = false;
    TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
    QTimer::singleShot(0, &ocorrencia, [&] {
        // The lambda acts only if the dialog is actually showing. processEvents after the click
        // lets the queued timer run even when no dialog opened, so perguntada is checked
        // afterwards.
        if (ocorrencia.isVisible()) {
            perguntada = true;
            ocorrencia.done(QDialog::Rejected);
        }
    });
    child<QToolButton>("btnFinalizar")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(perguntada);
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 1);
}

TEST_F(OrderFinish, ACardOrderStopsAtTheInterimLinkAnswerUnvalidated)
{
    abre();
    adiciona(produtoDaLista(false), {});
    const double pedido = pedidoAtual();
    // Turns the order's charge species into a card with integration 1 after the item is written.
    // Finalising then tries to make a payment link and stops on the communication error, leaving
    // the order unclosed.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_fin.especie_cobranca SET tipo = 'CT', tipo_integracao_api = 1"
                                          " WHERE id_especie_cobranca = (SELECT id_especie_cobranca FROM vorix_ven.pedido"
                                          " WHERE sequencial_pedido = %1)")
                               .arg(number(pedido)));
    const qsizetype antes = m_messages.requests().size();
    child<QToolButton>("btnFinalizar")->click();
    const QList<MessageRequest> ditas = mensagensDesde(antes);
    ASSERT_FALSE(ditas.isEmpty());
    EXPECT_TRUE(ditas.first().text.startsWith(QStringLiteral("Falha ao finalizar o Atendimento!\r\nErro ao comunicar com a Cielo \r")))
        << ditas.first().text.toStdString();
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 0);
}

TEST_F(OrderFinish, AnErpRefusalIsShownWithItsTextAndTheOrderStaysOpen)
{
    abre();
    const double produto = produtoDaLista(false);
    adiciona(produto, {});
    const double pedido = pedidoAtual();
    // A zero unit price makes the database refuse the closing; its error text is shown after the
    // fixed prefix, and the order stays open.
    erpTestDatabase().exec(
        QStringLiteral("UPDATE vorix_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_pedido = %1").arg(number(pedido)));
    const qsizetype antes = m_messages.requests().size();
    m_messages.answerWith(MessageAnswer::No);
    child<QToolButton>("btnFinalizar")->click();
    const QList<MessageRequest> ditas = mensagensDesde(antes);
    ASSERT_EQ(ditas.size(), 1);
    EXPECT_TRUE(ditas[0].text.startsWith(QStringLiteral("Falha ao finalizar o Atendimento!\r\nORA-20001: O item do produto ")))
        << ditas[0].text.toStdString();
    EXPECT_TRUE(ditas[0].text.endsWith(QStringLiteral("não possui preço."))) << ditas[0].text.toStdString();
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 0);
    EXPECT_TRUE(m_screen->isVisible());
}

// The cut items the agent chose to rescue (key list 91) are marked once the
// order is finalised; when marking fails the order stays finalised, the agent
// is told, and the session leaves the replication mode.
struct ResgateCase {
    const char *name;
    bool falha;
};

class OrderFinishRescue : public OrderFinish, public ::testing::WithParamInterface<ResgateCase> {
protected:
    // The base TearDown runs first. The trigger is dropped with IF EXISTS so the case that never
    // created it also tears down.
    void TearDown() override
    {
        OrderFinish::TearDown();
        erpTestDatabase().exec(QStringLiteral("DROP TRIGGER IF EXISTS recusa_resgate ON vorix_ven.item_pedido"));
    }
};

TEST_P(OrderFinishRescue, MarksTheChosenCutsOrSaysTheyWereNot)
{
    // The trigger raises on every update of quantidade_resgatada, so marking the rescue fails
    // after the order is already closed.
    if (GetParam().falha)
        erpTestDatabase().exec(QStringLiteral(
            "CREATE OR REPLACE FUNCTION public.recusa_resgate() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN RAISE EXCEPTION 'resgate recusado'; END $$;"
            "CREATE TRIGGER recusa_resgate BEFORE UPDATE OF quantidade_resgatada ON vorix_ven.item_pedido"
            " FOR EACH ROW EXECUTE FUNCTION public.recusa_resgate()"));
    abre();
    adiciona(produtoDaLista(false), {});
    const double pedido = pedidoAtual();
    // The highest item sequence of the order is the item just added.
    const double item = erpTestDatabase()
                            .scalar(QStringLiteral("SELECT max(sequencial_item_pedido) FROM vorix_ven.item_pedido"
                                                   " WHERE sequencial_pedido = %1")
                                        .arg(number(pedido)))
                            .toDouble();
    // A cut of 2 is put on the item, and the item is added to key list 91. A successful marking
    // copies that 2 into quantidade_resgatada.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.item_pedido SET quantidade_corte = 2 WHERE sequencial_item_pedido = %1")
                               .arg(number(item)));
    InsereClausulaIn(91, item);
    const qsizetype antes = m_messages.requests().size();
    TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
    QTimer::singleShot(0, &ocorrencia, [&ocorrencia] { ocorrencia.done(QDialog::Rejected); });
    child<QToolButton>("btnFinalizar")->click();

    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 1);
    const QVariant resgatada = erpTestDatabase().scalar(
        QStringLiteral("SELECT quantidade_resgatada FROM vorix_ven.item_pedido WHERE sequencial_item_pedido = %1").arg(number(item)));
    const QList<MessageRequest> ditas = mensagensDesde(antes);
    if (GetParam().falha) {
        EXPECT_TRUE(resgatada.isNull());
        ASSERT_EQ(ditas.size(), 1);
        EXPECT_TRUE(ditas[0].text.endsWith(QStringLiteral("resgate recusado"))) << ditas[0].text.toStdString();
    } else {
        EXPECT_EQ(resgatada.toDouble(), 2);
        // The streamed text is built only when the expectation fails, that is when ditas is not
        // empty, so first() is never reached on an empty list.
        EXPECT_TRUE(ditas.isEmpty()) << ditas.first().text.toStdString();
    }
    // Both cases must leave the session out of replication mode and key list 91 empty, even after
    // a refused marking.
    SqlStatement modo(QStringLiteral("SELECT vorix.pkg_rpl__is_replication_mode()"));
    modo.exec();
    ASSERT_TRUE(modo.next());
    EXPECT_FALSE(modo.value(0).toBool()) << "the replication mode is left on";
    EXPECT_TRUE(keyList(91).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, OrderFinishRescue,
                         ::testing::Values(ResgateCase{"marked", false}, ResgateCase{"refused", true}),
                         CASE_NAMES_BY(name));

TEST_F(OrderFinish, AReopenedCardOrderIsNotFinalisedAgain)
{
    abre();
    adiciona(produtoDaLista(false), {});
    const double pedido = pedidoAtual();
    // Only the type becomes "CT", with the integration left as it was. Reopened in Edit, the card
    // order is refused with the card-in-edit text and then the entry-errors question.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_fin.especie_cobranca SET tipo = 'CT'"
                                          " WHERE id_especie_cobranca = (SELECT id_especie_cobranca FROM vorix_ven.pedido"
                                          " WHERE sequencial_pedido = %1)")
                               .arg(number(pedido)));
    m_screen->hide();
    m_screen.reset();
    abre(QStringLiteral("Edit"), pedido);
    const qsizetype antes = m_messages.requests().size();
    m_messages.answerWith(MessageAnswer::No);
    child<QToolButton>("btnFinalizar")->click();
    const QList<MessageRequest> ditas = mensagensDesde(antes);
    ASSERT_EQ(ditas.size(), 2);
    EXPECT_EQ(ditas[0].text, OrderFinishRules::cartaoEmEdicaoMessage());
    EXPECT_EQ(ditas[1].text, OrderFinishRules::errosDigitacaoMessage());
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 0);
    EXPECT_TRUE(m_screen->isVisible());
}

// Under automatic cut, a per-item order whose product the stock no longer
// covers: the stock the ERP answers plus what the order holds falls short of
// the staged units (the order holds one unit of the ten staged).
struct EstoqueCase {
    const char *name;
    bool distribuicao;
};

class OrderFinishStock : public OrderFinish, public ::testing::WithParamInterface<EstoqueCase> {
protected:
    // Automatic cut is enabled for company 1. The customer's price tables are copied to
    // public.tabelas_antes and replaced by a single default table 102. If that backup table
    // already exists it is kept as it is.
    void SetUp() override
    {
        OrderFinish::SetUp();
        erpTestDatabase().exec(QStringLiteral(
            "UPDATE vorix_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1;"
            "CREATE TABLE IF NOT EXISTS public.tabelas_antes AS SELECT * FROM vorix_fin.cliente_tabela_preco"
            " WHERE codigo_cliente = %1;"
            "DELETE FROM vorix_fin.cliente_tabela_preco WHERE codigo_cliente = %1;"
            "INSERT INTO vorix_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)"
            " VALUES (%1, 102, 1)")
                                   .arg(number(s_rede.codigo)));
    }

    void TearDown() override
    {
        // Restores the customer's price tables from the backup and drops it, after the base
        // TearDown.
        OrderFinish::TearDown();
        erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_fin.cliente_tabela_preco WHERE codigo_cliente = %1;"
                                              "INSERT INTO vorix_fin.cliente_tabela_preco SELECT * FROM public.tabelas_antes;"
                                              "DROP TABLE public.tabelas_antes")
                                   .arg(number(s_rede.codigo)));
    }
};

TEST_P(OrderFinishStock, StopsTheFinalisation)
{
    abre();
    const double produto = produtoDaLista(false);
    ASSERT_GT(produto, 0);
    Digitado dez;
    dez.quantidade = 10;
    adiciona(produto, dez);
    const double pedido = pedidoAtual();
    // Ten units are staged, but the stored row is cut to one and the product's stock and
    // reservation are zeroed. The available stock is then 0 plus the 1 the order holds, which is
    // short of 10, and the message reports 1.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.item_pedido SET quantidade = 1 WHERE sequencial_pedido = %1;"
                                          "UPDATE vorix_mat.saldo_estoque SET quantidade = 0, quantidade_reservada = 0"
                                          " WHERE sequencial_produto = %2")
                               .arg(number(pedido), number(produto)));
    if (GetParam().distribuicao)
        child<QCheckBox>("ckbDistribuicaoRede")->click();
    const qsizetype antes = m_messages.requests().size();
    m_messages.answerWith(MessageAnswer::No);
    child<QToolButton>("btnFinalizar")->click();

    // The product's shortage, then: with distribution a silent stop after
    // its warning; without, the question whether to end anyway.
    const QList<MessageRequest> ditas = mensagensDesde(antes);
    ASSERT_EQ(ditas.size(), 2);
    EXPECT_TRUE(ditas[0].text.startsWith(QStringLiteral("Operação não permitida! Foram informadas 10 unidades")))
        << ditas[0].text.toStdString();
    EXPECT_TRUE(ditas[0].text.endsWith(QStringLiteral(" possui 1 no estoque.)"))) << ditas[0].text.toStdString();
    EXPECT_EQ(ditas[1].text, GetParam().distribuicao ? OrderFinishRules::semSaldoDistribuicaoMessage()
                                                     : OrderFinishRules::errosDigitacaoMessage());
    EXPECT_EQ(pedidoNoBanco(pedido, "fechado").toInt(), 0);
    EXPECT_TRUE(m_screen->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, OrderFinishStock,
                         ::testing::Values(EstoqueCase{"without distribution", false},
                                           EstoqueCase{"with distribution", true}),
                         CASE_NAMES_BY(name));

TEST_F(OrderFinish, ThePaymentSituationButtonShowsTheOrdersCardHistory)
{
    abre(QStringLiteral("Edit"), s_rede.pedido);
    // The history row is inserted after the order is open. Seeing one row therefore shows that the
    // history is read when the button is clicked, not when the screen opens.
    erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_ven.historico_transacao_cartao (id_historico_transacao_cartao,"
                                          " sequencial_pedido, operacao, data, valor, status)"
                                          " VALUES (990101, %1, 'A', vorix.sysdate(), 10, 1)")
                               .arg(number(s_rede.pedido)));
    // Stays -1 if no modal dialog is active when the timer fires or the grid is not found, so
    // those cases fail the row count.
    int linhas = -1;
    QTimer::singleShot(0, m_screen.get(), [&] {
        if (auto *historico = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (auto *grade = historico->findChild<TcxGridBandedView *>(QStringLiteral("cxGridHistorico")))
                linhas = grade->model()->rowCount();
            historico->reject();
        }
    });
    child<QToolButton>("btnHistoricoPagamento")->click();
    EXPECT_EQ(linhas, 1);
}
