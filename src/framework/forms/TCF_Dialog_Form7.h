#pragma once

#include "framework/forms/TCF_Global_Form7.h"

namespace vorix {

// An OK/Cancel dialog: B_OK accepts, B_Cancela rejects.
class TCF_Dialog_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Dialog_Form7(QWidget *parent = nullptr);

    QToolButton *B_OK() const { return m_ok; }
    QToolButton *B_Cancela() const { return m_cancela; }

protected:
    // The buttons' handlers; a descendant may replace them (to check the
    // input first, say) and still call them.
    virtual void B_OKClick() { accept(); }
    virtual void B_CancelaClick() { reject(); }

private:
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancela = nullptr;
};

} // namespace vorix
