// "Histórico Transação Pagamento" on the test database: an order's card
// events with their labels and answer meanings, in the screen's columns.
#include "integration/TF_HistoricoTransacaoPagamentoCRM.h"
#include "framework/grid/TcxGridBandedView.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// A row of the grid as shown: event, status and meaning.
QStringList linha(const QAbstractItemModel &modelo, const TcxGridBandedView &grade, int row)
{
    // Each column is found by its field name, not its position, so hidden or reordered columns do
    // not change what is read.
    QStringList textos;
    for (const char *campo : {"OPERACAO", "STATUS", "MOTIVO"})
        textos << modelo.index(row, grade.columnOf(QString::fromLatin1(campo))).data().toString();
    return textos;
}
} // namespace

TEST(PaymentHistoryScreen, ListsTheOrdersEventsWithTheirLabels)
{
    AgentSession sessao;
    // The lowest existing order number is used, so the test needs no order of its own; it is
    // formatted with no decimals because it goes into the SQL text.
    const double pedido = erpTestDatabase().scalar(QStringLiteral("SELECT min(sequencial_pedido) FROM vorix_ven.pedido")).toDouble();
    // Each row pairs an operation letter with a numeric status and an optional reason code, which
    // the screen shows as labels: e.g. 'C' with status 3 and reason '51' shows as Cancelamento,
    // Negado and the insufficient-balance text, while 'C' with status 99 and no reason shows as
    // Chargeback.
    erpTestDatabase().exec(QStringLiteral(
        "INSERT INTO vorix_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,"
        " valor, status, motivo)"
        " VALUES (990001, %1, 'A', vorix.sysdate(), 1234.50, 1, NULL), (990002, %1, 'P', vorix.sysdate(), 1234.50, 7, '00'),"
        "        (990003, %1, 'C', vorix.sysdate(), 1234.50, 3, '51'), (990004, %1, 'V', vorix.sysdate(), 1200, 2, NULL),"
        "        (990005, %1, 'F', vorix.sysdate(), 1200, 8, NULL), (990006, %1, 'C', vorix.sysdate(), 0, 99, NULL)")
                               .arg(QString::number(pedido, 'f', 0)));

    TF_HistoricoTransacaoPagamentoCRM tela;
    tela.SetSequencialPedido(pedido);
    tela.show();
    // The grid is looked up by its object name after show(), and the test stops if it is absent.
    auto *grade = tela.findChild<TcxGridBandedView *>(QStringLiteral("cxGridHistorico"));
    ASSERT_NE(grade, nullptr);
    const QAbstractItemModel &modelo = *grade->model();
    QStringList titulos;
    // Hidden columns are skipped, so only the seven headers the user sees are compared, in their
    // order.
    for (int c = 0; c < modelo.columnCount(); ++c)
        if (!grade->isColumnHidden(c))
            titulos << modelo.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Operação"), QStringLiteral("Data"), QStringLiteral("Data Evento"),
                                    QStringLiteral("Vigência"), QStringLiteral("Valor"), QStringLiteral("Status"),
                                    QStringLiteral("Motivo")}));

    QList<QStringList> linhas;
    for (int row = 0; row < modelo.rowCount(); ++row)
        linhas << linha(modelo, *grade, row);
    // Rows are sorted before comparing, so the test does not depend on the order in which the
    // screen lists the events.
    std::sort(linhas.begin(), linhas.end());
    const QList<QStringList> esperadas{
        {QStringLiteral("Cancelamento"), QStringLiteral("Chargeback"), QString()},
        {QStringLiteral("Cancelamento"), QStringLiteral("Negado"),
         QStringLiteral("Não autorizada. Saldo ou limite insuficiente.")},
        {QStringLiteral("Captura de Valor"), QStringLiteral("Pago"), QString()},
        {QStringLiteral("Consulta Faturamento"), QStringLiteral("Chargeback"), QString()},
        {QStringLiteral("Consulta Pré-Autorização"), QStringLiteral("Autorizado"),
         QStringLiteral("Transação autorizada com sucesso.")},
        {QStringLiteral("Pré-Autorização Crédito"), QStringLiteral("Pendente"), QString()}};
    EXPECT_EQ(linhas, esperadas);
}
