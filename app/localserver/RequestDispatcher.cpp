/*
 * Takes a request from its path to the finished reply text. Handle finds the route and tries it on
 * a pooled read-only connection; when a write raises SqlReadOnly, the same request starts over on
 * the writer under writerMutex_. RunOn puts the transaction around Run and turns exceptions into
 * codes, while Run loads the player, calls the handler and saves the profile if it changed. Open
 * must succeed before requests are answered, and the writer, the idle readers and the clock each
 * have their own mutex.
 */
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
#include "app/localserver/TalentRoutes.h"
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
    // from_chars stops at the first character that is no digit, so the end check refuses "12a"; a
    // number too big for 64 bits sets ec. Zero and negative ids are refused as well.
    if (text.empty() || ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

// Whether the request changed the player's row. At the cap the energy clock
// rests at the time of each request (every load sets it again), which is no
// change worth a write. `cap` is the one after the request: a cap raised by a
// premium card bought now starts the clock from this request.
bool ProfileChanged(const PlayerProfile& loaded, PlayerProfile now, int32_t cap) {
    // `now` is a copy, so the caller's profile keeps its timer. With a cap of 30, energy 30 before
    // and after counts as unchanged if only the timer moved; 30 down to 25 keeps the new timer and
    // is written.
    if (loaded.energy >= cap && now.energy >= cap) now.energyTimer = loaded.energyTimer;
    return !(now == loaded);
}

}  // namespace

// The table is filled here and only read afterwards, which is why Handle looks routes up without a
// lock.
RequestDispatcher::RequestDispatcher() : clock_(SystemNowMs) {
    LoginRoutes::Register(routes_);
    BattleRoutes::Register(routes_);
    StoreRoutes::Register(routes_);
    ItemRoutes::Register(routes_);
    TalentRoutes::Register(routes_);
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
    std::lock_guard lock(writerMutex_);
    if (!writer_.db.Open(dbFile, error)) return false;
    try {
        writer_.store.CreateSchema();
    } catch (const std::exception& e) {
        error = e.what();
        // A database without its schema is closed again, so a failed Open leaves no half-ready
        // writer behind.
        writer_.db.Close();
        return false;
    }
    dbFile_ = dbFile;
    // Set last, because Handle reads it without writerMutex_: a request that sees true finds the
    // schema created and dbFile_ filled in.
    open_ = true;
    return true;
}

void RequestDispatcher::Close() {
    std::lock_guard lock(writerMutex_);
    // Cleared before the idle list is emptied. A reader still at work is then either returned in
    // time to be cleared below, or finds open_ false in GiveBack and is dropped.
    open_ = false;
    {
        std::lock_guard readers(readersMutex_);
        idleReaders_.clear();
    }
    writer_.db.Close();
}

void RequestDispatcher::SetClock(Clock clock) {
    std::lock_guard lock(clockMutex_);
    // An empty std::function would throw when called, so an empty clock brings back the system
    // time.
    clock_ = clock ? std::move(clock) : Clock(SystemNowMs);
}

int64_t RequestDispatcher::Now() const { return ClockNow(); }

int64_t RequestDispatcher::ClockNow() const {
    std::lock_guard lock(clockMutex_);
    // Called with clockMutex_ held: a clock passed to SetClock must not call Now or SetClock
    // itself, or it would lock the same mutex twice.
    return clock_();
}

