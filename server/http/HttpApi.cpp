/*
 * Maps an operation value to its path name by indexing a table that is expanded from the same list
 * as the enum.
 */
#include "server/http/HttpApi.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kHttpApiCount> kNames = {
#define QM_HTTP_API_NAME(name) #name,
    QM_HTTP_API(QM_HTTP_API_NAME)
#undef QM_HTTP_API_NAME
};

}  // namespace

std::string_view HttpApiName(HttpApi api) {
    const auto index = static_cast<int32_t>(api);
    // The range test also catches values cast from plain integers, which would otherwise index
    // outside the table.
    if (index < 0 || index >= kHttpApiCount) return {};
    return kNames[index];
}
