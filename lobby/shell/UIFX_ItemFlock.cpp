/*
 * Flies icon copies in two legs, from the start to a scattered middle point and on to the target.
 * SpawnItem1Flock picks the template, chains the caller's action and fills activeItemList;
 * UpdateAllInstance then moves, fades and removes those entries each frame. The actions run on a
 * separate timer through callBack and do not wait for the icons. Build must come first, as it
 * registers the templates and loads the timing that both steps use.
 */
#include "lobby/shell/UIFX_ItemFlock.h"

#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "engine/json/JsonDocument.h"
#include "engine/render/Sprite.h"
#include "engine/res/Res.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace {

// Matched by index with UIFX_ItemFlock::kTemplates, so both arrays must keep the same order and
// length.
constexpr const char* kPictures[5] = {"Sprite/gold", "Sprite/gem", "Sprite/exp", "Sprite/medal", "Sprite/energy"};
constexpr float kDeliveryDelay = 0.5f;

void RegisterTemplates() {
    for (int i = 0; i < 5; ++i) {
        const char* path = UIFX_ItemFlock::kTemplates[i];
        // Templates outlive one effect, so a second Build keeps those already registered.
        if (eng::Templates::Has(path)) continue;
        eng::Templates::Register(path, [picture = kPictures[i]](eng::SceneObject& root) {
            root.AddComp<eng::RectNode>()->SetSizeDelta({64, 64});
            auto* image = root.AddComp<eng::Image>();
            image->SetSprite(eng::Sprite::LoadOrPlaceholder(picture, {64, 64}));
            // Icons cross the whole lobby, so they must not catch touches meant for the buttons
            // below them.
            image->SetRaycastTarget(false);
        });
    }
}

// Holds curve progress within the leg: a key of 1.2 stops the icon at the end point instead of
// carrying it past.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

UIFX_ItemFlock* UIFX_ItemFlock::Build(eng::SceneObject& effect) {
    RegisterTemplates();
    auto* rect = effect.GetComp<eng::RectNode>();
    if (!rect) rect = effect.AddComp<eng::RectNode>();
    rect->Stretch();
    auto* flock = effect.AddComp<UIFX_ItemFlock>();
    flock->instanceSpawnRoot = rect;
    // A missing or refused data file is only logged. The effect still works with the defaults from
    // the header: linear curves and legs of 0.3 and 0.6 s.
    std::string error;
    const auto text = eng::Res::Text(kDataPath);
    if (!text)
        GameDebug::LogError(std::string("flying icons: no data file ") + kDataPath);
    else if (!flock->LoadData(*text, &error))
        GameDebug::LogError("flying icons: " + error);
    return flock;
}

