#pragma once

#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_Single_Form7.h"
#include "framework/grid/GridDefinitions.h"
#include "telemarketing/attendance/NetworkDistributionRules.h"

#include <optional>

class QToolButton;

namespace vorix {

class TcxGridBandedView;

// "Rede Lojas": the stores of the network of an order's customer, those the
// order is shared out among checked. The agent checks and unchecks stores
// (never a blocked one, never more than 50); "&Confirmar" writes the choice
// into the order's distribution rows and closes, "&Sair" closes without it.
class TF_TelemarketingAtendimentoRede : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_TelemarketingAtendimentoRede(double sequencialPedido, QWidget *parent = nullptr);
    ~TF_TelemarketingAtendimentoRede() override;

    // The stores of the network, checked in memory only.
    TSQLQuery Q_RedesLojas;
    TDataSource DS_RedesLojas;
    // The column of one store in the order.
    TSQLQuery Q_LocalizaColuna;

    // The stores checked now.
    int qtdeAdicionada() const { return m_selecao.qtdeAdicionada(); }

protected:
    void FormShow() override;

private:
    // A click on the check of the store of row `linha`: false, after telling
    // the agent, when the check is refused and stays as it was.
    bool alteraSelecao(int linha, bool marcada);
    void btnConfirmarClick();
    // Writes the choice into the order's distribution rows.
    void aplicaSelecao();
    void ajustaLarguras();
    std::optional<CellStyle> estiloLinha(int linha) const;

    double m_pedido = 0;
    NetworkDistributionRules::SelecaoLojas m_selecao;
    TcxGridBandedView *m_grade = nullptr;
    QToolButton *m_confirmar = nullptr;
};

} // namespace vorix
