/*
 * Converts CSV sources into the packed table files. PackCsv works in memory and stops at its first
 * error: it parses the text, compares the header with the table's cell names, then packs row by
 * row while watching for repeated keys. PackFolder runs it for each catalogue table, writes the
 * results that succeed, and carries on past a failing table so that one run reports the problems
 * of all of them. An empty list means everything was packed.
 */
#include "core/tables/TabPack.h"

#include "core/tables/TabCsv.h"
#include "engine/res/Res.h"

#include <fstream>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

namespace {

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string out;
    for (auto n : names) {
        if (!out.empty()) out += ',';
        out.append(n);
    }
    return out;
}

bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // Write beside and rename, so a reader never sees half a table.
    std::filesystem::path tmp = file;
    // Adds to the file name, so the temporary file sits in the same folder and the rename stays
    // within one file system.
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename, so buffered bytes are written out
        // first.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

}  // namespace

TabPack::Result TabPack::PackCsv(const TabCatalogue::Table& table, std::string_view text, const std::string& fileName) {
    Result res;
    std::vector<TabCsv::Record> records;
    std::string error;
    if (!TabCsv::Parse(text, records, error)) {
        res.error = fileName + ":" + error;
        return res;
    }
    const std::vector<std::string_view> names = table.CellNames();
    if (records.empty()) {
        res.error = fmt::format("{}:1: no header row (expected {})", fileName, JoinNames(names));
        return res;
    }
    const TabCsv::Record& header = records.front();
    // Runs to the longer of the two lists, so missing and surplus columns are both caught. With
    // names Id,Level and a header of just Id, column 2 is reported as (nothing), expected Level.
    for (std::size_t i = 0; i < std::max(header.cells.size(), names.size()); ++i) {
        const std::string found = i < header.cells.size() ? header.cells[i] : "(nothing)";
        const std::string expected = i < names.size() ? std::string(names[i]) : "(nothing)";
        if (found != expected) {
            res.error =
                fmt::format("{}:{}: header does not match Template.{}: column {} is {}, expected {} (fields: {})",
                            fileName, header.line, table.name, i + 1, found, expected, JoinNames(names));
            return res;
        }
    }

    std::unordered_map<std::string, int> keyLines;
    std::vector<std::uint8_t> bytes;
    // Record 0 is the header. A source with only a header succeeds with zero rows and no bytes.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const TabCsv::Record& rec = records[r];
        if (rec.cells.size() != names.size()) {
            res.error =
                fmt::format("{}:{}: {} cells, the header has {}", fileName, rec.line, rec.cells.size(), names.size());
            return res;
        }
        std::string key, reason;
        std::size_t bad = 0;
        if (!table.packRow(rec.cells, bytes, key, bad, reason)) {
            res.error = fmt::format("{}:{}: field {}: {}", fileName, rec.line, names[bad], reason);
            return res;
        }
        // An existing entry is not overwritten, so it->second still holds the line where the key
        // first appeared.
        auto [it, added] = keyLines.emplace(key, rec.line);
        if (!added) {
            res.error = fmt::format("{}:{}: field {}: duplicate key {} (first on line {})", fileName, rec.line,
                                    names[0], key, it->second);
            return res;
        }
        ++res.rows;
    }
    // The bytes are handed over only here; on an earlier return the rows packed so far are dropped
    // with the local buffer.
    res.bytes = std::move(bytes);
    res.ok = true;
    return res;
}

std::vector<std::string> TabPack::PackFolder(const std::filesystem::path& inDir, const std::filesystem::path& outDir) {
    std::vector<std::string> errors;
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) return {fmt::format("{}: cannot create the output folder: {}", outDir.string(), ec.message())};

    std::set<std::string> known;
    for (const TabCatalogue::Table& table : TabCatalogue::All()) {
        const std::string name(table.name);
        // Registered before the source is read, so a file that fails to pack is not also reported
        // as naming no table.
        known.insert(name + ".csv");
        const std::filesystem::path src = inDir / (name + ".csv");
        auto text = eng::ReadFileText(src);
        if (!text) {
            errors.push_back(fmt::format("{}: missing source of Template.{}", src.string(), name));
            continue;
        }
        Result res = PackCsv(table, *text, src.string());
        if (!res.ok) {
            errors.push_back(res.error);
            continue;
        }
        // The output carries the bare table name without .csv, the name TabManager looks up under
        // Tabs/. A table that failed above never gets here, so its previous output file stays as
        // it was.
        if (!WriteFile(outDir / name, res.bytes))
            errors.push_back(fmt::format("{}: cannot write", (outDir / name).string()));
    }
    // Subfolders are ignored, but a regular file of any other name is an error. The output folder
    // therefore has to differ from the input folder, or the packed files would be listed here. If
    // the folder cannot be opened, the loop does not run and ec is reported below.
    for (const auto& entry : std::filesystem::directory_iterator(inDir, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && !known.count(file))
            errors.push_back(fmt::format("{}: names no table", entry.path().string()));
    }
    if (ec) errors.push_back(fmt::format("{}: cannot list: {}", inDir.string(), ec.message()));
    return errors;
}