// All values are read into locals and stored only at the end, so a refusal at any key leaves the
// running settings whole.
bool UIFX_ItemFlock::LoadData(std::string_view json, std::string* error) {
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const auto doc = eng::JsonDocument::Parse(json);
    if (!doc || !doc->Root().is_object()) return fail("the data is not a JSON object");
    const nlohmann::json& root = doc->Root();
    const auto number = [&root](const char* key, float& out) {
        const auto it = root.find(key);
        // An absent key is accepted and keeps the current value, so the data file may list just
        // what it changes.
        if (it == root.end()) return true;
        if (!it->is_number() || it->get<float>() < 0) return false;
        out = it->get<float>();
        return true;
    };
    float d1 = anim1Duration, d2 = anim2Duration, radius = randomRadius1;
    if (!number("anim1Duration", d1) || !number("anim2Duration", d2) || !number("randomRadius1", radius))
        return fail("a duration or the radius is not a number of 0 or more");
    // The number check lets 0 through, which suits the radius (no scatter), but UpdateAllInstance
    // divides by both durations.
    if (d1 <= 0 || d2 <= 0) return fail("both phases need a length");
    eng::Vec2 range = randomTimeScale;
    if (const auto it = root.find("randomTimeScale"); it != root.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return fail("randomTimeScale is not two numbers");
        range = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        // The slowest speed comes first and must be above 0, as an icon at speed 0 would never
        // expire. {1, 1} passes, {1.4, 0.6} is refused.
        if (range.x <= 0 || range.y < range.x) return fail("randomTimeScale is not a range of positive speeds");
    }
    eng::Curve curves[3] = {anim1Curve, anim2Curve, anim2OpacityCurve};
    const char* names[3] = {"anim1Curve", "anim2Curve", "anim2OpacityCurve"};
    for (int i = 0; i < 3; ++i) {
        const auto it = root.find(names[i]);
        if (it == root.end()) continue;
        std::string why;
        auto curve = eng::Curve::FromJson(*it, &why);
        // An empty curve is refused even though it parsed; with no reason from the parser the
        // message says "no keys".
        if (!curve || curve->Empty()) return fail(std::string(names[i]) + ": " + (why.empty() ? "no keys" : why));
        curves[i] = std::move(*curve);
    }
    anim1Duration = d1;
    anim2Duration = d2;
    randomRadius1 = radius;
    randomTimeScale = range;
    anim1Curve = std::move(curves[0]);
    anim2Curve = std::move(curves[1]);
    anim2OpacityCurve = std::move(curves[2]);
    return true;
}

void UIFX_ItemFlock::OnCreate() {
    // SpawnItem1Flock schedules the delivery by this name.
    RegisterMethod("callBack", [this] { callBack(); });
}

bool UIFX_ItemFlock::SwarmInLobby(int type, eng::Vec2 end, std::function<void()> action) {
    UIFX_ItemFlock* flock = LobbyUIController::FieldComp<UIFX_ItemFlock>(&LobbyUIController::UIFX_ItemFlock);
    // On false the action is neither stored nor run, so the caller has to finish its own work.
    if (!flock) return false;
    flock->SpawnItem1Flock(kLobbySwarm, {0, 0, 0}, {end.x, end.y, 0}, type, std::move(action));
    return true;
}

eng::Vec2 UIFX_ItemFlock::CounterPoint(const eng::Component* counter) {
    if (!counter) return {0, 0};
    const eng::SceneObject* group = counter->Owner().Parent();
    // The top bar's value labels have an "Icon" sibling in their group, so the swarm lands on the
    // picture and not on the digits.
    const eng::SceneObject* named = group ? group->FindChild("Icon") : nullptr;
    const eng::SceneObject* icon = named ? named : &counter->Owner();
    const eng::Vec3 at = icon->GetTransform().Position();
    return UIConst::GetScreenPointToLocalPoint({at.x, at.y});
}

void UIFX_ItemFlock::SpawnItem1Flock(int count, eng::Vec3 start, eng::Vec3 end, int type,
                                     std::function<void()> action) {
    const std::string* itemTemplate = &itemTemplate5;
    int sound = 0;
    switch (type) {
        case 1:
            itemTemplate = &itemTemplate1;
            sound = 9;
            break;
        case 2:
            itemTemplate = &itemTemplate2;
            sound = 10;
            break;
        case 3:
            itemTemplate = &itemTemplate3;
            break;
        case 4:
            itemTemplate = &itemTemplate4;
            break;
        default:
            break;
    }
    // Only types 1 and 2 set a sound; 0 means silent.
    if (sound && SoundManager::Instance) SoundManager::Instance->PlaySE(sound);
    if (action) {
        // The new action wraps the pending one, so actions run in the order their swarms were
        // started. An empty action leaves the chain as it was.
        SpawnItem1FlockAction = [before = std::move(SpawnItem1FlockAction), action = std::move(action)] {
            if (before) before();
            action();
        };
    }
    for (int i = 0; i < count; ++i)
        SpawnItemAndMaintain(*itemTemplate, {start.x, start.y}, {end.x, end.y}, randomRadius1);
    // Scheduled even for a count of 0 or when no icon could be made, so the action does not depend
    // on the visuals. With swarms at 0 and 0.3 s, the call at 0.5 s runs both actions and the one
    // at 0.8 s finds nothing.
    CallLater("callBack", kDeliveryDelay);
}

