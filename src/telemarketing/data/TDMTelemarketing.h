#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "telemarketing/data/CommercialLookups.h"
#include "telemarketing/data/CustomerCredit.h"
#include "telemarketing/data/CustomerPurchases.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/PriceLookups.h"

#include <QObject>

namespace vorix {


// The telemarketing data module: the order, item, price and customer
// datasets the order-taking screens share. One instance at a time is the
// module's current one (the screen that creates it sets it).
class TDMTelemarketing : public QObject,
                         public PriceLookups,
                         public CommercialLookups,
                         public CustomerCredit,
                         public CustomerPurchases {
    Q_OBJECT
public:
    // parent owns the instance (the attendance screen owns its own); creator
    // is the screen that created it when that is not the owner (the customer
    // profile creates one owned by the application).
    explicit TDMTelemarketing(QObject *parent = nullptr, QObject *creator = nullptr);
    ~TDMTelemarketing() override;

    // The attendance screen when it owns this instance and the instance is the
    // one in use, else null: its handlers run inside the events only then.
    AttendanceDataHandlers *attendanceServed() const;
    // The customer profile when it created this instance and the instance is
    // the one in use, else null.
    ProfileDataHandlers *profileServed() const;

    // Runs the served screen's handler of the same name, when that screen is served.
    using AttendanceHandler = void (AttendanceDataHandlers::*)(TDataSet &);
    using ProfileHandler = void (ProfileDataHandlers::*)(TDataSet &);
    void forward(AttendanceHandler handler, TDataSet &dataSet) const;
    void forward(ProfileHandler handler, TDataSet &dataSet) const;
    // An event that only forwards.
    TDataSet::Event forwarder(AttendanceHandler handler) const;
    TDataSet::Event forwarder(ProfileHandler handler) const;

    // A dataset of the module by its name (Q_Pedido, CDS_Pedido...), or null.
    TDataSet *dataSet(const QString &name) const;

    static TDMTelemarketing *atual();
    static void setAtual(TDMTelemarketing *module);

    // "Insert" while a new order is taken, "Edit" while an existing one is
    // changed; empty until an attendance sets it.
    QString Query_State;

    // Order headers of a customer in a company.
    TSQLQuery Q_Pedido;
    TDataSetProvider DSP_Pedido;
    TClientDataSet CDS_Pedido;
    TDataSource DTS_Pedido;

    // The staged items of the new order (private to the database session).
    TSQLQuery Q_TempItemPedido;
    TDataSetProvider DSP_TempItemPedido;
    TClientDataSet CDS_TempItemPedido;
    TDataSource DTS_TempItemPedido;

    // The items of an existing order.
    TSQLQuery Q_ItemPedidoEdicao;
    TDataSetProvider DSP_ItemPedidoEdicao;
    TClientDataSet CDS_ItemPedidoEdicao;
    TDataSource DTS_ItemPedidoEdicao;

    // The raw item rows of an order.
    TSQLQuery Q_ItemPedido;
    // The value of the staged items other than one product.
    TSQLQuery Q_ValorTotalPedido;

    // The items of an order split over the stores of a chain.
    TSQLQuery Q_ItemDistribuicaoRede;
    TDataSetProvider DSP_ItemDistribuicaoRede;
    TClientDataSet CDS_ItemDistribuicaoRede;
    TDataSource DTS_ItemDistribuicaoRede;
    // Which store occupies which store column of an order.
    TSQLQuery Q_LocalizaColuna;

private:
    void setupOrders();
    void setupItems();

    QObject *m_creator;
};

} // namespace vorix
