/*
 * Carries out the exports on module-wide state: the TGlobal_Library instance, a QApplication made
 * only when the host has none, and guarded pointers to modeless workspaces. Calls run load,
 * connect, setCompany, openWorkspace as often as needed, then exit. connect repeats load and
 * ensureApplication, so a session can be opened again after exit. A modal workspace lives only for
 * its openWorkspace call.
 */
#include "module/TelemarketingModule.h"

#include "module/ClockCheck.h"
#include "session/ConnectionParameters.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/AttendanceOpener.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>

namespace vorix {

namespace {
// The QApplication the module made because the host had none.
std::unique_ptr<QApplication> g_ownApplication;
// Guarded pointers: an entry turns null when its window is deleted elsewhere, so readers skip null
// entries.
QList<QPointer<TF_Telemarketing>> g_workspaces;

// Throws instead of handing back a null session, e.g. after exit has cleared the instance.
TGlobal_Library &session()
{
    TGlobal_Library *library = TGlobal_Library::instance();
    if (!library)
        throw Error(QStringLiteral("O módulo de telemarketing não foi carregado."));
    return *library;
}
} // namespace

// Keeps an existing session, so the repeated call from connect does not replace it.
void TelemarketingModule::load()
{
    if (!TGlobal_Library::instance())
        TGlobal_Library::setInstance(new TGlobal_Library);
    ligaTelaAtendimento();
}

void TelemarketingModule::ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Static because QApplication keeps using argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "telemarketing";
    static char *argv[] = {name, nullptr};
    // Needed before the application exists for the embedded browser to work.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    g_ownApplication = std::make_unique<QApplication>(argc, argv);
}

void TelemarketingModule::connect(const char *parameterText)
{
    ensureApplication();
    // A library loaded again after LibExit may be served from memory without
    // its load-time initialisation running again.
    load();
    TGlobal_Library &library = session();
    library.configure(ConnectionParameters::fromHostText(parameterText));
    library.open();
}

void TelemarketingModule::setCompany(double company)
{
    DefineEmpresa(company);
}

void TelemarketingModule::openWorkspace(bool modal)
{
    ensureApplication();
    auto workspace = std::make_unique<TF_Telemarketing>();
    TF_Telemarketing::setAtual(workspace.get());

    if (!modal) {
        workspace->show();
        // The window leaves the unique_ptr and stays alive through the list; exit deletes the ones
        // still alive.
        g_workspaces.append(workspace.release());
        return;
    }

    if (clocksTooFarApart(DataHoraServidor(), QDateTime::currentDateTime())) {
        QMessageBox::warning(nullptr, QStringLiteral("Aviso"), clockMismatchMessage(), QMessageBox::Ok);
        return;
    }
    // Blocks this call until the workspace emits fechado; on return the unique_ptr deletes it.
    QEventLoop loop;
    QObject::connect(workspace.get(), &TF_Telemarketing::fechado, &loop, &QEventLoop::quit);
    workspace->setWindowModality(Qt::ApplicationModal);
    workspace->show();
    loop.exec();
}

QList<TF_Telemarketing *> TelemarketingModule::workspaces()
{
    QList<TF_Telemarketing *> alive;
    for (const QPointer<TF_Telemarketing> &workspace : std::as_const(g_workspaces))
        if (workspace)
            alive.append(workspace);
    return alive;
}

void TelemarketingModule::exit()
{
    qDeleteAll(workspaces());
    g_workspaces.clear();
    // The module-wide reference goes before the object.
    TGlobal_Library *library = TGlobal_Library::instance();
    TGlobal_Library::setInstance(nullptr);
    delete library;
    // Last, after every window is gone; it does nothing when the host supplied the application.
    g_ownApplication.reset();
}

} // namespace vorix
