/*
 * Builds and runs the talent tree: one TalentItem per player level and, beside it, a core column
 * of MainTalentItem nodes and lines. A row goes through Build, InitData and MoveToContent in that
 * order, because its place and its core piece depend on the level and ids that InitData reads.
 * Whether a talent is open follows from comparing its EvolveId with the progress in
 * TalentView::General or TalentView::Core. A click writes the selection into the shared
 * TalentView, which then shows the unlock or lock info.
 */
#include "lobby/gear/TalentItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_dna_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/TalentView.h"
#include "lobby/shell/LobbyUIController.h"

#include <algorithm>
#include <string>

namespace {

using W = HudWidgets;
using Row = Template::static_dna_data;

constexpr eng::Vec2 kNode{150, 150};
constexpr float kSide = 270;      // outer nodes from the row's centre
constexpr float kCoreX = 440;     // the core column
constexpr float kFxDelay = 1.0f;  // input back on after an unlock effect
// Locked pictures are dimmed, unlocked ones drawn as they are.
constexpr eng::Color kLockTint{0.4f, 0.4f, 0.4f, 1};
constexpr eng::Color kUnlockTint = eng::kWhite;

const Row* RowOf(int orderId) { return Row::Tables.Get(orderId); }
// An unknown id gives 0, which a progress of 0 would already satisfy, so InitData separately rules
// out a button without a talent.
int EvolveOf(int orderId) {
    const Row* row = RowOf(orderId);
    return row ? row->EvolveId : 0;
}
int LevelOf(int orderId) {
    const Row* row = RowOf(orderId);
    return row ? row->PlayerLevel : 0;
}

// Null is accepted, so callers can pass the result of Get() unchecked.
void Show(eng::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}
void Show(eng::Component* comp, bool on) {
    if (comp) comp->Owner().SetActive(on);
}

// A node: its background (the button's image) and its stat icon.
eng::Button* MakeNode(const char* name, eng::SceneObject& row, float x) {
    eng::Button* button = W::Button(name, &row, {x, 0}, kNode, "", kLockTint);
    // IconOf finds this picture by its name. It ignores raycasts so that a tap on the icon reaches
    // the button.
    W::Picture("icon", &button->Owner(), {0, 0}, {110, 110})->SetRaycastTarget(false);
    return button;
}

eng::Image* Segment(const char* name, eng::SceneObject& row, eng::Vec2 at, eng::Vec2 size) {
    eng::Image* image = W::Picture(name, &row, at, size, kLockTint);
    image->SetRaycastTarget(false);
    return image;
}

eng::SceneObject* Effect(const char* name, eng::SceneObject& parent) {
    eng::SceneObject* fx = &W::Picture(name, &parent, {0, 0}, {200, 200}, {1, 1, 0.6f, 0.45f})->Owner();
    // At 200 x 200 the effect covers the whole 150 x 150 node, so it must not take the taps meant
    // for the button.
    fx->GetComp<eng::Image>()->SetRaycastTarget(false);
    fx->SetActive(false);
    return fx;
}

// The look of a node or segment by its state.
void Paint(eng::Image* image, bool unlocked, const eng::SpriteRef& locked, const eng::SpriteRef& open) {
    if (!image) return;
    image->SetSprite(unlocked ? open : locked);
    image->SetColor(unlocked ? kUnlockTint : kLockTint);
}

eng::Image* IconOf(eng::Button* button) {
    eng::SceneObject* icon = button ? button->Owner().ChildByName("icon") : nullptr;
    return icon ? icon->GetComp<eng::Image>() : nullptr;
}

LobbyUIController* Hub() { return LobbyUIController::Instance(); }

// An unlock effect from its start; the lobby's input comes back once it has played.
void PlayUnlock(eng::SceneObject* fx) {
    if (fx) {
        fx->SetActive(false);
        fx->SetActive(true);
    }
    // Done even when there is no effect, so the lobby's input is asked back in either case.
    if (LobbyUIController* hub = Hub()) hub->DelayOpenEventSystem(kFxDelay);
}

}  // namespace

// --- TalentItem -------------------------------------------------------------------------------

