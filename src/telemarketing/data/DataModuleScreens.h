#pragma once

namespace vorix {

class TDataSet;

// What the attendance screen does inside the data module's events. The
// module calls these only while that screen owns the module instance in use.
class AttendanceDataHandlers {
public:
    virtual ~AttendanceDataHandlers() = default;
    virtual void CDS_PedidoAfterInsert(TDataSet &) {}
    virtual void CDS_PedidoBeforePost(TDataSet &) {}
    virtual void Q_TempItemPedidoBeforeOpen(TDataSet &) {}
    virtual void Q_TempItemPedidoAfterScroll(TDataSet &) {}
    virtual void CDS_TempItemPedidoAfterOpen(TDataSet &) {}
    virtual void CDS_TempItemPedidoBeforePost(TDataSet &) {}
    virtual void CDS_TempItemPedidoAfterPost(TDataSet &) {}
    virtual void CDS_TempItemPedidoAfterScroll(TDataSet &) {}
    virtual void CDS_ItemPedidoEdicaoBeforePost(TDataSet &) {}
    virtual void CDS_ItemPedidoEdicaoBeforeDelete(TDataSet &) {}
    virtual void CDS_ItemDistribuicaoRedeBeforePost(TDataSet &) {}
    virtual void CDS_ConsultaPrecosAfterOpen(TDataSet &) {}
};

// What the customer profile does inside the data module's events. The module
// calls these only while the profile created the module instance in use.
class ProfileDataHandlers {
public:
    virtual ~ProfileDataHandlers() = default;
    virtual void CDS_ClienteAfterOpen(TDataSet &) {}
    virtual void CDS_FinanceiroAfterOpen(TDataSet &) {}
    virtual void CDS_FinanceiroRedeAfterOpen(TDataSet &) {}
    virtual void CDS_UltimasComprasBeforePost(TDataSet &) {}
};

} // namespace vorix
