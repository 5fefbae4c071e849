#pragma once

#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_Single_Form7.h"

namespace vorix {

class TcxGridBandedView;

// "Histórico Transação Pagamento": the card-transaction history of one order,
// read when the screen shows.
class TF_HistoricoTransacaoPagamentoCRM : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_HistoricoTransacaoPagamentoCRM(QWidget *parent = nullptr);
    ~TF_HistoricoTransacaoPagamentoCRM() override;

    void SetSequencialPedido(double sequencialPedido) { m_pedido = sequencialPedido; }

    TSQLQuery Q_HistoricoTransacaoPagamento;

protected:
    void FormShow() override;

private:
    double m_pedido = 0;
    TcxGridBandedView *m_grade = nullptr;
};

} // namespace vorix
