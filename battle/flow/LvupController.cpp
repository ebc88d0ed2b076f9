/*
 * Builds the panel that offers up to three cards to pick from and runs it from opening to closing.
 * Build creates the node tree in code and wires it into the controller. OpenLvUpPanel then fills
 * the icon rows, deals the cards through RefreshRogueView and either plays the opening in
 * RefreshView or, with no card to show, closes at once. HideSelf plays the pick and the closing
 * animation, and CloseNow resets the cards and hands control back to UIManager. The deals share
 * two counters that outlive a single opening, roleWeapon and level1Chance, while generation_ tells
 * delayed callbacks whether their opening is still the current one.
 */
#include "battle/flow/LvupController.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/services/ZarnAlgo.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

eng::Ref<LvupController> LvupController::Instance;

namespace {

// The resting x of the God picture. Build places it here and RefreshView slides it back to the
// same value, so one constant keeps the two in step.
constexpr float kGodX = -360;
constexpr float kGodY = 478;
constexpr eng::Vec2 kCardSize{210, 360};
constexpr eng::Color kBgShade{0, 0, 0, 0.55f};
constexpr eng::Color kMask{0, 0, 0, 0.6f};

eng::RectNode* Node(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Images and texts inside a card never take the tap: the card's button does.
eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, eng::Color c = eng::kWhite) {
    auto* image = Node(name, parent, at, size)->Owner().AddComp<eng::Image>();
    image->SetColor(c);
    image->SetRaycastTarget(false);
    return image;
}

eng::Label* Text(const char* name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size, int fontSize) {
    auto* label = Node(name, parent, at, size)->Owner().AddComp<eng::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetWrap(true);
    label->SetRaycastTarget(false);
    return label;
}

// Slots 0, 1 and 2 sit at x -230, 0 and 230; with cards 210 wide that leaves a gap of 20. Badge,
// outline, six-star, evolution and match nodes start inactive, so a fresh card shows just its
// plain parts.
CardItem* BuildCard(eng::SceneObject* reward, int slot) {
    const std::string name = fmt::format("Card{}", slot);
    eng::RectNode* root = Node(name.c_str(), reward, {(static_cast<float>(slot) - 1) * 230, 0}, kCardSize);
    eng::SceneObject* o = &root->Owner();
    auto* bg = o->AddComp<eng::Image>();
    auto* button = o->AddComp<eng::Button>();
    // Twelve units larger than the card both ways, so a rim of 6 shows on each side.
    eng::SceneObject* outline = &Picture("OutLine", o, {0, 0}, kCardSize + eng::Vec2{12, 12}, {1, 0.85f, 0.2f, 0.8f})->Owner();
    outline->SetActive(false);
    eng::Label* badge = Text("New", o, {-70, 160}, {70, 30}, 22);
    badge->SetText("NEW");
    badge->Owner().SetActive(false);
    eng::Label* nameText = Text("Name", o, {0, 140}, {200, 40}, 26);
    eng::Image* icon = Picture("Icon", o, {0, 60}, {96, 96});
    eng::SceneObject* stars = &Node("Stars", o, {0, -10}, {200, 30})->Owner();
    // Added before the star loop because the loop stores its stars straight into starGOs.
    CardItem* card = o->AddComp<CardItem>();
    card->button = button;
    for (int i = 0; i < 5; ++i) {
        const std::string s = fmt::format("Star{}", i);
        eng::Image* star = Picture(s.c_str(), stars, {(static_cast<float>(i) - 2) * 34, 0}, {28, 28}, eng::kWhite);
        star->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/Star", {28, 28}));
        Picture("Fx", &star->Owner(), {0, 0}, {40, 40}, {1, 1, 0.6f, 0.7f})->Owner().SetActive(false);
        card->starGOs[static_cast<std::size_t>(i)] = &star->Owner();
    }
    eng::SceneObject* six = &Node("SixStar", o, {0, -10}, {200, 30})->Owner();
    eng::Image* sixImage = Picture("Star", six, {0, 0}, {40, 40});
    sixImage->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/SixStar", {40, 40}));
    eng::SceneObject* sixFx = &Picture("Fx", six, {0, 0}, {60, 60}, {1, 0.9f, 0.3f, 0.7f})->Owner();
    sixFx->SetActive(false);
    six->SetActive(false);
    eng::Label* desc = Text("Desc", o, {0, -90}, {190, 120}, 20);
    eng::SceneObject* evo = &Text("Evo", o, {0, -150}, {200, 24}, 18)->Owner();
    evo->GetComp<eng::Label>()->SetText("EVO");
    evo->SetActive(false);
    eng::SceneObject* match = &Node("Match", o, {0, -175}, {0, 40})->Owner();
    // Centres six 40-wide pictures 42 apart: x runs from -105 for i = 0 to 105 for i = 5.
    for (int i = 0; i < 6; ++i) {
        const std::string m = fmt::format("M{}", i);
        Picture(m.c_str(), match, {(static_cast<float>(i) - 2.5f) * 42, 0}, {40, 40})->Owner().SetActive(false);
    }
    match->SetActive(false);

    card->bg = bg;
    card->fx_outLine = outline;
    card->newGO = &badge->Owner();
    card->obj_Evo = evo;
    card->nameText = nameText;
    card->iconImage = icon;
    card->descText = desc;
    card->Match = match;
    card->starGO = stars;
    card->sixStarGO = six;
    card->sixStar = sixImage;
    card->fx_sixStar = sixFx;
    return card;
}

}  // namespace

