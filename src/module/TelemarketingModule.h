#pragma once

#include <QList>
#include <QPointer>
#include <memory>

class QApplication;

namespace vorix {

class TF_Telemarketing;

// What the four exports do, kept apart from the C boundary so tests can drive
// it. Errors are thrown (std::exception) to the caller, as the host expects.
class TelemarketingModule {
public:
    // Load-time initialisation: the session object, connection not open.
    static void load();
    // Releases every module object (LibExit).
    static void exit();

    static void connect(const char *parameterText);
    static void setCompany(double company);
    static void openWorkspace(bool modal);

    // The modeless workspaces still alive.
    static QList<TF_Telemarketing *> workspaces();

private:
    static void ensureApplication();
};

} // namespace vorix
