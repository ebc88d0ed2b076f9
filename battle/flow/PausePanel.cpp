/*
 * Runs the battle's pause screen: the owned weapons and props, a damage statistics page, a sound
 * switch and a confirmed way out of the battle. Build creates the widgets, hands them to the
 * component and calls Wire to connect the buttons. OnFirstFrame binds the slots to their indices
 * and loads the saved sound settings, while OnEnabled refreshes the slots at each showing. The
 * screen ends in one of two ways: the OK button shrinks it and goes through CloseModal, and the
 * confirmed quit goes to the HUD's game over window. Button work mostly runs in tween callbacks,
 * which therefore test a Ref to the panel first.
 */
#include "battle/flow/PausePanel.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/PanelParts.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

eng::Ref<PausePanel> PausePanel::Instance;

namespace {

constexpr eng::Color kButton{0.3f, 0.5f, 0.9f, 1};

// During a battle the HeroManager knows the hero; without one, the hero chosen for play is used.
int HeroId() {
    const HeroManager* m = HeroManager::Instance.Get();
    return m ? m->CurHeroID() : GameManager::HeroToPlay();
}

void Listen(const eng::Ref<eng::Button>& b, std::function<void()> fn) {
    if (b) b->OnClickEvent().AddListener(std::move(fn));
}

// Fills one statistics line; a null widget is skipped. The division is done in double, since 50 /
// 200 in integers would give an empty bar instead of 0.25. A total of zero gives an empty bar.
void SetRow(eng::Label* name, eng::Label* dps, eng::Image* bar, const std::string& nameText, int dmg,
            long long total, const eng::SpriteRef& sprite) {
    if (name) name->SetText(nameText);
    if (dps) dps->SetText(PausePanel::ShareText(dmg, total));
    if (bar) {
        bar->SetFillAmount(total > 0 ? float(double(dmg) / double(total)) : 0.0f);
        bar->SetSprite(sprite);
    }
}

}  // namespace

