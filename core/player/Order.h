// Order: one real-money purchase as handed to the platform's payment.
#pragma once

#include <string>

struct Order {
    std::string cp_order_id;
    std::string product_price;
    std::string product_id;
    std::string product_name;
};
