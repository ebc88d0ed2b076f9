/*
 * Builds one card preview from UI nodes and fills it for a given card and level. InitData stops
 * the earlier blink before it draws, so the same preview can serve one offer after another, with
 * seq holding the current blink.
 */
#include "battle/flow/AltarItem.h"

#include "battle/flow/AltarPanel.h"
#include "battle/flow/PanelParts.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

AltarItem* AltarItem::Build(const char* name, eng::SceneObject* parent, eng::Vec2 centre) {
    using P = PanelParts;
    eng::Image* bg = P::Picture(name, parent, centre, {130, 170});
    eng::SceneObject* o = &bg->Owner();
    eng::Image* icon = P::Picture("Icon", o, {0, 20}, {96, 96});
    eng::SceneObject* stars = &P::Node("Stars", o, {0, -60}, {130, 24})->Owner();
    auto* item = o->AddComp<AltarItem>();
    for (int i = 0; i < 5; ++i) {
        // Centred on the middle star: the x positions run -48, -24, 0, 24, 48.
        eng::Image* star = P::Picture(fmt::format("Star{}", i).c_str(), stars, {(float(i) - 2) * 24, 0}, {22, 22});
        star->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/Star", {22, 22}));
        item->StarGOs[std::size_t(i)] = star;
    }
    eng::SceneObject* six = &P::Node("SixStar", o, {0, -60}, {130, 30})->Owner();
    eng::Image* sixStar = P::Picture("Star", six, {0, 0}, {30, 30});
    sixStar->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/SixStar", {30, 30}));
    six->SetActive(false);
    item->img_BG = bg;
    item->img_Icon = icon;
    item->StarGO = stars;
    item->SixStarGO = six;
    item->SixStar = sixStar;
    // Stays hidden until the panel switches it on.
    o->SetActive(false);
    return item;
}

void AltarItem::InitData(const std::string& id, int level, int bgIndex, bool blink) {
    id_ = id;
    level_ = level;
    KillSeq();
    AltarPanel* panel = AltarPanel::Instance.Get();
    // An index outside the panel's BGs keeps the background from before.
    if (img_BG && panel && bgIndex >= 0 && std::size_t(bgIndex) < panel->BGs.size())
        img_BG->SetSprite(panel->BGs[std::size_t(bgIndex)]);
    PanelParts::SetIcon(img_Icon.Get(), "Icons/" + id + (level == 6 ? "B" : "A"));
    // Level 6 is the evolved form: it takes the "B" icon and one large star in place of the row of
    // five.
    if (level == 6) {
        PanelParts::Show(StarGO.Get(), false);
        PanelParts::Show(SixStarGO.Get(), true);
        if (SixStar) StarAnimation(*SixStar);  // the evolved form always blinks
        return;
    }
    PanelParts::Show(StarGO.Get(), true);
    PanelParts::Show(SixStarGO.Get(), false);
    for (int i = 0; i < 5; ++i)
        if (StarGOs[std::size_t(i)]) StarGOs[std::size_t(i)]->Owner().SetActive(i < level);
    // Level 3 lights stars 0 to 2 and blinks star 2, the last one lit. The test for level 1 guards
    // the index against -1, and level must not be above 6, as the row has five stars.
    if (blink && level >= 1 && StarGOs[std::size_t(level - 1)]) StarAnimation(*StarGOs[std::size_t(level - 1)]);
}

void AltarItem::StarAnimation(eng::Visual& star) {
    if (seq) seq->Stop();
    seq = PanelParts::Blink(star, *this);
}

// A blink can be stopped halfway, so the stars go back to white here; otherwise the next card
// could start with a half-faded star.
void AltarItem::KillSeq() {
    if (seq) {
        seq->Stop();
        seq.reset();
    }
    for (const auto& s : StarGOs)
        if (s) s->SetColor(eng::kWhite);
    if (SixStar) SixStar->SetColor(eng::kWhite);
}
