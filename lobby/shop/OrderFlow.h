// OrderFlow: the one road of a real-money purchase, for every seller: order id
// from the server, the platform payment, then the server's delivery.
//
// One order at a time: from the order-id request until the payment's result,
// a failed request or a new lobby scene, further orders are ignored (a double
// tap makes one order). A paid order whose delivery never answered (a crash,
// Exit on the server tip) stays in the preferences store and is asked for
// again at the next lobby start (`ResumePending`).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace OrderFlow {

// The preferences key of the paid order still waiting for its delivery.
inline constexpr const char* kPendingKey = "PendingOrderId";

// Starts an order for static_product_id row `productRow`. `delivered` runs
// after the delivery reply has been applied; `failed` (optional) runs when a
// request fails or the payment does not succeed, so the seller can enable its
// buttons and close its overlay again. While another order is in flight the
// call is ignored and neither runs: sellers test `InFlight` before they
// disable anything.
void Start(int32_t productRow, std::function<void()> delivered, std::function<void()> failed = nullptr);

// True while an order started in this lobby scene waits for its id or its payment.
bool InFlight();

// The paid order id still waiting for its delivery; empty for none.
std::string PendingDelivery();

// For the lobby's start: when a paid order's delivery never came, asks the
// server for it (once the service is idle); the delivery opens the reward
// pop-up. `done` runs after the reply (delivered or refused) or a failure.
void ResumePending(std::function<void()> done = nullptr);

}  // namespace OrderFlow