PausePanel* PausePanel::Build(eng::SceneObject& panel) {
    using P = PanelParts;
    eng::SceneObject* root = &P::Node("Root", &panel, {0, 0}, {680, 1100})->Owner();
    eng::Image* role = P::Picture("RoleIcon", root, {0, 400}, {160, 160});
    // Widgets are collected in locals first, because the component that will hold them is not
    // added until the whole layout stands.
    std::array<DisplayItem*, 6> weapons{}, props{};
    for (int i = 0; i < 6; ++i) {
        // Six slots 105 apart, centred: x runs from -262.5 to 262.5. The props use the same
        // columns 140 lower.
        weapons[std::size_t(i)] =
            DisplayItem::Build(fmt::format("Weapon{}", i).c_str(), root, {(float(i) - 2.5f) * 105, 220});
        props[std::size_t(i)] = DisplayItem::Build(fmt::format("Prop{}", i).c_str(), root, {(float(i) - 2.5f) * 105, 80});
    }
    eng::Button* ok = P::Button("OkBtn", root, {0, -120}, {260, 80}, "Resume", {0.3f, 0.7f, 0.35f, 1});
    eng::Button* stat = P::Button("StatBtn", root, {-200, -240}, {200, 70}, "Statistics", kButton);
    eng::Button* mute = P::Button("MuteBtn", root, {200, -240}, {120, 70}, "", kButton);
    eng::Image* muteIcon = P::Picture("Icon", &mute->Owner(), {0, 0}, {56, 56});
    eng::Button* lobby = P::Button("LobbyBtn", root, {0, -360}, {260, 80}, "Quit", {0.8f, 0.3f, 0.3f, 1});

    eng::SceneObject* tip = &P::Node("TipPanel", &panel, {0, 0}, {720, 1280})->Owner();
    // "Shade" has to stay child 0 and "Box" child 1: onClickLobbyBtn pops in the child at index 1.
    P::Picture("Shade", tip, {0, 0}, {720, 1280}, {0, 0, 0, 0.6f});
    eng::SceneObject* tipBox = &P::Picture("Box", tip, {0, 0}, {560, 360}, {0.2f, 0.2f, 0.25f, 1})->Owner();
    P::Text("Text", tipBox, {0, 90}, {500, 80}, 28)->SetText("Leave the battle? It counts as a defeat.");
    eng::Button* closeTip = P::Button("CloseTipBtn", tipBox, {240, 150}, {60, 60}, "X", {0.4f, 0.4f, 0.45f, 1});
    eng::Button* resume = P::Button("ResumeBtn", tipBox, {-120, -100}, {200, 80}, "Stay", kButton);
    eng::Button* quit = P::Button("QuitBtn", tipBox, {120, -100}, {200, 80}, "Leave", {0.8f, 0.3f, 0.3f, 1});
    tip->SetActive(false);

    eng::SceneObject* stats = &P::Picture("StatPanel", &panel, {0, 0}, {660, 900}, {0.12f, 0.12f, 0.16f, 0.95f})->Owner();
    eng::Image* statRole = P::Picture("RoleIcon", stats, {-230, 360}, {100, 100});
    // Builds one statistics line and hands its name, share and bar back through the reference
    // parameters. The returned row object lets the caller add an icon or hide the line.
    const auto row = [&](const char* name, float y, eng::Label*& n, eng::Label*& d, eng::Image*& b) {
        eng::SceneObject* r = &P::Node(name, stats, {0, y}, {620, 70})->Owner();
        n = P::Text("Name", r, {-180, 0}, {220, 50}, 22);
        b = P::Picture("Bar", r, {60, 0}, {240, 24}, {1, 1, 1, 1});
        // The fill amount set by SetRow is meant for an image of type Filled.
        b->SetType(eng::ImageType::Filled);
        d = P::Text("DPS", r, {250, 0}, {120, 50}, 22);
        return r;
    };
    eng::Label *rwName = nullptr, *rwDps = nullptr, *skName = nullptr, *skDps = nullptr;
    eng::Image *rwBar = nullptr, *skBar = nullptr;
    row("RoleWeapon", 250, rwName, rwDps, rwBar);
    eng::SceneObject* skill = row("Skill", 170, skName, skDps, skBar);
    std::array<eng::Image*, 5> wIcon{}, wBar{};
    std::array<eng::Label*, 5> wName{}, wDps{};
    for (int i = 0; i < 5; ++i) {
        // Rows are 70 high at a pitch of 90: y is 80, -10, -100, -190 and -280, which keeps the
        // last one above the Close button at -400.
        eng::SceneObject* r =
            row(fmt::format("Weapon{}", i).c_str(), 80 - 90 * float(i), wName[std::size_t(i)], wDps[std::size_t(i)],
                wBar[std::size_t(i)]);
        wIcon[std::size_t(i)] = P::Picture("Icon", r, {-290, 0}, {56, 56});
    }
    eng::Button* closeStat = P::Button("CloseBtn", stats, {0, -400}, {200, 70}, "Close", kButton);
    stats->SetActive(false);

    PausePanel* p = panel.AddComp<PausePanel>();
    p->roleIcon = role;
    p->statPanelRoleIcon = statRole;
    p->okBtn = ok;
    p->lobbyBtn = lobby;
    p->statBtn = stat;
    p->muteBtn = mute;
    p->closestatPanelBtn = closeStat;
    p->skillTrans = skill;
    for (std::size_t i = 0; i < 6; ++i) {
        p->weaponItems[i] = weapons[i];
        p->propItems[i] = props[i];
    }
    p->tipPanel = tip;
    p->closeTipBtn = closeTip;
    p->resumeBtn = resume;
    p->quitBtn = quit;
    p->yellowBar = eng::Sprite::LoadOrPlaceholder("Sprite/pause_yellowbar", {240, 24});
    p->greenBar = eng::Sprite::LoadOrPlaceholder("Sprite/pause_greenbar", {240, 24});
    p->statPanel = stats;
    p->statRoleWeaponName = rwName;
    p->statRoleWeaponDPS = rwDps;
    p->statRoleWeaponBar = rwBar;
    p->statRoleSkillName = skName;
    p->statRoleSkillDPS = skDps;
    p->statRoleSkillBar = skBar;
    for (std::size_t i = 0; i < 5; ++i) {
        p->statWeaponIcon[i] = wIcon[i];
        p->statWeaponBar[i] = wBar[i];
        p->statWeaponName[i] = wName[i];
        p->statWeaponDPS[i] = wDps[i];
    }
    p->close = eng::Sprite::LoadOrPlaceholder("Sprite/sound_off", {56, 56});
    p->open = eng::Sprite::LoadOrPlaceholder("Sprite/sound_on", {56, 56});
    // A starting picture; OnFirstFrame replaces it once the saved settings are read.
    muteIcon->SetSprite(p->open);
    // Must follow the assignments above: Listen skips a button that is still null, and that button
    // would then do nothing.
    p->Wire();
    return p;
}

