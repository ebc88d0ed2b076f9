/*
 * Runs the reward wheel from opening to closing. OpenRewardPanel turns the card pool into ten slot
 * entries in finalList and shows the needles in use; OnClickBegin picks an offset, moves
 * rewardIndexs by it and turns the pointer; openAward then raises the cards those indexes select,
 * and Reveal shows the cells it filled. The battle's time scale is 0 throughout, so the animations
 * run unscaled. Weapon entries carry a one-letter suffix, A or B, that has to be cut off before
 * the id is used to look up the owned card.
 */
#include "battle/flow/RewardPanel.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/PanelParts.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

eng::Ref<RewardPanel> RewardPanel::Instance;

namespace {

constexpr int kSlots = 10;
constexpr int kMaxResults = 3;
// The needles' starting slots. Build uses them for the needle angles and OpenRewardPanel for the
// starting indexes, so both follow from this one table.
constexpr std::array<int, 3> kStartIndexs{0, 3, 7};

// Ids that start with W or J are weapons, and only they get an A or B suffix. Every place that
// adds or strips a suffix asks this first; stripping a buff id would cut off a real character.
bool IsWeapon(const std::string& id) { return !id.empty() && (id[0] == 'W' || id[0] == 'J'); }

void Hide(const eng::Ref<eng::SceneObject>& o) { PanelParts::Show(o.Get(), false); }

const Template::static_buff_data* FirstBuffRow(const std::string& id) {
    for (const auto& row : Template::static_buff_data::Tables.Rows())
        if (row.WeaponId == id) return &row;
    return nullptr;
}

}  // namespace

RewardPanel* RewardPanel::Build(eng::SceneObject& panel) {
    using P = PanelParts;
    eng::SceneObject* spin = &P::Node("Spin", &panel, {0, 60}, {640, 900})->Owner();
    eng::SceneObject* table = &P::Picture("Table", spin, {0, 80}, {560, 560})->Owner();
    table->GetComp<eng::Image>()->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/turntable", {560, 560}));
    std::array<eng::Image*, kSlots> icons{};
    for (int i = 0; i < kSlots; ++i) {
        // Each slot is a node without size at the centre of the table, turned by its angle. The
        // icon sits out along the slot's own up axis, so moving it along y moves it towards or
        // away from the centre whatever the slot's angle.
        eng::SceneObject* slot = &P::Node(fmt::format("Slot{}", i).c_str(), table, {0, 0}, {0, 0})->Owner();
        slot->GetTransform().SetLocalEulerZ(-angles[std::size_t(i)]);
        icons[std::size_t(i)] = P::Picture("Icon", slot, {0, 111}, {80, 80});
        icons[std::size_t(i)]->GetComp<eng::RectNode>()->SetAnchoredPosition({0, 180});
    }
    eng::SceneObject* pointer = &P::Node("Pointer", table, {0, 0}, {0, 0})->Owner();
    for (int j = 0; j < kMaxResults; ++j) {
        eng::SceneObject* needle = &P::Node(fmt::format("Needle{}", j).c_str(), pointer, {0, 0}, {0, 0})->Owner();
        // Needles are turned by the same angle table as the slots, so at rest they point at slots
        // 0, 3 and 7.
        needle->GetTransform().SetLocalEulerZ(-angles[std::size_t(kStartIndexs[std::size_t(j)])]);
        P::Picture("Arrow", needle, {0, 90}, {24, 150}, {1, 0.3f, 0.25f, 1});
    }
    eng::SceneObject* run = &P::Picture("FX_TableRun", table, {0, 0}, {600, 600}, {1, 1, 0.6f, 0.25f})->Owner();
    eng::SceneObject* stop = &P::Picture("FX_TableStop", table, {0, 0}, {620, 620}, {1, 0.9f, 0.3f, 0.4f})->Owner();
    eng::SceneObject* btn = &P::Node("Btn", spin, {0, -320}, {260, 90})->Owner();
    eng::Button* spinButton = P::Button("BtnSpin", btn, {0, 0}, {260, 90}, "Spin", {0.9f, 0.55f, 0.15f, 1});

    eng::SceneObject* result = &P::Node("Reward", &panel, {0, 60}, {700, 900})->Owner();
    std::array<eng::SceneObject*, kMaxResults> cells{};
    for (int i = 0; i < kMaxResults; ++i)
        cells[std::size_t(i)] =
            P::BuildResultCell(fmt::format("Item{}", i).c_str(), result, {(float(i) - 1) * 220, 80});
    eng::Button* exit = P::Button("BtnExit", result, {0, -320}, {260, 90}, "OK", {0.3f, 0.7f, 0.35f, 1});

    RewardPanel* p = panel.AddComp<RewardPanel>();
    p->trans_Pointer = &pointer->GetTransform();
    for (std::size_t i = 0; i < icons.size(); ++i) p->rewardIconImages[i] = icons[i];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        p->rewardItems[i] = cells[i];
        // reward and rewardItems refer to the same cells, so hiding one through either array hides
        // it for both.
        p->reward[i] = cells[i];
        p->fx_reward[i] = cells[i]->FindChild("bg/FX_Glow2");
    }
    p->fx_TableRun = run;
    p->fx_TableStop = stop;
    p->btnGO = btn;
    p->btnSpin = &spinButton->Owner();
    p->spinGO = spin;
    p->rewardGO = result;
    // spinBtnGO is the OK button of the result page; the button that starts the spin is btnSpin.
    p->spinBtnGO = &exit->Owner();
    spinButton->OnClickEvent().AddListener([p] { p->OnClickBegin(); });
    exit->OnClickEvent().AddListener([p] { p->OnClickExit(); });
    // Hidden last, once the references are stored and the listeners attached. The wheel page
    // itself is left active here and is hidden and popped in again by OpenRewardPanel.
    run->SetActive(false);
    stop->SetActive(false);
    result->SetActive(false);
    return p;
}

