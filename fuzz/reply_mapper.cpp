// Arbitrary bytes into the mapper of the largest reply records and into the
// generic reader: no crash, and a read either fails or yields a whole record.
#include "core/records/ReplyRecords.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <class T>
void ReadOne(std::string_view text) {
    const auto read = eng::JsonMapper::Read<T>(text);
    if (read.ok() == read.error.empty()) return;
    std::abort();  // a success carries no error, a failure always one
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetConsole(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadOne<LoginData>(text);
    ReadOne<StoreData>(text);
    ReadOne<OrderUpdatedData>(text);
    ReadOne<GetTaskAwardData>(text);
    ReadOne<Novice7TaskData>(text);
    ReadOne<MailData>(text);
    if (const auto doc = eng::JsonDocument::Parse(text)) (void)doc->TextAt({"header", "code"});
    return 0;
}
