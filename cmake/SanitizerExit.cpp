// Linked into every executable of the sanitizer build only: makes the process
// end in a state the leak check at exit can read.
#include <oneapi/tbb/global_control.h>

#include <new>

// Shared libraries stay loaded until the process ends, so the leak check can
// still name the library a block came from: the GL driver is unloaded with the
// display, long before that check, and its blocks would show as "unknown module".
extern "C" int dlclose(void* handle) {
    (void)handle;
    return 0;
}

namespace {

// The thread pool's workers are joined before the leak check instead of being
// left running (or still starting, after a late parallel loop): the check
// crashes now and then on a thread that is half made.
struct JoinPoolWorkersAtExit {
    tbb::task_scheduler_handle handle{tbb::attach{}};
    ~JoinPoolWorkersAtExit() { (void)tbb::finalize(handle, std::nothrow); }
} joinPoolWorkers;

}  // namespace