void RewardPanel::OnCreate() { Instance = this; }

void RewardPanel::OnDestroyed() {
    // Cleared only if it still points here, so that a panel created later and already registered
    // is not lost.
    if (Instance.Get() == this) Instance = nullptr;
}

int RewardPanel::GetWeaponOrderId(const std::string& idWithSuffix) {
    if (idWithSuffix.empty()) return 0;
    const std::string id = IsWeapon(idWithSuffix) ? idWithSuffix.substr(0, idWithSuffix.size() - 1) : std::string();
    const int plus = idWithSuffix.back() == 'B' ? 1 : 0;
    // Rows in row-id order from 1; the evolved row follows its base row.
    int found = 0;
    // Takes the smallest OrderId among the card's rows, with 0 standing for nothing found yet. If
    // a card's lowest row is 7, suffix A gives 7 and suffix B gives 8; an id without rows gives 0.
    for (const auto& row : Template::static_weapon_attribute::Tables.Rows())
        if (row.WeaponId == id && (found == 0 || row.OrderId < found)) found = row.OrderId;
    return found == 0 ? 0 : found + plus;
}

std::array<int, 3> RewardPanel::ResultSlots(int offset) {
    std::array<int, 3> slots{};
    for (std::size_t k = 0; k < slots.size(); ++k) slots[k] = SlotOf((kStartIndexs[k] + offset) % 13);
    return slots;
}

