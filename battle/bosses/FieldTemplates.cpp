/*
 * Registers builder functions for the elites and the objects lying on the field. Look gives an
 * object its labelled sprite; Field and Elite wrap it in a template under a path and skip paths
 * already taken. The builders attach the behaviour components, which take over once an object is
 * made. Elite ids are listed twice, in Register and in kEliteClasses, and the two lists have to
 * agree.
 */
#include "battle/bosses/FieldTemplates.h"

#include "battle/bosses/AltarLogic.h"
#include "battle/bosses/Elite1.h"
#include "battle/bosses/Elite2.h"
#include "battle/bosses/Elite3.h"
#include "battle/bosses/Elite4.h"
#include "battle/bosses/Elite5.h"
#include "battle/bosses/Elite6.h"
#include "battle/bosses/FlowerLogic.h"
#include "battle/bosses/TreasureLogic.h"
#include "battle/bosses/TutoBoard.h"
#include "core/services/LanguageTextComp.h"
#include "core/tables/TabGet.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

using Build = std::function<void(eng::SceneObject&)>;

// Field objects draw over the map and the crowd, under the hero.
constexpr int kFieldOrder = 5;
// The elite's hit area (the elite entity's attackArea) as a radius.
constexpr float kEliteBody = 0.6f;
// The tutorial board's words: the first tutorial's text, over the hero and the crowd.
constexpr const char* kBoardText = "guide_control";
// In world units, like the sizes passed to Look.
constexpr float kBoardTextHeight = 0.34f;
// Far above kFieldOrder, the order of the board's own picture, so the words are not hidden by it.
constexpr int kBoardTextOrder = 40;

// Takes `size` in world units and converts it to the pixels that Picture expects; the result is
// square. The renderer is returned so that a caller can change its material.
eng::SpriteRenderer* Look(eng::SceneObject& o, const std::string& label, float size, int order = kFieldOrder) {
    auto* renderer = o.AddComp<eng::SpriteRenderer>();
    const float pixels = size * eng::Sprite::kPixelsPerUnit;
    renderer->SetSprite(eng::Sprite::Picture(label, {pixels, pixels}));
    renderer->SetSortingOrder(order);
    return renderer;
}

// For objects with one sprite on the root; `more` may be empty and otherwise adds children and
// behaviour after the sprite.
void Field(const std::string& path, const std::string& label, float size, Build more) {
    if (eng::Templates::Has(path)) return;
    // Captured by value: the builder outlives this call, and references to the parameters would
    // dangle.
    eng::Templates::Register(path, [label, size, more](eng::SceneObject& root) {
        Look(root, label, size);
        if (more) more(root);
    });
}

// The class is a template argument because AddComp needs the type when compiling; several ids can
// share one class, as E102, E107 and E108 share Elite2.
template <class EliteClass>
void Elite(const std::string& id) {
    const std::string path = "Elite/" + id;
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [id](eng::SceneObject& root) {
        root.AddComp<eng::Skeleton>("Elite");
        // The picture sits on a child, where EliteBase::Init finds it by searching the children
        // for a sprite renderer.
        eng::SceneObject* body = eng::SceneObject::Create(id, &root);
        auto material = std::make_shared<eng::Material>("Elite");
        // Starts unlit, the value the hit flash returns to.
        material->SetFloat("_TextureFade", 0);
        // kEliteBody is a radius, so the picture is 2 x 0.6 = 1.2 units across.
        Look(*body, id, 2 * kEliteBody)->SetMaterial(std::move(material));
        root.AddComp<EliteClass>();
    });
}

// Shared by the template of its own and the flowers built into the level-1 map, so both behave
// alike.
void Flower(eng::SceneObject& o) {
    Look(o, "FX_flower", 0.5f);
    o.AddComp<FlowerLogic>();
}

// A flower at `at` on the map below it.
void FlowerOn(eng::SceneObject& map, eng::Vec3 at) {
    // Made as a child, so `at` is measured from the map's origin and the flower moves with the
    // map.
    eng::SceneObject* flower = eng::SceneObject::Create("Flower", &map);
    flower->GetTransform().SetLocalPosition(at);
    Flower(*flower);
}

// Must mirror the Elite<...> calls in Register: nothing checks that the class named here is the
// one the template adds.
const std::pair<const char*, const char*> kEliteClasses[] = {
    {"E101", "Elite1"}, {"E102", "Elite2"}, {"E103", "Elite3"}, {"E104", "Elite4"},
    {"E105", "Elite5"}, {"E106", "Elite6"}, {"E107", "Elite2"}, {"E108", "Elite2"},
};

}  // namespace

// "E107" gives "Elite2"; an id outside the table, such as "E109", gives an empty string.
std::string FieldTemplates::EliteClassOf(const std::string& id) {
    for (const auto& [elite, cls] : kEliteClasses)
        if (id == elite) return cls;
    return {};
}

void FieldTemplates::Register() {
    Elite<Elite1>("E101");
    Elite<Elite2>("E102");
    Elite<Elite3>("E103");
    Elite<Elite4>("E104");
    Elite<Elite5>("E105");
    Elite<Elite6>("E106");
    Elite<Elite2>("E107");
    Elite<Elite2>("E108");

    Field(kChest, "FX_baoxiang", 0.6f, [](eng::SceneObject& o) {
        // The glow is wider than the chest, 0.9 against 0.6, and one order lower (4 against 5), so
        // it shows as a rim around it.
        Look(*eng::SceneObject::Create("guang", &o), "guang", 0.9f, kFieldOrder - 1);
        o.AddComp<TreasureLogic>();
    });
    Field(kAltar, "FX_jitan", 0.8f, [](eng::SceneObject& o) { o.AddComp<AltarLogic>(); });
    // Registered directly, since Flower already adds its own look and Field would add a second
    // one.
    if (!eng::Templates::Has(kFlower)) eng::Templates::Register(kFlower, Flower);
    Field(kBoard, "TutoBoard", 2.0f, [](eng::SceneObject& o) {
        // The words of the first tutorial, in the player's language.
        eng::SceneObject* words = eng::SceneObject::Create(TutoBoard::kTextName, &o);
        auto* text = words->AddComp<eng::WorldText>();
        text->SetHeight(kBoardTextHeight);
        text->SetSortingOrder(kBoardTextOrder);
        // contentID takes the table's order id, not the text key, hence the lookup.
        words->AddComp<LanguageTextComp>()->contentID = TabGet::Get_static_language_list_ORDERID(kBoardText);
        o.AddComp<TutoBoard>();
    });

    if (!eng::Templates::Has(kLevelOneMap))
        eng::Templates::Register(kLevelOneMap, [](eng::SceneObject& root) {
            // Order 0 puts the map under its flowers, which draw at kFieldOrder.
            Look(root, kLevelOneMap, 5.12f, 0);
            FlowerOn(root, {2.5f, 1.5f, 0});
            FlowerOn(root, {-2.0f, -2.5f, 0});
        });
}
