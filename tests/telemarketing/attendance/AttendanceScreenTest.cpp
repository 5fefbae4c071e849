// The attendance screen opened from a workspace on the demo database, on a
// pinned Wednesday: a store of a network (N), the other customers of its
// network, and a customer alone (S).
#include "AttendanceScreenFixture.h"

// Rights --------------------------------------------------------------------------------------------

struct RightsCase {
    const char *name;
    int alterarPedidos;
    int alteraPedidoAprovado;
    // Expected state of the edit and delete buttons; the table shows it follows alterarPedidos
    // alone.
    bool itemsEditable;
};

class AttendanceRights : public AttendanceScreen, public ::testing::WithParamInterface<RightsCase> {};

// The delete button is present in every case; only whether it is enabled depends on the rights.
TEST_P(AttendanceRights, ItemButtonsFollowTheChangePermission)
{
    setRights(GetParam().alterarPedidos, GetParam().alteraPedidoAprovado);
    open();
    EXPECT_FALSE(child<QToolButton>("btnExcluirItem")->isHidden());
    EXPECT_EQ(child<QToolButton>("btnEditarItem")->isEnabled(), GetParam().itemsEditable);
    EXPECT_EQ(child<QToolButton>("btnExcluirItem")->isEnabled(), GetParam().itemsEditable);
}

// All four combinations. Case 0,1 stays read-only, so the right on approved orders alone does not
// unlock the item buttons.
INSTANTIATE_TEST_SUITE_P(Table, AttendanceRights,
                         ::testing::Values(RightsCase{"no rights", 0, 0, false},
                                           RightsCase{"approved orders only", 0, 1, false},
                                           RightsCase{"changes orders", 1, 0, true},
                                           RightsCase{"changes approved orders too", 1, 1, true}),
                         CASE_NAMES_BY(name));

TEST_F(AttendanceScreen, RightsAreTheUsersOwnWhateverAWildcardInTheName)
{
    // "MCOST_" would take MCOSTA's rights under LIKE.
    SqlStatement rights(AttendanceScreenStatements::permissoesPedido());
    // The bound name must find no row at all, not another user's row.
    rights.bind(QStringLiteral("USUARIO"), QStringLiteral("MCOST_")).exec();
    EXPECT_FALSE(rights.next());
    SqlStatement own(AttendanceScreenStatements::permissoesPedido());
    own.bind(QStringLiteral("USUARIO"), QStringLiteral("MCOSTA")).exec();
    // The real name still finds its row, with the change right of 1 that SetUp gave.
    ASSERT_TRUE(own.next());
    EXPECT_EQ(own.value(QStringLiteral("ALTERAR_PEDIDOS")).toInt(), 1);
}

// Toolbar -----------------------------------------------------------------------------------------------

TEST_F(AttendanceScreen, RegistrarOcorrenciaIsShownButDisabledForAReopenedOrder)
{
    // Attends the network store again, then reopens its highest order in company 1.
    attend(s_rede);
    open(QStringLiteral("Edit"), s_rede.pedido);
    QToolButton *registrar = child<QToolButton>("btnRegistrarOcorrencia");
    EXPECT_FALSE(registrar->isHidden());
    EXPECT_FALSE(registrar->isEnabled());
}

TEST_F(AttendanceScreen, RegistrarOcorrenciaShowsTheDialogInOccurrenceModeWithoutWaiting)
{
    TF_TelemarketingAtendimento &screen = open();
    TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
    // Values set before the click, so the test can see the click reset them to false and 0.
    ocorrencia.finalizar = true;
    ocorrencia.sequencial_pedido = 55;
    QToolButton *registrar = child<QToolButton>("btnRegistrarOcorrencia");
    ASSERT_TRUE(registrar->isEnabled());
    registrar->click();
    // The click does not wait for the dialog to close.
    EXPECT_TRUE(ocorrencia.isVisible()) << "the click returned with the dialog open";
    EXPECT_FALSE(ocorrencia.finalizar);
    EXPECT_EQ(ocorrencia.sequencial_pedido, 0);
    // The occurrence type chooser is shown.
    QWidget *tipo = ocorrencia.findChild<QWidget *>(QStringLiteral("DBLookupComboBox1"));
    ASSERT_NE(tipo, nullptr);
    EXPECT_FALSE(tipo->isHidden());
    // Rejecting the dialog leaves the attendance screen open.
    ocorrencia.reject();
    EXPECT_TRUE(screen.isVisible());
}

