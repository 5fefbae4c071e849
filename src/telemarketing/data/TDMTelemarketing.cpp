#include "telemarketing/data/TDMTelemarketing.h"

#include "framework/dialogs/TReconcileErrorForm.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/DataStatements.h"

namespace vorix {

namespace {
TDMTelemarketing *g_atual = nullptr;
}

TDMTelemarketing::TDMTelemarketing(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMTelemarketing"));

    Q_Pedido.setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido.setSQL(DataStatements::pedido());
    Q_Pedido.AfterOpen = [](TDataSet &dataSet) {
        SetFlagKey(dataSet, {QStringLiteral("SEQUENCIAL_PEDIDO")});
        SetFlagField(dataSet, DataStatements::pedidoNeverWritten(), {});
    };
    DSP_Pedido.setObjectName(QStringLiteral("DSP_Pedido"));
    DSP_Pedido.setDataSet(&Q_Pedido);
    DSP_Pedido.OnGetTableName = [] { return QStringLiteral("VORIX_VEN.PEDIDO"); };
    CDS_Pedido.setObjectName(QStringLiteral("CDS_Pedido"));
    CDS_Pedido.setProvider(&DSP_Pedido);
    CDS_Pedido.AfterOpen = [](TDataSet &dataSet) {
        for (const char *field : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
            dataSet.FieldByName(QString::fromLatin1(field)).setDisplayFormat(QStringLiteral(",0.00"));
        dataSet.FieldByName(QStringLiteral("QTDE_TOTAL")).setDisplayFormat(QStringLiteral("###,###0"));
        dataSet.FieldByName(QStringLiteral("PESO_TOTAL")).setDisplayFormat(QStringLiteral("###,###0.0"));
        dataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("###,###0.00"));
    };
    CDS_Pedido.AfterInsert = [this](TDataSet &dataSet) {
        if (AttendanceDataHandlers *screen = attendanceServed())
            screen->CDS_PedidoAfterInsert(dataSet);
    };
    CDS_Pedido.BeforePost = [this](TDataSet &dataSet) {
        if (AttendanceDataHandlers *screen = attendanceServed())
            screen->CDS_PedidoBeforePost(dataSet);
    };
    // Every post is written at once; refused rows go to the reconcile dialog.
    CDS_Pedido.AfterPost = [this](TDataSet &) { CDS_Pedido.ApplyUpdates(-1); };
    CDS_Pedido.OnReconcileError = &TReconcileErrorForm::handle;
    DTS_Pedido.setObjectName(QStringLiteral("DTS_Pedido"));
    DTS_Pedido.setDataSet(&CDS_Pedido);

    // The datasets are the module's children, so they can be found by name.
    for (QObject *member : std::initializer_list<QObject *>{&Q_Pedido, &DSP_Pedido, &CDS_Pedido, &DTS_Pedido})
        member->setParent(this);
}

AttendanceDataHandlers *TDMTelemarketing::attendanceServed() const
{
    if (g_atual != this)
        return nullptr;
    return dynamic_cast<AttendanceDataHandlers *>(parent());
}

TDataSet *TDMTelemarketing::dataSet(const QString &name) const
{
    return findChild<TDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TDMTelemarketing::~TDMTelemarketing()
{
    if (g_atual == this)
        g_atual = nullptr;
}

TDMTelemarketing *TDMTelemarketing::atual()
{
    return g_atual;
}

void TDMTelemarketing::setAtual(TDMTelemarketing *module)
{
    g_atual = module;
}

} // namespace vorix
