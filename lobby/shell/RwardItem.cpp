/*
 * Builds the reward cell's template in code and fills its copies with an icon, quality frames, a
 * count and a tap action. Make registers the template on first use and instantiates it; one of the
 * two initData overloads then hides the optional parts with setAc, looks up the table row, shows
 * the parts its kind of reward needs and sets the tap through ListenTap. Tap actions read the
 * cell's fields when they run, not when they are set, so they act on what the cell was last filled
 * with. A cell can be filled again at any time.
 */
#include "lobby/shell/RwardItem.h"

#include "core/player/PlayerData.h"
#include "core/player/QualityType.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_item_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TipItemFrame.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <utility>

namespace {

constexpr eng::Vec2 kCell{120, 120};

eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 size, eng::Vec2 at = {0, 0}) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* image = rect->Owner().AddComp<eng::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// The lobby's item tooltip, hidden or not; none outside the lobby.
TipItemFrame* ItemTip() { return LobbyUIController::FieldComp<TipItemFrame>(&LobbyUIController::TipItemFrame); }

void Show(const eng::Ref<eng::Image>& image, bool on) {
    if (image) image->Owner().SetActive(on);
}

void SetSprite(const eng::Ref<eng::Image>& image, eng::SpriteRef sprite) {
    // A null sprite leaves the picture the image had.
    if (image && sprite) image->SetSprite(std::move(sprite));
}

// The quality frame, or its tint where the frames are not loaded.
void SetFrame(const eng::Ref<eng::Image>& image, int type, int quality) {
    // Both branches set sprite and colour, because a cell can be refilled: a frame must not keep
    // an earlier tint, nor a tint be laid over an earlier frame.
    if (!image) return;
    if (eng::SpriteRef frame = UIConst::GetQualityTypeSpriteBg(type, quality)) {
        image->SetSprite(std::move(frame));
        image->SetColor(eng::kWhite);
    } else {
        image->SetSprite(nullptr);
        image->SetColor(UIConst::GetQualityColor(quality));
    }
}

// Hours of patrol income at the rates of the highest playable level.
int32_t PatrolIncome(int32_t itemId, int32_t hours) {
    const auto* row =
        Template::static_award_level::Tables.Get(TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount));
    if (!row) return 0;
    // The rates are per minute, hence the 60: 2 hours at 50 a minute bring 6000. The product is
    // taken in 64 bits and clamped, so 1000 hours at 40000 a minute give 2147483647 instead of
    // wrapping round.
    const int64_t perMin = itemId == 23 ? row->GoldPerMin : row->ExpPerMin;
    const int64_t total = int64_t(hours) * perMin * 60;
    return int32_t(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void RwardItem::Register() {
    // Make calls this for every cell, so a template already registered is left as it is.
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta(kCell);
        eng::Image* bg = Picture("Bg", &root, kCell);
        eng::Image* icon = Picture("Icon", &root, kCell - eng::Vec2{24, 24});
        // Positions count from the cell's centre with y upwards: {-60 + 20, 60 - 20} = {-40, 40}
        // puts this 36-wide badge in the top left corner.
        eng::Image* typeBg = Picture("EquipTypeBg", &root, {36, 36}, {-kCell.x * 0.5f + 20, kCell.y * 0.5f - 20});
        eng::Image* typeIcon = Picture("EquipTypeIcon", &typeBg->Owner(), {30, 30});
        eng::Image* quaImg = Picture("QuaImg", &root, kCell);
        eng::Image* quaUp = Picture("QuaUp", &root, {30, 30}, {kCell.x * 0.5f - 18, kCell.y * 0.5f - 18});
        eng::Image* special = Picture("S", &root, {34, 34}, {kCell.x * 0.5f - 20, -kCell.y * 0.5f + 40});
        special->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/icon_S", {34, 34}));
        eng::Image* strip = Picture("NumBg", &root, {kCell.x, 30}, {0, -kCell.y * 0.5f + 16});
        strip->SetColor({0, 0, 0, 0.55f});
        eng::RectNode* numRect = eng::RectNode::Create("Num", &root);
        numRect->SetSizeDelta({kCell.x, 34});
        numRect->SetAnchoredPosition({0, -kCell.y * 0.5f + 16});
        auto* num = numRect->Owner().AddComp<eng::Label>();
        num->SetFontSize(24);
        num->SetAlignment(eng::TextAnchor::MiddleCenter);
        num->SetRaycastTarget(false);
        // The tap target: transparent, over the whole cell.
        eng::RectNode* click = eng::RectNode::Create("btn_click", &root);
        click->SetSizeDelta(kCell);
        click->Owner().AddComp<eng::Image>()->SetColor(eng::kClear);
        auto* button = click->Owner().AddComp<eng::Button>();
        // The hero data the hero detail panel reads; never shown.
        eng::SceneObject* heroData = eng::SceneObject::Create("RoleData", &root);
        heroData->SetActive(false);
        RwardItem* cell = root.AddComp<RwardItem>();
        cell->img_bg = bg;
        cell->img_icon = icon;
        cell->img_equipTypeBg = typeBg;
        cell->img_equipTypeIcon = typeIcon;
        cell->trans_quaImg = quaImg;
        cell->img_quaUp = quaUp;
        cell->img_S = special;
        cell->text_value = num;
        cell->countStrip_ = strip;
        cell->btn_click = button;
        cell->roleItem = heroData->AddComp<RoleItem>();
        // Hides the optional parts in the template itself, so a new cell starts without them even
        // before initData.
        cell->setAc();
    });
}

