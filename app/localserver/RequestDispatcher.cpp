#include "app/localserver/RequestDispatcher.h"

#include "app/localserver/ArtifactRoutes.h"
#include "app/localserver/BattleRoutes.h"
#include "app/localserver/CodexRoutes.h"
#include "app/localserver/GuideRoutes.h"
#include "app/localserver/ItemRoutes.h"
#include "app/localserver/LoginRoutes.h"
#include "app/localserver/MailRoutes.h"
#include "app/localserver/OfferRoutes.h"
#include "app/localserver/OrderRoutes.h"
#include "app/localserver/PatrolRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/ProfileRoutes.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/SignInRoutes.h"
#include "app/localserver/StoreRoutes.h"
#include "app/localserver/TaskRoutes.h"
#include "core/records/ReplyCommon.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

namespace {

int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<int64_t> ParseUid(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

RequestDispatcher::RequestDispatcher() : store_(db_), clock_(SystemNowMs) {
    LoginRoutes::Register(routes_);
    BattleRoutes::Register(routes_);
    StoreRoutes::Register(routes_);
    ItemRoutes::Register(routes_);
    SignInRoutes::Register(routes_);
    TaskRoutes::Register(routes_);
    PatrolRoutes::Register(routes_);
    MailRoutes::Register(routes_);
    OfferRoutes::Register(routes_);
    OrderRoutes::Register(routes_);
    ArtifactRoutes::Register(routes_);
    ProfileRoutes::Register(routes_);
    GuideRoutes::Register(routes_);
    CodexRoutes::Register(routes_);
}

bool RequestDispatcher::Open(const std::string& dbFile, std::string& error) {
    std::lock_guard lock(mutex_);
    if (!db_.Open(dbFile, error)) return false;
    try {
        store_.CreateSchema();
    } catch (const std::exception& e) {
        error = e.what();
        db_.Close();
        return false;
    }
    return true;
}

void RequestDispatcher::Close() {
    std::lock_guard lock(mutex_);
    db_.Close();
}

void RequestDispatcher::SetClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = clock ? std::move(clock) : Clock(SystemNowMs);
}

int64_t RequestDispatcher::Now() const { return clock_(); }

std::string RequestDispatcher::Envelope(int32_t code, const std::string& message, int64_t now, nlohmann::json body) {
    Header header;
    header.code = code;
    header.msg = message;
    header.time = std::to_string(now);
    nlohmann::json reply = nlohmann::json::object();
    reply["header"] = eng::JsonMapper::ToTree(header);
    reply["body"] = body.is_object() ? std::move(body) : nlohmann::json::object();
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json RequestDispatcher::Run(const RouteTable::Route& route, const Request& request, int64_t now) {
    RouteContext ctx(request.fields, store_, now);
    if (route.access == RouteTable::Access::Player) {
        const auto uid = request.uid ? ParseUid(*request.uid) : std::nullopt;
        if (!uid) throw Refusal(ReplyCode::NotLoggedIn, "Not logged in");
        auto profile = store_.LoadProfile(*uid);
        if (!profile) throw Refusal(ReplyCode::NotLoggedIn, "Unknown user");
        PlayerRules::RegenerateEnergy(*profile, now);
        ctx.SetPlayer(*profile);
    }
    nlohmann::json body = route.handler(ctx);
    if (ctx.HasPlayer()) store_.SaveProfile(ctx.Player());
    return body;
}

std::string RequestDispatcher::Handle(const Request& request, int32_t* code) {
    std::lock_guard lock(mutex_);
    const int64_t now = clock_();
    int32_t result = ReplyCode::Ok;
    std::string message;
    nlohmann::json body = nlohmann::json::object();
    const RouteTable::Route* route = routes_.Find(request.path);
    if (!route) {
        result = ReplyCode::UnknownRoute;
        message = "Unknown route";
    } else if (!db_.IsOpen()) {
        result = ReplyCode::Internal;
        message = "Server not ready";
    } else {
        try {
            db_.Begin();
            body = Run(*route, request, now);
            db_.Commit();
        } catch (const Refusal& refusal) {
            db_.Rollback();
            result = refusal.Code();
            message = refusal.what();
        } catch (const std::exception& e) {
            db_.Rollback();
            result = ReplyCode::Internal;
            message = "Server error";
            eng::Log::Error(fmt::format("localserver: {} failed: {}", request.path, e.what()));
        }
        if (result != ReplyCode::Ok) body = nlohmann::json::object();
    }
    // Only the route and the outcome: fields may hold a token.
    eng::Log::Debug(fmt::format("localserver: {} -> {} {}", request.path, result, message));
    if (code) *code = result;
    return Envelope(result, message, now, std::move(body));
}
