/*
 * Runs a test purchase as a chain of callbacks: an order id request, the platform payment, then
 * the delivery request, whose reward is shown in a pop-up. Each later step starts from the success
 * callback of the one before, and server replies are read back from AccountManager's fields, not
 * passed as arguments.
 */
#include "lobby/shop/TestDataManager.h"

#include "core/player/Order.h"
#include "core/services/AndroidAPI.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/res/Settings.h"
#include "engine/scene/SceneObject.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

void TestDataManager::OnCreate() {
    Owner().KeepAcrossLoads();
    Instance = this;
}

bool TestDataManager::Allowed() {
#ifdef NDEBUG
    // With NDEBUG defined the setting is not even read, so no configuration can switch the
    // purchase on.
    return false;
#else
    return eng::Settings::GetBool("dev.debug_keys", false);
#endif
}

void TestDataManager::TestBuy() {
    if (!Allowed()) return GameDebug::LogShowy("TestBuy: developer builds only", LogKind::MainThread);
    AccountManager::Instance()->GetOrderIdData(
        "1", "1", "1",
        [] {
            GameDebug::LogShowy("获取订单号", LogKind::MainThread);
            const auto& reply = AccountManager::Instance()->OrderIdData;
            const auto* row = Template::static_product_id::Tables.Get(1);
            AndroidAPI* api = AndroidAPI::Instance.Get();
            // All four pointers are needed below, so one null ends the test here, before any
            // payment is launched.
            if (!reply || !reply->body || !row || !api) return GameDebug::LogError("TestBuy: no order id or product row 1");
            Order order;
            order.cp_order_id = reply->body->cp_order_id;
            GameDebug::LogShowy("cp_order_id：" + order.cp_order_id, LogKind::MainThread);
            order.product_id = row->Taptap;
            GameDebug::LogShowy("product_id：" + order.product_id, LogKind::MainThread);
            order.product_name = row->Name;
            GameDebug::LogShowy("product_name：" + order.product_name, LogKind::MainThread);
            order.product_price = "6";
            GameDebug::LogShowy("product_price：" + row->TaptapPrice, LogKind::MainThread);
            // Set before PayLaunch so the handler is in place when the payment reports success.
            // The id is captured by value because `order` is local to this callback and may be
            // gone by then.
            api->OnPaysSuccessAction = [id = order.cp_order_id] {
                AccountManager::Instance()->GetOrderUpdataData(id, [] {
                    GameDebug::LogShowy("发货成功", LogKind::MainThread);
                    const auto& done = AccountManager::Instance()->OrderUpdatedData;
                    // Borrowed from the stored reply, not owned. It is null when the reply, its
                    // body or the reward is absent; no pop-up opens then.
                    const Reward* reward = done && done->body ? done->body->reward.get() : nullptr;
                    auto* pop =
                        LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
                    if (pop && reward) pop->OpenPanel(*reward, RewardOnLobbyPanel::Guide{0}, nullptr);
                }, [] { GameDebug::LogShowy("TestBuy: no delivery", LogKind::MainThread); });
            };
            api->PayLaunch(order);
        },
        [] { GameDebug::LogShowy("TestBuy: the order was not opened", LogKind::MainThread); });
}