RwardItem* RwardItem::Make(std::string_view path, eng::SceneObject& parent) {
    Register();
    eng::SceneObject* cell = eng::Templates::Instantiate(path, &parent);
    // Null also when the template at `path` has no RwardItem on its root.
    return cell ? cell->GetComp<RwardItem>() : nullptr;
}

void RwardItem::ShowCount(bool on) {
    if (text_value) text_value->Owner().SetActive(on);
    Show(countStrip_, on);
}

void RwardItem::setAc() {
    ShowCount(false);
    Show(img_S, false);
    Show(img_equipTypeBg, false);
    Show(trans_quaImg, false);
    Show(img_quaUp, false);
}

void RwardItem::initData(const std::string& itemId, int32_t number, int32_t itemType, int32_t qualityType,
                         bool isClickBtn) {
    setAc();
    Number = number;
    // 0 means no quality given and keeps the present one. The item and equipment branches below
    // set QualityType again, from the table row and from the argument.
    if (qualityType != 0) QualityType = qualityType;
    std::function<void()> tap;
    if (itemType == 1) {
        int32_t id = 0;
        const auto [end, ec] = std::from_chars(itemId.data(), itemId.data() + itemId.size(), id);
        // The whole text has to be a number in range: "12a" parses as 12 but stops before the end,
        // and an empty or too large text sets `ec`. All of these end as a missing row, and the
        // return then comes before frame, count text and tap are touched.
        const auto* row = ec == std::errc() && end == itemId.data() + itemId.size()
                              ? Template::static_item_data::Tables.Get(TabGet::Get_static_item_data_ORDERID(id))
                              : nullptr;
        if (!row) {
            GameDebug::LogError(fmt::format("reward cell: no item row for \"{}\"", itemId));
            return;
        }
        ItemId = id;
        QualityType = row->Quality;
        SetSprite(img_icon, eng::Sprite::LoadOrPlaceholder("Sprite/" + row->Pic, {96, 96}));
        ShowCount(true);
        tap = [this] { OpenItemTip(); };
    } else if (itemType == 3) {
        Show(img_S, itemId == "C009" || itemId == "C012");
        SetSprite(img_icon, eng::Sprite::LoadOrPlaceholder("Icons/" + itemId, {96, 96}));
        SetFrame(trans_quaImg, 3, QualityType);
        // The last digit of the quality is its step, and a whole ten has none: 32 shows the
        // overlay, 30 hides it. The argument is tested, not the field, so a quality of 0 hides it
        // too.
        Show(trans_quaImg, qualityType % 10 != 0);
        if (isClickBtn && roleItem) roleItem->Init(1, itemId, 1, qualityType);
        tap = [this] { RoleInfoPanel::OpenFrom(roleItem, btn_click); };
    } else if (itemType == 2) {
        const auto* gear = Template::static_gear_data::Tables.Get(TabGet::Get_static_gear_data_ORDERID(itemId));
        // Types count from 1, and the icon index below is the type less one, so a 0 must not get
        // through.
        if (!gear || gear->Type < 1 || gear->Type > 6) {
            GameDebug::LogError(fmt::format("reward cell: no gear row or slot for \"{}\"", itemId));
            return;
        }
        QualityType = qualityType;
        Show(img_equipTypeBg, true);
        SetSprite(img_icon, eng::Sprite::LoadOrPlaceholder("Icons/" + gear->ImageId, {96, 96}));
        SetFrame(img_equipTypeBg, 2, QualityType);
        const auto& slotIcons = UIConst::spriteEquipTypeIcon;
        // The icon list may be unset or shorter than the six slots; the badge then keeps the icon
        // it had.
        if (slotIcons && std::size_t(gear->Type) <= slotIcons->size())
            SetSprite(img_equipTypeIcon, (*slotIcons)[std::size_t(gear->Type - 1)]);
        SetFrame(trans_quaImg, 3, QualityType);
        Show(trans_quaImg, qualityType % 10 != 0);
        SetSprite(img_quaUp, UIConst::GetRomanNumeral(qualityType % 10));
        if (isClickBtn) {
            // Created at the first tappable filling and reused by later ones. The object stays
            // inactive, as it only carries the data for the detail panel.
            if (!equipItem_) {
                eng::SceneObject* data = eng::SceneObject::Create("EquipData", &Owner());
                data->SetActive(false);
                equipItem_ = data->AddComp<EquipItem>();
            }
            equipItem_->InitData(gear->OrderId, gear->WeaponId, false, 1, qualityType, false);
        }
        tap = [this] { EquipInfoPanel::OpenFrom(equipItem_, btn_click); };
    }
    // Comes after the branches because they settle QualityType. An itemType other than 1 to 3 also
    // arrives here, with no icon set and no tap.
    SetFrame(img_bg, 1, QualityType);
    if (text_value) text_value->SetText(fmt::format("x{}", number));
    if (btn_click) btn_click->Owner().SetActive(isClickBtn);
    if (isClickBtn && tap) ListenTap(std::move(tap));
}