// The names "BG" and "Root" are looked up again through Child, so renaming either node here breaks
// RefreshView and HideSelf without an error. The caller's panel object itself carries the
// controller.
LvupController* LvupController::Build(eng::SceneObject& panel) {
    eng::Image* bgShade = Picture("BG", &panel, {0, 0}, {0, 0}, kBgShade);
    // The picture is made with size zero because Stretch gives it its extent.
    bgShade->Owner().GetComp<eng::RectNode>()->Stretch();
    eng::SceneObject* root = &Node("Root", &panel, {0, 0}, {720, 1280})->Owner();
    eng::Image* god = Picture("God", root, {kGodX, kGodY}, {260, 260});
    god->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/LvupGod", {260, 260}));
    eng::SceneObject* reward = &Node("Reward", root, {0, 60}, {700, 380})->Owner();
    std::array<CardItem*, 3> cards{};
    for (int i = 0; i < 3; ++i) cards[static_cast<std::size_t>(i)] = BuildCard(reward, i);
    std::array<eng::Image*, 3> masks{};
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* cardObject = &cards[static_cast<std::size_t>(i)]->Owner();
        // Created once BuildCard has finished, which makes the mask the card's last child, after
        // the icon, stars and texts it has to cover.
        masks[static_cast<std::size_t>(i)] = Picture("Mask", cardObject, {0, 0}, kCardSize, kMask);
        masks[static_cast<std::size_t>(i)]->Owner().SetActive(false);
    }
    eng::SceneObject* left = &Node("Weapons", root, {0, -240}, {560, 70})->Owner();
    eng::SceneObject* right = &Node("Buffs", root, {0, -320}, {560, 70})->Owner();
    std::array<eng::Image*, 6> leftIcons{}, rightIcons{};
    for (int i = 0; i < 6; ++i) {
        const std::string n = fmt::format("Icon{}", i);
        const eng::Vec2 at{(static_cast<float>(i) - 2.5f) * 80, 0};
        leftIcons[static_cast<std::size_t>(i)] = Picture(n.c_str(), left, at, {64, 64});
        rightIcons[static_cast<std::size_t>(i)] = Picture(n.c_str(), right, at, {64, 64});
    }
    eng::RectNode* refresh = Node("Refresh", root, {0, -420}, {220, 70});
    refresh->Owner().AddComp<eng::Image>()->SetColor({0.3f, 0.5f, 0.9f, 1});
    auto* refreshButton = refresh->Owner().AddComp<eng::Button>();
    Text("Label", &refresh->Owner(), {0, 0}, {220, 70}, 26)->SetText("Refresh");
    refresh->Owner().SetActive(false);
    eng::Label* guideText = Text("Guide", root, {0, 280}, {400, 50}, 28);
    guideText->SetText("Pick a card");
    guideText->Owner().SetActive(false);

    // The references below are filled in after the component has been added, so OnCreate cannot
    // rely on them.
    LvupController* c = panel.AddComp<LvupController>();
    c->god = &god->Owner();
    c->trans_reward = reward;
    for (std::size_t i = 0; i < 6; ++i) {
        c->leftImages[i] = leftIcons[i];
        c->rightImage[i] = rightIcons[i];
    }
    for (std::size_t i = 0; i < 3; ++i) {
        c->maskImage[i] = masks[i];
        c->cardItems[i] = cards[i];
    }
    c->btn_Refresh = refreshButton;
    // The order matters to whoever indexes bgs: weapon, buff, evolution.
    c->bgs = {eng::Sprite::LoadOrPlaceholder("Icons/CardWeapon", kCardSize),
              eng::Sprite::LoadOrPlaceholder("Icons/CardBuff", kCardSize),
              eng::Sprite::LoadOrPlaceholder("Icons/CardEvolution", kCardSize)};
    c->guide = &guideText->Owner();
    // The button hides itself before dealing again, which allows one redraw per opening;
    // OpenLvUpPanel brings it back. A redraw is a full deal, so it also advances roleWeapon and,
    // in the scripted first level, level1Chance.
    refreshButton->OnClickEvent().AddListener([c] {
        if (c->btn_Refresh) c->btn_Refresh->Owner().SetActive(false);
        c->RefreshRogueView();
    });
    god->Owner().SetActive(false);
    reward->SetActive(false);
    return c;
}

