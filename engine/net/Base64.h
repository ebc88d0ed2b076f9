// Base64 (RFC 4648, standard alphabet, '=' padding, no line breaks).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& data);
    // Absent for text that is not padded Base64 (wrong length, foreign
    // characters, misplaced '='); white space is not accepted either.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace eng
