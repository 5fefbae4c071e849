#include "telemarketing/workspace/TF_Telemarketing.h"

#include "session/U_VORIX7.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vorix {

namespace {
TF_Telemarketing *g_atual = nullptr;
}

TF_Telemarketing::TF_Telemarketing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TF_Telemarketing"));
    setWindowTitle(QStringLiteral("Telemarketing"));
    resize(1024, 680);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Telemarketing"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *session = new QLabel(this);
    session->setObjectName(QStringLiteral("lblSessao"));
    session->setText(QStringLiteral("Usuário: %1    Empresa: %2").arg(UsuarioBanco()).arg(EmpresaAtual()));
    layout->addWidget(title);
    layout->addWidget(session);
    layout->addStretch();
}

TF_Telemarketing::~TF_Telemarketing()
{
    if (g_atual == this)
        g_atual = nullptr;
}

TF_Telemarketing *TF_Telemarketing::atual()
{
    return g_atual;
}

void TF_Telemarketing::setAtual(TF_Telemarketing *workspace)
{
    g_atual = workspace;
}

void TF_Telemarketing::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit fechado();
}

} // namespace vorix
