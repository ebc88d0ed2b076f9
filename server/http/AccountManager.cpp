/*
 * Sends the account's requests to the game server and applies the replies to the cached records
 * and to PlayerData. A request method fills the shared m_TempDict through Fields, then calls Send
 * with the operation, an apply handler and the caller's callbacks. Post sends the request, and the
 * reply passes the envelope, code and record checks before apply and then the action run. A call
 * that fails goes to OnFailure, which can offer a retry, and a refused one goes to OnRefused. The
 * remaining functions add rewards to the player and turn times into text or prices.
 */
#include "server/http/AccountManager.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/SaturatingAdd.h"
#include "core/services/AnalysisManager.h"
#include "core/services/AndroidAPI.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_dna_data.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonMapper.h"
#include "engine/prefs/Prefs.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/HttpController.h"
#include "server/http/HttpServerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

// One call: its operation, fields, handlers and the caller's two callbacks.
// Each call keeps its own, so overlapping calls never take each other's replies.
struct AccountManager::Request {
    // Names the endpoint and says whether posting takes Lock, at which point a good reply releases
    // it, and which exit kind OnFailure works with.
    Op op;
    // Copied from m_TempDict in Send, because the next call to Fields clears that list. A retry
    // posts these same values again.
    HttpFields fields;
    // Reads, checks and applies a reply text (bound to the operation's record).
    std::function<void(const std::shared_ptr<Request>&, const std::string&)> onReply;
    // Runs after the apply handler, so it can read the updated records. It may be null, and it is
    // skipped under LockOrder::Cleared.
    Action action;
    // Runs on a refusal, on a failure with exit kind 0, or from the second callback of the server
    // tip. A retry does not run it. It may be null.
    Failure failure;
};

namespace {

std::string Num(int v) { return std::to_string(v); }

// Does nothing when there is no lobby or no loading panel, so a refusal can be handled outside the
// lobby too.
void CloseOverlay() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && lobby->LoadingPanel) lobby->LoadingPanel->ClosePanel();
}

void RefreshTopBar() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
}

// Takes the record by auto so that handlers, which hold a plain reference, can pass its address,
// while a shared pointer works as well.
bool HasReward(const auto& record) { return record && record->body && record->body->reward; }

// Why a reply that fits its record still cannot be used, or null. A login
// that names no user leaves the game with no one to ask for.
template <class R>
const char* Unusable(const eng::Shared<R>&) {
    // A record type without a specialization has no extra check: once it reads, it is accepted.
    return nullptr;
}
// Has to stand above the Send calls for the login record, since a specialization must be declared
// before the general template is first instantiated for that type.
template <>
const char* Unusable(const eng::Shared<::LoginData>& r) {
    if (!r || !r->body) return "the reply has no body";
    // Id 0 counts as no user because GetUid returns 0 for "not logged in". Turning it away here
    // keeps a cached login reply from looking like no login at all.
    if (!r->body->user || r->body->user->id == 0) return "the reply names no user";
    return nullptr;
}

}  // namespace

// --- service -------------------------------------------------------------------------

AccountManager* AccountManager::Instance() {
    // Creates the service on first use, so callers never get null. Handlers that run later call
    // this again rather than keep a pointer, because ResetInstance may have replaced the object in
    // between.
    if (!m_Instance) m_Instance = std::make_unique<AccountManager>();
    return m_Instance.get();
}

// Destroys the old service with its cached records, its Lock and the callbacks given to Init.
// Pointers to the old object dangle after this. A reply still on its way is applied to the new
// instance, since its handlers look the service up when they run.
void AccountManager::ResetInstance() { m_Instance = std::make_unique<AccountManager>(); }

AccountManager::AccountManager() = default;

// Stores both callbacks before the login starts, because the login's handlers read m_Action and
// m_Failure from the instance when the reply comes, not when the request is made.
void AccountManager::Init(Action action, Failure failure) {
    m_Action = std::move(action);
    m_Failure = std::move(failure);
    PlatformLogin();
}

// Checks each link of the login record, so it can be called before login and then gives 0.
int64_t AccountManager::GetUid() const {
    return LoginData && LoginData->body && LoginData->body->user ? LoginData->body->user->id : 0;
}

std::string AccountManager::OpenID() const { return eng::Prefs::GetString("OpenID", ""); }

// Replaces whatever the previous request left in m_TempDict. Send copies the list, so the order is
// Fields first, then any optional extra field as in Complex, then Send.
void AccountManager::Fields(std::initializer_list<std::pair<const char*, std::string>> fields) {
    m_TempDict.clear();
    for (const auto& [key, value] : fields) m_TempDict.emplace_back(key, value);
}

// Builds the Request and its reply handler, then posts it. R is the record the reply must fit, or
// NoRecord when the envelope and its code are all that is read. A good reply runs apply first and
// the caller's action second, so the action sees the caches already updated. LastRefusal is
// cleared up front and therefore never describes a call older than the latest Send.
template <class R>
void AccountManager::Send(Op op, std::function<void(const eng::Shared<R>&)> apply, Action action, Failure failure) {
    LastRefusal.clear();
    auto request = std::make_shared<Request>();
    request->op = op;
    request->fields = m_TempDict;
    request->action = std::move(action);
    request->failure = std::move(failure);
    // The request arrives as the parameter self instead of being captured. A request whose own
    // onReply held a shared pointer to it would keep itself alive forever.
    request->onReply = [apply = std::move(apply)](const std::shared_ptr<Request>& self, const std::string& text) {
        AccountManager* service = Instance();
        const auto doc = eng::JsonDocument::Parse(text);
        // A text that is not JSON, or that has no header object, is treated like a failed transfer
        // and not like a refusal, so the player may be offered a retry.
        if (!doc || !doc->Root().is_object() || !doc->Root().contains("header") || !doc->Root()["header"].is_object()) {
            return service->OnFailure(self, "the reply is not an envelope");
        }
        // A header without a code counts as "0", that is, as success. The comparison below is on
        // text, so "0" is the one accepted spelling.
        const std::string code = doc->TextAt({"header", "code"}).value_or("0");
        // Gift codes have a refusal code of their own, so OnGiftCode judges the code for this
        // endpoint. When it returns false it has already told the caller, and nothing more may
        // run.
        if (self->op.api == HttpApi::receivedRewardByCode) {
            if (!service->OnGiftCode(self, code, doc->TextAt({"header", "msg"}).value_or(""))) return;
        } else if (code != "0") {
            return service->OnRefused(self, doc->TextAt({"header", "msg"}).value_or(""));
        }
        eng::Shared<R> record;
        // Under NoRecord the body is not read and apply receives a null record, so such handlers
        // must not dereference it.
        if constexpr (!std::is_same_v<R, NoRecord>) {
            auto read = eng::JsonMapper::Read<R>(text);
            if (!read.ok()) {
                GameDebug::LogShowy(std::string(HttpApiName(self->op.api)) + ": " + read.error, LogKind::Network);
                return service->OnFailure(self, "the reply does not fit its record");
            }
            // Nothing has been cached up to here, so a reply that cannot be read or used leaves
            // the earlier record in place.
            record = read.record;
            if (const char* why = Unusable<R>(record)) return service->OnFailure(self, why);
        }
        // First frees Lock before apply and the action run. A locking request started from inside
        // the action then keeps the Lock it takes.
        if (self->op.order == LockOrder::First) service->Lock = false;
        if (apply) apply(record);
        // Cleared releases Lock once the record is applied and ends here, without running the
        // action. CheckVersion uses it.
        if (self->op.order == LockOrder::Cleared) {
            service->Lock = false;
            return;
        }
        if (self->action) self->action();
        // Looks the instance up again instead of using service, because the action may have called
        // ResetInstance, which destroys the object service points to.
        if (self->op.order == LockOrder::After) Instance()->Lock = false;
    };
    Post(request);
}

// Used for the first attempt and for retries alike, so a retry takes Lock again when the operation
// asks for it.
void AccountManager::Post(const std::shared_ptr<Request>& request) {
    if (request->op.setsLock) Lock = true;
    // RequestData gets a plain pointer to the fields. Both callbacks capture the request by shared
    // pointer, so the fields stay valid for as long as either callback is kept.
    HttpController::RequestData(
        request->op.api, &request->fields, [request](const std::string& text) { request->onReply(request, text); },
        [request] { Instance()->OnFailure(request, "the request failed"); });
}