void LvupController::OnCreate() { Instance = this; }

// Searches direct children only and returns the first match, or nullptr when there is none.
eng::SceneObject* LvupController::Child(const char* name) const {
    for (eng::SceneObject* o : Owner().Children())
        if (o->Name() == name) return o;
    return nullptr;
}

// The deal comes before the animation so that an empty hand can be noticed while the cards are
// still out of sight. Three empty ids from ShownCards mean no slot could be filled.
void LvupController::OpenLvUpPanel() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui && ui->expBar) ui->expBar->SetFillAmount(0);
    initIcons();
    RefreshRogueView();
    if (ShownCards() == std::vector<std::string>(3)) {
        // Nothing left to offer: the battle goes on.
        CloseNow();
        return;
    }
    RefreshView();
    const HeroManager* hm = HeroManager::Instance.Get();
    if (btn_Refresh) btn_Refresh->Owner().SetActive(hm && hm->isSkill2008);
    // Undoes SetIsSelect(true), which locked the buttons at the previous pick.
    for (const auto& card : cardItems)
        if (card && card->button) card->button->SetInteractable(true);
    if (guide) guide->SetActive(PlayerData::NoviceGuide["guide_3pick1"] == 0);
}

// God and the card row are switched off here so that the callback in RefreshView can bring them in
// after the root has opened.
void LvupController::initIcons() {
    if (god) god->SetActive(false);
    if (trans_reward) trans_reward->SetActive(false);
    const HeroManager* hm = HeroManager::Instance.Get();
    // Works on either icon row; a null card list, when there is no HeroManager, clears the whole
    // row.
    auto fill = [](auto& images, const std::vector<std::shared_ptr<LvupItem>>* cards, bool weapons) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            eng::Image* image = images[i].Get();
            if (!image) continue;
            if (cards && i < cards->size() && (*cards)[i]) {
                const LvupItem& card = *(*cards)[i];
                // Weapon icons have two pictures: W001 at level 3 loads Icons/W001A, at level 6
                // Icons/W001B. Buffs use the bare id.
                const std::string suffix = weapons ? (card.Lv == 6 ? "B" : "A") : "";
                image->SetSprite(eng::Sprite::LoadOrPlaceholder(fmt::format("Icons/{}{}", card.WeaponID, suffix), {64, 64}));
                // Restores the alpha that the empty branch set to 0 in an earlier opening; without
                // it a newly filled slot would stay invisible.
                image->SetColor(eng::kWhite);
            } else {
                image->SetSprite(nullptr);
                image->SetColor({1, 1, 1, 0});
            }
        }
    };
    fill(leftImages, hm ? &hm->HeroWeapons : nullptr, true);
    fill(rightImage, hm ? &hm->HeroBuffs : nullptr, false);
}