void RwardItem::initData(int32_t itemId, int32_t number, bool isClickBtn) {
    setAc();
    ShowCount(true);
    ItemId = itemId;
    // `Number` and the label differ for these two ids: with 2 hours at 50 a minute `Number`
    // becomes 6000, while the text below is made from the 2.
    Number = itemId == 23 || itemId == 24 ? PatrolIncome(itemId, number) : number;
    if (const auto* row = Template::static_item_data::Tables.Get(itemId)) {
        QualityType = row->Quality;
        SetSprite(img_icon, eng::Sprite::LoadOrPlaceholder("Sprite/" + row->Pic, {96, 96}));
        if ((itemId == 2 || itemId == 4) && img_icon) img_icon->SetNativeSize();
    }
    SetFrame(img_bg, 1, QualityType);
    if (text_value) text_value->SetText(fmt::format("x{}", PlayerData::GetValueShowText(number)));
    if (btn_click) btn_click->Owner().SetActive(isClickBtn);
    if (isClickBtn) ListenTap([this] { OpenItemTip(); });
}

void RwardItem::ListenTap(std::function<void()> tap) {
    if (!btn_click) return;
    // Clears the action of an earlier filling first; otherwise one tap on a refilled cell would
    // run both.
    btn_click->OnClickEvent().RemoveAllListeners();
    btn_click->OnClickEvent().AddListener(std::move(tap));
}

void RwardItem::OpenItemTip() {
    TipItemFrame* tip = ItemTip();
    if (!tip || !btn_click) return;
    // The tooltip is placed from where the button is at the time of the tap, 50 units higher, so a
    // cell that has scrolled since it was filled still gets it in the right place.
    const eng::Vec3 at = btn_click->GetTransform().Position();
    tip->OpenFrame(ItemId, UIConst::GetScreenPointToLocalPoint({at.x, at.y}) + eng::Vec2{0, 50});
}

void RwardItem::CloseChackInPut() {
    for (auto* image : {img_bg.Get(), img_icon.Get()})
        if (image) image->SetRaycastTarget(false);
    // Relies on the Image the template puts beside the button, as a button without one would be a
    // null access here.
    if (btn_click) btn_click->GetComp<eng::Image>()->SetRaycastTarget(false);
}

eng::MaterialRef RwardItem::LockMaterial() {
    if (const LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->LOCK_material)
        return hub->LOCK_material;
    // Outside the lobby (the start-up's update tip) a grey of its own.
    static const eng::MaterialRef lock = [] {
        // Made once, at the first call without a hub material, and shared by all cells that need
        // it from then on.
        auto m = std::make_shared<eng::Material>("LOCK_material");
        m->SetGreyscale(true);
        return m;
    }();
    return lock;
}

void RwardItem::RewardIsLock(bool isLock) {
    // A null material puts back the default look, so true undoes an earlier false.
    for (auto* image : {img_bg.Get(), img_icon.Get()})
        if (image) image->SetMaterial(isLock ? nullptr : LockMaterial());
}