// Handles a call that brought no usable answer: the transfer failed, the envelope was malformed or
// the record did not fit. The text in why goes to the log, while the player sees the general
// timeout text.
void AccountManager::OnFailure(const std::shared_ptr<Request>& request, const char* why) {
    const std::string name(HttpApiName(request->op.api));
    // Exit kind 0 reports straight to the caller, so requests such as createOrder and
    // getEventTrackingData do not interrupt the player.
    if (request->op.exitKind == 0) {
        // No tip for these; the caller still hears of it.
        GameDebug::LogShowy(name + ": " + why + " (no retry)", LogKind::Network);
        if (request->failure) request->failure();
        return;
    }
    GameDebug::LogShowy(name + ": " + why, LogKind::Network);
    // The first callback posts the same request again, and the second gives up: it releases Lock
    // if this operation takes it and then tells the caller. ExitQuits overrides the operation's
    // own kind, so an operation declared with 1 is shown as 2 while it is set.
    UIConst::ShowServerTip(
        kTimeoutText, ExitQuits ? 2 : request->op.exitKind, [request] { Instance()->Post(request); },
        [request] {
            if (request->op.setsLock) Instance()->Lock = false;
            if (request->failure) request->failure();
        });
}

// The server answered but said no, so there is no retry. Lock is released and the loading panel
// closed before the message opens, and the failure callback comes last so that it can already read
// LastRefusal.
void AccountManager::OnRefused(const std::shared_ptr<Request>& request, const std::string& msg) {
    if (request->op.setsLock) Lock = false;
    CloseOverlay();
    const std::string text = msg.empty() ? std::string("The server refused the request") : msg;
    // Holds the text as shown, including the fallback sentence when the server sent no message, so
    // after a refusal through here it is not empty.
    LastRefusal = text;
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby)
        lobby->OpenOtherTip(text, nullptr);
    else
        GameDebug::LogShowy(std::string(HttpApiName(request->op.api)) + " refused: " + text, LogKind::Network);
    if (request->failure) request->failure();
}

// Judges the code of a gift code reply. True lets Send go on to read the record; false means the
// failure callback has been run, if there is one. Lock is released here for all codes, before the
// record is read.
bool AccountManager::OnGiftCode(const std::shared_ptr<Request>& request, const std::string& code,
                                const std::string& msg) {
    GameDebug::LogShowy("codes :  " + code, LogKind::MainThread);
    Lock = false;
    // This code shows a text from the language table instead of the server's message and leaves
    // LastRefusal empty. The failure callback runs even when there is no lobby to show the text
    // in.
    if (code == "44587") {
        LobbyUIController* lobby = LobbyUIController::Instance();
        if (lobby) {
            lobby->OpenOtherTip(MultilingualManager::GetValue(1157), nullptr);
            if (lobby->LoadingPanel) lobby->LoadingPanel->ClosePanel();
        }
        if (request->failure) request->failure();
        return false;
    }
    if (code != "0") {
        OnRefused(request, msg);
        return false;
    }
    return true;
}

// Moves firstRecharge to 1 but never back from 2, the value ReceiveFirstRechargeReward sets. A
// later purchase therefore cannot undo the state of a reward already taken. Without a cached login
// it does nothing.
void AccountManager::MarkFirstRecharge() {
    if (LoginData && LoginData->body && LoginData->body->user && LoginData->body->user->firstRecharge != 2)
        LoginData->body->user->firstRecharge = 1;
}

// Brings the cached login's level list up to date after a level, so that the login need not be
// requested again. Entries are matched by level number, and null entries on either side are
// skipped.
void AccountManager::MergeLevels(const LevelClearingBody& body, int result) {
    if (!body.levelData) return;
    if (!LoginData || !LoginData->body || !LoginData->body->gameData) {
        GameDebug::LogError("levelClearing: no login to merge the levels into");
        return;
    }
    auto& login = LoginData->body->gameData->levelData;
    // A login without a level list gets an empty one, so that a first cleared level has somewhere
    // to go.
    if (!login) login = std::make_shared<std::vector<eng::Shared<::LevelData>>>();
    int matches = 0;
    for (auto& entry : *login) {
        for (const auto& returned : *body.levelData) {
            if (entry && returned && entry->level == returned->level) {
                // Swaps the pointer rather than copying fields, so the login and the cached
                // levelClearing record share this entry from now on.
                entry = returned;
                ++matches;
            }
        }
    }
    // A won level that the login does not know yet is added. With levels 1 and 2 cached and level
    // 3 returned, matches is 0 against a size of 1, so level 3 is appended. If level 2 had come
    // back, matches would be 1 and the list would keep its length.
    if (result == 1 && int(body.levelData->size()) != matches && !body.levelData->empty())
        login->push_back(body.levelData->front());
}

// --- requests ---------------------------------------------------------------------------

namespace {

// Caches the record in `member`, then applies `then` to it.
template <class R>
std::function<void(const eng::Shared<R>&)> Cache(eng::Shared<R> AccountManager::*member,
                                                 std::function<void(R&)> then = nullptr) {
    // The returned handler stores the record first and then lets then work on the same object, so
    // whatever then changes in the record is also changed in the cache. The member pointer is
    // applied to the instance that exists when the reply comes.
    return [member, then = std::move(then)](const eng::Shared<R>& record) {
        AccountManager::Instance()->*member = record;
        if (then) then(*record);
    };
}

// The reward of a record's body, when it has one.
template <class R>
std::function<void(R&)> Grant(int analysisTab = 0) {
    // Adds the reward to the player and, when analysisTab is not 0, reports it under that number.
    // A reply without a reward is logged and leaves the player unchanged, and the caller's action
    // still runs afterwards. Callers for whom a missing reward is normal test for it before using
    // this.
    return [analysisTab](R& record) {
        if (!record.body || !record.body->reward) {
            GameDebug::LogShowy(std::string(R::RecordName()) + ": no reward in the reply", LogKind::Network);
            return;
        }
        AccountManager::Instance()->GetReward(record.body->reward);
        if (analysisTab != 0) PlayerData::AnalysisGet(*record.body->reward, analysisTab);
    };
}

}  // namespace

// Spells an Op with short names: QM_OP(signIn, true, After, 1) becomes Op { HttpApi::signIn, true,
// LockOrder::After, 1 }. The arguments are the endpoint, whether Lock is taken, when it is
// released and the exit kind.
#define QM_OP(api, lock, order, exit) \
    Op { HttpApi::api, lock, LockOrder::order, exit }

void AccountManager::VisitorLogin() {
    Fields({{"openId", "thisOpenid"}});
    // The leading :: is needed throughout. The class has members with the same names as the record
    // types, and inside its methods the plain name would find the member.
    Send<::LoginData>(
        QM_OP(visitorLogin, false, Untouched, 2),
        Cache<::LoginData>(&AccountManager::LoginData,
                           [](::LoginData& r) {
                               // Later requests are made on behalf of this user, so the id is
                               // stored before m_Action runs and can start any of them.
                               if (r.body && r.body->user) HttpServerManager::Uid = std::to_string(r.body->user->id);
                           }),
        [] {
            if (Instance()->m_Action) Instance()->m_Action();
        },
        nullptr);
}

// Logs in with the code and token held by the Android bridge. Both fields are sent even if there
// is no bridge. The outcome reaches the callbacks given to Init, which are looked up when the
// reply arrives.
void AccountManager::PlatformLogin() {
    AndroidAPI* bridge = AndroidAPI::Instance.Get();
    Fields({{"uniqueCode", bridge ? bridge->UniqueCode : std::string()},
            {"token", bridge ? bridge->Token : std::string()}});
    Send<::LoginData>(
        QM_OP(platformLogin, false, Untouched, 2),
        Cache<::LoginData>(&AccountManager::LoginData,
                           [](::LoginData& r) {
                               if (r.body && r.body->user) HttpServerManager::Uid = std::to_string(r.body->user->id);
                           }),
        [] {
            if (Instance()->m_Action) Instance()->m_Action();
        },
        [] {
            if (Instance()->m_Failure) Instance()->m_Failure();
        });
}

// Only caches the reply. The caller's action finds it in the StartGameData member, and Lock is
// held until that action has returned.
void AccountManager::StartGame(int gameType, int level, Action action, Failure failure) {
    Fields({{"gameType", Num(gameType)}, {"level", Num(level)}});
    Send<::StartGameData>(QM_OP(startGame, true, After, 1), Cache(&AccountManager::StartGameData), std::move(action),
                          std::move(failure));
}