void RewardPanel::OpenRewardPanel(int result) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlayBGM(3);
    for (const auto& cell : rewardItems) Hide(cell);
    Hide(spinGO);
    Hide(rewardGO);
    if (spinGO) PanelParts::PopIn(*spinGO, 1, 0.4f);

    if (result < 1 || result > kMaxResults)
        GameDebug::LogError(fmt::format("转盘结果数 {} 不在 1..{}, 按 {} 处理", result, kMaxResults,
                                        std::clamp(result, 1, kMaxResults)));
    resultNum = std::clamp(result, 1, kMaxResults);
    // Time is stopped and the panel shown before it is known whether there is anything to win, so
    // the early way out below has to go through Close and not just return.
    eng::Time::SetScale(0);
    PanelParts::Show(btnGO.Get(), true);
    PanelParts::Show(btnSpin.Get(), true);
    finalList.clear();
    itemList.clear();
    awarded.clear();
    // Reset on each opening because OnClickBegin adds the offset to these values in place.
    rewardIndexs = kStartIndexs;
    Owner().SetActive(true);
    Hide(fx_TableRun);
    Hide(fx_TableStop);

    for (const auto& card : CardPoolData::RewardList) {
        if (!card) continue;
        const std::string& id = card->WeaponID;
        if (!IsWeapon(id)) {
            itemList.push_back(id);
            continue;
        }
        // A weapon at level 5 can only go on to its evolved form, and it enters the wheel as a B
        // entry only when HasBuffMatch accepts it; otherwise it is left out. Weapons at another
        // level enter as A entries.
        const int level = CardItem::OwnedWeaponLv(id);
        if (level != 5)
            itemList.push_back(id + "A");
        else if (CardPoolData::HasBuffMatch(id))
            itemList.push_back(id + "B");
    }
    if (itemList.empty()) {
        // Every owned card is at its top: nothing to spin for.
        GameDebug::LogShowy("转盘没有可升级的卡牌, 关闭");
        Close();
        return;
    }
    // Fills up to ten entries by repeating the list from its start: three cards a, b, c become a b
    // c a b c a b c a. The index also runs into the copies, which are in the same order, so the
    // cycle holds. The list must not be empty here, which the check above ensures.
    for (std::size_t i = 0; itemList.size() < kSlots; ++i) itemList.push_back(itemList[i]);

    const std::vector<int> draws = ZarnAlgo::GetRandom(0, static_cast<int>(itemList.size()), kSlots, 0);
    // Draws count from 1, so a draw of 1 takes the first entry; a draw of 0 is raised to the first
    // entry as well. The code below reads finalList up to index 9, so the draw has to deliver ten
    // values.
    for (int v : draws) finalList.push_back(itemList[std::size_t(std::max(v - 1, 0))]);
    for (int i = 0; i < kSlots; ++i) {
        eng::Image* icon = rewardIconImages[std::size_t(i)].Get();
        if (!icon) continue;
        PanelParts::SetIcon(icon, "Icons/" + finalList[std::size_t(i)], {80, 80});
        if (auto* rect = icon->GetComp<eng::RectNode>()) rect->SetAnchoredPosition({0, 111});
    }
    if (trans_Pointer) {
        trans_Pointer->SetLocalEulerZ(0);
        const auto needles = trans_Pointer->Owner().Children();
        // With one result only the first needle stays, with two the first and second. The pointer
        // is back at angle 0, so the next spin starts from the same place.
        for (std::size_t j = 0; j < needles.size(); ++j) needles[j]->SetActive(int(j) < resultNum);
    }
}

void RewardPanel::OnClickBegin() {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(51);
    offset = eng::Random::Range(0, kSlots);
    for (int& index : rewardIndexs) index = (index + offset) % 13;
    // The button goes away before the spin starts, so a second click cannot move the indexes
    // again.
    Hide(btnGO);
    Hide(btnSpin);
    PanelParts::Show(fx_TableRun.Get(), true);
    if (!trans_Pointer) {
        openAward();
        return;
    }
    const eng::Ref<RewardPanel> self(this);
    // Five full turns and then the angle of the offset slot: offset 3 turns to -1800 - 108 = -1908
    // degrees in 3 s. Beyond360 is needed for the full turns to be played.
    spin_ = eng::TransformTweens::TurnLocal(*trans_Pointer, -1800 - angles[std::size_t(offset)], 3,
                                            eng::TurnMode::Beyond360);
    spin_->Eased(eng::Ease::OutSine).Unscaled().WhenUpdated([self] {
        if (self) self->CheckPointer();
    });
    spin_->WhenDone([self] {
        if (!self) return;
        Hide(self->fx_TableRun);
        if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(5);
        PanelParts::Show(self->fx_TableStop.Get(), true);
        auto wait = eng::Tweens::NewSequence();
        // The stopped wheel stays in view for one second of real time before the award page
        // replaces it.
        wait->AppendInterval(1).AppendCallback([self] {
            if (!self) return;
            self->openAward();
            Hide(self->fx_TableStop);
        });
        wait->Unscaled().LiveWith(*self);
    });
}