// Deals in three passes, each able to overwrite the one before: a random hand, the overdue J
// weapon, then the scripted hands of the first level.
void LvupController::RefreshRogueView() {
    ++roleWeapon;
    std::vector<std::shared_ptr<LvupItem>> candidates;
    for (const auto& entry : CardPoolData::LvupList) {
        if (!entry) continue;
        const int owned = CardItem::OwnedWeaponLv(entry->WeaponID);
        // A weapon owned at level 5 stays in the draw only while its matching buff is held.
        if (owned == 5 && !CardPoolData::HasBuffMatch(entry->WeaponID)) continue;
        if (!CardItem::HasRow(entry->WeaponID)) continue;  // a card it cannot show is not offered
        candidates.push_back(entry);
    }
    // The empty check keeps GetRandom from being asked for the range 0 to -1. Fewer than three
    // picks is fine, as the slots left over are hidden below.
    const std::vector<int> picks =
        candidates.empty() ? std::vector<int>{} : ZarnAlgo::GetRandom(0, static_cast<int>(candidates.size()) - 1, 3, 0);

    // Finds the first owned weapon whose id starts with J. With none, ownId stays empty and ownLv
    // 0.
    std::string ownId;
    int ownLv = 0;
    if (const HeroManager* hm = HeroManager::Instance.Get())
        for (const auto& card : hm->HeroWeapons)
            if (card && !card->WeaponID.empty() && card->WeaponID[0] == 'J') {
                ownId = card->WeaponID;
                ownLv = card->Lv;
                break;
            }

    auto show = [this](std::size_t slot, const std::string& id, int lv) {
        CardItem* card = cardItems[slot].Get();
        if (!card) return;
        // Init's result decides visibility, so a card that fails to initialise leaves its slot
        // hidden.
        card->Owner().SetActive(card->Init(id, lv, true));
    };
    for (std::size_t i = 0; i < 3; ++i) {
        CardItem* card = cardItems[i].Get();
        if (!card) continue;
        if (i < picks.size()) {
            const auto& pick = candidates[static_cast<std::size_t>(picks[i])];
            show(i, pick->WeaponID, pick->Lv);
            if (pick->WeaponID == ownId) roleWeapon = 0;
        } else {
            // The id is cleared as well as the card hidden, because HideSelf compares itemID
            // without checking whether the card is active.
            card->KillSeq();
            card->itemID.clear();
            card->Owner().SetActive(false);
        }
    }
    // roleWeapon counts deals since the J weapon was last dealt. From 0, nine misses bring it to
    // 9, and a tenth raises it to 10 and triggers this in the same deal. At level 5 with the
    // matching buff the third card becomes that weapon; otherwise just the counter restarts. A
    // hand already holding the weapon has reset the counter above, so the swap cannot show it
    // twice.
    if (ownLv != 6 && roleWeapon == 10) {
        if (ownLv == 5 && CardPoolData::HasBuffMatch(ownId) && cardItems[2]) {
            cardItems[2]->KillSeq();
            show(2, ownId, 5);
        }
        roleWeapon = 0;
    }
    // The first two deals here are fixed: W001, W002 and a J card, then W006, W002 and W010. A
    // slot whose id is absent from LvupList keeps its random card, and if several J entries exist
    // the last one wins.
    if (GameData::level_int == 0 && PlayerData::NowSelectLevel == 1 && level1Chance <= 1) {
        // The random pass has just set these cards up, so its sequences are stopped before Init
        // runs on them again.
        for (const auto& card : cardItems)
            if (card) card->KillSeq();
        for (const auto& entry : CardPoolData::LvupList) {
            if (!entry) continue;
            const std::string& id = entry->WeaponID;
            int slot = -1;
            if (level1Chance == 0)
                slot = id == "W001" ? 0 : id == "W002" ? 1 : (!id.empty() && id[0] == 'J') ? 2 : -1;
            else
                slot = id == "W006" ? 0 : id == "W002" ? 1 : id == "W010" ? 2 : -1;
            if (slot >= 0) show(static_cast<std::size_t>(slot), id, entry->Lv);
        }
        ++level1Chance;
    }
}

void LvupController::RefreshView() {
    // A new number for each opening makes callbacks left over from an earlier one recognisable.
    const int gen = ++generation_;
    Owner().SetActive(true);
    if (eng::SceneObject* bg = Child("BG")) bg->SetActive(true);
    eng::SceneObject* root = Child("Root");
    if (!root) return;
    root->GetTransform().SetLocalScale({0, 0, 1});
    root->SetActive(true);
    const float width = static_cast<float>(eng::App::ScreenWidth());
    // Root overshoots to 1.1, dips to 0.9 and settles at 1.0 in 0.5 s. The callback fires at 0.4
    // s, and the cards' own 0.6 s pop then ends about 1 s after opening. Unscaled time keeps this
    // moving whatever the battle's time scale.
    auto open = eng::Tweens::NewSequence();
    open->Append(eng::TransformTweens::Scale(root->GetTransform(), 1.1f, 0.3f));
    open->Append(eng::TransformTweens::Scale(root->GetTransform(), 0.9f, 0.1f));
    open->AppendCallback([this, gen, width] {
        if (gen != generation_) return;
        if (eng::SceneObject* g = god.Get()) {
            eng::Vec3 p = g->GetTransform().LocalPosition();
            g->GetTransform().SetLocalPosition({-width, p.y, p.z});
            g->SetActive(true);
            eng::TransformTweens::MoveLocalX(g->GetTransform(), kGodX, 0.3f)->Unscaled().LiveWith(*this);
        }
        if (eng::SceneObject* r = trans_reward.Get()) {
            r->GetTransform().SetLocalScale({0, 0, 1});
            r->SetActive(true);
            auto pop = eng::Tweens::NewSequence();
            pop->Append(eng::TransformTweens::Scale(r->GetTransform(), 1.1f, 0.2f));
            pop->Append(eng::TransformTweens::Scale(r->GetTransform(), 0.9f, 0.2f));
            pop->Append(eng::TransformTweens::Scale(r->GetTransform(), 1.0f, 0.2f));
            pop->Unscaled().LiveWith(*this);
        }
    });
    open->Append(eng::TransformTweens::Scale(root->GetTransform(), 1.0f, 0.1f));
    open->Unscaled().LiveWith(*this);
}