void AccountManager::LevelClearing(int gameType, int level, int result, int survivalTime, int killMonster, int killBoss,
                                   int goldBonus, Action action, Failure failure) {
    Fields({{"gameType", Num(gameType)},
            {"level", Num(level)},
            {"result", Num(result)},
            {"survivalTime", Num(survivalTime)},
            {"killMonster", Num(killMonster)},
            {"killBoss", Num(killBoss)},
            {"goldBonus", Num(goldBonus)}});
    // The record type is written out for Cache because a lambda cannot be used to deduce the
    // std::function parameter. Calls that pass no second argument, or pass a Grant, can leave it
    // out.
    Send<::LevelClearingData>(QM_OP(levelClearing, true, After, 2),
                              Cache<::LevelClearingData>(&AccountManager::LevelClearingData,
                                                         [gameType, result](::LevelClearingData& r) {
                                                             if (!r.body) return;
                                                             // The reward is reported here but not added to the
                                                             // player's counters, unlike in handlers that use
                                                             // Grant. Game type 1 also merges the returned levels
                                                             // into the login, and other types only have their
                                                             // reply cached.
                                                             if (gameType == 2 && r.body->reward) {
                                                                 PlayerData::AnalysisGet(*r.body->reward, 53);
                                                             } else if (gameType == 1) {
                                                                 Instance()->MergeLevels(*r.body, result);
                                                                 if (r.body->reward)
                                                                     PlayerData::AnalysisGet(*r.body->reward, 49);
                                                             }
                                                         }),
                              std::move(action), std::move(failure));
}

// Caches the reply and grants its reward without a report, since Grant is given no number. The
// other requests written this way follow the same path.
void AccountManager::ReceiveLevelAward(int level, int boxIndex, Action action, Failure failure) {
    Fields({{"level", Num(level)}, {"boxIndex", Num(boxIndex)}});
    Send<::ReceiveLevelAwardData>(QM_OP(receiveLevelAward, true, After, 1),
                                  Cache(&AccountManager::ReceiveLevelAwardData, Grant<::ReceiveLevelAwardData>()),
                                  std::move(action), std::move(failure));
}

void AccountManager::GetPatrolData(Action action, Failure failure) {
    Fields({});
    Send<::PatrolData>(QM_OP(getPatrolData, true, After, 2), Cache(&AccountManager::PatrolData), std::move(action),
                       std::move(failure));
}

void AccountManager::ReceivePatrolAward(Action action, Failure failure) {
    Fields({});
    Send<::ReceivePatrolData>(QM_OP(receivePatrolAward, true, After, 1),
                              Cache(&AccountManager::ReceivePatrolData, Grant<::ReceivePatrolData>()),
                              std::move(action), std::move(failure));
}

void AccountManager::ReceiveQuickPatrolAward(int quickType, Action action, Failure failure) {
    Fields({{"quickType", Num(quickType)}});
    Send<::ReceiveQuickPatrolData>(QM_OP(receiveQuickPatrolAward, true, After, 1),
                                   Cache(&AccountManager::ReceiveQuickPatrolData, Grant<::ReceiveQuickPatrolData>()),
                                   std::move(action), std::move(failure));
}

void AccountManager::UpdateGearStatus(int id, int gearStatus, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"gearStatus", Num(gearStatus)}});
    // With NoRecord and no apply handler, success changes nothing in the cached records. If the
    // game state has to follow, the caller's action must see to it. ChangeCharacter, Resurrection,
    // purchaseEnergy, ChangeMailStatus and ChangeAvatar work the same way.
    Send<NoRecord>(QM_OP(updateGearStatus, true, After, 1), nullptr, std::move(action), std::move(failure));
}

void AccountManager::ChangeCharacter(int id, Action action, Failure failure) {
    Fields({{"id", Num(id)}});
    Send<NoRecord>(QM_OP(changeCharacter, true, After, 1), nullptr, std::move(action), std::move(failure));
}

void AccountManager::ItemUpgrade(int id, int upgradeType, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"upgradeType", Num(upgradeType)}});
    Send<::ItemUpgradeData>(QM_OP(itemUpgrade, true, After, 1),
                            Cache<::ItemUpgradeData>(&AccountManager::ItemUpgradeData,
                                                     [upgradeType](::ItemUpgradeData& r) {
                                                         if (!r.body) return;
                                                         // The reply's gold is a change and not a new
                                                         // balance, so it is added. With 500 coins and a gold
                                                         // of -120, the player is left with 380.
                                                         PlayerData::Coin =
                                                             SaturatingAdd(PlayerData::Coin, r.body->gold);
                                                         // Upgrade type 3 also refreshes the item objects in
                                                         // the role or equipment lists. For other types only
                                                         // the owned records are updated.
                                                         Instance()->UpdataBackpack(r.body->backpack, upgradeType == 3);
                                                     }),
                            std::move(action), std::move(failure));
}

void AccountManager::GetStoreData(Action action, Failure failure) {
    Fields({});
    Send<::StoreData>(QM_OP(getStoreData, true, After, 2), Cache(&AccountManager::StoreData), std::move(action),
                      std::move(failure));
}

void AccountManager::BuySupply(int id, const std::string& payType, const std::string& supplyType, Action action,
                               Failure failure) {
    Fields({{"id", Num(id)}, {"payType", payType}, {"supplyType", supplyType}});
    Send<::SupplyData>(QM_OP(purchaseSupplyCrate, true, After, 1),
                       Cache(&AccountManager::SupplyData, Grant<::SupplyData>()), std::move(action),
                       std::move(failure));
}

void AccountManager::BuyGold(int id, const std::string& payType, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"payType", payType}});
    Send<::BuyGoldData>(QM_OP(purchaseGold, true, After, 1),
                        Cache(&AccountManager::BuyGoldData, Grant<::BuyGoldData>()), std::move(action),
                        std::move(failure));
}

void AccountManager::RecoverEnergy(Action action, Failure failure) {
    Fields({});
    Send<::RecoverEnergyData>(QM_OP(recoverEnergy, true, After, 0),
                              Cache<::RecoverEnergyData>(&AccountManager::RecoverEnergyData,
                                                         [](::RecoverEnergyData& r) {
                                                             // The energy in this reply is the new total, so it
                                                             // is assigned and not added. Going from 20 to 25
                                                             // sets 25 and reports it, while a reply of 20 at 20
                                                             // reports nothing. The top bar is redrawn in both
                                                             // cases.
                                                             if (r.body && r.body->energy != PlayerData::Energy) {
                                                                 PlayerData::Energy = r.body->energy;
                                                                 PlayerData::UseGetGameCoin("gt_get_res", "energy",
                                                                                            "30057", "15", "1",
                                                                                            Num(PlayerData::Energy));
                                                             }
                                                             RefreshTopBar();
                                                         }),
                              std::move(action), std::move(failure));
}

void AccountManager::Complex(int complexType, const std::optional<std::string>& ids, Action action, Failure failure) {
    Fields({{"complexType", Num(complexType)}});
    // An absent ids leaves the field out of the request altogether, which differs from sending it
    // with no text. The addition has to come after Fields, which clears the list, and before Send,
    // which copies it.
    if (ids) m_TempDict.emplace_back("ids", *ids);
    Send<::ComplexData>(QM_OP(complex, true, After, 1),
                        Cache<::ComplexData>(&AccountManager::ComplexData,
                                             [](::ComplexData& r) {
                                                 if (!r.body || !r.body->complex) return;
                                                 // As in ItemUpgrade, gold is a change to the
                                                 // balance. The item lists are always refreshed here,
                                                 // and the top bar is redrawn afterwards so that it
                                                 // shows the new amount.
                                                 PlayerData::Coin =
                                                     SaturatingAdd(PlayerData::Coin, r.body->complex->gold);
                                                 Instance()->UpdataBackpack(r.body->complex->backpack, true);
                                                 RefreshTopBar();
                                             }),
                        std::move(action), std::move(failure));
}

void AccountManager::GetSignInData(Action action, Failure failure) {
    Fields({});
    Send<::SignInData>(QM_OP(getSignInData, true, After, 2), Cache(&AccountManager::SignInData), std::move(action),
                       std::move(failure));
}