struct ToolbarCase {
    const char *name;
    int corteAutomatico;
    QStringList atendimento; // the buttons between the clock and "&Finalizar"
};

class AttendanceToolbar : public AttendanceScreen, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(AttendanceToolbar, ShowsThePriceListButtonsOnAtendimentoOnly)
{
    // Only the automatic-cut parameter changes; the observation boxes stay hidden.
    setParameters(GetParam().corteAutomatico, 0, 0);
    open();
    const QStringList start{QStringLiteral("tbSeparador"), QStringLiteral("pnlAtendimentoAndamento"),
                            QStringLiteral("tbEspaco")};
    const QStringList end{QStringLiteral("tbEspacoFinalizar"), QStringLiteral("pnlFinalizar"),
                          QStringLiteral("tbEspacoFlexivel"), QStringLiteral("pnlPedido")};
    // On the opening page the middle holds the case's buttons; btnCortes appears only with
    // automatic cut.
    EXPECT_EQ(toolbarShown(), start + GetParam().atendimento + end);
    QWidget *pedido = child("pnlPedido");
    // Example: on a screen 1280 wide, the order panel ends at x 1270.
    EXPECT_EQ(pedido->x() + pedido->width(), m_screen->width() - 10) << "the order number at the right end";

    // The Perfil and ResumoPedido pages keep only the occurrence button in the middle, whatever
    // the cut parameter.
    child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::Perfil));
    EXPECT_EQ(toolbarShown(), start + QStringList{QStringLiteral("btnRegistrarOcorrencia")} + end);
    child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::ResumoPedido));
    EXPECT_EQ(toolbarShown(), start + QStringList{QStringLiteral("btnRegistrarOcorrencia")} + end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttendanceToolbar,
    ::testing::Values(ToolbarCase{"automatic cut", 1,
                                  {QStringLiteral("btnRegistrarOcorrencia"), QStringLiteral("btnCortes"),
                                   QStringLiteral("btnUltimasCompras")}},
                      ToolbarCase{"no automatic cut", 0,
                                  {QStringLiteral("btnRegistrarOcorrencia"), QStringLiteral("btnUltimasCompras")}}),
    CASE_NAMES_BY(name));

// Credit -------------------------------------------------------------------------------------------------

struct CreditCase {
    const char *name;
    int ignorar;
    bool rede;
};

class AttendanceCredit : public AttendanceScreen, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(AttendanceCredit, ANetworkStoreShowsTheNetworksCreditUnlessItIgnoresTheHeadOffice)
{
    // With ignorar set to 1, the network store shows its own credit, as a customer alone does.
    setIgnorar(s_rede.codigo, GetParam().ignorar);
    attend(s_rede);
    TF_TelemarketingAtendimento &screen = open();
    const bool rede = GetParam().rede;
    const QString caption = rede ? QStringLiteral("Limite Crédito - Rede") : QStringLiteral("Limite Crédito - Cliente");
    EXPECT_EQ(child<QGroupBox>("gbLimiteCredito")->title(), caption);
    EXPECT_EQ(child<QGroupBox>("gbLimiteCreditoResumo")->title(), caption);

    TDMTelemarketing &dm = screen.dataModule();
    // The limit label is bound to the network's financial set or the customer's own. Its text is
    // that set's display of LIMITE_CREDITO.
    TDataSource &limites = rede ? dm.DTS_FinanceiroRede : dm.DTS_Financeiro;
    auto *limite = child<AttendanceFieldLabel>("lblLimiteCredito");
    EXPECT_EQ(limite->dataSource(), &limites);
    EXPECT_EQ(limite->text(), limites.DataSet()->FieldByName(QStringLiteral("LIMITE_CREDITO")).DisplayText());
    // The network distribution box is enabled only while the network's credit is shown.
    EXPECT_EQ(child<QCheckBox>("ckbDistribuicaoRede")->isEnabled(), rede);

    // The summary's column not in use shows "0,00".
    for (const char *name : {"lblLimiteCredito", "lblLimitePedido", "lblDebito", "lblDisponivel"}) {
        // Example: for "lblDebito" with the network in use, unused is lblDebitoCliente and used is
        // lblDebitoRede.
        const QString unused = QString::fromLatin1(name) + (rede ? QStringLiteral("Cliente") : QStringLiteral("Rede"));
        const QString used = QString::fromLatin1(name) + (rede ? QStringLiteral("Rede") : QStringLiteral("Cliente"));
        EXPECT_EQ(child<AttendanceFieldLabel>(unused.toLatin1().constData())->text(), QStringLiteral("0,00")) << name;
        // The column in use is bound to the network's or the customer's credit set.
        EXPECT_EQ(child<AttendanceFieldLabel>(used.toLatin1().constData())->dataSource(),
                  rede ? &dm.DTS_Credito_Rede : &dm.DTS_Credito_Cliente)
            << name;
    }

