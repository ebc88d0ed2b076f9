#include "lobby/shop/OrderFlow.h"

#include "core/player/Order.h"
#include "core/services/AndroidAPI.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_product_id.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace OrderFlow {

void Start(int32_t productRow, std::function<void()> delivered, std::function<void()> failed) {
    const auto* row = Template::static_product_id::Tables.Get(productRow);
    AccountManager* account = AccountManager::Instance();
    if (!row || !account) {
        GameDebug::LogError(fmt::format("order: no product row {}", productRow));
        if (failed) failed();
        return;
    }
    const std::string taptap = row->Taptap, name = row->Name, price = row->TaptapPrice;
    account->GetOrderIdData(
        std::to_string(row->Type), std::to_string(row->Id), "1",
        [taptap, name, price, delivered = std::move(delivered), failed] {
            AccountManager* account = AccountManager::Instance();
            AndroidAPI* api = AndroidAPI::Instance.Get();
            if (!account || !account->OrderIdData || !account->OrderIdData->body || !api) {
                GameDebug::LogError("order: no order id in the reply");
                if (failed) failed();
                return;
            }
            Order order{account->OrderIdData->body->cp_order_id, price, taptap, name};
            api->OnPaysSuccessAction = nullptr;
            api->OnPaysSuccessAction = [id = order.cp_order_id, delivered, failed] {
                AccountManager::Instance()->GetOrderUpdataData(id, [delivered] {
                    GameDebug::LogShowy("发货成功");
                    if (delivered) delivered();
                }, [failed] { if (failed) failed(); });
            };
            api->PayLaunch(order);
        },
        [failed] { if (failed) failed(); });
}

}  // namespace OrderFlow
