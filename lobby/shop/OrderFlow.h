// OrderFlow: the one road of a real-money purchase, for every seller: order id
// from the server, the platform payment, then the server's delivery.
#pragma once

#include <cstdint>
#include <functional>

namespace OrderFlow {

// Starts an order for static_product_id row `productRow`. `delivered` runs
// after the delivery reply has been applied; `failed` (optional) runs when a
// request fails or the payment does not succeed, so the seller can enable its
// buttons and close its overlay again.
void Start(int32_t productRow, std::function<void()> delivered, std::function<void()> failed = nullptr);

}  // namespace OrderFlow