    // The charts add up the network, or the customer alone.
    EXPECT_EQ(keyList(1), QList<double>{s_rede.codigo});
    // Key 1 holds only the attended customer. Key 19 holds the whole sorted network, or just that
    // customer once the head office is ignored.
    EXPECT_EQ(keyList(19), rede ? s_redeCodigos : QList<double>{s_rede.codigo});
}

INSTANTIATE_TEST_SUITE_P(Table, AttendanceCredit,
                         ::testing::Values(CreditCase{"network store", 0, true},
                                           CreditCase{"store ignoring the head office", 1, false}),
                         CASE_NAMES_BY(name));

TEST_F(AttendanceScreen, ACustomerAloneShowsItsOwnCredit)
{
    // A customer without a head office shows its own credit, has no distribution box, and is the
    // only entry under key 19.
    attend(s_sozinho);
    open();
    EXPECT_EQ(child<QGroupBox>("gbLimiteCredito")->title(), QStringLiteral("Limite Crédito - Cliente"));
    EXPECT_FALSE(child<QCheckBox>("ckbDistribuicaoRede")->isEnabled());
    EXPECT_EQ(keyList(19), QList<double>{s_sozinho.codigo});
    // The name label shows the same text the workspace gives for the customer.
    EXPECT_EQ(child<QLabel>("lblNomeCliente")->text(), m_workspace->descNomeCliente());
}

// The attendance's customer, not the queue's ------------------------------------------------------------

TEST_F(AttendanceScreen, AReopenedOrderWorksOnTheAttendancesCustomerWhateverRowTheQueueShows)
{
    // The queue's focused row is another customer's.
    TClientDataSet &queue = m_workspace->queue();
    // The queue must be loaded. Locate moves its current row to s_outro, which SetUpTestSuite
    // queued.
    ASSERT_TRUE(queue.Active());
    ASSERT_TRUE(queue.Locate(QStringLiteral("CODIGO_CLIENTE"), {s_outro.codigo}));

    // The context names the network store, unlike the queue's current row.
    attend(s_rede);
    TF_TelemarketingAtendimento &screen = open(QStringLiteral("Edit"), s_rede.pedido);
    EXPECT_EQ(screen.dataModule().Query_State, QStringLiteral("Edit"));
    EXPECT_EQ(keyList(19), s_redeCodigos) << "the network of the attendance's customer";
    // The latest purchases come from the context's customer: the current row is s_rede.pedido,
    // that customer's highest order in company 1.
    const TClientDataSet &compras = screen.dataModule().CDS_UltimasCompras;
    ASSERT_FALSE(compras.IsEmpty());
    EXPECT_EQ(compras.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), s_rede.pedido);

    // "Contatos" asks for the attendance's customer's entity.
    child<QPushButton>("lnkContatos")->click();
    // With an entity id in the context, no message comes up.
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    // Clearing only the context's entity id brings the warning, which shows the link reads the
    // context and not the queue's row.
    m_workspace->contexto().id_entidade = 0;
    child<QPushButton>("lnkContatos")->click();
    // Exactly one message: the warning, with its title.
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), QStringLiteral("É necessário que o Cliente seja também uma Entidade! "));
    EXPECT_EQ(m_messages.requests().last().title, QStringLiteral(".:Aviso:."));
}

// Observation boxes ----------------------------------------------------------------------------------------

struct ObservationCase {
    const char *name;
    int corpo;
    int faturamento;
};

class AttendanceObservations : public AttendanceScreen, public ::testing::WithParamInterface<ObservationCase> {};

