/*
 * Wraps UI work so exceptions end in a boolean result and, unless the exception is Abort, the
 * standard error box.
 */
#include "framework/core/UiGuard.h"

#include "framework/core/Messages.h"

#include <QString>

namespace vorix {

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

bool guarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const Abort &) {
        return false;
    } catch (const std::exception &error) {
        Messages::error(errorText(error));
    } catch (...) {
        Messages::error(QStringLiteral("Erro inesperado."));
    }
    return false;
}

} // namespace vorix
