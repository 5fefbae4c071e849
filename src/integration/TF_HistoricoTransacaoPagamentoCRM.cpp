/*
 * Builds a read-only grid over a query of one order's card transactions and reopens that query
 * each time the screen shows. SetSequencialPedido must run before the screen shows; otherwise the
 * query asks for order 0.
 */
#include "integration/TF_HistoricoTransacaoPagamentoCRM.h"

#include "framework/controls/GridBinding.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "integration/PaymentHistory.h"
#include "session/TGlobal_Library.h"

#include <QVBoxLayout>

namespace vorix {

TF_HistoricoTransacaoPagamentoCRM::TF_HistoricoTransacaoPagamentoCRM(QWidget *parent)
    : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("TF_HistoricoTransacaoPagamentoCRM"));
    setWindowTitle(QStringLiteral("Histórico Transação Pagamento"));
    Q_HistoricoTransacaoPagamento.setObjectName(QStringLiteral("Q_HistoricoTransacaoPagamento"));
    Q_HistoricoTransacaoPagamento.setSQL(PaymentHistory::historico());
    Q_HistoricoTransacaoPagamento.setParent(this);

    m_grade = new TcxGridBandedView(clientArea());
    m_grade->setObjectName(QStringLiteral("cxGridHistorico"));
    // The shared grid style is applied only when the global library exists; without it the grid
    // keeps its default look.
    if (TGlobal_Library::instance())
        m_grade->setGridStyleSheet(TGlobal_Library::instance()->Default);
    m_grade->setReadOnly(true);
    m_grade->setColumns(PaymentHistory::colunas());
    // The model wraps the query and is owned by the grid, so it goes away with the grid.
    m_grade->setSourceModel(new TDataSetModel(&Q_HistoricoTransacaoPagamento, m_grade));
    bindGridToDataSet(m_grade, &Q_HistoricoTransacaoPagamento);

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_grade);
    resize(760, 320);
}

TF_HistoricoTransacaoPagamentoCRM::~TF_HistoricoTransacaoPagamentoCRM()
{
    Q_HistoricoTransacaoPagamento.Close();
}

void TF_HistoricoTransacaoPagamentoCRM::FormShow()
{
    // Closing first lets the new order number take effect on reopening, so each showing reads the
    // history again.
    Q_HistoricoTransacaoPagamento.Close();
    Q_HistoricoTransacaoPagamento.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = m_pedido;
    Q_HistoricoTransacaoPagamento.Open();
}

} // namespace vorix