std::unique_ptr<RequestDispatcher::Connection> RequestDispatcher::TakeReader() {
    {
        // The lock covers only the list, so opening a new connection further down does not hold up
        // other requests. A null result sends the caller to the writer.
        std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            auto reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    // A throw-away database in memory exists for the writer's connection alone.
    if (dbFile_ == ":memory:") return nullptr;
    // One more reader; as many stay open as requests ever ran at once.
    auto reader = std::make_unique<Connection>();
    std::string error;
    if (!reader->db.Open(dbFile_, error, /*readOnly=*/true)) {
        eng::Log::Warn(fmt::format("localserver: no read connection ({}); the writer answers", error));
        return nullptr;
    }
    return reader;
}

void RequestDispatcher::GiveBack(std::unique_ptr<Connection> reader) {
    std::lock_guard lock(readersMutex_);
    // open_ is tested under the same lock that Close takes to clear the list. After closing, the
    // reader is not kept and is destroyed on return.
    if (open_) idleReaders_.push_back(std::move(reader));
}

std::string RequestDispatcher::Envelope(int32_t code, const std::string& message, int64_t now, nlohmann::json body) {
    Header header;
    header.code = code;
    header.msg = message;
    header.time = std::to_string(now);
    nlohmann::json reply = nlohmann::json::object();
    reply["header"] = eng::JsonMapper::ToTree(header);
    // A null or non-object body becomes {}, so the reply has an object there whatever the handler
    // returned.
    reply["body"] = body.is_object() ? std::move(body) : nlohmann::json::object();
    // With the replace handler, bytes that are not UTF-8 turn into U+FFFD; the default handler
    // would throw here, outside the try block of RunOn.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json RequestDispatcher::Run(PlayerStore& store, const RouteTable::Route& route, const Request& request,
                                      int64_t now) {
    RouteContext ctx(request.fields, store, now);
    // Stays empty on routes that need no login. If such a handler sets a player itself, there is
    // no earlier row to compare with and the profile is saved in any case.
    std::optional<PlayerProfile> loaded;
    if (route.access == RouteTable::Access::Player) {
        const auto uid = request.uid ? ParseUid(*request.uid) : std::nullopt;
        if (!uid) throw Refusal(ReplyCode::NotLoggedIn, "Not logged in");
        loaded = store.LoadProfile(*uid);
        if (!loaded) throw Refusal(ReplyCode::NotLoggedIn, "Unknown user");
        // The context gets a copy; `loaded` keeps the row as stored, for the comparison after the
        // handler.
        ctx.SetPlayer(*loaded);
        // Done before the handler, so that it sees and spends the energy due at `now`.
        PlayerRules::RegenerateEnergy(ctx.Player(), now, OfferRoutes::EnergyRule(ctx));
    }
    nlohmann::json body = route.handler(ctx);
    // Unchanged, the row is not written: a reply that only reads stays a read.
    if (ctx.HasPlayer() && (!loaded || ProfileChanged(*loaded, ctx.Player(), OfferRoutes::EnergyRule(ctx).cap)))
        store.SaveProfile(ctx.Player());
    return body;
}

RequestDispatcher::Outcome RequestDispatcher::RunOn(Connection& c, const RouteTable::Route& route,
                                                    const Request& request, int64_t now) {
    Outcome out;
    try {
        c.db.Begin();
        out.body = Run(c.store, route, request, now);
        c.db.Commit();
    } catch (const SqlReadOnly&) {
        // No answer is made from this attempt: the exception goes on to Handle, which repeats the
        // request on the writer.
        c.db.Rollback();
        throw;
    } catch (const Refusal& refusal) {
        // Refusal is a std::exception too, so this handler must stand before the general one, or
        // its code and message would be replaced by "Server error".
        c.db.Rollback();
        out.code = refusal.Code();
        out.message = refusal.what();
    } catch (const std::exception& e) {
        c.db.Rollback();
        // The player gets a general message; the exception's own text goes to the log only.
        out.code = ReplyCode::Internal;
        out.message = "Server error";
        eng::Log::Error(fmt::format("localserver: {} failed: {}", request.path, e.what()));
    }
    // The body is already set when Commit runs, so if Commit throws, the result must be dropped
    // here.
    if (out.code != ReplyCode::Ok) out.body = nlohmann::json::object();
    return out;
}

std::string RequestDispatcher::Handle(const Request& request, int32_t* code) {
    // Read once, so the first attempt, a second one on the writer and the header all carry the
    // same time.
    const int64_t now = ClockNow();
    Outcome out;
    const RouteTable::Route* route = routes_.Find(request.path);
    if (!route) {
        out = {ReplyCode::UnknownRoute, "Unknown route", {}};
    } else if (!open_) {
        out = {ReplyCode::Internal, "Server not ready", {}};
    } else {
        bool answered = false;
        if (auto reader = TakeReader()) {
            try {
                out = RunOn(*reader, *route, request, now);
                // Refusals and internal errors count as answers too; only SqlReadOnly leaves this
                // false. The second run builds a new RouteContext, so nothing from the first
                // carries over.
                answered = true;
            } catch (const SqlReadOnly&) {
                // It writes: the writer runs it again from the start.
            }
            GiveBack(std::move(reader));
        }
        if (!answered) {
            std::lock_guard lock(writerMutex_);
            // Checked again under the lock, since Close may have run after open_ was read above.
            if (!writer_.db.IsOpen())
                out = {ReplyCode::Internal, "Server not ready", {}};
            else
                out = RunOn(writer_, *route, request, now);
        }
    }
    // Only the route and the outcome: fields may hold a token.
    eng::Log::Debug(fmt::format("localserver: {} -> {} {}", request.path, out.code, out.message));
    if (code) *code = out.code;
    return Envelope(out.code, out.message, now, std::move(out.body));
}
