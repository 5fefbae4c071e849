#include "telemarketing/data/TDMTelemarketing.h"

#include "framework/dialogs/TReconcileErrorForm.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/DataStatements.h"
#include "session/SqlStatement.h"

namespace vorix {

namespace {
TDMTelemarketing *g_atual = nullptr;
}

namespace {
// A new instance starts with no staged items, and staged items never outlive
// the instance that staged them.
void emptyStagedItems()
{
    SqlStatement(QStringLiteral("DELETE FROM vorix_crm.temp_item_pedido")).exec();
}
} // namespace

TDMTelemarketing::TDMTelemarketing(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMTelemarketing"));
    emptyStagedItems();

    makeChain(QStringLiteral("Pedido"), Q_Pedido, DSP_Pedido, CDS_Pedido, DTS_Pedido, QStringLiteral("VORIX_VEN.PEDIDO"),
              QStringLiteral("SEQUENCIAL_PEDIDO"), DataStatements::pedidoNeverWritten());
    Q_Pedido.setSQL(DataStatements::pedido());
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

    makeChain(QStringLiteral("ItemDistribuicaoRede"), Q_ItemDistribuicaoRede, DSP_ItemDistribuicaoRede,
              CDS_ItemDistribuicaoRede, DTS_ItemDistribuicaoRede, QStringLiteral("VORIX_VEN.PEDIDO_DISTRIBUICAO_REDE"),
              QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"), DataStatements::itemDistribuicaoRedeNeverWritten());
    Q_ItemDistribuicaoRede.setSQL(DataStatements::itemDistribuicaoRede());
    CDS_ItemDistribuicaoRede.AfterOpen = [](TDataSet &dataSet) {
        dataSet.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setDisplayFormat(QStringLiteral("###,###0.000"));
        dataSet.FieldByName(QStringLiteral("QUANTIDADE_ITEM")).setDisplayFormat(QStringLiteral("###,###0"));
        dataSet.FieldByName(QStringLiteral("PESO_ITEM")).setDisplayFormat(QStringLiteral("###,###0.000"));
    };
    CDS_ItemDistribuicaoRede.BeforePost = [this](TDataSet &dataSet) {
        if (AttendanceDataHandlers *screen = attendanceServed())
            screen->CDS_ItemDistribuicaoRedeBeforePost(dataSet);
    };

    Q_LocalizaColuna.setObjectName(QStringLiteral("Q_LocalizaColuna"));
    Q_LocalizaColuna.setSQL(DataStatements::localizaColuna());
    Q_LocalizaColuna.setParent(this);
}

void TDMTelemarketing::makeChain(const QString &name, TSQLQuery &query, TDataSetProvider &provider, TClientDataSet &cds,
                                 TDataSource &source, const QString &table, const QString &key,
                                 const QStringList &neverWritten)
{
    query.setObjectName(QStringLiteral("Q_") + name);
    query.AfterOpen = [key, neverWritten](TDataSet &dataSet) {
        SetFlagKey(dataSet, {key});
        SetFlagField(dataSet, neverWritten, {});
    };
    provider.setObjectName(QStringLiteral("DSP_") + name);
    provider.setDataSet(&query);
    provider.OnGetTableName = [table] { return table; };
    cds.setObjectName(QStringLiteral("CDS_") + name);
    cds.setProvider(&provider);
    cds.AfterPost = [&cds](TDataSet &) { cds.ApplyUpdates(-1); };
    cds.OnReconcileError = &TReconcileErrorForm::handle;
    source.setObjectName(QStringLiteral("DTS_") + name);
    source.setDataSet(&cds);
    // The chain's objects are the module's children, so they can be found by name.
    for (QObject *member : std::initializer_list<QObject *>{&query, &provider, &cds, &source})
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
