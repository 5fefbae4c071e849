#pragma once

#include "framework/forms/TCF_Global_Form7.h"

class QAction;
class QMenu;

namespace vorix {

// A master-and-detail editing screen: B_Novo, B_Grava and B_Sair on the
// toolbar; the context menu Detail_PopupMenu (Novo1 Ins, Grava1 Ctrl+S,
// Sair1 Ctrl+F4) and Child_PopupMenu (Adiciona1 Ctrl+Ins, Modifica1
// Ctrl+Enter, Exclui1 Ctrl+Del) for the descendant's detail grids.
// Sair1 and the child items do nothing here: descendants connect them.
class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(QWidget *parent = nullptr);

    QToolButton *B_Novo() const { return m_novo; }
    QToolButton *B_Grava() const { return m_grava; }
    QToolButton *B_Sair() const { return m_sair; }

    QMenu *Detail_PopupMenu() const { return m_detailMenu; }
    QAction *Novo1() const { return m_novo1; }
    QAction *Grava1() const { return m_grava1; }
    QAction *Sair1() const { return m_sair1; }

    QMenu *Child_PopupMenu() const { return m_childMenu; }
    QAction *Adiciona1() const { return m_adiciona1; }
    QAction *Modifica1() const { return m_modifica1; }
    QAction *Exclui1() const { return m_exclui1; }

    // Child_PopupMenu becomes the grid's context menu, and its shortcuts work
    // while the focus is in the grid.
    void attachChildMenu(QWidget *grid);

protected:
    // Starts the screen over with a new record: runs the show handler again.
    virtual void B_NovoClick();
    // Saves and closes; the descendant supplies it.
    virtual void B_GravaClick() {}
    // Closes the screen.
    virtual void B_SairClick();

private:
    QToolButton *m_novo = nullptr;
    QToolButton *m_grava = nullptr;
    QToolButton *m_sair = nullptr;
    QMenu *m_detailMenu = nullptr;
    QAction *m_novo1 = nullptr;
    QAction *m_grava1 = nullptr;
    QAction *m_sair1 = nullptr;
    QMenu *m_childMenu = nullptr;
    QAction *m_adiciona1 = nullptr;
    QAction *m_modifica1 = nullptr;
    QAction *m_exclui1 = nullptr;
};

} // namespace vorix
