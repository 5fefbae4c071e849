#pragma once

#include "framework/forms/TCF_Global_Form7.h"

class QAction;
class QMenu;

namespace vorix {

// A single screen: the toolbar's B_Sair and the context menu Main_PopupMenu,
// whose Sair1 (Ctrl+F4) clicks B_Sair, so that whatever a descendant does on
// B_Sair happens the same way from the keyboard.
class TCF_Single_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Single_Form7(QWidget *parent = nullptr);

    QToolButton *B_Sair() const { return m_sair; }
    QMenu *Main_PopupMenu() const { return m_popupMenu; }
    QAction *Sair1() const { return m_sair1; }

protected:
    // B_Sair's handler; closes the screen. A descendant may replace it and
    // still call it.
    virtual void B_SairClick();

private:
    QToolButton *m_sair = nullptr;
    QMenu *m_popupMenu = nullptr;
    QAction *m_sair1 = nullptr;
};

} // namespace vorix
