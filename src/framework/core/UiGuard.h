#pragma once

#include <functional>
#include <QString>
#include <stdexcept>

namespace vorix {

// "Abort silently": a refused check has shown its message already; the
// operation stops and nothing more is said.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "operação abortada"; }
};

[[noreturn]] inline void abortSilently()
{
    throw Abort();
}

// Runs the work of a user-interface entry point (a slot, an event handler):
// a silent abort is swallowed, any other error shows the standard error box.
// No exception leaves it, so none crosses Qt's event loop; the screen stays
// usable. Returns whether the work finished.
bool guarded(const std::function<void()> &work);

// The message of an error as the standard error box shows it.
QString errorText(const std::exception &error);

} // namespace vorix