namespace {

// The sign-in state of a sign-in reply replaces the cached one.
template <class R>
std::function<void(R&)> GrantAndSignIn() {
    // Grants the reward, then carries the new sign-in state over to the cached GetSignInData
    // reply. If that request was never made, there is nothing to update and the state stays in
    // this reply's own record.
    return [](R& r) {
        Grant<R>()(r);
        AccountManager* s = AccountManager::Instance();
        if (r.body && s->SignInData && s->SignInData->body) s->SignInData->body->signIn = r.body->signIn;
    };
}

}  // namespace

void AccountManager::ReceiveOfSignInData(Action action, Failure failure) {
    Fields({});
    Send<::ReceiveSignInData>(QM_OP(signIn, true, After, 1),
                              Cache(&AccountManager::ReceiveSignInData, GrantAndSignIn<::ReceiveSignInData>()),
                              std::move(action), std::move(failure));
}

void AccountManager::ReceiveCumulativeReward(int day, Action action, Failure failure) {
    Fields({{"day", Num(day)}});
    Send<::ReceiveCumulativeSignInData>(
        QM_OP(receiveCumulativeReward, true, After, 1),
        Cache(&AccountManager::ReceiveCumulativeSignInData, GrantAndSignIn<::ReceiveCumulativeSignInData>()),
        std::move(action), std::move(failure));
}

void AccountManager::BuyRandomItem(int id, const std::string& payType, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"payType", payType}});
    Send<::BuyRandomItemData>(QM_OP(purchaseDailyGoods, true, After, 1),
                              Cache(&AccountManager::BuyRandomItemData, Grant<::BuyRandomItemData>()),
                              std::move(action), std::move(failure));
}

void AccountManager::BuyGift(int id, const std::string& payType, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"payType", payType}});
    // id and payType are captured by value because the handler runs after this method has
    // returned, when references to its parameters would dangle.
    Send<::BuyGiftData>(
        QM_OP(purchaseSpree, true, After, 1),
        Cache<::BuyGiftData>(&AccountManager::BuyGiftData,
                             [id, payType](::BuyGiftData& r) {
                                 // Without a reward the whole handler stops: the purchase is not
                                 // added to the store record and the first recharge is not marked,
                                 // although the reply is still cached.
                                 if (!r.body || !r.body->reward) return;
                                 const Reward& reward = *r.body->reward;
                                 AccountManager* s = Instance();
                                 // The cached store is changed to match the purchase, so a store
                                 // screen can redraw without another GetStoreData. The sheep keys
                                 // are counted in the store record here and in the player's
                                 // consumables by GetReward below.
                                 if (s->StoreData && s->StoreData->body && s->StoreData->body->store) {
                                     auto& store = *s->StoreData->body->store;
                                     store.blackSheepKey = SaturatingAdd(store.blackSheepKey, reward.blackSheepKey);
                                     store.whiteSheepKey = SaturatingAdd(store.whiteSheepKey, reward.whiteSheepKey);
                                     // The bought gift's id goes into the spree list, which is
                                     // created first when the server sent none.
                                     if (!store.spree) store.spree = std::make_shared<std::vector<int32_t>>();
                                     store.spree->push_back(id);
                                 }
                                 s->GetReward(reward);
                                 PlayerData::AnalysisGet(reward, 65);
                                 if (payType == "5") s->MarkFirstRecharge();
                             }),
        std::move(action), std::move(failure));
}

void AccountManager::BuyDiamond(int id, const std::string& payType, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"payType", payType}});
    Send<::BuyDiamondData>(QM_OP(purchaseDiamond, true, After, 1),
                           Cache<::BuyDiamondData>(&AccountManager::BuyDiamondData,
                                                   [](::BuyDiamondData& r) {
                                                       if (!r.body || !r.body->reward) return;
                                                       // Only the diamonds of the reward are used. Anything
                                                       // else in it is left in the cached record and is not
                                                       // granted.
                                                       const int diamond = r.body->reward->diamond;
                                                       PlayerData::Gem = SaturatingAdd(PlayerData::Gem, diamond);
                                                       Instance()->MarkFirstRecharge();
                                                       // The amount gained comes before the new total: with
                                                       // 100 gems and a reward of 50 the last two values
                                                       // are "50" and "150". Gem must therefore be raised
                                                       // before this call.
                                                       PlayerData::UseGetGameCoin("gt_get_res", "gem", "20003", "2",
                                                                                  Num(diamond), Num(PlayerData::Gem));
                                                   }),
                           std::move(action), std::move(failure));
}

namespace {

// Each flag is true when the fund carries that award, whatever the word Lock in its name suggests.
// A null fund sets both to false.
void GrowthFundFlags(const eng::Shared<GrowthFund>& fund) {
    PlayerData::IsLockGrowthFund2 = fund && fund->secondAward;
    PlayerData::IsLockGrowthFund3 = fund && fund->thirdAward;
}

}  // namespace

void AccountManager::GetGrowthFundData(Action action, Failure failure) {
    Fields({});
    Send<::GrowthFundData>(QM_OP(getGrowthFundData, true, After, 2),
                           Cache<::GrowthFundData>(&AccountManager::GrowthFundData,
                                                   [](::GrowthFundData& r) {
                                                       if (r.body) GrowthFundFlags(r.body->growthFund);
                                                   }),
                           std::move(action), std::move(failure));
}

void AccountManager::UnlockGrowthFundLevel(const std::string& id, Action action, Failure failure) {
    Fields({{"id", id}});
    // The reply has the same record type as GetGrowthFundData and replaces the same cache, so
    // screens reading GrowthFundData see the new state. The first recharge is marked even when the
    // reply has no body.
    Send<::GrowthFundData>(QM_OP(unlockGrowthFundLevel, true, After, 1),
                           Cache<::GrowthFundData>(&AccountManager::GrowthFundData,
                                                   [](::GrowthFundData& r) {
                                                       if (r.body) GrowthFundFlags(r.body->growthFund);
                                                       Instance()->MarkFirstRecharge();
                                                   }),
                           std::move(action), std::move(failure));
}

void AccountManager::ReceiveGrowthFundAward(const std::string& fundId, const std::string& id, Action action,
                                            Failure failure) {
    Fields({{"fundId", fundId}, {"id", id}});
    Send<::GrowthFundAwardData>(QM_OP(receiveGrowthFundAward, true, After, 1),
                                Cache(&AccountManager::GrowthFundAwardData, Grant<::GrowthFundAwardData>()),
                                std::move(action), std::move(failure));
}

void AccountManager::UnLockTalent(int id, Action action, Failure failure) {
    Fields({{"id", Num(id)}});
    // The reply brings no new talent state, so the handler works it out from the talent table and
    // writes it to the cached login. If the table row or the login record is missing, it logs an
    // error and changes nothing, but the caller's action still runs.
    Send<NoRecord>(
        QM_OP(unlockTalent, true, After, 1),
        [id](const eng::Shared<NoRecord>&) {
            AccountManager* s = Instance();
            const auto* row = Template::static_dna_data::Tables.Get(TabGet::Get_static_dna_data_ORDERID(id));
            if (!row) {
                GameDebug::LogError("unlockTalent: no talent row for " + Num(id));
                return;
            }
            if (!s->LoginData || !s->LoginData->body || !s->LoginData->body->gameData ||
                !s->LoginData->body->gameData->talent) {
                GameDebug::LogError("unlockTalent: no login talent record");
                return;
            }
            Talent& talent = *s->LoginData->body->gameData->talent;
            // A row with a nonzero Core advances the core talent and costs genes; other rows
            // advance the general one for free. The price is held at 0 or more, so a negative
            // table value cannot add genes, and the balance stops at 0. With 80 genes and a price
            // of 50, 30 are left; with 30 genes, 0.
            if (row->Core != 0) {
                talent.core = id;
                // The row's price, as the server charges it.
                talent.gene = std::max(0, SaturatingAdd(talent.gene, -std::max(0, row->Dna)));
            } else {
                talent.general = id;
            }
        },
        std::move(action), std::move(failure));
}

void AccountManager::GetTaskData(Action action, Failure failure) {
    Fields({});
    Send<::TaskData>(QM_OP(getTaskData, true, After, 1), Cache(&AccountManager::TaskData), std::move(action),
                     std::move(failure));
}

