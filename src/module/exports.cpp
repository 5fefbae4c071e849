// The library's boundary: the four functions the ERP's desktop calls.
//
// Arguments follow the desktop's contract; the pointer-sized ones marked unused
// carry nothing the module needs. No export catches errors: a failure reaches
// the host as a C++ exception derived from std::exception.
#include "module/TelemarketingModule.h"

#define TELEMARKETING_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Load-time initialisation, when the host loads the library.
__attribute__((constructor)) void onLoad()
{
    vorix::TelemarketingModule::load();
}
} // namespace

// Opens the module's database session with the host's name=value text.
TELEMARKETING_EXPORT void DBSyncXE(void * /*unused*/, void * /*unused*/, const char *parameters)
{
    vorix::TelemarketingModule::connect(parameters);
}

// Makes the company current for the database session.
TELEMARKETING_EXPORT void SetEmpresa(double empresa)
{
    vorix::TelemarketingModule::setCompany(empresa);
}

// Opens a new workspace: modal (non-zero) blocks until the agent closes it.
TELEMARKETING_EXPORT void Ex_F_Telemarketing(void * /*unused*/, unsigned char modal)
{
    vorix::TelemarketingModule::openWorkspace(modal != 0);
}

// Releases the module's objects; the last call before unloading.
TELEMARKETING_EXPORT void LibExit()
{
    vorix::TelemarketingModule::exit();
}
