#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

#include <QObject>

class QWidget;

namespace vorix {

// The telemarketing data module: the order, item, price and customer
// datasets the order-taking screens share. One instance at a time is the
// module's current one (the screen that creates it sets it).
class TDMTelemarketing : public QObject {
    Q_OBJECT
public:
    explicit TDMTelemarketing(QObject *parent = nullptr);
    ~TDMTelemarketing() override;

    // The attendance screen when it owns this instance and the instance is the
    // one in use, else null: the screen handlers of the events run only then.
    class AttendanceDataHandlers *attendanceServed() const;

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

    // The items of an order split over the stores of a chain.
    TSQLQuery Q_ItemDistribuicaoRede;
    TDataSetProvider DSP_ItemDistribuicaoRede;
    TClientDataSet CDS_ItemDistribuicaoRede;
    TDataSource DTS_ItemDistribuicaoRede;
    // Which store occupies which store column of an order.
    TSQLQuery Q_LocalizaColuna;

private:
    // Names the objects of an updatable chain and wires what every such chain
    // does: key and excluded fields on open, the written table, each post
    // written at once, refused rows to the reconcile dialog.
    void makeChain(const QString &name, TSQLQuery &query, TDataSetProvider &provider, TClientDataSet &cds,
                   TDataSource &source, const QString &table, const QString &key, const QStringList &neverWritten);
};

} // namespace vorix
