/*
 * Builds the telemarketing data module: the constructor empties the session's staging table of
 * items, then sets up the order, chain-distribution, staged-item and existing-item chains (query,
 * provider, client dataset, source) and the price, commercial, credit and purchase lookups.
 * Dataset events either apply local masks and defaults or forward to a screen's handler.
 * Forwarding happens only while this instance is the one stored through setAtual, and only when
 * the owning or creating screen has the matching handler type. The staging table is emptied again
 * on destruction, so staged items live only as long as the instance.
 */
#include "telemarketing/data/TDMTelemarketing.h"

#include "telemarketing/data/DataChain.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/DataStatements.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"

namespace vorix {

namespace {
// The instance in use. Only setAtual sets it, and only that instance's destructor clears it, so
// both served checks return null for every other instance.
TDMTelemarketing *g_atual = nullptr;

// A new instance starts with no staged items, and staged items never outlive
// the instance that staged them.
void emptyStagedItems()
{
    // There is no WHERE clause, so every staged row the session can see is removed, not only this
    // instance's rows.
    SqlStatement(QStringLiteral("DELETE FROM vorix_crm.temp_item_pedido")).exec();
}

// The masks of both item lists, staged and existing.
void setItemMasks(TDataSet &items)
{
    // Unit prices keep four decimals while item totals keep two. Both item client datasets get the
    // same masks, so staged and existing items display alike.
    setDisplayFormats(items, {"VALOR_UNITARIO", "VALOR_ULTIMA_COMPRA"}, QStringLiteral("#,####0.0000"));
    setDisplayFormats(items, {"VALOR_TOTAL"}, QStringLiteral(",0.00"));
    setDisplayFormats(items, {"QUANTIDADE", "PESO"}, QStringLiteral(",0.000"));
    setDisplayFormats(items, {"PESO_DISPONIVEL_PRODUCAO"}, QStringLiteral("#,###,###,##0.000"));
    setDisplayFormats(items, {"QTDE_UN", "QTDE_UN_TOTAL"}, QStringLiteral("#,###,###,##0.##"));
    setDisplayFormats(items, {"PESO_TOTAL"}, QStringLiteral(",0.0"));
    setDisplayFormats(items, {"VALOR_TOTAL_PEDIDO"}, QStringLiteral("#,####0.00"));
}

// A new item is a unit item with a zero money discount until the screen says otherwise.
void setItemDefaults(TDataSet &items)
{
    items.FieldByName(QStringLiteral("DESC_TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("Unidade"));
    items.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("U"));
    items.FieldByName(QStringLiteral("DESC_TIPO_ACRESCIMO_DESCONTO")).setValue(QStringLiteral("-$"));
    items.FieldByName(QStringLiteral("TIPO_ACRESCIMO_DESCONTO")).setValue(QStringLiteral("DV"));
    items.FieldByName(QStringLiteral("ACRESCIMO_DESCONTO")).setValue(0.0);
}

// Converts each Latin-1 name for FieldByName and marks that field required.
void setRequired(TDataSet &dataSet, std::initializer_list<const char *> fields)
{
    for (const char *field : fields)
        dataSet.FieldByName(QString::fromLatin1(field)).setRequired(true);
}

// Adds the unit-count masks to the key marking of an item query.
void addItemQueryMasks(TSQLQuery &query)
{
    // Copies the AfterOpen already set and calls it first, so the unit masks add to the key
    // marking instead of replacing it. This must run after the chain is made, or the marking it
    // wraps is not there yet.
    query.AfterOpen = [marking = query.AfterOpen](TDataSet &dataSet) {
        marking(dataSet);
        setDisplayFormats(dataSet, {"QTDE_UN", "QTDE_UN_TOTAL"}, QStringLiteral("#,###,###,##0.##"));
    };
}
} // namespace

// The staging rows are deleted before any chain exists, so CDS_TempItemPedido never opens on rows
// left by an earlier instance in the same session.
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
    // Writes to VORIX_VEN.PEDIDO keyed on SEQUENCIAL_PEDIDO, leaving out the columns listed by
    // pedidoNeverWritten. The SQL is given only after the chain is built.
    makeUpdatableChain(this, {Q_Pedido, DSP_Pedido, CDS_Pedido, DTS_Pedido}, QStringLiteral("Pedido"),
                       QStringLiteral("DTS_Pedido"), QStringLiteral("VORIX_VEN.PEDIDO"),
                       QStringLiteral("SEQUENCIAL_PEDIDO"), DataStatements::pedidoNeverWritten());
    Q_Pedido.setSQL(DataStatements::pedido());
    // Header masks: the discount and freight fields get two decimals, the quantity none and the
    // weight one.
    CDS_Pedido.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"},
                          QStringLiteral(",0.00"));
        setDisplayFormats(dataSet, {"QTDE_TOTAL"}, QStringLiteral("###,###0"));
        setDisplayFormats(dataSet, {"PESO_TOTAL"}, QStringLiteral("###,###0.0"));
        setDisplayFormats(dataSet, {"VALOR_TOTAL"}, QStringLiteral("###,###0.00"));
    };
    // These insert and post rules belong to the attendance screen. They do nothing while the
    // profile, or no instance, is served.
    CDS_Pedido.AfterInsert = forwarder(&AttendanceDataHandlers::CDS_PedidoAfterInsert);
    CDS_Pedido.BeforePost = forwarder(&AttendanceDataHandlers::CDS_PedidoBeforePost);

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
    CDS_ItemDistribuicaoRede.BeforePost = forwarder(&AttendanceDataHandlers::CDS_ItemDistribuicaoRedeBeforePost);
    // A read-only query with no provider or client dataset behind it.
    makeQuery(this, Q_LocalizaColuna, QStringLiteral("Q_LocalizaColuna"), DataStatements::localizaColuna());
}

