// AchievementItem: one achievement chain's row: the chain's current task, or
// its last task shown claimed once the server no longer lists the chain.
#pragma once

#include "lobby/activities/TaskRow.h"

#include <vector>

class AchievementItem : public TaskRow {
public:
    int index = 0;  // the row's entry in the server's achievement list
    bool isFirst = true;
    eng::Ref<eng::SceneObject> rewardTrans;

    static AchievementItem* Build(eng::SceneObject& parent, int index);
    // Achievement chains the tab shows (group 401 never shows).
    static int ChainCount();
    // Gives `rows` their chains from the cached task reply, in table order.
    static void AssignChains(const std::vector<eng::Ref<AchievementItem>>& rows);

    void InitData(int orderId, bool Finish);
    void RefreshView(int refreshType);
    // After a claim: the task the claim reply lists at `index`.
    void Got();
    bool CanClaim() const { return status == 1; }
    void MoveToPool();
    void MoveToTrans();
    void OnClickBtnGo();

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ReadServerEntry();
    bool bound_ = false;
};
