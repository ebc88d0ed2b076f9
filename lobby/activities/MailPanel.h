// The mail screens: MailPanel lists the cached server mail in three groups
// (unread, read, reward taken), one fixed MailItem row per list position;
// MailInfoPanel shows one mail with its claim button. A read or a claim
// changes the mail's status on the server; a claim then re-reads the list.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <vector>

struct Mail;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
class ScrollTrack;
}  // namespace eng

class MailItem : public eng::Component {
public:
    eng::Ref<eng::Label> tex_Info1;
    eng::Ref<eng::Label> tex_Info2;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_Box;
    eng::SpriteRef get, got;
    eng::Ref<eng::Button> btn_Read;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Button> btn_Claimed;
    int32_t Index = 0;
    int32_t status = 0;
    bool hasReward = false;

    // The title a mail at list position `index` shows.
    static std::string TitleOf(int32_t index, int32_t activityId);

    void InitData(int32_t index);
    void RefreshView();
    void MoveToTrans();
    void MoveToPool();
    void OnClickBtnRead();

    void OnDestroyed() override;

private:
    void SetButtons(bool usable);
};

class MailPanel : public eng::Component {
public:
    static constexpr int kRows = 10;
    static constexpr float kRowHeight = 150;
    static constexpr float kRowGap = 7;

    // Lays the panel out under its hidden object, the hub's "MailPanel":
    // child 0 the closing background, child 1 the frame that pops up.
    static MailPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::ScrollTrack> bar;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_BGClose;
    eng::Ref<eng::Label> tex_Tip;
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::SceneObject> UnRead, Read, Got, Pool;
    std::vector<eng::Ref<MailItem>> mailItems;
    eng::SpriteRef btnGotBG, btnGetBG;

    void OpenPanel();
    // Whether the cached mail reply holds at least one mail.
    static bool HasNew();
    // The mails the rows show: the cached list, cut to the rows there are.
    static std::vector<Mail*> Shown();
    void MoveItem();
    void RefreshView();
    void RefreshItem();
    void RefreshFrame(eng::SceneObject& group);
    eng::SceneObject* GetTrans(int32_t status) const;
    void SetBarValue();
    void OnClickBtnClose();
    // Every row of the cached list set up again and placed.
    void Rebuild();

    void OnCreate() override;
};

class MailInfoPanel : public eng::Component {
public:
    static constexpr int kReadReason = 13;
    static constexpr int kNoticeReason = 55;

    static MailInfoPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> obj_Reward;
    eng::Ref<eng::Label> tex_Info;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_BGClose;
    eng::Ref<eng::Image> img_Box;
    eng::SpriteRef got, get;
    int32_t Index = 0;

    // The body text of a mail.
    static std::string BodyOf(int32_t activityId);

    void OpenPanel(int32_t index);
    void OnClickBtnClaim();
    void OnClickBtnColse();
};