void UIFX_ItemFlock::SpawnItemAndMaintain(const std::string& itemTemplate, eng::Vec2 startPoint, eng::Vec2 endPoint,
                                          float randomRadius) {
    eng::SceneObject* parent = instanceSpawnRoot ? &instanceSpawnRoot->Owner() : &Owner();
    eng::SceneObject* copy = eng::Templates::Instantiate(itemTemplate, parent);
    if (!copy) return;
    copy->GetTransform().SetLocalPosition({startPoint.x, startPoint.y, 0});
    const float timeScale = eng::Random::Range(randomTimeScale.x, randomTimeScale.y);
    // A disc point of (0.6, -0.8) with radius 150 puts the middle point 90 right of and 120 below
    // the start.
    const eng::Vec2 mid = startPoint + GetRandomCirclePoint() * randomRadius;
    activeItemList.emplace_back(copy, timeScale, startPoint, mid, endPoint);
}

// Draws from the enclosing square until a point falls inside the circle, which keeps the spread
// even: (0.9, 0.9) gives 1.62 and is drawn again. The number of draws varies, so a change here
// shifts every later result of a fixed seed.
eng::Vec2 UIFX_ItemFlock::GetRandomCirclePoint() {
    for (;;) {
        const float x = eng::Random::Range(-1.0f, 1.0f);
        const float y = eng::Random::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

void UIFX_ItemFlock::UpdateAllInstance() {
    const float dt = eng::Time::Delta();
    for (UIFX_ItemFlockActiveInstance& icon : activeItemList) {
        if (icon.expired) continue;
        eng::SceneObject* go = icon.GO.Get();
        // The speed scales the icon's own clock, so both legs stretch alike. With the default 0.9
        // s in total, speed 0.6 takes 1.5 s and speed 1.4 about 0.64 s.
        icon.currentTime += dt * icon.timeScale;
        // An icon destroyed from outside, for example with its parent, is dropped here as well.
        if (!go || icon.currentTime > anim1Duration + anim2Duration) {
            icon.expired = true;
            if (go) eng::SceneObject::Destroy(go);
        } else if (icon.currentTime < anim1Duration) {
            const float a = Clamp01(anim1Curve.At(icon.currentTime / anim1Duration));
            const eng::Vec2 p = icon.startPoint + (icon.midPoint - icon.startPoint) * a;
            go->GetTransform().SetLocalPosition({p.x, p.y, 0});
        } else {
            // Progress of the second leg: at a clock of 0.6 with the defaults, u is 0.3 / 0.6 =
            // 0.5. The expiry test above keeps it from passing 1.
            const float u = (icon.currentTime - anim1Duration) / anim2Duration;
            const float a = Clamp01(anim2Curve.At(u));
            const eng::Vec2 p = icon.midPoint + (icon.endPoint - icon.midPoint) * a;
            go->GetTransform().SetLocalPosition({p.x, p.y, 0});
            if (auto* image = go->GetComp<eng::Image>()) image->SetColor({1, 1, 1, anim2OpacityCurve.At(u)});
        }
    }
    // Survivors are copied to the spare list in their order and the lists swapped. Both vectors
    // keep their storage, so a steady swarm needs no new allocation per frame.
    activeItemListNext.clear();
    for (const UIFX_ItemFlockActiveInstance& icon : activeItemList)
        if (!icon.expired) activeItemListNext.push_back(icon);
    std::swap(activeItemList, activeItemListNext);
    activeItemListNext.clear();
}

void UIFX_ItemFlock::callBack() {
    // The field is emptied before the action runs, so an action that starts another swarm stores
    // its callback in a fresh chain instead of having it wiped.
    if (auto action = std::exchange(SpawnItem1FlockAction, nullptr)) action();
}
