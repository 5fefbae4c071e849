/*
 * Builds the master-and-detail screen's toolbar and its two menus in the constructor. Novo1 and
 * Grava1 are routed to clicks on B_Novo and B_Grava, so the virtual handlers behind those buttons
 * also run from the keyboard. Child_PopupMenu is created without attaching it to anything, and its
 * items have no scope widget. Neither the menu nor its shortcuts do anything until attachChildMenu
 * hands them to a grid.
 */
#include "framework/forms/TCF_DetailGrid7.h"

#include "framework/core/UiGuard.h"
#include "framework/forms/FormMenus.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace vorix {

TCF_DetailGrid7::TCF_DetailGrid7(QWidget *parent)
    : TCF_Global_Form7(parent)
{
    // setWindowFlags replaces the dialog's flags as a whole. The list has minimise and close
    // buttons but no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_novo = addToolButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                           QStringLiteral("Gravar e inserir um registro"), style()->standardIcon(QStyle::SP_FileIcon));
    m_grava = addToolButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela"),
                            style()->standardIcon(QStyle::SP_DialogSaveButton));
    addToolDivider();
    m_sair = addToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                           style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_novo, &QToolButton::clicked, this, [this] { guarded([this] { B_NovoClick(); }); });
    connect(m_grava, &QToolButton::clicked, this, [this] { guarded([this] { B_GravaClick(); }); });
    connect(m_sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(); }); });

    m_detailMenu = useAsContextMenu(this, QStringLiteral("Detail_PopupMenu"));
    // With this form as scope, Ins, Ctrl+S and Ctrl+F4 work while the focus is anywhere inside the
    // form.
    m_novo1 = addMenuAction(this, m_detailMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                            QKeySequence(Qt::Key_Insert));
    m_grava1 = addMenuAction(this, m_detailMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    m_sair1 = addMenuAction(this, m_detailMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                            QKeySequence(Qt::CTRL | Qt::Key_F4));
    clickOnTrigger(m_novo1, m_novo);
    clickOnTrigger(m_grava1, m_grava);

    m_childMenu = new QMenu(this);
    m_childMenu->setObjectName(QStringLiteral("Child_PopupMenu"));
    m_adiciona1 = addMenuAction(nullptr, m_childMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                QKeySequence(Qt::CTRL | Qt::Key_Insert));
    // The Ctrl+Return given here is replaced by the two-sequence list set just below; the first
    // sequence in that list stays the one the menu shows.
    m_modifica1 = addMenuAction(nullptr, m_childMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                QKeySequence(Qt::CTRL | Qt::Key_Return));
    // The keypad's Enter too.
    m_modifica1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    m_exclui1 = addMenuAction(nullptr, m_childMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                              QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

void TCF_DetailGrid7::attachChildMenu(QWidget *grid)
{
    attachContextMenu(grid, m_childMenu);
    attachShortcuts(grid, m_childMenu);
}

void TCF_DetailGrid7::B_NovoClick()
{
    // Calls FormShow directly and does not hide and reshow the form, so whatever the descendant's
    // show handler does to start the screen is what starts a new record.
    FormShow();
}

void TCF_DetailGrid7::B_SairClick()
{
    // Closing a visible QDialog rejects it, so an exec() that opened the screen returns Rejected.
    close();
}

} // namespace vorix