TEST_P(AttendanceObservations, ShareTheScreenWidthByTheParameters)
{
    const ObservationCase &c = GetParam();
    setParameters(0, c.corpo, c.faturamento);
    TF_TelemarketingAtendimento &screen = open();
    // Each shown box gets an equal share of the screen width, less 6. The share counts two fixed
    // boxes plus one for each parameter set to 1, using integer division. Example: a 1920-wide
    // screen gives 1920/4-6 = 474 with both boxes, and 1920/2-6 = 954 with none.
    const int width = screen.screen()->geometry().width() / (c.corpo + c.faturamento + 2) - 6;
    EXPECT_FALSE(child("gbObservacaoPedido")->isHidden());
    EXPECT_FALSE(child("gbObservacaoExpedicao")->isHidden());
    // The body and invoicing boxes are hidden unless their parameter is exactly 1.
    EXPECT_EQ(child("gbObservacaoCorpoNota")->isHidden(), c.corpo != 1);
    EXPECT_EQ(child("gbObservacaoFaturamento")->isHidden(), c.faturamento != 1);
    // Hidden boxes are not measured.
    for (const char *box : {"gbObservacaoPedido", "gbObservacaoExpedicao", "gbObservacaoCorpoNota", "gbObservacaoFaturamento"})
        if (!child(box)->isHidden()) {
            EXPECT_EQ(child(box)->width(), width) << box;
        }
}

INSTANTIATE_TEST_SUITE_P(Table, AttendanceObservations,
                         ::testing::Values(ObservationCase{"both", 1, 1}, ObservationCase{"none", 0, 0},
                                           ObservationCase{"body of the invoice", 1, 0},
                                           ObservationCase{"invoicing", 0, 1}),
                         CASE_NAMES_BY(name));

// Clock and size ------------------------------------------------------------------------------------------

TEST_F(AttendanceScreen, TheClockShowsTheServersTimeSinceTheStartUntilTheOccurrenceIsRegistered)
{
    open();
    auto *tempo = child<QLabel>("lblTempo");
    // Before the first tick, the clock shows the short form.
    EXPECT_EQ(tempo->text(), QStringLiteral("00:00"));
    // Waits up to 3 s for the first tick. The time then shown includes hours and runs from kInicio
    // to the server's pinned time, not the machine's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tempo->text() != QLatin1String("00:00"); }, 3000));
    EXPECT_EQ(tempo->text(), QStringLiteral("00:01:05")) << "10:00:00 on the server, started at 09:58:55";
    auto *relogio = m_screen->findChild<QTimer *>(QStringLiteral("TimerRelogio"));
    ASSERT_NE(relogio, nullptr);
    EXPECT_TRUE(relogio->isActive());
    // Registering the occurrence stops the clock timer.
    emit m_workspace->ocorrencia().ocorrenciaRegistrada();
    EXPECT_FALSE(relogio->isActive());
}

TEST_F(AttendanceScreen, OpensMaximisedAndRefusesToBeResized)
{
    TF_TelemarketingAtendimento &screen = open();
    const QSize maximised = screen.screen()->availableGeometry().size();
    EXPECT_EQ(screen.size(), maximised);
    // Any resize is undone back to the available size.
    screen.resize(640, 480);
    EXPECT_EQ(screen.size(), maximised);
    screen.resize(700, 500);
    EXPECT_EQ(screen.size(), maximised) << "a second resize is refused too";
}

// Ending the call -------------------------------------------------------------------------------------------

TEST_F(AttendanceScreen, ClosingAfterFinalizarAsksNothingAndKeepsNoFilters)
{
    // The reopened order has lost its items (and its invoices): Finalizar only
    // asks to end the call, and the empty order goes.
    erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1;"
                                          "DELETE FROM vorix_mat.nota_saida WHERE sequencial_pedido = %1")
                               .arg(number(s_rede.pedido)));
    // Reopens the now empty order.
    attend(s_rede);
    TF_TelemarketingAtendimento &screen = open(QStringLiteral("Edit"), s_rede.pedido);
    // Finalizar asks once. The scripted Yes confirms it, and the screen hides without the
    // occurrence dialog.
    child<QToolButton>("btnFinalizar")->click();
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), QStringLiteral("Atenção! Não foram informados itens para o atendimento. Confirma o "
                                                    "encerramento do atendimento?"));
    EXPECT_FALSE(screen.isVisible()) << "a reopened order asks no occurrence";
    // The confirmed ending removed the order that had no items.
    EXPECT_TRUE(erpTestDatabase()
                    .scalar(QStringLiteral("SELECT sequencial_pedido FROM vorix_ven.pedido WHERE sequencial_pedido = %1")
                                .arg(number(s_rede.pedido)))
                    .isNull());
    // A close after Finalizar is accepted at once.
    EXPECT_TRUE(screen.close());
    EXPECT_EQ(m_messages.requests().size(), 1) << "closing again asks nothing";
    // Nothing was saved to the cache: the filters file is not kept.
    EXPECT_FALSE(QFile::exists(m_cache.path() + QStringLiteral("/vorix/FiltrosTelemarketing.ini")));
}

