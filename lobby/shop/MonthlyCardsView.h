// MonthlyCardsView: the two month cards, the normal card (type 1, "Nor",
// "Litter") and the pro card (type 2, "Adv", "Pro"). Each is bought with real
// money through the order road and lasts 30 days; its owner claims the card's
// daily gems once a day. The view reads the cached card record when it starts
// (once per lobby scene) and keeps the owned and claimed flags itself after.
#pragma once

#include "core/tables/Template/static_monthcard_data.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>
#include <optional>

class RwardItem;
namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

class MonthlyCardsView : public eng::Component {
public:
    static constexpr int kCardDays = 30;

    // Lays the view out under `view` and adds the behaviour.
    static MonthlyCardsView* Build(eng::SceneObject& view);

    eng::Ref<RwardItem> obj_NorGet;
    eng::Ref<RwardItem> obj_NorClime;
    eng::Ref<RwardItem> obj_AdvGet;
    eng::Ref<RwardItem> obj_AdvClime;
    eng::Ref<eng::Button> btn_NorBuy;
    eng::Ref<eng::Button> btn_AdvBuy;
    eng::Ref<eng::Button> btn_NorClaim;
    eng::Ref<eng::Button> btn_AdvClaim;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::Label> tex_NorTip;
    eng::Ref<eng::Label> tex_AdvTip;
    eng::Ref<eng::Label> tex_NorTime;
    eng::Ref<eng::Label> tex_AdvTime;
    std::array<eng::Ref<eng::Label>, 2> tex_NorPrivilege;
    std::array<eng::Ref<eng::Label>, 4> tex_AdvPrivilege;
    std::optional<Template::static_monthcard_data> NorData;
    std::optional<Template::static_monthcard_data> AdvData;
    int32_t Nor = 0;
    int32_t Adv = 0;
    int32_t NorGet = 0;
    int32_t AdvGet = 0;

    // Whether an owned card's daily gems wait in the cached record.
    static bool HasDailyReward();
    // A privilege text: the text of language key `key` with "{0}" replaced by `value`.
    static std::string Privilege(const std::string& key, const std::string& value);

    void RefreshView();
    // CarType 1 normal, 2 pro; awardType 1 buy, 2 the daily claim.
    void OnClickBtn(int32_t CarType, int32_t awardType);
    void OnClickBtnExit();
    // The four card buttons on or off.
    void SetButtons(bool on);

protected:
    void OnFirstFrame() override;

private:
    void Bought(int32_t CarType);
    void Claimed(int32_t CarType);
    bool started_ = false;
};