void AccountManager::GetTaskAward(const std::string& missionType, const std::string& taskId, Action action,
                                  Failure failure) {
    Fields({{"missionType", missionType}, {"taskId", taskId}});
    Send<::GetTaskAwardData>(QM_OP(receiveTaskAward, true, After, 1),
                             Cache<::GetTaskAwardData>(&AccountManager::GetTaskAwardData,
                                                       [](::GetTaskAwardData& r) {
                                                           // Tests for the reward first, because a task reply
                                                           // without one is accepted quietly here, while Grant
                                                           // would log it.
                                                           if (r.body && r.body->reward) Grant<::GetTaskAwardData>()(r);
                                                       }),
                             std::move(action), std::move(failure));
}

void AccountManager::GetActiveAward(const std::string& missionType, int boxIndex, Action action, Failure failure) {
    Fields({{"missionType", missionType}, {"boxIndex", Num(boxIndex)}});
    Send<::GetActiveAwardData>(QM_OP(receiveActiveAward, true, After, 1),
                               Cache(&AccountManager::GetActiveAwardData, Grant<::GetActiveAwardData>()),
                               std::move(action), std::move(failure));
}

void AccountManager::GetChallengeData(Action action, Failure failure) {
    Fields({});
    Send<::ChallengeData>(QM_OP(getChallengeData, true, After, 1), Cache(&AccountManager::ChallengeData),
                          std::move(action), std::move(failure));
}

void AccountManager::SweepGoldLevel(int level, int goldBonus, Action action, Failure failure) {
    Fields({{"level", Num(level)}, {"goldBonus", Num(goldBonus)}});
    Send<::SweepGoldLevelData>(QM_OP(sweepGoldLevel, true, After, 1),
                               Cache(&AccountManager::SweepGoldLevelData, Grant<::SweepGoldLevelData>()),
                               std::move(action), std::move(failure));
}

void AccountManager::NoviceGuide(const std::string& guideName, Action action, Failure failure) {
    // The guide's name travels in the field called guideId. NoviceGuideReward does the same and
    // sends a separate id beside it.
    Fields({{"guideId", guideName}});
    Send<::NoviceGuideData>(QM_OP(noviceGuide, true, After, 1),
                            Cache<::NoviceGuideData>(&AccountManager::NoviceGuideData,
                                                     [](::NoviceGuideData& r) {
                                                         if (HasReward(&r)) Grant<::NoviceGuideData>()(r);
                                                     }),
                            std::move(action), std::move(failure));
}

void AccountManager::Resurrection(Action action, Failure failure) {
    Fields({});
    Send<NoRecord>(QM_OP(resurrection, true, After, 1), nullptr, std::move(action), std::move(failure));
}

void AccountManager::GetPurchaseEnergyData(Action action, Failure failure) {
    Fields({});
    Send<::PurchaseEnergyData>(QM_OP(getPurchaseEnergyData, true, After, 1), Cache(&AccountManager::PurchaseEnergyData),
                               std::move(action), std::move(failure));
}

void AccountManager::purchaseEnergy(int payType, Action action, Failure failure) {
    Fields({{"payType", Num(payType)}});
    Send<NoRecord>(QM_OP(purchaseEnergy, true, After, 1), nullptr, std::move(action), std::move(failure));
}

void AccountManager::GetMailData(Action action, Failure failure) {
    Fields({});
    Send<::MailData>(QM_OP(getMailData, true, After, 2), Cache(&AccountManager::MailData), std::move(action),
                     std::move(failure));
}

void AccountManager::ChangeMailStatus(int id, int status, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"status", Num(status)}});
    Send<NoRecord>(QM_OP(updateMailStatus, true, After, 1), nullptr, std::move(action), std::move(failure));
}

void AccountManager::UnLockSystem(int id, Action action, Failure failure) {
    Fields({{"id", Num(id)}});
    Send<NoRecord>(
        QM_OP(unlockSystem, true, After, 1),
        [id](const eng::Shared<NoRecord>&) {
            AccountManager* s = Instance();
            if (!s->LoginData || !s->LoginData->body || !s->LoginData->body->gameData) {
                GameDebug::LogError("unlockSystem: no login record");
                return;
            }
            // Holds a reference to the login's own list pointer, so a list created on the next
            // line becomes part of the login record and is not lost with a local copy.
            auto& list = s->LoginData->body->gameData->systemUnlock;
            if (!list) list = std::make_shared<std::vector<int32_t>>();
            list->push_back(id);
        },
        std::move(action), std::move(failure));
}

void AccountManager::ReceiveLvReward(Action action, Failure failure) {
    Fields({});
    Send<::LevelUpRewardData>(QM_OP(receiveLvReward, true, After, 1),
                              Cache(&AccountManager::LevelUpRewardData, Grant<::LevelUpRewardData>(21)),
                              std::move(action), std::move(failure));
}

void AccountManager::NoviceGuideReward(const std::string& guideName, const std::string& id, Action action,
                                       Failure failure) {
    Fields({{"guideId", guideName}, {"id", id}});
    Send<::NoviceGuideRewardData>(QM_OP(guideReward, true, After, 1),
                                  Cache<::NoviceGuideRewardData>(&AccountManager::NoviceGuideRewardData,
                                                                 [](::NoviceGuideRewardData& r) {
                                                                     if (HasReward(&r))
                                                                         Grant<::NoviceGuideRewardData>()(r);
                                                                 }),
                                  std::move(action), std::move(failure));
}

void AccountManager::CheckVersion() {
    Fields({{"openId", "thisOpenid"}});
    // Passes no callbacks, because LockOrder::Cleared would skip the action anyway. The result is
    // read from VersionData, and Lock is released as soon as that is set.
    Send<::VersionData>(QM_OP(checkVersion, true, Cleared, 2), Cache(&AccountManager::VersionData), nullptr, nullptr);
}

void AccountManager::CreateOrder(const std::string& orderId, const std::string& productId,
                                 const std::string& purchaseTime, const std::string& goodsType,
                                 const std::string& goodsId, const std::string& amount, Action action,
                                 Failure failure) {
    Fields({{"orderId", orderId},
            {"productId", productId},
            {"purchaseTime", purchaseTime},
            {"goodsType", goodsType},
            {"goodsId", goodsId},
            {"amount", amount}});
    // Exit kind 0 means a failed order report shows no tip and offers no retry. The caller learns
    // of it through its failure callback and has to decide what to do next.
    Send<NoRecord>(QM_OP(createOrder, false, After, 0), nullptr, std::move(action), std::move(failure));
}