TalentItem* TalentItem::Build(eng::SceneObject& row, TalentView& view) {
    auto* item = row.AddComp<TalentItem>();
    item->view = &view;
    // The path: outer segments to the rows above and below, inner ones between nodes.
    // The segment from the row below into the row's first node: under button 3
    // on an even row (image_lineLeft), under button 1 on an odd one (image_lineRight).
    item->image_lineLeft = Segment("image_lineLeft", row, {kSide, -kHeight / 2}, {24, kHeight - kNode.y});
    // Centred on the row's lower edge and one node shorter than a row, so it fills just the gap
    // between nodes of neighbouring rows.
    item->image_lineRight = Segment("image_lineRight", row, {-kSide, -kHeight / 2}, {24, kHeight - kNode.y});
    // Fills the gap between two nodes: 270 - 150 = 120 wide around x = 135, so from 75, the middle
    // node's edge, to 195, the outer node's edge.
    item->image_line1 = Segment("image_line1", row, {kSide / 2, 0}, {kSide - kNode.x, 24});
    item->image_line2 = Segment("image_line2", row, {-kSide / 2, 0}, {kSide - kNode.x, 24});
    item->button_talent1 = MakeNode("button_talent1", row, -kSide);
    item->button_talent2 = MakeNode("button_talent2", row, 0);
    item->button_talent3 = MakeNode("button_talent3", row, kSide);
    const char* fxNames[] = {"fx_CanUnLock1", "fx_CanUnLock2", "fx_CanUnLock3"};
    eng::Button* buttons[] = {item->button_talent1.Get(), item->button_talent2.Get(), item->button_talent3.Get()};
    // The effects are children of their buttons, so hiding a button hides its effects too.
    for (int i = 0; i < 3; ++i) item->fx_CanUnLock[i] = Effect(fxNames[i], buttons[i]->Owner());
    item->fx_unLock1 = Effect("fx_unLock1", buttons[0]->Owner());
    item->fx_unLock2 = Effect("fx_unLock2", buttons[1]->Owner());
    item->fx_unLock3 = Effect("fx_unLock3", buttons[2]->Owner());
    item->text_level = W::Text("text_level", &row, {-kCoreX, 0}, {120, 60}, 36);
    // The order matters: RefreshSprite uses the value of TalentView::BonusKind as an index into
    // the arrays filled here.
    const char* stats[] = {"atk", "hp", "block", "heal"};
    for (int i = 0; i < 4; ++i) {
        item->btnIconSprite_Lock[i] = eng::Sprite::LoadOrPlaceholder(std::string("Sprite/talent_") + stats[i] + "_lock");
        item->btnIconSprite_UnLock[i] = eng::Sprite::LoadOrPlaceholder(std::string("Sprite/talent_") + stats[i]);
    }
    item->LockLine = eng::Sprite::LoadOrPlaceholder("Sprite/talent_line_lock");
    item->UnLockLine = eng::Sprite::LoadOrPlaceholder("Sprite/talent_line");
    item->LockBG = eng::Sprite::LoadOrPlaceholder("Sprite/talent_bg_lock");
    item->UnLockBG = eng::Sprite::LoadOrPlaceholder("Sprite/talent_bg");
    return item;
}

// Turns a button number into a place in orderIds, following a path that winds from side to side.
// Odd rows run left to right, so buttons 1, 2, 3 give 0, 1, 2. Even rows run right to left without
// the middle node, so button 3 gives 0, button 1 gives 1 and button 2 gives -1. A place beyond the
// level's talents is -1 as well.
int TalentItem::IndexOf(int button) const {
    const bool odd = level % 2 == 1;
    int index = -1;
    if (odd) index = button - 1;
    else if (button == 1) index = 1;
    else if (button == 3) index = 0;
    return index >= 0 && index < int(orderIds.size()) ? index : -1;
}

// 0 stands for a button without a talent.
int TalentItem::OrderIdOf(int button) const {
    const int index = IndexOf(button);
    return index >= 0 ? orderIds[index] : 0;
}

// Returns a reference so that InitData can write through it. In these flags 1 marks an unlocked
// talent and 0 a locked one.
int& TalentItem::FlagOf(int button) {
    return button == 1 ? talent1isLock : button == 2 ? talent2isLock : talent3isLock;
}

