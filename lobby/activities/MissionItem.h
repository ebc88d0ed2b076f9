// MissionItem: one daily or weekly mission row: its target, progress, the go
// button that leads to where the task is done and the claim button, which
// pays active points.
#pragma once

#include "lobby/activities/TaskRow.h"

class MissionItem : public TaskRow {
public:
    int point = 0;
    int unLockType = 0, unLockLevel = 0;
    eng::Ref<eng::Label> medalValue;

    // A row laid out under `parent`, hidden until placed.
    static MissionItem* Build(eng::SceneObject& parent, int index);

    void InitData(int orderId);
    // 1: re-read the server entry first; 2: draw only.
    void RefreshView(int refreshType);
    void MoveToTrans();
    bool Locked() const;
    bool CanClaim() const;
    // The claim button's press.
    void OnClickBtnGo();

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ReadServerEntry();
    void Claimed();
    bool bound_ = false;
};