void AccountManager::getEventTrackingData(Action action, Failure failure) {
    Fields({});
    Send<::EventTrackingData>(
        QM_OP(getEventTrackingData, false, Untouched, 0),
        Cache<::EventTrackingData>(&AccountManager::EventTrackingData,
                                   [](::EventTrackingData& r) {
                                       if (!r.body) return;
                                       // Set before the event below, which sends this value along,
                                       // and set even when no event follows.
                                       GameData::level_int = r.body->levelInt;
                                       // Only a register_ of exactly 1 sends the login event; for
                                       // other values the handler is finished once the level is
                                       // stored.
                                       if (r.body->register_ != 1) return;
                                       const std::time_t now = std::time(nullptr);
                                       std::tm local{};
                                       localtime_r(&now, &local);
                                       // tm_year counts from 1900 and tm_mon from 0, hence the
                                       // additions: a tm_mon of 0 is written as 01. The parts are
                                       // padded and joined with colons, in the device's local
                                       // time.
                                       const std::string when = fmt::format(
                                           "{:04}:{:02}:{:02}:{:02}:{:02}:{:02}", local.tm_year + 1900,
                                           local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
                                       AnalysisManager::Instance()->Analysis(
                                           "UEvent_Login",
                                           {{"level_int", Num(GameData::level_int)}, {"user_register", when}});
                                   }),
        std::move(action), std::move(failure));
}

void AccountManager::GetDoubleLevelReward(Action action, Failure failure) {
    Fields({});
    // Only caches the reply. Its content is not added to the player here and Lock is not touched.
    Send<::DoubleLevelRewardData>(QM_OP(doubleLevelReward, false, Untouched, 1),
                                  Cache(&AccountManager::DoubleLevelRewardData), std::move(action), std::move(failure));
}

void AccountManager::GetNoviceSignInData(Action action, Failure failure) {
    Fields({});
    // From here on most requests use First, so Lock is already free when the caller's action runs.
    // The After requests above keep it until the action has returned.
    Send<::NoviceSignInData>(QM_OP(getNoviceSignInData, true, First, 1), Cache(&AccountManager::NoviceSignInData),
                             std::move(action), std::move(failure));
}

void AccountManager::GetNoviceSignInRewardData(int id, Action action, Failure failure) {
    Fields({{"id", Num(id)}});
    Send<::NoviceSignInRewardData>(
        QM_OP(noviceSignIn, true, First, 1),
        Cache<::NoviceSignInRewardData>(&AccountManager::NoviceSignInRewardData,
                                        [id](::NoviceSignInRewardData& r) {
                                            AccountManager* s = Instance();
                                            if (s->NoviceSignInData && s->NoviceSignInData->body &&
                                                s->NoviceSignInData->body->noviceSignIn) {
                                                auto& days = s->NoviceSignInData->body->noviceSignIn->signInStatus;
                                                // Days are numbered from 1 and the list from 0, so
                                                // id 3 sets the third entry, at index 2. The range
                                                // test guards that step, and an id outside the list
                                                // is logged. The reward is granted either way.
                                                if (days && id >= 1 && id <= int(days->size()))
                                                    (*days)[id - 1] = 2;
                                                else
                                                    GameDebug::LogError("noviceSignIn: no day " + Num(id));
                                            }
                                            Grant<::NoviceSignInRewardData>(59)(r);
                                        }),
        std::move(action), std::move(failure));
}

void AccountManager::GetNovice7TaskData(Action action, Failure failure) {
    Fields({});
    Send<::Novice7TaskData>(QM_OP(getNovice7TaskData, true, First, 1), Cache(&AccountManager::Novice7TaskData),
                            std::move(action), std::move(failure));
}

void AccountManager::ReceiveNovice7TaskAward(int taskId, Action action, Failure failure) {
    Fields({{"taskId", Num(taskId)}});
    Send<::Novice7TaskRewardData>(QM_OP(receiveNovice7TaskAward, true, First, 1),
                                  Cache(&AccountManager::Novice7TaskRewardData, Grant<::Novice7TaskRewardData>(63)),
                                  std::move(action), std::move(failure));
}

void AccountManager::GetEliteData(Action action, Failure failure) {
    Fields({});
    Send<::EliteData>(QM_OP(getEliteData, true, First, 1), Cache(&AccountManager::EliteData), std::move(action),
                      std::move(failure));
}

void AccountManager::GetArtifactData(Action action, Failure failure) {
    Fields({});
    Send<::ArtifactData>(QM_OP(getArtifactData, true, First, 1), Cache(&AccountManager::ArtifactData),
                         std::move(action), std::move(failure));
}

namespace {

// The cached artifact list, or null (with an error line).
eng::List<eng::Shared<Artifact>>* CachedArtifacts(const char* op) {
    AccountManager* s = AccountManager::Instance();
    if (!s->ArtifactData || !s->ArtifactData->body) {
        GameDebug::LogError(std::string(op) + ": no artifact record");
        return nullptr;
    }
    // Returns the address of the list pointer, so UpdateArtifactProgress can replace the whole
    // list through it while the other callers edit its entries. The list itself may still be null,
    // which is why those callers test both the result and what it points to. Do not keep the
    // address, as it ends with the cached record.
    return &s->ArtifactData->body->artifact;
}

}  // namespace

void AccountManager::UpdateArtifactProgress(const std::string& artifactProgress, Action action, Failure failure) {
    Fields({{"artifactProgress", artifactProgress}});
    Send<::UpdateArtifactProgressData>(
        QM_OP(updateArtifactProgress, true, First, 1),
        Cache<::UpdateArtifactProgressData>(&AccountManager::UpdateArtifactProgressData,
                                            [](::UpdateArtifactProgressData& r) {
                                                if (!r.body) return;
                                                if (auto* list = CachedArtifacts("updateArtifactProgress"))
                                                    *list = r.body->artifact;
                                            }),
        std::move(action), std::move(failure));
}

void AccountManager::UpgradeArtifact(const std::string& id, Action action, Failure failure) {
    Fields({{"id", id}});
    Send<::UpgradeArtifactData>(QM_OP(upgradeArtifact, true, First, 1),
                                Cache<::UpgradeArtifactData>(&AccountManager::UpgradeArtifactData,
                                                             [id](::UpgradeArtifactData& r) {
                                                                 if (!r.body || !r.body->artifact) return;
                                                                 auto* list = CachedArtifacts("upgradeArtifact");
                                                                 if (!list || !*list) return;
                                                                 // The whole entry is exchanged for the one in the
                                                                 // reply, so the artifact list and the cached upgrade
                                                                 // reply then share that object. An id that is not in
                                                                 // the list changes nothing.
                                                                 for (auto& entry : **list)
                                                                     if (entry && entry->id == id)
                                                                         entry = r.body->artifact;
                                                             }),
                                std::move(action), std::move(failure));
}

void AccountManager::updateArtifactStatus(const std::string& removeId, const std::string& setId, Action action,
                                          Failure failure) {
    Fields({{"removeId", removeId}, {"setId", setId}});
    Send<NoRecord>(
        QM_OP(updateArtifactStatus, true, First, 1),
        [removeId, setId](const eng::Shared<NoRecord>&) {
            // The reply has no record, so the change is repeated on the cached list by using the
            // ids that were sent.
            auto* list = CachedArtifacts("updateArtifactStatus");
            if (!list || !*list) return;
            for (auto& entry : **list) {
                if (!entry) continue;
                // Two separate tests, with the removal first: if both ids name the same artifact,
                // it ends with status 1.
                if (entry->id == removeId) entry->status = 0;
                if (entry->id == setId) entry->status = 1;
            }
        },
        std::move(action), std::move(failure));
}

void AccountManager::ReceiveFirstRechargeReward(Action action, Failure failure) {
    Fields({});
    Send<::FirstRechargeRewardData>(
        QM_OP(receiveFirstRechargeReward, true, First, 1),
        Cache<::FirstRechargeRewardData>(&AccountManager::FirstRechargeRewardData,
                                         [](::FirstRechargeRewardData& r) {
                                             // Sets the state that MarkFirstRecharge will not
                                             // overwrite. This happens before the grant and does
                                             // not depend on the reply holding a reward.
                                             AccountManager* s = Instance();
                                             if (s->LoginData && s->LoginData->body && s->LoginData->body->user)
                                                 s->LoginData->body->user->firstRecharge = 2;
                                             Grant<::FirstRechargeRewardData>(67)(r);
                                         }),
        std::move(action), std::move(failure));
}

void AccountManager::GetDailyDealData(Action action, Failure failure) {
    Fields({});
    Send<::DailyDealData>(QM_OP(getDiscountsGiftPackageData, true, First, 1), Cache(&AccountManager::DailyDealData),
                          std::move(action), std::move(failure));
}

void AccountManager::DailyDealReward(int id, int payType, Action action, Failure failure) {
    Fields({{"id", Num(id)}, {"payType", Num(payType)}});
    Send<::DailyDealRewardData>(QM_OP(purchaseDiscountsGiftPackage, true, First, 1),
                                Cache<::DailyDealRewardData>(&AccountManager::DailyDealRewardData,
                                                             [payType](::DailyDealRewardData& r) {
                                                                 Grant<::DailyDealRewardData>()(r);
                                                                 // The first recharge is marked for payment type 5
                                                                 // alone, and that does not depend on a reward being
                                                                 // present. BuyGift makes the same test on text,
                                                                 // against "5", but only after it has found a reward.
                                                                 if (payType == 5) Instance()->MarkFirstRecharge();
                                                             }),
                                std::move(action), std::move(failure));
}

void AccountManager::GetMonthCardData(Action action, Failure failure) {
    Fields({});
    Send<::MonthCardData>(QM_OP(getMonthCardData, true, First, 1), Cache(&AccountManager::MonthCardData),
                          std::move(action), std::move(failure));
}

void AccountManager::ReceiveMonthCardAward(int cardType, int awardType, Action action, Failure failure) {
    Fields({{"cardType", Num(cardType)}, {"awardType", Num(awardType)}});
    Send<::MonthCardRewardData>(
        QM_OP(receiveMonthCardAward, true, First, 1),
        Cache<::MonthCardRewardData>(
            &AccountManager::MonthCardRewardData,
            [cardType, awardType](::MonthCardRewardData& r) {
                AccountManager* s = Instance();
                // The item list is emptied before GetReward so that UpdataBackpack finds nothing
                // to add. r is the cached object itself, so MonthCardRewardData shows the emptied
                // list as well.
                if (r.body && r.body->reward) {
                    // The card's items are not owned items.
                    r.body->reward->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
                    s->GetReward(r.body->reward);
                }
                if (s->MonthCardData && s->MonthCardData->body && s->MonthCardData->body->monthCard) {
                    MonthCard& card = *s->MonthCardData->body->monthCard;
                    // Card type 2 uses the Pro fields and type 1 the Litter ones. Award type 1
                    // sets the card to 1 and its daily award to 0, and award type 2 sets the daily
                    // award to 1. So cardType 2 with awardType 2 changes only proDailyAward. The
                    // commas keep both assignments inside their unbraced branch.
                    if (awardType == 1 && cardType == 2)
                        card.monthCardPro = 1, card.proDailyAward = 0;
                    else if (awardType == 1 && cardType == 1)
                        card.monthCardLitter = 1, card.litterDailyAward = 0;
                    else if (awardType == 2 && cardType == 2)
                        card.proDailyAward = 1;
                    else if (awardType == 2 && cardType == 1)
                        card.litterDailyAward = 1;
                }
                // Award type 1 also marks the first recharge, whether or not a month card record
                // is cached.
                if (awardType == 1) s->MarkFirstRecharge();
            }),
        std::move(action), std::move(failure));
}

void AccountManager::GetCharacterMapData(Action action, Failure failure) {
    Fields({});
    Send<::CharacterMapData>(QM_OP(getCharacterMapData, true, First, 1), Cache(&AccountManager::CharacterMapData),
                             std::move(action), std::move(failure));
}

void AccountManager::GetCharacterMapAwardData(const std::string& id, Action action, Failure failure) {
    Fields({{"id", id}});
    Send<::CharacterMapAwardData>(QM_OP(receiveCharacterMapAward, true, First, 1),
                                  Cache(&AccountManager::CharacterMapAwardData, Grant<::CharacterMapAwardData>(61)),
                                  std::move(action), std::move(failure));
}

void AccountManager::RenameNickname(const std::string& nickname, Action action, Failure failure) {
    Fields({{"nickname", nickname}});
    Send<NoRecord>(
        QM_OP(renameNickname, true, First, 1),
        [nickname](const eng::Shared<NoRecord>&) {
            // The new name reaches the cached login only after the server has accepted it, so a
            // refused name never shows up there.
            AccountManager* s = Instance();
            if (s->LoginData && s->LoginData->body && s->LoginData->body->user)
                s->LoginData->body->user->nickName = nickname;
        },
        std::move(action), std::move(failure));
}

void AccountManager::ChangeAvatar(const std::string& id, Action action, Failure failure) {
    Fields({{"id", id}});
    Send<NoRecord>(QM_OP(alterAvatar, true, First, 1), nullptr, std::move(action), std::move(failure));
}

void AccountManager::ReceivedRewardByCode(const std::string& code, Action action, Failure failure) {
    Fields({{"code", code}});
    // The reply's code is judged in OnGiftCode before this handler can run, so a reward is granted
    // only for code "0".
    Send<::RewardByCodeData>(QM_OP(receivedRewardByCode, true, First, 1),
                             Cache(&AccountManager::RewardByCodeData, Grant<::RewardByCodeData>()), std::move(action),
                             std::move(failure));
}

void AccountManager::GetPopupGiftPack(Action action, Failure failure) {
    Fields({});
    Send<::PopupGiftPackData>(QM_OP(getPopupGiftPack, true, First, 1), Cache(&AccountManager::PopupGiftPackData),
                              std::move(action), std::move(failure));
}

namespace {

void ReplacePopup(const eng::Shared<PopupGiftPack>& pack) {
    AccountManager* s = AccountManager::Instance();
    // Overwrites the cached pack even with null, which leaves the cache with no pack. Nothing
    // happens unless GetPopupGiftPack has filled the cache before.
    if (s->PopupGiftPackData && s->PopupGiftPackData->body) s->PopupGiftPackData->body->popupGiftPack = pack;
}

}  // namespace

void AccountManager::GiftPackPopup(int giftPackType, Action action, Failure failure) {
    Fields({{"giftPackType", Num(giftPackType)}});
    Send<::PopupGiftPackRefreshData>(QM_OP(giftPackPopup, true, First, 1),
                                     Cache<::PopupGiftPackRefreshData>(&AccountManager::PopupGiftPackRefreshData,
                                                                       [](::PopupGiftPackRefreshData& r) {
                                                                           if (r.body)
                                                                               ReplacePopup(r.body->popupGiftPack);
                                                                       }),
                                     std::move(action), std::move(failure));
}

void AccountManager::PurchasePopupGiftPack(int id, Action action, Failure failure) {
    Fields({{"id", Num(id)}});
    Send<::BuyPopupGiftPackBodyData>(QM_OP(purchasePopupGiftPack, true, First, 1),
                                     Cache<::BuyPopupGiftPackBodyData>(&AccountManager::BuyPopupGiftPackBodyData,
                                                                       [](::BuyPopupGiftPackBodyData& r) {
                                                                           // The reward is granted and the pack replaced
                                                                           // independently, so a reply that lacks a reward
                                                                           // still updates the popup.
                                                                           Grant<::BuyPopupGiftPackBodyData>()(r);
                                                                           if (r.body)
                                                                               ReplacePopup(r.body->popupGiftPack);
                                                                       }),
                                     std::move(action), std::move(failure));
}

void AccountManager::GetOrderIdData(const std::string& goodsType, const std::string& goodsId, const std::string& amount,
                                    Action action, Failure failure) {
    Fields({{"goodsType", goodsType}, {"goodsId", goodsId}, {"amount", amount}});
    Send<::OrderIdData>(QM_OP(getOrderId, true, First, 1), Cache(&AccountManager::OrderIdData), std::move(action),
                        std::move(failure));
}

void AccountManager::GetOrderUpdataData(const std::string& cpOrderId, Action action, Failure failure) {
    Fields({{"cpOrderId", cpOrderId}});
    Send<::OrderUpdatedData>(
        QM_OP(getOrderUpdatedData, true, First, 1),
        Cache<::OrderUpdatedData>(&AccountManager::OrderUpdatedData,
                                  [](::OrderUpdatedData& r) {
                                      // Applies what a paid order changed. A part of the reply is
                                      // copied only when it is present, so a missing part leaves
                                      // the cached one alone, and the fund, card and deal parts
                                      // also need their record to have been requested earlier.
                                      if (!r.body) return;
                                      AccountManager* s = Instance();
                                      const OrderUpdatedBody& b = *r.body;
                                      if (b.growthFund && s->GrowthFundData && s->GrowthFundData->body) {
                                          s->GrowthFundData->body->growthFund = b.growthFund;
                                          // The flags are derived from the fund, so they have to
                                          // be set again whenever the cached fund is replaced.
                                          GrowthFundFlags(b.growthFund);
                                      }
                                      if (b.monthCard && s->MonthCardData && s->MonthCardData->body)
                                          s->MonthCardData->body->monthCard = b.monthCard;
                                      if (b.DiscountsGiftPackage && s->DailyDealData && s->DailyDealData->body)
                                          s->DailyDealData->body->DiscountsGiftPackage = b.DiscountsGiftPackage;
                                      // The null test matters here: unlike in GiftPackPopup, a
                                      // reply without a pack says nothing about the popup and must
                                      // not clear it.
                                      if (b.popupGiftPack) ReplacePopup(b.popupGiftPack);
                                      s->MarkFirstRecharge();
                                      if (b.reward) s->GetReward(b.reward);
                                  }),
        std::move(action), std::move(failure));
}

#undef QM_OP

// --- rewards --------------------------------------------------------------------------

void AccountManager::GetReward(const eng::Shared<Reward>& reward) {
    // Lets handlers pass a reward that may be missing; null adds nothing.
    if (reward) GetReward(*reward);
}

void AccountManager::GetReward(const Reward& reward) {
    // Counters stop at the 32-bit limits instead of wrapping.
    PlayerData::Coin = SaturatingAdd(PlayerData::Coin, reward.gold);
    // With 2147483600 gems and a reward of 100 the count stops at 2147483647, where plain addition
    // would overflow.
    PlayerData::Gem = SaturatingAdd(PlayerData::Gem, reward.diamond);
    PlayerData::Energy = SaturatingAdd(PlayerData::Energy, reward.energy);
    PlayerData::curExp = SaturatingAdd(PlayerData::curExp, reward.exp);
    // The consumables live in a record that may not exist yet, while the four counters above
    // always do. In that case the counters and items are still granted, and the error is logged
    // only if the reward did hold consumables.
    if (auto& props = PlayerData::PropsData) {
        props->changeResurrectionCoin(reward.resurrection);
        props->changeGene(reward.gene);
        props->changeAriesChestKey(reward.whiteSheepKey);
        props->changeBlackChestKey(reward.blackSheepKey);
    } else if (reward.resurrection || reward.gene || reward.whiteSheepKey || reward.blackSheepKey) {
        GameDebug::LogError("reward: no consumables record yet; its consumables are dropped");
    }
    // Passes false, so for an item already owned a reward updates the owned record and not the
    // objects in the role and equipment lists.
    UpdataBackpack(reward.backpack, false);
}

void AccountManager::UpdataBackpack(const eng::List<eng::Shared<Backpack>>& backpack, bool reset) {
    // A null or empty list is the normal case for a reward without items, so it returns before the
    // player data is needed and logs no error.
    if (!backpack || backpack->empty()) return;
    PlayerData* player = GameData::PlayerData.get();
    if (!player) {
        GameDebug::LogError("reward: no player data; owned items not updated");
        return;
    }
    for (const auto& e : *backpack) {
        // Only type 1 (heroes) and type 2 (equipment) are kept as owned items. Entries of other
        // types are skipped, as are null ones.
        if (!e || (e->type != 1 && e->type != 2)) continue;
        const bool hero = e->type == 1;
        auto& kind = hero ? player->AllRoleItemDatas : player->AllEquipItemDatas;
        bool known = false;
        // Items are matched by id, the single owned piece, and not by itemId, its kind. Two pieces
        // of the same kind therefore stay two records.
        for (const auto& item : kind) known = known || (item && item->ItemId == e->id);
        // Outside the lobby nothing rebuilds the lists above, so an item added
        // earlier would be added again; the owned records themselves tell.
        for (const auto& item : player->backpackItemDatas) known = known || (item && item->ItemId == e->id);
        // A known item is overwritten with the values sent: an amount of 3 in the reply makes it 3
        // and is not added to the old amount.
        if (known) {
            for (const auto& item : player->backpackItemDatas)
                if (item && item->ItemId == e->id)
                    item->RefreshData(e->id, e->itemId, e->lv, e->amount, e->type, e->subtype, e->quality, e->status);
            if (reset)
                for (const auto& item : kind)
                    if (item && item->ItemId == e->id)
                        item->RefreshData(e->id, e->itemId, e->lv, e->amount, e->type, e->subtype, e->quality,
                                          e->status);
            continue;
        }
        auto created = std::make_shared<BackpackItemData>(e->id, e->itemId, e->lv, e->amount, e->type, e->subtype,
                                                          e->quality, e->status);
        // The record goes into the owned list at once, so a second entry with the same id in this
        // reply is found as known and refreshes it instead of adding another.
        player->backpackItemDatas.push_back(created);
        // The owned record is added whether or not there is a lobby. Only the visible item, and
        // for heroes the role map, depend on it.
        if (LobbyUIController* lobby = LobbyUIController::Instance()) {
            lobby->CreateItem(*created);
            if (hero && lobby->RoleMapView) lobby->RoleMapView->UpdataNewRole(e->itemId);
        }
    }
}

// --- times ------------------------------------------------------------------------------

namespace {

// "{0:D2}": at least two digits, the minus sign kept.
std::string D2(int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

std::string Word(int id) { return MultilingualManager::GetValue(id); }

// Truncated toward zero and held inside int32 (NaN reads as 0).
int32_t ToInt32(double v) {
    // NaN is the one value that differs from itself. It is caught first because it would pass both
    // limit tests below and reach the cast.
    if (!(v == v)) return 0;
    // The limits are tested before the cast, since casting a double outside the int32 range is
    // undefined. 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647.
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

// Turns seconds into text using the two largest useful units. isHaveE writes numbers followed by
// words from the language table and takes priority over toSecond, which asks for hours, minutes
// and seconds from one hour upwards. Times under an hour ignore toSecond.
std::optional<std::string> AccountManager::ToTimeFormat(float time, bool isHaveE, bool toSecond) {
    const int64_t t = ToInt32(time);
    const int64_t days = t / 86400, hours = t / 3600, rest = t % 3600, minutes = rest / 60, seconds = rest % 60;
    const std::string hms = D2(hours) + ":" + D2(minutes) + ":" + D2(seconds);
    // hours counts the whole time, so the hour within the day is hours - 24 * days. 90061 seconds
    // are 1 day, 1 hour, 1 minute and 1 second: toSecond gives "25:01:01" and the short form
    // "01:01", meaning days and hours.
    if (t >= 86400) {
        if (isHaveE) return fmt::format("{} {} {} {}", days, Word(1097), hours - 24 * days, Word(1098));
        return toSecond ? hms : D2(days) + ":" + D2(hours - 24 * days);
    }
    // 3725 seconds give "01:02:05" with toSecond and "01:02" without. The short form is hours and
    // minutes here, but minutes and seconds below one hour.
    if (t >= 3600) {
        if (isHaveE) return fmt::format("{} {} {} {}", hours, Word(1098), minutes, Word(1099));
        return toSecond ? hms : D2(hours) + ":" + D2(minutes);
    }
    if (rest >= 60) {
        if (isHaveE) return fmt::format("{} {} {} {}", minutes, Word(1099), seconds, Word(1100));
        return D2(minutes) + ":" + D2(seconds);
    }
    // Negative seconds give no text, so -5 returns nullopt and the caller must be ready for that.
    // Zero is still written, as "00:00" without words.
    if (seconds < 0) return std::nullopt;
    if (isHaveE) return fmt::format("{} {}", seconds, Word(1100));
    return D2(minutes) + ":" + D2(seconds);
}

int64_t AccountManager::GetNowTime() { return eng::WallClock::NowMs(); }

// Takes two times in milliseconds and returns the seconds from the first to the second, cut toward
// zero: 1000 to 3500 gives 2, and 3500 to 1000 gives -2. A negative result means the end has
// passed.
int32_t AccountManager::GetResidueTime(int64_t starttime, int64_t endtime) {
    // Wide enough for the difference of any two int64 values.
    const __int128 seconds = (static_cast<__int128>(endtime) - starttime) / 1000;
    // Spans longer than an int32 can hold stop at the limit, so a distant end time cannot wrap
    // round to a negative number.
    if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

// Rounds by the first decimal digit, with halves going away from zero: 2.5 gives 3, 2.49 gives 2
// and -2.5 gives -3.
int32_t AccountManager::Round(float input) {
    // Multiplying by ten and taking the remainder brings the first decimal digit in front of the
    // point: 2.49 becomes 24.9 and then 4.9, whose whole part is 4. fabs lets negative input share
    // the same test.
    const float d = std::fabs(std::fmod(input * 10.0f, 10.0f));
    const int32_t whole = ToInt32(input);
    if (ToInt32(d) < 5) return whole;
    const int32_t sign = input > 0 ? 1 : (input < 0 ? -1 : 0);
    // A whole part at an int32 limit is returned as it is, because one more step away from zero
    // would overflow.
    return whole == std::numeric_limits<int32_t>::max() || whole == std::numeric_limits<int32_t>::min() ? whole
                                                                                                        : whole + sign;
}

// Prices a time in seconds. Nothing costs 0 and up to a minute costs 1; after that three straight
// lines with falling slopes follow, each starting at the price where the one before ends, namely
// 20 at one hour and 260 at one day.
int32_t AccountManager::TimeToDiamond(float time) {
    if (time <= 0) return 0;
    if (time <= 60) return 1;
    // For 1800 seconds this is 1740 * 0.0053672316 + 1, about 10.34, so the price is 10. A changed
    // factor or start value must still meet the next line at its boundary, or the price jumps
    // there.
    if (time <= 3600) return Round((time - 60) * 0.0053672316f + 1);
    if (time <= 86400) return Round((time - 3600) * 0.0028985508f + 20);
    // There is no upper bound on the time: two days give 86400 * 0.0014274692 + 260, about 383.3,
    // so 383.
    return Round((time - 86400) * 0.0014274692f + 260);
}