eng::Button* TalentItem::ButtonOf(int button) const {
    return (button == 1 ? button_talent1 : button == 2 ? button_talent2 : button_talent3).Get();
}

// The order id serves only to find the level; the row then takes all talents of that level. With
// test set, everything stays locked. Meant to run once per row, since each call registers the row
// and adds the click listeners again.
void TalentItem::InitData(int orderId, bool test) {
    level = LevelOf(orderId);
    orderIds = TabGet::Get_static_dna_data_ORDERIDS(level);
    const int general = test ? -1 : TalentView::General();
    for (int button = 1; button <= 3; ++button) {
        const int id = OrderIdOf(button);
        // A talent is open once progress has reached its EvolveId: at a progress of 5, ids 4 and 5
        // are open and 6 is locked.
        FlagOf(button) = id != 0 && !test && general >= EvolveOf(id) ? 1 : 0;
    }
    // One open talent is enough to set the row's own flag.
    isLock = talent1isLock == 1 || talent2isLock == 1 || talent3isLock == 1 ? 1 : 0;
    if (PlayerData* player = GameData::PlayerData.get()) {
        player->AllTalents.emplace_back(this);
        // Keeps the list sorted by each row's first order id, highest first. Rows that are gone or
        // empty count as 0 and sink to the end.
        std::sort(player->AllTalents.begin(), player->AllTalents.end(), [](const auto& a, const auto& b) {
            const int ka = a && !a->orderIds.empty() ? a->orderIds.front() : 0;
            const int kb = b && !b->orderIds.empty() ? b->orderIds.front() : 0;
            return ka > kb;
        });
    }
    if (text_level) text_level->SetText(std::to_string(level));
    RefreshView();
    // The listeners test this reference, so a click that comes after the row is gone does nothing.
    const eng::Ref<TalentItem> self(this);
    button_talent1->OnClickEvent().AddListener([self] { if (self) self->OnClickBtnTalent1(); });
    button_talent2->OnClickEvent().AddListener([self] { if (self) self->OnClickBtnTalent2(); });
    button_talent3->OnClickEvent().AddListener([self] { if (self) self->OnClickBtnTalent3(); });
}

// Draws from the flags without working them out again, so after an unlock the flags must be
// updated first.
void TalentItem::RefreshSprite() {
    const bool odd = level % 2 == 1;
    auto node = [&](int button) {
        eng::Button* b = ButtonOf(button);
        const int id = OrderIdOf(button);
        if (!b || id == 0) return;
        const bool open = FlagOf(button) == 1;
        const int kind = TalentView::BonusKind(id);
        // A row without a bonus keeps its look.
        if (kind < 0) return;
        Paint(b->Owner().GetComp<eng::Image>(), open, LockBG, UnLockBG);
        if (eng::Image* icon = IconOf(b)) icon->SetSprite(open ? btnIconSprite_UnLock[kind] : btnIconSprite_Lock[kind]);
    };
    for (int button = 1; button <= 3; ++button) node(button);
    // A segment takes the state of the node it leads into, so the open part of the path ends at
    // the last unlocked node.
    auto line = [&](const eng::Ref<eng::Image>& image, int button) {
        Show(image.Get(), true);
        Paint(image.Get(), FlagOf(button) == 1, LockLine, UnLockLine);
    };
    if (odd) {
        // On an odd row the path enters at button 1 from below and runs through 2 to 3, hence one
        // segment for each node.
        line(image_lineRight, 1);
        line(image_line2, 2);
        line(image_line1, 3);
        Show(image_lineLeft.Get(), false);
        Show(button_talent2.Get(), true);
    } else {
        // On an even row the path enters at button 3 and goes straight to button 1. With the
        // middle node hidden, both inner segments form that one stretch and follow button 1
        // together.
        line(image_line1, 1);
        line(image_line2, 1);
        line(image_lineLeft, 3);
        Show(image_lineRight.Get(), false);
        Show(button_talent2.Get(), false);
    }
    // Level 1 has nothing below it.
    if (!orderIds.empty() && orderIds.front() == 1) {
        Show(image_lineLeft.Get(), false);
        Show(image_lineRight.Get(), false);
    }
}

