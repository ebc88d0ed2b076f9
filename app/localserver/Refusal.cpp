/*
 * Hands the message to std::runtime_error, so what() returns it.
 */
#include "app/localserver/Refusal.h"

Refusal::Refusal(int32_t code, const std::string& message) : std::runtime_error(message), code_(code) {}
