// Fuzzes the config-table row reader: arbitrary bytes parsed as one table
// (chosen by the first byte), as a row class with list and flag fields, and
// as a table source for the packer. None may crash or read out of bounds.
#include "core/tables/BaseFlags.h"
#include "core/tables/TabCatalogue.h"
#include "core/tables/TabPack.h"
#include "core/tables/baseTable.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Template {
enum class FuzzFlag : int { A = 0, B = 5, C = 63 };
using FuzzFlags = BaseFlags<FuzzFlag, std::int16_t>;
#define QM_FUZZ_ROW_FIELDS(F)                         \
    F(std::int32_t, OrderId)                          \
    F(std::string, GroupText)                         \
    F(std::vector<std::vector<std::int32_t>>, Groups) \
    F(std::string, PartText)                          \
    F(std::vector<std::int32_t>, Parts)               \
    F(FuzzFlags, Flags)                               \
    F(std::int64_t, Big)                              \
    F(double, Ratio)                                  \
    F(TabDateTime, When)                              \
    F(std::uint8_t, Small)
QM_TABLE_ROW(static_fuzz_rows, baseTable, QM_FUZZ_ROW_FIELDS)
#undef QM_FUZZ_ROW_FIELDS
}  // namespace Template

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const auto& tables = TabCatalogue::All();
    const TabCatalogue::Table& table = tables[data[0] % tables.size()];
    std::span<const std::uint8_t> rest(data + 1, size - 1);

    std::string error;
    table.load(rest, &error);
    if (auto again = table.repack(rest, &error)) table.load(*again, &error);
    Template::static_fuzz_rows::LoadBytes(rest, &error);

    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    TabPack::PackCsv(table, text, "fuzz.csv");
    return 0;
}