void RewardPanel::CheckPointer() {
    if (!trans_Pointer) return;
    const float z = std::fabs(trans_Pointer->LocalEulerZ());
    const float turn = std::fmod(z, 360.0f);
    // Testangles is the slot angle table read backwards, so a turn of 325 belongs to slot 1.
    // Neighbouring slots are at least 35 degrees apart, so a window of 10 to each side matches one
    // slot at most. iconIndex remembers the last slot, which gives one hop per pass and not one
    // per frame.
    for (int i = 0; i < kSlots; ++i)
        if (std::fabs(Testangles[std::size_t(i)] - turn) < 10 && iconIndex != i) {
            iconIndex = i;
            IconAnimation(i);
        }
}

void RewardPanel::IconAnimation(int slot) {
    eng::Image* icon = rewardIconImages[std::size_t(slot)].Get();
    auto* rect = icon ? icon->GetComp<eng::RectNode>() : nullptr;
    if (!rect) return;
    // Put back to rest first, as an earlier hop may still be under way. The height then follows a
    // triangle: 136 at a quarter of the time, 161 at half, 111 again at the end.
    rect->SetAnchoredPosition({0, 111});
    const eng::Ref<eng::RectNode> r(rect);
    auto hop = eng::Tweens::Value(0, 1, 0.3f, [r](float t) {
        if (r) r->SetAnchoredPosition({0, 111 + 50 * (t < 0.5f ? t * 2 : (1 - t) * 2)});
    });
    hop->Eased(eng::Ease::Linear).Unscaled().LiveWith(*this);
}

void RewardPanel::openAward() {
    // The cells in use start hidden, and Reveal shows only those filled below, so a skipped result
    // leaves its place empty.
    for (int i = 0; i < resultNum; ++i) {
        Hide(fx_reward[std::size_t(i)]);
        Hide(reward[std::size_t(i)]);
    }
    Hide(spinGO);
    PanelParts::Show(rewardGO.Get(), true);
    PanelParts::Show(spinBtnGO.Get(), true);

    std::vector<int> filled;
    for (int i = 0; i < resultNum; ++i) {
        const std::string& entry = finalList[std::size_t(SlotOf(rewardIndexs[std::size_t(i)]))];
        const bool weapon = IsWeapon(entry);
        const std::string id = weapon ? entry.substr(0, entry.size() - 1) : entry;
        // The level is read afresh for each needle, because an earlier one may have raised the
        // same card. A buff at level 4 hit twice goes to 5 the first time and is skipped the
        // second; a weapon's top is 6.
        const int level = weapon ? CardItem::OwnedWeaponLv(id) : CardItem::OwnedBuffLv(id);
        if ((weapon && level >= 6) || (!weapon && level >= 5)) {
            // An earlier needle took this card to its top; the others still count.
            GameDebug::LogShowy(fmt::format("转盘结果 {}: {} 已满级, 跳过", i, id));
            continue;
        }
        // A card item made just for this step applies the level. Its kind and new level are read
        // before it is destroyed, since the cell texts below need them.
        CardItem* card = eng::SceneObject::Create("WheelCard", &Owner())->AddComp<CardItem>();
        const bool ok = card->Init(id, level, false);
        if (ok) card->Lvup();
        const int kind = card->Kind();
        const int now = card->CurStar();
        eng::SceneObject::Destroy(&card->Owner());
        if (!ok) continue;
        // Recorded before the cell is looked up, so a level that was applied is listed even when
        // there is no cell to show it.
        awarded.push_back(id);
        eng::SceneObject* cell = rewardItems[std::size_t(i)].Get();
        if (!cell) continue;
        if (!weapon) {
            const auto* row = FirstBuffRow(id);
            starIndex[std::size_t(i)] =
                PanelParts::FillResultCell(*cell, "Icons/" + id, "Sprite/BG1", row ? PanelParts::Localised(row->Name) : id,
                                           row ? PanelParts::Localised(row->Desc) : "", now, false);
        } else {
            // The icon and text follow the level reached, not the suffix of the entry: level 6
            // shows the evolved row, lower levels the base row. Kind 2 and a first level use the
            // full description, other cases the level-up text.
            const std::string suffix = now == 6 ? "B" : "A";
            const auto* row = Template::static_weapon_attribute::GetTable(GetWeaponOrderId(id + suffix), false);
            const std::string desc = !row ? "" : (kind == 2 || now == 1 ? row->Desc : row->LvUpDesc);
            starIndex[std::size_t(i)] = PanelParts::FillResultCell(
                *cell, "Icons/" + id + suffix, fmt::format("Sprite/BG{}", kind),
                row ? PanelParts::Localised(row->Name) : id, PanelParts::Localised(desc), now, kind == 2);
        }
        filled.push_back(i);
    }
    Reveal(filled);
}

