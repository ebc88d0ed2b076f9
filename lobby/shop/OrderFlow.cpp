/*
 * Runs a purchase as a chain of callbacks. `Start` claims the single `Flight` slot, fetches an
 * order id, hangs the result handlers on `AndroidAPI` and launches the payment; a paid order goes
 * on to `RequestDelivery`, which `ResumePending` also uses for an id left in the preferences. The
 * slot covers the id request and the payment, while the stored id covers the delivery, so the two
 * states overlap only briefly and are cleared separately.
 */
#include "lobby/shop/OrderFlow.h"

#include "core/player/Order.h"
#include "core/services/AndroidAPI.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Loop.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

namespace OrderFlow {
namespace {

using Action = std::function<void()>;

// The order in flight: the serial of the order that set it, and the lobby it
// was started in (a new lobby scene ends it).
struct Flight {
    bool on = false;
    int serial = 0;
    // Tells an order started with no lobby, which `on` alone keeps in flight, from one whose lobby
    // has since gone; `lobby` is empty in both cases.
    bool inLobby = false;
    eng::Ref<LobbyUIController> lobby;
};

Flight& Current() {
    static Flight flight;
    return flight;
}

// Lands the order `serial` unless a later one has taken off since.
void Land(int serial) {
    // Order 1 may answer after a new lobby has let order 2 start: the slot then holds serial 2, so
    // the late call for 1 leaves order 2 in flight.
    if (Current().serial == serial) Current().on = false;
}

void KeepPending(const std::string& orderId) { eng::Prefs::SetString(kPendingKey, orderId); }

void DropPending(const std::string& orderId) {
    // The key holds a single id, and a later paid order may have replaced this one; its id must
    // outlive the answer to the older order.
    if (eng::Prefs::GetString(kPendingKey, "") == orderId) eng::Prefs::DeleteKey(kPendingKey);
}

// Asks for the delivery of a paid order. The id is kept until the server has
// answered it, delivered or refused (a refusal: it was delivered already or
// never existed); a failed request keeps it for the next lobby start.
void RequestDelivery(const std::string& orderId, Action delivered, Action failed) {
    // Stored before the request goes out, so that a crash while waiting still leaves the id for
    // the next start.
    KeepPending(orderId);
    AccountManager::Instance()->GetOrderUpdataData(
        orderId,
        [orderId, delivered = std::move(delivered)] {
            DropPending(orderId);
            GameDebug::LogShowy("发货成功", LogKind::MainThread);
            if (delivered) delivered();
        },
        [orderId, failed = std::move(failed)] {
            // A non-empty `LastRefusal` means the server did answer; when it is empty the request
            // itself failed and the id stays stored.
            if (!AccountManager::Instance()->LastRefusal.empty()) DropPending(orderId);
            if (failed) failed();
        });
}

// Set from the start of a resume until its reply, so a second `ResumePending` in between runs its
// `done` at once and sends nothing.
bool resuming = false;

}  // namespace

bool InFlight() {
    const Flight& f = Current();
    if (!f.on) return false;
    if (!f.inLobby) return true;
    return f.lobby && f.lobby.Get() == LobbyUIController::Instance();
}

std::string PendingDelivery() { return eng::Prefs::GetString(kPendingKey, ""); }

void Start(int32_t productRow, Action delivered, Action failed) {
    if (InFlight()) {
        GameDebug::LogShowy(fmt::format("order: another order is in flight; product {} ignored", productRow),
                            LogKind::MainThread);
        return;
    }
    const auto* row = Template::static_product_id::Tables.Get(productRow);
    AccountManager* account = AccountManager::Instance();
    if (!row || !account) {
        GameDebug::LogError(fmt::format("order: no product row {}", productRow));
        if (failed) failed();
        return;
    }
    Flight& flight = Current();
    flight.on = true;
    // The callbacks below carry this number, so that `Land` can tell their order from a later one.
    const int serial = ++flight.serial;
    flight.lobby = LobbyUIController::Instance();
    flight.inLobby = bool(flight.lobby);

    // Copied out of the row because the payment data is put together later, inside the reply
    // callback.
    const std::string taptap = row->Taptap, name = row->Name, price = row->TaptapPrice;
    account->GetOrderIdData(
        std::to_string(row->Type), std::to_string(row->Id), "1",
        [serial, taptap, name, price, delivered = std::move(delivered), failed] {
            AccountManager* account = AccountManager::Instance();
            AndroidAPI* api = AndroidAPI::Instance.Get();
            if (!account->OrderIdData || !account->OrderIdData->body ||
                account->OrderIdData->body->cp_order_id.empty() || !api) {
                GameDebug::LogError("order: no order id in the reply");
                Land(serial);
                if (failed) failed();
                return;
            }
            Order order{account->OrderIdData->body->cp_order_id, price, taptap, name};
            api->OnPaysSuccessAction = nullptr;
            // The handlers must be in place before `PayLaunch`, as the payment's result comes back
            // through them.
            api->OnPaysSuccessAction = [serial, id = order.cp_order_id, delivered, failed] {
                // The slot is freed before the delivery is asked for: from here the stored id
                // guards the paid order, and another purchase may start.
                Land(serial);
                RequestDelivery(id, delivered, failed);
            };
            api->OnPaysFailedAction = [serial, failed] {
                Land(serial);
                if (failed) failed();
            };
            api->PayLaunch(order);
        },
        [serial, failed] {
            Land(serial);
            if (failed) failed();
        });
}

void ResumePending(Action done) {
    const std::string orderId = PendingDelivery();
    if (orderId.empty() || resuming) {
        if (done) done();
        return;
    }
    resuming = true;
    auto finish = [done] {
        // Cleared before `done` runs, so `done` itself may start another resume.
        resuming = false;
        if (done) done();
    };
    auto send = [orderId, finish] {
        GameDebug::LogShowy("order: asking again for the delivery of " + orderId, LogKind::MainThread);
        RequestDelivery(
            orderId,
            [finish] {
                const auto& reply = AccountManager::Instance()->OrderUpdatedData;
                const Reward* reward = reply && reply->body ? reply->body->reward.get() : nullptr;
                auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
                if (pop && reward) pop->OpenPanel(*reward, 0, nullptr);
                finish();
            },
            finish);
    };
    if (!AccountManager::Instance()->Lock) return send();
    // The lobby's own start-up requests run first: wait for the service to be idle.
    auto hook = std::make_shared<int>(0);
    *hook = eng::Loop::AddHook(eng::Phase::Frame, [hook, send] {
        if (AccountManager::Instance()->Lock || *hook == 0) return;
        eng::Loop::RemoveHook(std::exchange(*hook, 0));
        send();
    });
}

}  // namespace OrderFlow
