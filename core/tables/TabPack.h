// Packs the readable table sources (content/tabs/<table>.csv, a header row
// of the row class's field names, then one row a line) into the binary table
// resources, through the row classes' own field lists.
#pragma once

#include "core/tables/TabCatalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TabPack {
public:
    struct Result {
        bool ok = false;
        std::vector<std::uint8_t> bytes;
        int rows = 0;
        std::string error;  // "file:line: field X: reason"
    };

    // One table from its CSV text; fileName only names the source in errors.
    static Result PackCsv(const TabCatalogue::Table& table, std::string_view text, const std::string& fileName);

    // Every catalogue table from inDir/<name>.csv into outDir/<name>. A table
    // with an error gets no output; every error line is returned (none: all
    // written). Files in inDir that name no table are errors too.
    static std::vector<std::string> PackFolder(const std::filesystem::path& inDir, const std::filesystem::path& outDir);
};
