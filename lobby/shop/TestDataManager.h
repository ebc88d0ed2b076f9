// TestDataManager: a developer's test purchase of product row 1 through the
// platform payment. It acts only in debug builds with the developer setting
// "dev.debug_keys" on; no game screen calls it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TestDataManager : public eng::Component {
public:
    static inline eng::Ref<TestDataManager> Instance;

    // Whether TestBuy may run in this build with these settings.
    static bool Allowed();
    // Order id for goods "1", "1", "1", the payment, the delivery and its reward pop-up.
    void TestBuy();

protected:
    void OnCreate() override;
};
