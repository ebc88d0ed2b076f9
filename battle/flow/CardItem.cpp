/*
 * Runs one choice card of the level-up panel, from picking its table row to raising the chosen
 * weapon or buff. Init must come first: it sets the id, the current level, the row and the kind,
 * which is 0 for a weapon, 1 for a buff and 2 for a weapon going from level 5 to 6. initProp then
 * draws the card from these fields. A click plays its effects, calls Lvup and hands the id to the
 * panel; Lvup carries the new level to the hero's lists, the card pool and the spawner.
 */
#include "battle/flow/CardItem.h"

#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "lobby/shell/GuideManager.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

namespace {

using Cards = std::vector<std::shared_ptr<LvupItem>>;

// The static empty list gives the function something to return by reference when there is no hero
// manager, so callers can loop without a check.
const Cards& Weapons() {
    static const Cards kNone;
    const HeroManager* hm = HeroManager::Instance.Get();
    return hm ? hm->HeroWeapons : kNone;
}
const Cards& Buffs() {
    static const Cards kNone;
    const HeroManager* hm = HeroManager::Instance.Get();
    return hm ? hm->HeroBuffs : kNone;
}

// The first card with the id decides. The caller picks the result for a card that is not owned: 0
// for the owned-level getters, the passed-in stars for Init.
int FirstLevel(const Cards& cards, const std::string& id, int none) {
    for (const auto& c : cards)
        if (c && c->WeaponID == id) return c->Lv;
    return none;
}

const Template::static_weapon_attribute* WeaponRow(const std::string& id, int star) {
    const Template::static_weapon_attribute* found = nullptr;
    for (const auto& row : Template::static_weapon_attribute::Tables.Rows())
        if (row.WeaponId == id && row.Star == star) found = &row;  // the last one
    return found;
}

// Buff rows are matched by id alone, whatever the level, and the last match wins.
const Template::static_buff_data* BuffRow(const std::string& id) {
    const Template::static_buff_data* found = nullptr;
    for (const auto& row : Template::static_buff_data::Tables.Rows())
        if (row.WeaponId == id) found = &row;
    return found;
}

std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

void SetIcon(eng::Image* image, const std::string& path) {
    if (image) image->SetSprite(eng::Sprite::LoadOrPlaceholder(path, {96, 96}));
}

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void CardItem::OnCreate() {
    // A button assigned beforehand is kept; otherwise the one on this object is used.
    if (!button) button = GetComp<eng::Button>();
    if (button) button->OnClickEvent().AddListener([this] { OnClickCard(); });
}

int CardItem::OwnedWeaponLv(const std::string& id) { return FirstLevel(Weapons(), id, 0); }
int CardItem::OwnedBuffLv(const std::string& id) { return FirstLevel(Buffs(), id, 0); }

bool CardItem::HasRow(const std::string& id) {
    if (id.empty()) return false;
    if (id[0] == 'F') return BuffRow(id) != nullptr;
    // Asks for the row Init would show for an owned card: a weapon at level 3 needs its star 1
    // row, one at level 5 its star 6 row.
    if (id[0] == 'W' || id[0] == 'J') return WeaponRow(id, OwnedWeaponLv(id) == 5 ? 6 : 1) != nullptr;
    return false;
}

// The hero's own level takes precedence over `stars`, which counts only for a card not owned yet.
// With uiC false just the data is set, which is enough for Lvup. On false the fields have already
// changed, so the card no longer holds its former content.
bool CardItem::Init(const std::string& id, int stars, bool uiC) {
    itemID = id;
    curStar = stars;
    buffTab = nullptr;
    weaponTab = nullptr;
    if (id.empty()) {
        GameDebug::LogError("CardItem: empty card id");
        return false;
    }
    if (id[0] == 'J' || id[0] == 'W') {
        curStar = FirstLevel(Weapons(), id, curStar);
        if (curStar == 5) {
            kind = 2;
            viewStar = 6;
        } else {
            star = stars;
            kind = 0;
            // Below level 5 a weapon is described by its star 1 row whatever its level; initProp
            // chooses between the two texts of that row.
            viewStar = 1;
        }
    } else if (id[0] == 'F') {
        curStar = FirstLevel(Buffs(), id, curStar);
        kind = 1;
    }
    if (kind == 1)
        buffTab = BuffRow(id);
    else
        weaponTab = WeaponRow(id, viewStar);
    if (!buffTab && !weaponTab) {
        GameDebug::LogError(fmt::format("CardItem: no table row for card {}", id));
        return false;
    }
    if (uiC) {
        // A card counts as new when it is not owned yet or when it offers the sixth level.
        Show(newGO, kind == 2 || curStar == 0);
        if (button) button->SetInteractable(true);
        initProp();
    }
    return true;
}

void CardItem::initProp() {
    const LvupController* panel = LvupController::Instance.Get();
    if (bg && panel && kind >= 0 && kind < 3 && panel->bgs[static_cast<std::size_t>(kind)])
        bg->SetSprite(panel->bgs[static_cast<std::size_t>(kind)]);
    const char* suffix = "A";
    if (curStar == 5) {
        Show(starGO, false);
        Show(sixStarGO, true);
        Show(fx_outLine, true);
        if (sixStar) StarAnimation(*sixStar);
        suffix = "B";
    } else if (curStar >= 0 && curStar < 5) {
        Show(starGO, true);
        Show(sixStarGO, false);
        // One star more than the current level is shown: at level 2, stars 0, 1 and 2 are on, and
        // star 2, the one this card would add, blinks.
        for (int i = 0; i < 5; ++i) Show(starGOs[static_cast<std::size_t>(i)], curStar >= i);
        if (eng::SceneObject* s = starGOs[static_cast<std::size_t>(curStar)].Get())
            if (auto* image = s->GetComp<eng::Image>()) StarAnimation(*image);
    }
    if (kind == 0 || kind == 2) {
        if (weaponTab) {
            if (nameText) nameText->SetText(Localised(weaponTab->Name));
            // A first pick and the sixth level show the full description; the levels between show
            // the level-up text.
            const bool fresh = kind == 2 || (curStar == 0 && star == 0);
            if (descText) descText->SetText(Localised(fresh ? weaponTab->Desc : weaponTab->LvUpDesc));
        }
        SetIcon(iconImage.Get(), fmt::format("Icons/{}{}", itemID, suffix));
        Show(obj_Evo, false);
        Show(Match, false);
    } else if (kind == 1) {
        if (buffTab) {
            if (nameText) nameText->SetText(Localised(buffTab->Name));
            if (descText) descText->SetText(Localised(buffTab->Desc));
        }
        SetIcon(iconImage.Get(), fmt::format("Icons/{}", itemID));
        Show(Match, true);
        Show(obj_Evo, false);
        ShowMatch();
    }
}

// Shows which of the hero's weapons go with this buff, one icon for each. initProp has just hidden
// obj_Evo, and it comes back on here if at least one icon was filled.
void CardItem::ShowMatch() {
    eng::SceneObject* row = Match.Get();
    if (!row || !buffTab) return;
    const std::string matched = CardPoolData::HasWeaponMatch(buffTab->WeaponId);
    std::vector<std::string> ids;
    for (std::size_t at = 0; at < matched.size();) {
        const std::size_t bar = matched.find('|', at);
        const std::size_t end = bar == std::string::npos ? matched.size() : bar;
        // Empty parts are skipped: "A||B" gives A and B. After the last part `at` is one past the
        // end, which stops the loop.
        if (end > at) ids.push_back(matched.substr(at, end - at));
        at = end + 1;
    }
    const auto children = row->Children();
    std::size_t filled = 0;
    float width = 0;
    for (const auto& card : Weapons()) {
        // Weapons already at level 6 get no icon.
        if (!card || card->Lv >= 6) continue;
        for (const std::string& id : ids) {
            // The row's existing children are the limit; matches beyond their number are dropped.
            if (id != card->WeaponID || filled >= children.size()) continue;
            eng::SceneObject* child = children[filled++];
            child->SetActive(true);
            SetIcon(child->GetComp<eng::Image>(), fmt::format("Icons/{}A", id));
            if (auto* rect = child->GetComp<eng::RectNode>()) width += rect->SizeDelta().x;
        }
    }
    // Every child after the last filled one is hidden, so no icon of an
    // earlier card stays behind.
    for (std::size_t i = filled; i < children.size(); ++i) children[i]->SetActive(false);
    Show(obj_Evo, filled > 0);
    // The width is the sum of the filled icons' widths, so the row shrinks to what it shows, down
    // to 0 with no match. The height stays.
    if (auto* rect = row->GetComp<eng::RectNode>()) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void CardItem::StarAnimation(eng::Visual& starImage) {
    if (seq) seq->Stop();
    auto s = eng::Tweens::NewSequence();
    s->AppendInterval(0.6f);
    s->Append(eng::UiTweens::Fade(starImage, 0.1f, 0.3f));
    s->Append(eng::UiTweens::Fade(starImage, 1.0f, 0.3f));
    s->Looped(-1);
    s->Unscaled();
    s->LiveWith(*this);
    seq = s;
}

void CardItem::KillSeq() {
    if (seq) {
        seq->Stop();
        seq.reset();
    }
    Show(fx_outLine, false);
    // Stopping can catch a star half faded, so the colours are put back to white for the next use
    // of the card.
    for (const auto& s : starGOs)
        if (s)
            if (auto* image = s->GetComp<eng::Image>()) image->SetColor(eng::kWhite);
    if (sixStar) sixStar->SetColor(eng::kWhite);
}

void CardItem::OnClickCard() {
    LvupController* panel = LvupController::Instance.Get();
    if (panel) panel->SetIsSelect(true);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(32);
    // The effect must be chosen before Lvup, which raises curStar: from level 2 it belongs on star
    // 2, and afterwards the index would be 3.
    if (curStar == 5) {
        Show(fx_sixStar, true);
    } else if (curStar >= 0 && curStar < 5) {
        if (eng::SceneObject* s = starGOs[static_cast<std::size_t>(curStar)].Get()) {
            const auto kids = s->Children();
            if (!kids.empty()) kids[0]->SetActive(true);
        }
    }
    Lvup();
    // Keeps a second click from raising the card again; Init with uiC true turns the button back
    // on.
    if (button) button->SetInteractable(false);
    if (GuideManager::Self && PlayerData::NoviceGuide["guide_3pick1"] == 0) {
        if (panel) Show(panel->guide, false);
        GuideManager::CompleteGuide("guide_3pick1", nullptr);
    }
    if (panel) panel->HideSelf(itemID);
}

// Raises the card by one level wherever that level is kept. `kind` is not updated here, so a
// weapon that goes from 4 to 5 stays kind 0 until Init runs again.
void CardItem::Lvup() {
    if (itemID.empty()) {
        GameDebug::LogError("CardItem::Lvup: no card");
        return;
    }
    HeroManager* hm = HeroManager::Instance.Get();
    Spawner* spawner = Spawner::Instance.Get();
    ++curStar;
    for (const auto& entry : CardPoolData::LvupList)
        if (entry && entry->WeaponID == itemID) ++entry->Lv;
    // A buff entry at level 0 does not count as owned, so a new entry is added for it; the weapon
    // branch has no such test. The hero's list and the pool get separate LvupItem objects, and a
    // later raise of one does not change the other.
    if (kind == 1) {
        bool raised = false;
        if (hm)
            for (const auto& card : hm->HeroBuffs)
                if (card && card->WeaponID == itemID && card->Lv != 0) {
                    ++card->Lv;
                    raised = true;
                    break;
                }
        if (!raised) {
            if (hm) hm->HeroBuffs.push_back(std::make_shared<LvupItem>(itemID, curStar, 0));
            CardPoolData::AddCard(1, std::make_shared<LvupItem>(itemID, curStar, 0), nullptr);
        }
        if (spawner) spawner->mappingBuffLv(itemID, curStar);
    } else {
        bool raised = false;
        if (hm)
            for (const auto& card : hm->HeroWeapons)
                if (card && card->WeaponID == itemID) {
                    ++card->Lv;
                    raised = true;
                    break;
                }
        if (!raised) {
            if (hm) hm->HeroWeapons.push_back(std::make_shared<LvupItem>(itemID, curStar, 0));
            CardPoolData::AddCard(1, std::make_shared<LvupItem>(itemID, curStar, 0), nullptr);
        }
        // The spawner gets curStar, not the list's Lv. The two agree for an owned card because
        // Init read curStar from that same list.
        if (spawner) spawner->mappingWeaponLv(itemID, curStar);
    }
    // Tested after each raise, so the call repeats on every later level-up while the list holds
    // six. The argument is 0 for weapons and 1 for buffs.
    if (hm && hm->HeroWeapons.size() == 6) CardPoolData::RemoveWhenFull(0);
    if (hm && hm->HeroBuffs.size() == 6) CardPoolData::RemoveWhenFull(1);
    // The top level is 6 for a weapon and 5 for a buff. A weapon reaching 5 is still kind 0 and is
    // not removed here, which leaves its sixth level open.
    if ((kind == 2 && curStar == 6) || (kind == 1 && curStar == 5)) CardPoolData::RemoveFullLv(itemID);
}
