#include "telemarketing/data/TDMTelemarketing.h"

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
    DTS_Pedido.setObjectName(QStringLiteral("DTS_Pedido"));
    DTS_Pedido.setDataSet(&CDS_Pedido);

    // The datasets are the module's children, so they can be found by name.
    for (QObject *member : std::initializer_list<QObject *>{&Q_Pedido, &DSP_Pedido, &CDS_Pedido, &DTS_Pedido})
        member->setParent(this);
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
