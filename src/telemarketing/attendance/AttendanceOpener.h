#pragma once

#include <QString>

namespace vorix {

class TF_Telemarketing;

// Opens the attendance screen for a workspace: created with the workspace as
// its parent, put in its state ("Insert", or "Edit" with the order), shown
// modally and deleted when it closes.
void abreTelaAtendimento(TF_Telemarketing &workspace, const QString &estado, double sequencialPedido);

// Makes every workspace open its attendances through abreTelaAtendimento
// (the workspace's library cannot see this one).
void ligaTelaAtendimento();

} // namespace vorix
