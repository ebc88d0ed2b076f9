/*
 * Manages coroutine frames: a Routine destroys the frame it holds, so a child awaited inside a
 * parent's frame goes when the parent does.
 */
#include "engine/scene/Routine.h"

#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace eng {

void Routine::promise_type::unhandled_exception() {
    // The routine ends here; the game goes on.
    try {
        // Rethrows the exception in flight so that its type can be told apart for the log.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine threw: ") + e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        // Emptied so that the source's destructor does not destroy the same frame again.
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Only links the two frames and resumes neither; the parent stays suspended.
void Routine::await_suspend(Handle parent) noexcept {
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
}

}  // namespace eng