void PausePanel::OnCreate() { Instance = this; }

void PausePanel::Wire() {
    const eng::Ref<PausePanel> self(this);
    // Wraps a member function so that a click arriving after the panel is gone is dropped and not
    // run on a dead object.
    const auto bind = [self](void (PausePanel::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    Listen(okBtn, bind(&PausePanel::onClickOKBtn));
    Listen(lobbyBtn, bind(&PausePanel::onClickLobbyBtn));
    Listen(statBtn, bind(&PausePanel::onClickStatBtn));
    Listen(muteBtn, bind(&PausePanel::onClickMuteBtn));
    Listen(closestatPanelBtn, bind(&PausePanel::onClickCloseBtn));
    Listen(closeTipBtn, bind(&PausePanel::OnClickCloseTipBtn));
    // Closes just the question; the pause screen stays up and the battle stays stopped.
    Listen(resumeBtn, [self] {
        if (self && self->resumeBtn)
            PanelParts::Press(self->resumeBtn->Owner(), [self] {
                if (self) PanelParts::Show(self->tipPanel.Get(), false);
            });
    });
    Listen(quitBtn, bind(&PausePanel::OnClickBtnQuit));
}

void PausePanel::OnDestroyed() {
    // Cleared only while it still points here, so that destroying an old panel does not wipe the
    // entry of a newer one.
    if (Instance.Get() == this) Instance = nullptr;
}

void PausePanel::OnFirstFrame() {
    Init();
    // Both settings count as on (1) when nothing has been saved yet.
    soundSetting = eng::Prefs::GetInt("soundSetting", 1);
    musicSetting = eng::Prefs::GetInt("musicSetting", 1);
    RefreshMuteIcon();
}

void PausePanel::OnEnabled() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ControlJoystickShow(false);
    RefreshSlots();
}

void PausePanel::Init() {
    const int id = HeroId();
    // Pads the id to three digits: hero 7 gives Icons/C007 and hero 12 gives Icons/C012.
    const std::string icon = id <= 9 ? fmt::format("Icons/C00{}", id) : fmt::format("Icons/C0{}", id);
    PanelParts::SetIcon(roleIcon.Get(), icon, {160, 160});
    PanelParts::SetIcon(statPanelRoleIcon.Get(), icon, {100, 100});
    for (int i = 0; i < 6; ++i) {
        // The second argument separates the two rows: 1 for the weapon slots, 2 for the prop
        // slots.
        if (weaponItems[std::size_t(i)]) weaponItems[std::size_t(i)]->InitData(i, 1);
        if (propItems[std::size_t(i)]) propItems[std::size_t(i)]->InitData(i, 2);
    }
}

void PausePanel::RefreshSlots() {
    // Walks the addresses of the two arrays, so neither array is copied.
    for (const auto* items : {&weaponItems, &propItems})
        for (const auto& item : *items)
            if (item) item->RefreshView();
}

void PausePanel::RefreshMuteIcon() {
    if (!muteBtn) return;
    // The speaker shows as on while at least one of the two settings is on.
    if (eng::SceneObject* icon = muteBtn->Owner().ChildByName("Icon"))
        if (auto* image = icon->GetComp<eng::Image>()) image->SetSprite(soundSetting != 0 || musicSetting != 0 ? open : close);
}

void PausePanel::onClickOKBtn() {
    const eng::Ref<PausePanel> self(this);
    // CloseModal waits for the shrink, so the battle does not move on behind a panel that is still
    // visible. The scale stays at 0 afterwards and OnEnabled does not reset it, so whoever shows
    // the panel again has to scale it up.
    PanelParts::ScaleTo(Owner(), 0, 0.25f, eng::Ease::Linear, [self] {
        if (self) PanelParts::CloseModal(self->Owner());
    });
}

void PausePanel::onClickStatBtn() {
    // Locked until the page has fully popped in, about 0.35 s with the press, so a second tap
    // cannot restart the animation. The figures are filled in at that same moment.
    if (statBtn) statBtn->SetInteractable(false);
    const eng::Ref<PausePanel> self(this);
    PanelParts::Press(statBtn->Owner(), [self] {
        if (!self || !self->statPanel) return;
        PanelParts::PopIn(*self->statPanel, 1, 0.25f, eng::Ease::Linear, [self] {
            if (!self) return;
            self->RefreshStatistics();
            if (self->statBtn) self->statBtn->SetInteractable(true);
        });
    });
}

// Two decimals: 1 of 3 gives 33.33%. A total of zero, before any damage is dealt, gives 0.00% and
// avoids a division by zero.
std::string PausePanel::ShareText(int dmg, long long total) {
    const double share = total > 0 ? double(dmg) / double(total) * 100.0 : 0.0;
    return fmt::format("{:.2f}%", share);
}

// A linear search from weapon id to the row's order id, as GetTable takes the latter. An unknown
// id gives 0.
int PausePanel::GetWeaponOrderID(const std::string& weaponId) {
    for (const auto& row : Template::static_weapon_attribute::Tables.Rows())
        if (row.WeaponId == weaponId) return row.OrderId;
    return 0;
}

// Two passes over the weapons: the first finds the total and the top damage dealer, the second
// fills the rows, since each share needs the finished total. With skill 100 and weapons 80, 100
// and 40, the total is 320, the second weapon gets the yellow bar and its share reads 31.25%.
void PausePanel::RefreshStatistics() {
    const HeroManager* m = HeroManager::Instance.Get();
    if (!m) return;
    // The highest starts as the skill; a later weapon equal to it takes its place.
    std::string highest = m->SkillWeaponId;
    int highestDmg = m->SkillTotalDmg;
    // The sum is kept in 64 bits, because several int damage counts together can pass the int
    // range.
    long long total = m->SkillTotalDmg;
    for (const auto& w : m->HeroWeapons) {
        total += w->TotalDmg;
        if (w->TotalDmg >= highestDmg) {
            highest = w->WeaponID;
            highestDmg = w->TotalDmg;
        }
    }
    // Falls back to the raw id when the table has no row for the weapon.
    const auto nameOf = [](const std::string& id) {
        const auto* row = Template::static_weapon_attribute::GetTable(GetWeaponOrderID(id), false);
        return row ? PanelParts::Localised(row->Name) : id;
    };
    const auto barOf = [&](bool isHighest) { return isHighest ? yellowBar : greenBar; };
    // Only id 1 formats to "C001" (12 gives "C0012"), so hero 1 alone has no skill row.
    const bool skillRow = fmt::format("C00{}", HeroId()) != "C001";
    PanelParts::Show(skillTrans.Get(), skillRow);
    if (skillRow)
        SetRow(statRoleSkillName.Get(), statRoleSkillDPS.Get(), statRoleSkillBar.Get(), nameOf(m->SkillWeaponId),
               m->SkillTotalDmg, total, barOf(highest == m->SkillWeaponId));
    std::size_t next = 0;
    for (const auto& w : m->HeroWeapons) {
        const bool top = highest == w->WeaponID;
        // The hero's own weapon has a fixed row and does not use up one of the five below.
        if (!w->WeaponID.empty() && w->WeaponID[0] == 'J') {
            SetRow(statRoleWeaponName.Get(), statRoleWeaponDPS.Get(), statRoleWeaponBar.Get(), nameOf(w->WeaponID),
                   w->TotalDmg, total, barOf(top));
            continue;
        }
        // Skips and does not stop the loop, so that a "J" weapon further down the list still gets
        // its row.
        if (next >= statWeaponName.size()) continue;
        if (eng::Image* icon = statWeaponIcon[next].Get()) {
            // A level 6 weapon uses the "B" picture, lower levels the "A" one.
            PanelParts::SetIcon(icon, "Icons/" + w->WeaponID + (w->Lv == 6 ? "B" : "A"), {56, 56});
            icon->SetAlpha(1);
        }
        SetRow(statWeaponName[next].Get(), statWeaponDPS[next].Get(), statWeaponBar[next].Get(), nameOf(w->WeaponID),
               w->TotalDmg, total, barOf(top));
        ++next;
    }
    // Blanks the rows without a weapon: with two weapons besides the hero's own, rows 2 to 4 are
    // emptied. The icon is also made transparent, as an image without a sprite would show as a
    // plain square.
    for (; next < statWeaponName.size(); ++next) {
        if (eng::Image* icon = statWeaponIcon[next].Get()) {
            icon->SetSprite(nullptr);
            icon->SetAlpha(0);
        }
        if (statWeaponName[next]) statWeaponName[next]->SetText("");
        if (statWeaponDPS[next]) statWeaponDPS[next]->SetText("");
        if (statWeaponBar[next]) statWeaponBar[next]->SetFillAmount(0);
    }
}

void PausePanel::onClickCloseBtn() {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(33);
    if (!statPanel) return;
    // The callback needs just the page, so it holds that object and not the whole panel.
    const eng::Ref<eng::SceneObject> stats = statPanel;
    PanelParts::ScaleTo(*statPanel, 0, 0.25f, eng::Ease::Linear, [stats] {
        if (stats) stats->SetActive(false);
    });
}

void PausePanel::onClickMuteBtn() {
    if (!muteBtn) return;
    // Stays locked until the press callback has switched the settings, so a quick double tap
    // counts as one.
    muteBtn->SetInteractable(false);
    const eng::Ref<PausePanel> self(this);
    PanelParts::Press(muteBtn->Owner(), [self] {
        if (!self) return;
        SoundManager* sound = SoundManager::Instance.Get();
        // One button drives both settings and brings them into step: if either is 1 both become 0,
        // and with both at 0 they become 1.
        const int to = self->soundSetting == 1 || self->musicSetting == 1 ? 0 : 1;
        self->soundSetting = self->musicSetting = to;
        eng::Prefs::SetInt("soundSetting", to);
        eng::Prefs::SetInt("musicSetting", to);
        const UIManager* ui = UIManager::Instance.Get();
        if (sound) {
            if (to == 1 && ui && ui->bossFight)
                sound->PlayBGM(1);
            else
                sound->PlayFightBGM();
        }
        self->RefreshMuteIcon();
        if (self->muteBtn) self->muteBtn->SetInteractable(true);
    });
}

void PausePanel::onClickLobbyBtn() {
    const eng::Ref<PausePanel> self(this);
    PanelParts::Press(lobbyBtn->Owner(), [self] {
        if (!self || !self->tipPanel) return;
        const auto children = self->tipPanel->Children();
        // The question's root is shown first, so the shade appears at once while the box grows
        // over it.
        self->tipPanel->SetActive(true);
        if (children.size() > 1) PanelParts::PopIn(*children[1], 1, 0.25f);
    });
}

void PausePanel::OnClickCloseTipBtn() { PanelParts::Show(tipPanel.Get(), false); }

// Shrinks the whole panel after the press, then hides it before asking the HUD for the game over
// window. It does not go through CloseModal, so this path does not itself give the battle its
// speed back.
void PausePanel::OnClickBtnQuit() {
    const eng::Ref<PausePanel> self(this);
    PanelParts::Press(quitBtn->Owner(), [self] {
        if (!self) return;
        PanelParts::ScaleTo(self->Owner(), 0, 0.25f, eng::Ease::Linear, [self] {
            if (!self) return;
            self->Owner().SetActive(false);
            if (UIManager* ui = UIManager::Instance.Get()) ui->CallGameOverWindow();
        });
    });
}
