// Faults the local server plays on chosen routes, for tests of the client's
// failure paths: refuse with a code, answer only after a delay, drop the
// connection without an answer, or answer with a garbled body. A fault holds
// for a number of requests (or until cleared). Safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct RouteFault {
    enum class Kind { Refuse, Delay, Drop, Garble };
    Kind kind = Kind::Refuse;
    int32_t code = 1;     // Refuse: the header code
    std::string message;  // Refuse: the header message
    int delayMs = 0;      // Delay: how long before the normal answer
    int times = -1;       // how many requests it applies to; -1 for all
};

class FaultPlan {
public:
    void Set(const std::string& route, RouteFault fault);
    void Clear(const std::string& route);
    void ClearAll();
    // The fault for this request of the route, counting it down.
    std::optional<RouteFault> Take(const std::string& route);

private:
    std::mutex mutex_;
    std::map<std::string, RouteFault> faults_;
};
