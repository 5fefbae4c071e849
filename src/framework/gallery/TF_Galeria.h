#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_Single_Form7.h"

namespace vorix {

class TcxGridBandedView;
class TDataSetModel;
class TqvDataControl;

// A screen that shows every control of the screen framework on the demo
// customers, so that a person can try them by hand: the banded grid with its
// filter, footer and colours, the data-aware controls of the current row, the
// lookup button, the numeric edit and the record buttons writing back.
class TF_Galeria : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_Galeria(QWidget *parent = nullptr);
    ~TF_Galeria() override;

private:
    void openCustomers();

    TSQLQuery Q_Cliente;
    TDataSetProvider DSP_Cliente;
    TClientDataSet CDS_Cliente;
    TDataSource DTS_Cliente;
    TSQLQuery Q_Estado;
    TDataSetProvider DSP_Estado;
    TClientDataSet CDS_Estado;
    TDataSource DTS_Estado;
    TDataSetModel *m_model = nullptr;
    TcxGridBandedView *cxGridCliente = nullptr;
    TqvDataControl *m_control = nullptr;
};

} // namespace vorix
