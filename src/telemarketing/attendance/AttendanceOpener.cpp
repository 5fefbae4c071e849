/*
 * The screen is created with the workspace as its parent and owned by a `unique_ptr`, so it is
 * deleted once `exec` returns. `ligaTelaAtendimento` registers this function with
 * `TF_Telemarketing`.
 */
#include "telemarketing/attendance/AttendanceOpener.h"

#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <memory>

namespace vorix {

void abreTelaAtendimento(TF_Telemarketing &workspace, const QString &estado, double sequencialPedido)
{
    auto tela = std::make_unique<TF_TelemarketingAtendimento>(&workspace);
    tela->setQueryState(estado, sequencialPedido);
    tela->exec();
}

void ligaTelaAtendimento()
{
    TF_Telemarketing::setAttendanceOpener(&abreTelaAtendimento);
}

} // namespace vorix
