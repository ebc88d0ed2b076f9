/*
 * Builds one card slot of the pause panel and fills it from the hero's lists. Build only lays out
 * the parts, so InitData has to follow to choose the list and index. RefreshView reads the hero's
 * card anew on each call and can be repeated after the lists change.
 */
#include "battle/flow/DisplayItem.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/PanelParts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

DisplayItem* DisplayItem::Build(const char* name, eng::SceneObject* parent, eng::Vec2 centre) {
    using P = PanelParts;
    eng::Image* bg = P::Picture(name, parent, centre, {96, 120});
    eng::SceneObject* o = &bg->Owner();
    eng::Image* image = P::Picture("Icon", o, {0, 12}, {80, 80});
    eng::SceneObject* group = &P::Node("Stars", o, {0, -46}, {96, 18})->Owner();
    auto* item = o->AddComp<DisplayItem>();
    // Five stars 18 apart around the middle, at x from -36 to 36; the single six-star picture
    // shares their height, as the two never show together.
    for (int i = 0; i < 5; ++i) {
        eng::Image* s = P::Picture(fmt::format("Star{}", i).c_str(), group, {(float(i) - 2) * 18, 0}, {16, 16});
        s->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/Star", {16, 16}));
        item->stars[std::size_t(i)] = &s->Owner();
    }
    eng::Image* six = P::Picture("SixStar", o, {0, -46}, {24, 24});
    six->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/SixStar", {24, 24}));
    item->BG = bg;
    item->icon = image;
    item->star = group;
    item->sixStar = &six->Owner();
    return item;
}

void DisplayItem::InitData(int itemId, int type) {
    ItemId = itemId;
    Type = type;
    RefreshView();
}

void DisplayItem::RefreshView() {
    curStar = 0;
    const HeroManager* m = HeroManager::Instance.Get();
    const std::vector<std::shared_ptr<LvupItem>>* list = nullptr;
    if (m) list = Type == 1 ? &m->HeroWeapons : (Type == 2 ? &m->HeroBuffs : &m->HeroOccupationWeapons);
    // A missing hero, an index out of range and a null entry all end as an empty slot.
    const LvupItem* card = list && ItemId >= 0 && std::size_t(ItemId) < list->size() ? (*list)[std::size_t(ItemId)].get()
                                                                                     : nullptr;
    if (card) {
        // Only weapons have two looks: B for the evolved form at level 6, A below it.
        const std::string suffix = Type == 1 ? (card->Lv == 6 ? "B" : "A") : "";
        if (Type == 1 && BG) BG->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/pause_skillbg" + suffix, {96, 120}));
        PanelParts::SetIcon(icon.Get(), "Icons/" + card->WeaponID + suffix, {80, 80});
        if (icon) icon->SetAlpha(1);
        curStar = card->Lv;
    } else {
        if (Type == 1 && BG) BG->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/pause_skillbgnull", {96, 120}));
        if (icon) {
            icon->SetSprite(nullptr);
            icon->SetAlpha(0);
        }
    }
    // Level 3 shows the row with its first three stars; level 6 hides the whole row and shows the
    // six-star picture; 0 shows neither.
    PanelParts::Show(star.Get(), curStar >= 1 && curStar <= 5);
    PanelParts::Show(sixStar.Get(), curStar == 6);
    for (int i = 0; i < 5; ++i) PanelParts::Show(stars[std::size_t(i)].Get(), i < curStar);
}
