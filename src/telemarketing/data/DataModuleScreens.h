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
    virtual void CDS_ItemDistribuicaoRedeBeforePost(TDataSet &) {}
};

} // namespace vorix
