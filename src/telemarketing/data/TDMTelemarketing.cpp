#include "telemarketing/data/TDMTelemarketing.h"

#include "telemarketing/data/DataChain.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/DataStatements.h"
#include "session/SqlStatement.h"

namespace vorix {

namespace {
TDMTelemarketing *g_atual = nullptr;

// A new instance starts with no staged items, and staged items never outlive
// the instance that staged them.
void emptyStagedItems()
{
    SqlStatement(QStringLiteral("DELETE FROM vorix_crm.temp_item_pedido")).exec();
}
} // namespace

TDMTelemarketing::TDMTelemarketing(QObject *parent, QObject *creator)
    : QObject(parent)
    , m_creator(creator)
{
    setObjectName(QStringLiteral("DMTelemarketing"));
    emptyStagedItems();
    setupOrders();
    setupItems();
    setupPriceLookups(*this);
    setupCommercialLookups(*this);
    setupCustomerCredit(*this);
    setupCustomerPurchases(*this);
}

void TDMTelemarketing::setupOrders()
{
    makeUpdatableChain(this, {Q_Pedido, DSP_Pedido, CDS_Pedido, DTS_Pedido}, QStringLiteral("Pedido"),
                       QStringLiteral("DTS_Pedido"), QStringLiteral("VORIX_VEN.PEDIDO"),
                       QStringLiteral("SEQUENCIAL_PEDIDO"), DataStatements::pedidoNeverWritten());
    Q_Pedido.setSQL(DataStatements::pedido());
    CDS_Pedido.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"},
                          QStringLiteral(",0.00"));
        setDisplayFormats(dataSet, {"QTDE_TOTAL"}, QStringLiteral("###,###0"));
        setDisplayFormats(dataSet, {"PESO_TOTAL"}, QStringLiteral("###,###0.0"));
        setDisplayFormats(dataSet, {"VALOR_TOTAL"}, QStringLiteral("###,###0.00"));
    };
    CDS_Pedido.AfterInsert = [this](TDataSet &dataSet) {
        if (AttendanceDataHandlers *screen = attendanceServed())
            screen->CDS_PedidoAfterInsert(dataSet);
    };
    CDS_Pedido.BeforePost = [this](TDataSet &dataSet) {
        if (AttendanceDataHandlers *screen = attendanceServed())
            screen->CDS_PedidoBeforePost(dataSet);
    };

    makeUpdatableChain(this, {Q_ItemDistribuicaoRede, DSP_ItemDistribuicaoRede, CDS_ItemDistribuicaoRede, DTS_ItemDistribuicaoRede},
                       QStringLiteral("ItemDistribuicaoRede"), QStringLiteral("DTS_ItemDistribuicaoRede"),
                       QStringLiteral("VORIX_VEN.PEDIDO_DISTRIBUICAO_REDE"), QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"),
                       DataStatements::itemDistribuicaoRedeNeverWritten());
    Q_ItemDistribuicaoRede.setSQL(DataStatements::itemDistribuicaoRede());
    CDS_ItemDistribuicaoRede.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"TOTAL_DISTRIBUIDO"}, QStringLiteral("###,###0.000"));
        setDisplayFormats(dataSet, {"QUANTIDADE_ITEM"}, QStringLiteral("###,###0"));
        setDisplayFormats(dataSet, {"PESO_ITEM"}, QStringLiteral("###,###0.000"));
    };
    CDS_ItemDistribuicaoRede.BeforePost = [this](TDataSet &dataSet) {
        if (AttendanceDataHandlers *screen = attendanceServed())
            screen->CDS_ItemDistribuicaoRedeBeforePost(dataSet);
    };
    makeQuery(this, Q_LocalizaColuna, QStringLiteral("Q_LocalizaColuna"), DataStatements::localizaColuna());
}

void TDMTelemarketing::setupItems()
{
}

AttendanceDataHandlers *TDMTelemarketing::attendanceServed() const
{
    if (g_atual != this)
        return nullptr;
    return dynamic_cast<AttendanceDataHandlers *>(parent());
}

ProfileDataHandlers *TDMTelemarketing::profileServed() const
{
    if (g_atual != this)
        return nullptr;
    return dynamic_cast<ProfileDataHandlers *>(m_creator);
}

TDataSet *TDMTelemarketing::dataSet(const QString &name) const
{
    return findChild<TDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TDMTelemarketing::~TDMTelemarketing()
{
    if (g_atual == this)
        g_atual = nullptr;
    // A destructor cannot hand an error on; the next instance empties the
    // staging table again anyway.
    try {
        emptyStagedItems();
    } catch (const std::exception &) {
    }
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
