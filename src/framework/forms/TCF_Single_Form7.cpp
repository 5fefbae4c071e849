/*
 * Gives the form a B_Sair toolbar button and a context menu whose Sair1 action clicks that button.
 * Both paths lead to the virtual B_SairClick.
 */
#include "framework/forms/TCF_Single_Form7.h"

#include "framework/core/UiGuard.h"
#include "framework/forms/FormMenus.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace vorix {

TCF_Single_Form7::TCF_Single_Form7(QWidget *parent)
    : TCF_Global_Form7(parent)
{
    // Replaces the title set by the base constructor.
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));

    m_sair = addToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                           style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(); }); });

    m_popupMenu = useAsContextMenu(this, QStringLiteral("Main_PopupMenu"));
    // With this form as scope, Ctrl+F4 clicks B_Sair from any control inside the form.
    m_sair1 = addMenuAction(this, m_popupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                            QKeySequence(Qt::CTRL | Qt::Key_F4));
    clickOnTrigger(m_sair1, m_sair);
}

void TCF_Single_Form7::B_SairClick()
{
    close();
}

} // namespace vorix