void TDMTelemarketing::setupItems()
{
    // The staged items are keyed on SEQUENCIAL_PRODUTO and share itemNeverWritten with the
    // existing-items chain.
    makeUpdatableChain(this, {Q_TempItemPedido, DSP_TempItemPedido, CDS_TempItemPedido, DTS_TempItemPedido},
                       QStringLiteral("TempItemPedido"), QStringLiteral("DTS_TempItemPedido"),
                       QStringLiteral("VORIX_CRM.TEMP_ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                       DataStatements::itemNeverWritten());
    Q_TempItemPedido.setSQL(DataStatements::tempItemPedido());
    addItemQueryMasks(Q_TempItemPedido);
    Q_TempItemPedido.BeforeOpen = forwarder(&AttendanceDataHandlers::Q_TempItemPedidoBeforeOpen);
    Q_TempItemPedido.AfterScroll = forwarder(&AttendanceDataHandlers::Q_TempItemPedidoAfterScroll);
    // The local masks and the required flag are set before the attendance handler runs, so the
    // handler sees them already in place.
    CDS_TempItemPedido.AfterOpen = [this](TDataSet &dataSet) {
        setItemMasks(dataSet);
        setDisplayFormats(dataSet, {"QTDE_ULTIMA_COMPRA"}, QStringLiteral(",0.00"));
        setRequired(dataSet, {"FORMA_EXPEDICAO_PADRAO"});
        forward(&AttendanceDataHandlers::CDS_TempItemPedidoAfterOpen, dataSet);
    };
    // The defaults run whichever screen is served, because no forwarding is involved.
    CDS_TempItemPedido.AfterInsert = &setItemDefaults;
    // The item price and credit rules run before every post while the
    // attendance screen is served: with each post applied at once, a
    // "changes pending" condition would never let them run.
    CDS_TempItemPedido.BeforePost = forwarder(&AttendanceDataHandlers::CDS_TempItemPedidoBeforePost);
    // A post that changed nothing (ChangeCount 0) is neither applied nor passed to the screen's
    // AfterPost handler. Otherwise the change is applied to the staging table before that handler
    // runs.
    CDS_TempItemPedido.AfterPost = [this](TDataSet &dataSet) {
        if (CDS_TempItemPedido.ChangeCount() == 0)
            return;
        CDS_TempItemPedido.ApplyUpdates(-1);
        forward(&AttendanceDataHandlers::CDS_TempItemPedidoAfterPost, dataSet);
    };
    CDS_TempItemPedido.AfterScroll = forwarder(&AttendanceDataHandlers::CDS_TempItemPedidoAfterScroll);

    // Existing items write to VORIX_VEN.ITEM_PEDIDO keyed on SEQUENCIAL_ITEM_PEDIDO.
    makeUpdatableChain(this, {Q_ItemPedidoEdicao, DSP_ItemPedidoEdicao, CDS_ItemPedidoEdicao, DTS_ItemPedidoEdicao},
                       QStringLiteral("ItemPedidoEdicao"), QStringLiteral("DTS_ItemPedidoEdicao"),
                       QStringLiteral("VORIX_VEN.ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
                       DataStatements::itemNeverWritten());
    Q_ItemPedidoEdicao.setSQL(DataStatements::itemPedidoEdicao());
    addItemQueryMasks(Q_ItemPedidoEdicao);
    CDS_ItemPedidoEdicao.AfterOpen = [](TDataSet &dataSet) {
        setItemMasks(dataSet);
        setRequired(dataSet, {"SEQUENCIAL_ITEM_PEDIDO", "FORMA_EXPEDICAO_PADRAO"});
    };
    CDS_ItemPedidoEdicao.AfterInsert = [this](TDataSet &dataSet) {
        // When CDS_UltimasCompras is not a direct child of the module, or the attendance screen is
        // served, this handler leaves SEQUENCIAL_PEDIDO unset.
        if (profileServed()) {
            // The profile adds items to the order chosen in its last purchases.
            if (TDataSet *lastPurchases = this->dataSet(QStringLiteral("CDS_UltimasCompras")))
                dataSet.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                    .setValue(lastPurchases->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        }
        // The key is assigned at insert time from VORIX_VEN.SQ_ITEM_PEDIDO, so the required
        // SEQUENCIAL_ITEM_PEDIDO is filled before any post.
        dataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(ProximoSequencial("VORIX_VEN.SQ_ITEM_PEDIDO"));
        setItemDefaults(dataSet);
    };
    CDS_ItemPedidoEdicao.BeforePost = forwarder(&AttendanceDataHandlers::CDS_ItemPedidoEdicaoBeforePost);
    CDS_ItemPedidoEdicao.BeforeDelete = forwarder(&AttendanceDataHandlers::CDS_ItemPedidoEdicaoBeforeDelete);

    makeQuery(this, Q_ItemPedido, QStringLiteral("Q_ItemPedido"), DataStatements::itemPedido());
    makeQuery(this, Q_ValorTotalPedido, QStringLiteral("Q_ValorTotalPedido"), DataStatements::valorTotalPedido());
}

// The attendance screen is the Qt parent. The result is null when this instance is not g_atual or
// the parent is of another type.
AttendanceDataHandlers *TDMTelemarketing::attendanceServed() const
{
    if (g_atual != this)
        return nullptr;
    return dynamic_cast<AttendanceDataHandlers *>(parent());
}

// The profile is looked up through m_creator, not the parent, because the profile's instance is
// owned by the application.
ProfileDataHandlers *TDMTelemarketing::profileServed() const
{
    if (g_atual != this)
        return nullptr;
    return dynamic_cast<ProfileDataHandlers *>(m_creator);
}

// Calls the member pointer on the served screen. When nothing is served, the event does nothing at
// all.
void TDMTelemarketing::forward(AttendanceHandler handler, TDataSet &dataSet) const
{
    if (AttendanceDataHandlers *screen = attendanceServed())
        (screen->*handler)(dataSet);
}

void TDMTelemarketing::forward(ProfileHandler handler, TDataSet &dataSet) const
{
    if (ProfileDataHandlers *screen = profileServed())
        (screen->*handler)(dataSet);
}

// The served check runs on every call, not when the event is built, so a later setAtual changes
// what the event does. The event captures this, and every event set here belongs to this
// instance's own datasets.
TDataSet::Event TDMTelemarketing::forwarder(AttendanceHandler handler) const
{
    return [this, handler](TDataSet &dataSet) { forward(handler, dataSet); };
}

TDataSet::Event TDMTelemarketing::forwarder(ProfileHandler handler) const
{
    return [this, handler](TDataSet &dataSet) { forward(handler, dataSet); };
}

TDataSet *TDMTelemarketing::dataSet(const QString &name) const
{
    // Matches objectName among direct children only. For example, "CDS_Pedido" is found only if
    // that chain named its client dataset so.
    return findChild<TDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TDMTelemarketing::~TDMTelemarketing()
{
    // Clears the pointer only when it points here, so destroying an instance that is not in use
    // leaves the current one set.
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
    // Accepts null. From then on the previous instance's events stop forwarding, and that instance
    // is not told.
    g_atual = module;
}

} // namespace vorix
