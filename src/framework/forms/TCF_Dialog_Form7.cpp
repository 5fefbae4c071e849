/*
 * Adds the OK and Cancela buttons to the inherited toolbar and connects each click, through
 * guarded, to its virtual handler.
 */
#include "framework/forms/TCF_Dialog_Form7.h"

#include "framework/core/UiGuard.h"

#include <QStyle>
#include <QToolButton>

namespace vorix {

TCF_Dialog_Form7::TCF_Dialog_Form7(QWidget *parent)
    : TCF_Global_Form7(parent)
{
    m_ok = addToolButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma a operação"),
                         style()->standardIcon(QStyle::SP_DialogOkButton));
    m_cancela = addToolButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                              QStringLiteral("Cancelar a operação"), style()->standardIcon(QStyle::SP_DialogCancelButton));
    // The calls go through the virtual functions at click time, after construction, so a
    // descendant's overrides are the ones that run.
    connect(m_ok, &QToolButton::clicked, this, [this] { guarded([this] { B_OKClick(); }); });
    connect(m_cancela, &QToolButton::clicked, this, [this] { guarded([this] { B_CancelaClick(); }); });
}

} // namespace vorix