// Passing true locks every card button so a second card cannot be tapped; passing false clears the
// flag but leaves the buttons as they are.
void LvupController::SetIsSelect(bool value) {
    isSelect = value;
    if (!value) return;
    for (const auto& card : cardItems)
        if (card && card->button) card->button->SetInteractable(false);
}

// Reads generation_ without advancing it, since closing belongs to the opening already on screen.
// The picked card grows to 1.2 while the others are masked, and this is held for 0.5 s before the
// panel leaves.
void LvupController::HideSelf(const std::string& itemID) {
    const int gen = generation_;
    for (std::size_t i = 0; i < 3; ++i) {
        CardItem* card = cardItems[i].Get();
        if (!card) continue;
        card->KillSeq();
        if (maskImage[i]) maskImage[i]->Owner().SetActive(card->itemID != itemID);
        if (card->itemID == itemID)
            eng::TransformTweens::Scale(card->GetTransform(), 1.2f, 0.2f)->Unscaled().LiveWith(*this);
    }
    const float width = static_cast<float>(eng::App::ScreenWidth());
    auto close = eng::Tweens::NewSequence();
    close->AppendInterval(0.5f);
    close->AppendCallback([this, width] {
        if (eng::SceneObject* bg = Child("BG")) bg->SetActive(false);
        if (eng::SceneObject* g = god.Get())
            eng::TransformTweens::MoveLocalX(g->GetTransform(), -width, 0.15f)->Unscaled().LiveWith(*this);
        if (eng::SceneObject* root = Child("Root"))
            eng::TransformTweens::Scale(root->GetTransform(), 0.0f, 0.15f)->Unscaled().LiveWith(*this);
    });
    // Matches the 0.15 s of the slide and shrink, so CloseNow comes about 0.65 s after the pick,
    // once they have played out.
    close->AppendInterval(0.15f);
    close->AppendCallback([this, gen] {
        // If RefreshView has run in the meantime the numbers differ and the close is skipped;
        // otherwise it would shut the newer opening.
        if (gen == generation_) CloseNow();
    });
    close->Unscaled().LiveWith(*this);
}

// Takes off the masks and the 1.2 scale left by HideSelf so the next hand starts plain. Root may
// stay at scale 0, as RefreshView sets its scale anyway.
void LvupController::CloseNow() {
    for (std::size_t i = 0; i < 3; ++i) {
        if (maskImage[i]) maskImage[i]->Owner().SetActive(false);
        if (cardItems[i]) cardItems[i]->GetTransform().SetLocalScale({1, 1, 1});
    }
    // Hidden before AfterPanelClosed is called, so if that call leads to this panel opening again,
    // it is not switched off afterwards.
    Owner().SetActive(false);
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->AfterPanelClosed();
        if (ui->Exp_Fx) ui->Exp_Fx->SetActive(false);
    } else {
        // Without a UIManager nobody else is told of the closing, so the battle speed is restored
        // directly.
        eng::Time::SetScale(GlabolData::GameTimeScale);
    }
}

// The result has three entries in slot order, with an empty string for a missing or hidden card.
// ActiveSelf reads the card's own flag, which lets OpenLvUpPanel use this while the card row above
// it is still off.
std::vector<std::string> LvupController::ShownCards() const {
    std::vector<std::string> ids(3);
    for (std::size_t i = 0; i < 3; ++i)
        if (const CardItem* card = cardItems[i].Get(); card && card->Owner().ActiveSelf()) ids[i] = card->itemID;
    return ids;
}