TEST_F(AttendanceScreen, ClosingANewAttendanceAsksTheOccurrenceAndStampsItsEnd)
{
    // The attendance row is shared by the whole suite, so its end is cleared first for this test
    // to see it written.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.atendimento_callcenter SET final_atendimento = NULL"
                                          " WHERE id_atendimento_callcenter = %1")
                               .arg(number(kAtendimento)));
    TF_TelemarketingAtendimento &screen = open();
    TF_TelemarketingFinalizar &ocorrencia = m_workspace->ocorrencia();
    ocorrencia.finalizar = true;
    ocorrencia.sequencial_pedido = 77;

    // The agent cancels the occurrence: the screen stays open.
    bool shown = false;
    // A zero timer runs from the event loop the occurrence dialog runs inside close(), so the
    // lambda finds the dialog up and answers it.
    QTimer::singleShot(0, &ocorrencia, [&] {
        shown = ocorrencia.isVisible();
        EXPECT_FALSE(ocorrencia.finalizar) << "an attendance without items finalises no order";
        EXPECT_EQ(ocorrencia.sequencial_pedido, 0);
        ocorrencia.reject();
    });
    // With the occurrence rejected, close returns false, the screen stays, and the end stays NULL.
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(erpTestDatabase()
                    .scalar(QStringLiteral("SELECT final_atendimento FROM vorix_crm.atendimento_callcenter"
                                           " WHERE id_atendimento_callcenter = %1")
                                .arg(number(kAtendimento)))
                    .isNull());

    // The agent confirms it: the end of the attendance is the server's time.
    QTimer::singleShot(0, &ocorrencia, [&] {
        // OK with finalizar set lets close succeed this time.
        ocorrencia.finalizar = true;
        ocorrencia.accept();
    });
    EXPECT_TRUE(screen.close());
    // The end written is the pinned server time kAgora.
    EXPECT_EQ(erpTestDatabase()
                  .scalar(QStringLiteral("SELECT final_atendimento FROM vorix_crm.atendimento_callcenter"
                                         " WHERE id_atendimento_callcenter = %1")
                              .arg(number(kAtendimento)))
                  .toDateTime(),
              kAgora);
    // The clock has stopped, and the product filters file was written to this test's cache.
    EXPECT_FALSE(m_screen->findChild<QTimer *>(QStringLiteral("TimerRelogio"))->isActive());
    EXPECT_TRUE(QFile::exists(m_cache.path() + QStringLiteral("/vorix/FiltrosTelemarketing.ini")))
        << "the product filters are kept";
}

TEST_F(AttendanceScreen, TheScreenServesItsOwnDataModule)
{
    TF_TelemarketingAtendimento &screen = open();
    // While open, the screen's data module is the current one and serves this screen.
    EXPECT_EQ(TDMTelemarketing::atual(), &screen.dataModule());
    EXPECT_EQ(screen.dataModule().attendanceServed(), static_cast<AttendanceDataHandlers *>(&screen));
    EXPECT_EQ(screen.dataModule().Query_State, QStringLiteral("Insert"));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Atendimento"));
    m_screen->hide();
    // Destroying the screen clears the current data module.
    m_screen.reset();
    EXPECT_EQ(TDMTelemarketing::atual(), nullptr);
}

// Latest purchases and charts ------------------------------------------------------------------------------

TEST_F(AttendanceScreen, TheProfileShowsTheLatestPurchasesReadOnlyAndLoadsTheChartWhenItsPageComesUp)
{
    attend(s_rede);
    open();
    // The purchases grid is read-only and filled for the network store.
    auto *compras = child<TcxGridBandedView>("cxdbUltimasCompras");
    EXPECT_TRUE(compras->isReadOnly());
    EXPECT_GT(compras->model()->rowCount(), 0) << "the customer's latest orders";

    child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::Perfil));
    auto *graficos = m_screen->findChild<CustomerCharts *>();
    ASSERT_NE(graficos, nullptr);
    // The spy is attached before the charts tab is shown, so the load that the tab starts is
    // caught.
    QSignalSpy carregado(graficos, &CustomerCharts::graficoCarregado);
    auto *inferior = child<QTabWidget>("PageControlPerfilInferior");
    inferior->setCurrentWidget(child("tsGraficos"));
    ASSERT_GE(carregado.size(), 1);
    // The first chart loaded is the invoicing-by-value page.
    EXPECT_EQ(carregado.first().first().value<CustomerCharts::Pagina>(), CustomerCharts::FaturamentoValor);
}