void RewardPanel::Reveal(const std::vector<int>& cells) {
    // With nothing applied no cell appears, but the page and its OK button are already up, so the
    // player can still leave.
    if (cells.empty()) return;
    SoundManager* sound = SoundManager::Instance.Get();
    const eng::Ref<RewardPanel> self(this);
    if (cells.size() == 1) {
        eng::SceneObject* cell = rewardItems[std::size_t(cells[0])].Get();
        if (!cell) return;
        const int star = starIndex[std::size_t(cells[0])];
        const eng::Ref<eng::SceneObject> c(cell);
        PanelParts::PopIn(*cell, 1.1f, 0.2f, eng::Ease::Linear, [c, star] {
            if (!c) return;
            if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(5);
            PanelParts::ScaleTo(*c, 1, 0.2f, eng::Ease::Linear, [c, star] {
                if (c) PanelParts::PlayStarFx(*c, star);
            });
        });
        return;
    }
    // The sounds start together at once, while the cells follow 0.6 s apart. The list has at most
    // three entries because resultNum is clamped, which keeps the index inside the sound table.
    if (sound)
        for (std::size_t k = 0; k < cells.size(); ++k) sound->PlaySE(std::array<int, 3>{5, 7, 8}[k]);
    auto seq = eng::Tweens::NewSequence();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int i = cells[k];
        if (k > 0) seq->AppendInterval(0.6f);
        seq->AppendCallback([self, i] {
            if (!self) return;
            eng::SceneObject* cell = self->rewardItems[std::size_t(i)].Get();
            eng::SceneObject* bg = cell ? cell->FindChild("bg") : nullptr;
            if (!bg) return;
            // With several results the cell is switched on whole and only its background grows; a
            // single result grows the entire cell.
            cell->SetActive(true);
            const int star = self->starIndex[std::size_t(i)];
            const eng::Ref<eng::SceneObject> c(cell);
            const eng::Ref<eng::SceneObject> b(bg);
            PanelParts::PopIn(*bg, 1.1f, 0.2f, eng::Ease::Linear, [c, b, star] {
                if (!b) return;
                PanelParts::ScaleTo(*b, 1, 0.2f, eng::Ease::Linear, [c, star] {
                    if (c) PanelParts::PlayStarFx(*c, star);
                });
            });
        });
    }
    seq->Unscaled().LiveWith(*this);
}

void RewardPanel::OnClickExit() {
    eng::SceneObject* exit = spinBtnGO.Get();
    auto* button = exit ? exit->GetComp<eng::Button>() : nullptr;
    // Disabled while the press animation plays, so that a second click cannot close the panel
    // twice. It is enabled again just before closing, because the same button serves the next
    // opening.
    if (button) button->SetInteractable(false);
    const eng::Ref<RewardPanel> self(this);
    const auto act = [self] {
        if (!self) return;
        for (const auto& cell : self->rewardItems) Hide(cell);
        Hide(self->spinBtnGO);
        if (auto* b = self->spinBtnGO ? self->spinBtnGO->GetComp<eng::Button>() : nullptr) b->SetInteractable(true);
        self->Close();
    };
    if (exit)
        PanelParts::Press(*exit, act);
    else
        act();
}

void RewardPanel::Close() {
    Hide(fx_TableRun);
    Hide(fx_TableStop);
    PanelParts::CloseModal(Owner());
    // Opening the wheel changed the music, so closing it has to bring the battle music back.
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlayFightBGM();
}