void TalentItem::RefreshView() {
    RefreshSprite();
    // All hints are cleared first, so the one for a talent unlocked since the last refresh goes
    // out.
    for (const auto& fx : fx_CanUnLock) Show(fx.Get(), false);
    const int general = TalentView::General();
    // No hint once the last talent of the sequence is open, or while the player's level is below
    // the row's.
    if (general >= EvolveOf(kLastGeneral) || PlayerData::PlayerLevel < level) return;
    const bool odd = level % 2 == 1;
    for (int index = 0; index < int(orderIds.size()); ++index) {
        const Row* row = RowOf(orderIds[index]);
        // Only the next talent in the sequence is hinted, and only if the coins cover its price.
        if (!row || row->EvolveId != general + 1 || PlayerData::Coin < row->Gold) continue;
        // The reverse of IndexOf, counted from 0: on an even row the first talent lights effect 2,
        // on button 3, and the second lights effect 0, on button 1.
        const int fx = odd ? index : (index == 0 ? 2 : 0);
        Show(fx_CanUnLock[fx].Get(), true);
    }
}

// Puts the row into its frame and adds the matching piece of the core column. The view's
// mainTalentOrderId counts down as core nodes are placed, so rows are to be moved from the highest
// level to the lowest.
void TalentItem::MoveToContent() {
    TalentView* v = view.Get();
    if (!v) return;
    const int frames = int(v->AllFarme.size());
    // The frames run from the highest level down: with 30 of them, level 30 goes to index 0 and
    // level 1 to index 29. Level 0, from an unknown order id, falls outside and is logged.
    const int at = frames - level;
    if (at < 0 || at >= frames || !v->AllFarme[at]) {
        GameDebug::LogError("talents: no frame for level " + std::to_string(level));
        return;
    }
    eng::SceneObject& frame = *v->AllFarme[at];
    frame.SetName("Frame" + std::to_string(level));
    Owner().SetParent(&frame, false);
    if (auto* rect = Owner().GetComp<eng::RectNode>()) rect->SetAnchoredPosition({0, 0});

    // The core node of this level, or the path between two core nodes.
    const Row* core = RowOf(v->mainTalentOrderId);
    if (core && level == core->PlayerLevel) {
        eng::RectNode* node = W::Node("MainTalentItem", &frame, {kCoreX, 0}, {kNode.x, TalentItem::kHeight});
        MainTalentItem* item = MainTalentItem::Build(node->Owner(), *v);
        item->InitData(v->mainTalentOrderId, false, false);
        // Stepped only after the node has taken its id, so the next match is with the core talent
        // before it. The count stops at the first one.
        if (v->mainTalentOrderId != MainTalentItem::kFirst) --v->mainTalentOrderId;
    } else if (orderIds.empty() || orderIds.front() != 1) {
        eng::RectNode* node = W::Node("MainTalentLine", &frame, {kCoreX, 0}, {kNode.x, TalentItem::kHeight});
        MainTalentItem* piece = MainTalentItem::Build(node->Owner(), *v);
        // After a step of the count, id + 1 is the core node placed last, higher up. This piece is
        // part of the path to it and stays locked until core progress reaches that node.
        piece->InitData(v->mainTalentOrderId + 1, true, false);
        piece->ChangeLine(TalentView::Core() < EvolveOf(v->mainTalentOrderId + 1));
    }
}

// The index is the button number, 1 to 3, not a place in orderIds.
void TalentItem::UnLockFx(int index) {
    PlayUnlock((index == 1 ? fx_unLock1 : index == 2 ? fx_unLock2 : fx_unLock3).Get());
}

// Gives back the first button, which the click handler keeps disabled while the talent tutorial is
// running.
void TalentItem::OpenBtn() {
    if (button_talent1) button_talent1->SetInteractable(true);
}

// Tests the level and the sequence, not the price; coins only affect the hint in RefreshView. A
// button without a talent has no row and gives false.
bool TalentItem::CanUnlock(int button) const {
    const int id = OrderIdOf(button);
    const Row* row = RowOf(id);
    if (!row || PlayerData::PlayerLevel < level) return false;
    // The sequence: this node is the one after the last unlocked.
    return row->EvolveId == TalentView::General() + 1;
}

