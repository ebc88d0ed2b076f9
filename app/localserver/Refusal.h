// A request the local server turns down: a header code and the message shown to
// the player. Thrown inside a route handler; the dispatcher rolls the request's
// transaction back and answers with it, so a refusal never half-applies.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class Refusal : public std::runtime_error {
public:
    Refusal(int32_t code, const std::string& message);
    int32_t Code() const { return code_; }

private:
    int32_t code_;
};
