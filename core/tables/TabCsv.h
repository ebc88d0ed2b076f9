// The readable form of a config table: CSV, one record a line (quoted cells
// may hold commas, quotes doubled, and line breaks), blank lines skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TabCsv {
public:
    struct Record {
        int line = 0;  // 1-based line the record starts on
        std::vector<std::string> cells;
    };

    // False with the reason (and its line) when a quote is misplaced or unclosed.
    static bool Parse(std::string_view text, std::vector<Record>& records, std::string& error);
    // One cell as Parse reads it back: quoted only when it must be.
    static std::string Quote(std::string_view cell);
};