void TalentItem::OnClickBtnTalent(int button) {
    TalentView* v = view.Get();
    eng::Button* b = ButtonOf(button);
    LobbyUIController* hub = Hub();
    if (!v || !b || IndexOf(button) < 0) return;
    // Disabled at once so that a second tap during the click animation can't open the info twice.
    // The view gets a callback to enable it again.
    b->SetInteractable(false);
    const eng::Ref<TalentItem> self(this);
    const eng::Ref<eng::Button> pressed(b);
    auto open = [self, pressed, button] {
        // Checked again, because the row, its view or the button may be gone by the time the
        // animation has finished.
        TalentView* v = self ? self->view.Get() : nullptr;
        if (!v || !pressed) return;
        v->talentOrderId = self->OrderIdOf(button);
        v->orderIdIndex = self->IndexOf(button);
        // Cleared so that the view knows a row talent is selected; a click on a core node clears
        // talentOrderId in the same way.
        v->MainTalentOrderId = 0;
        v->talentIndex = button;
        auto again = [pressed] {
            if (pressed) pressed->SetInteractable(true);
        };
        if (self->CanUnlock(button)) v->ShowUnLockInfo(v->talentOrderId, pressed.Get(), again);
        else v->ShowLockInfo(v->talentOrderId, pressed.Get(), again);
        // The tutorial keeps its node until the unlock lands.
        if (PlayerData::NoviceGuide["guide_talent"] == 0 && self->button_talent1)
            self->button_talent1->SetInteractable(false);
    };
    // Without a hub there is no animation, and the info opens directly.
    if (hub) hub->ClickAni(b->Owner().GetTransform(), open);
    else open();
}

void TalentItem::OnDestroyed() {
    // InitData registered this row with the player, so the player's talent data is told when the
    // row goes.
    if (PlayerData* player = GameData::PlayerData.get()) player->TalentClear();
}

// --- MainTalentItem -----------------------------------------------------------------------------

MainTalentItem* MainTalentItem::Build(eng::SceneObject& node, TalentView& view) {
    auto* item = node.AddComp<MainTalentItem>();
    item->view = &view;
    // Runs from the node's centre one full row down, to the centre of the piece below it.
    item->image_Line = Segment("image_Line", node, {0, -TalentItem::kHeight / 2}, {24, TalentItem::kHeight});
    item->button_mainTalent = W::Button("button_mainTalent", &node, {0, 0}, kNode, "", kLockTint);
    item->image_Icon = W::Picture("image_Icon", &item->button_mainTalent->Owner(), {0, 0}, {110, 110});
    item->image_Icon->SetRaycastTarget(false);
    item->fx_ok = Effect("fx_ok", item->button_mainTalent->Owner());
    item->fx_unLock = Effect("fx_unLock", item->button_mainTalent->Owner());
    item->LockLine = eng::Sprite::LoadOrPlaceholder("Sprite/talent_line_lock");
    item->UnLockLine = eng::Sprite::LoadOrPlaceholder("Sprite/talent_line");
    item->LockBG = eng::Sprite::LoadOrPlaceholder("Sprite/talent_core_bg_lock");
    item->UnLockBG = eng::Sprite::LoadOrPlaceholder("Sprite/talent_core_bg");
    const eng::Ref<MainTalentItem> self(item);
    // Attached here and not in InitData, unlike the rows' listeners, so pieces that serve only as
    // lines have it too; their button is hidden.
    item->button_mainTalent->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnMainTalent();
    });
    return item;
}

void MainTalentItem::InitData(int orderId, bool line, bool test) {
    const Row* row = RowOf(orderId);
    level = row ? row->PlayerLevel : 0;
    PlayerData* player = GameData::PlayerData.get();
    // A line piece is registered in a list of its own and leaves early: it has no talent and no
    // unlock state, and ChangeLine sets its look.
    if (line) {
        Show(button_mainTalent.Get(), false);
        if (player) player->AllMainTalentsLine.emplace_back(this);
        return;
    }
    OrderId = orderId;
    isLock = !test && row && Core() >= row->EvolveId ? 1 : 0;
    if (image_Icon && row) image_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/" + row->DnaIcon));
    // The first core talent has nothing below it to connect to.
    Show(image_Line.Get(), orderId != kFirst);
    // The order in this list matters: CanUnlock takes the next entry as the talent that comes
    // before.
    if (player) player->AllMainTalents.emplace_back(this);
    RefreshTalent();
}

