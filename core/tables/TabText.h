// Text rules of the config tables: the list fields split from a string
// ("1,2|3"), the parsing of one list part, the text form of a key, and the
// strict cell parsing of the table packer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TabText {
public:
    // A decimal 32-bit integer with an optional sign and surrounding white space.
    static std::optional<std::int32_t> ParseListPart(std::string_view part);

    // "3|x|" -> 3, 0, 0; each part that does not parse gives 0 and counts in failures.
    static std::vector<std::int32_t> SplitIntList(std::string_view text, int& failures);
    // "1,2||3" -> {1, 2}, {0}, {3}; empty groups and parts count.
    static std::vector<std::vector<std::int32_t>> SplitIntListList(std::string_view text, int& failures);

    // Packer cells: the whole text must be the number, nothing around it.
    static std::optional<std::int64_t> ParseInteger(std::string_view cell, std::int64_t lo, std::int64_t hi);
    static std::optional<double> ParseReal(std::string_view cell);
};
