// Feeds arbitrary bytes, cut at arbitrary points, through the length-framed
// receive path; the messages it yields must re-frame to what it consumed.
#include "engine/log/Log.h"
#include "server/dormant/BasePacker.h"
#include "server/dormant/LengthPacker.h"
#include "server/dormant/TcpSession.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetConsole(false);
    if (size < 1) return 0;
    const std::size_t step = 1 + data[0] % 16;  // chunk size of the receives
    const std::uint8_t* stream = data + 1;
    const std::size_t length = size - 1;

    auto session =
        std::make_shared<TcpSession>(nullptr, std::make_unique<BasePacker>(), std::make_unique<LengthPacker>(4096));
    std::vector<std::uint8_t> reframed;
    session->OnReceived.Add([&](std::shared_ptr<ISession>, const std::vector<std::uint8_t>& m) {
        LengthPacker p(4096);
        p.Reset(m);
        const auto& f = p.GetBuffer();
        reframed.insert(reframed.end(), f.begin(), f.end());
    });
    std::string error;
    for (std::size_t at = 0; at < length; at += step) {
        const int n = static_cast<int>(std::min(step, length - at));
        if (!session->Receive(stream + at, n, &error)) break;
    }
    // std::equal, not memcmp: an empty vector's data() may be null.
    if (reframed.size() > length || !std::equal(reframed.begin(), reframed.end(), stream)) std::abort();
    return 0;
}