int MainTalentItem::Core() { return TalentView::Core(); }

void MainTalentItem::RefreshTalent() {
    const Row* row = RowOf(OrderId);
    LobbyUIController* hub = Hub();
    eng::Image* bg = button_mainTalent ? button_mainTalent->Owner().GetComp<eng::Image>() : nullptr;
    const bool open = isLock == 1;
    Paint(bg, open, LockBG, UnLockBG);
    Paint(image_Line.Get(), open, LockLine, UnLockLine);
    // A locked icon is drawn with the hub's lock material; null puts the default one back once it
    // is open.
    if (image_Icon) image_Icon->SetMaterial(open || !hub ? nullptr : hub->LOCK_material);
    bool ready = false;
    if (!open && row) {
        const int core = Core();
        // The first node is next while core progress is 0, the others when their EvolveId is one
        // above it: at a progress of 2, the node with EvolveId 3.
        const bool next = OrderId == kFirst ? core == 0 : row->EvolveId == core + 1;
        // Without props data the player counts as having no genes, so only a node that costs
        // nothing could be ready.
        const int gene = PlayerData::PropsData ? PlayerData::PropsData->Gene : 0;
        ready = next && PlayerData::PlayerLevel >= level && gene >= row->Dna;
    }
    Show(fx_ok.Get(), ready);
}

// The flag means locked, the opposite of the one Paint takes. It sets the line alone and leaves
// isLock as it is.
void MainTalentItem::ChangeLine(bool locked) {
    if (!image_Line) return;
    image_Line->SetSprite(locked ? LockLine : UnLockLine);
    image_Line->SetColor(locked ? kLockTint : kUnlockTint);
}

void MainTalentItem::UnLockFx() { PlayUnlock(fx_unLock.Get()); }

// Gives the button back after the click handler has disabled it for the tutorial.
void MainTalentItem::OpenBtn() {
    if (button_mainTalent) button_mainTalent->SetInteractable(true);
}

bool MainTalentItem::CanUnlock() const {
    if (isLock == 1) return false;
    // The first node has none before it to test, and asks for a player level above 1 instead of
    // its row's level.
    if (OrderId == kFirst) return PlayerData::PlayerLevel > 1;
    if (PlayerData::PlayerLevel < level) return false;
    // The node after this one in creation order is the core talent before it.
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return false;
    auto& nodes = player->AllMainTalents;
    // If the nodes were created for ids 5, 4, 3, then node 4 needs node 3 to be open. The last
    // entry has no next one and falls through to false. The gene price is not tested here, only
    // for the hint in RefreshTalent.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (nodes[i].Get() == this) return nodes[i + 1] && nodes[i + 1]->isLock == 1;
    return false;
}

void MainTalentItem::OnClickBtnMainTalent() {
    LobbyUIController* hub = Hub();
    const eng::Ref<MainTalentItem> self(this);
    auto open = [self] {
        TalentView* v = self ? self->view.Get() : nullptr;
        if (!v) return;
        // The counterpart of the row's click: clearing the row selection leaves the core talent as
        // the selected one.
        v->talentOrderId = 0;
        v->MainTalentOrderId = self->OrderId;
        if (self->CanUnlock()) v->ShowUnLockInfo(self->OrderId, self->button_mainTalent.Get(), nullptr);
        else v->ShowLockInfo(self->OrderId, self->button_mainTalent.Get(), nullptr);
        // During the guide the button stays off after the tap until OpenBtn is called; outside it
        // the button is never disabled here, so no callback is passed to the view.
        if (v->isGuide == 1 && PlayerData::NoviceGuide["guide_elite"] == 0 && self->button_mainTalent)
            self->button_mainTalent->SetInteractable(false);
    };
    if (hub && button_mainTalent) hub->ClickAni(button_mainTalent->Owner().GetTransform(), open);
    else open();
}

void MainTalentItem::OnDestroyed() {
    // Both nodes and line pieces are registered with the player, so either kind tells the player
    // when it goes.
    if (PlayerData* player = GameData::PlayerData.get()) player->TalentClear();
}
