/*
 * Turns template descriptions, scene objects and template paths into entities carrying a transform
 * and the Prototype tag, then lets the source's converters add the rest. Start records each entity
 * before RunConverters runs, so a converter that calls back through Reference gets the existing
 * entity, and cycles end. The maps behind this last for one outermost Convert call.
 */
#include "engine/ecs/Conversion.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace eng {

void Conversion::Begin() {
    // A converter may call Convert itself; clearing the maps then would make later references
    // build duplicates.
    if (depth_ > 0) return;
    made_.clear();
    madeFromPath_.clear();
}

Entity Conversion::Convert(const TemplateDescription& source) {
    Begin();
    return Make(&source, source);
}

Entity Conversion::Convert(const SceneObject& source) {
    Begin();
    return MakeFromObject(source);
}

Entity Conversion::ConvertTemplate(std::string_view path) {
    Begin();
    return MakeFromPath(path);
}

Entity Conversion::Reference(const TemplateDescription* referenced) {
    if (!referenced) return kNullEntity;
    if (const auto it = made_.find(referenced); it != made_.end()) return it->second;
    return Make(referenced, *referenced);
}

Entity Conversion::Reference(const SceneObject* referenced) {
    // The alive check comes before the lookup, so a dead object gives null even if it was
    // converted earlier.
    if (!referenced || !referenced->Alive()) return kNullEntity;
    if (const auto it = made_.find(referenced); it != made_.end()) return it->second;
    return MakeFromObject(*referenced);
}

Entity Conversion::ReferenceTemplate(std::string_view path) {
    if (path.empty()) return kNullEntity;
    if (const auto it = madeFromPath_.find(path); it != madeFromPath_.end()) return it->second;
    return MakeFromPath(path);
}

namespace {

// The description borrows the converters from the object's components, so it must not be used
// after the object is destroyed.
TemplateDescription Describe(const SceneObject& source) {
    TemplateDescription d;
    d.name = source.Name();
    d.position = source.GetTransform().Position();
    d.eulerZ = source.GetTransform().EulerZ();
    d.scale = source.GetTransform().LossyScale();
    for (const auto& c : source.Components())
        if (const auto* converter = dynamic_cast<const EntityConverter*>(c.get())) d.converters.push_back(converter);
    return d;
}

}  // namespace

Entity Conversion::MakeFromObject(const SceneObject& source) {
    const TemplateDescription d = Describe(source);
    const Entity e = Start(&source, d);
    RunConverters(e, d);
    return e;
}

Entity Conversion::MakeFromPath(std::string_view path) {
    // A failed path is not remembered, so each further reference to it logs again.
    if (!Templates::Has(path)) {
        Log::Error("ecs: no template to convert at \"" + std::string(path) + "\"");
        return kNullEntity;
    }
    SceneObject* clone = Templates::Instantiate(path);
    if (!clone) return kNullEntity;
    const TemplateDescription d = Describe(*clone);
    const Entity e = Start(clone, d);
    madeFromPath_[std::string(path)] = e;  // before the converters: a self-reference gets this entity
    RunConverters(e, d);
    // Only now may the clone go: the converters that just ran are its own components.
    SceneObject::DestroyNow(clone);
    return e;
}

Entity Conversion::Make(const void* key, const TemplateDescription& source) {
    const Entity e = Start(key, source);
    RunConverters(e, source);
    return e;
}

Entity Conversion::Start(const void* key, const TemplateDescription& source) {
    const Entity e = manager_.Create();
    if (e.IsNull()) return e;
    made_[key] = e;
    manager_.Add(e, Prototype{});
    manager_.Add(e, Translation{source.position});
    // Half the angle, in radians, from degrees: 90 gives about 0.785, hence a quaternion of w
    // 0.707 and z 0.707.
    const float half = source.eulerZ * glm::pi<float>() / 360.0f;
    manager_.Add(e, Rotation{Quat(std::cos(half), 0, 0, std::sin(half))});
    manager_.Add(e, Scale{source.scale});
    return e;
}

void Conversion::RunConverters(Entity e, const TemplateDescription& source) {
    if (e.IsNull()) return;
    // A depth above zero tells Begin that a conversion is under way.
    ++depth_;
    for (const EntityConverter* converter : source.converters)
        if (converter) converter->Convert(e, *this);
    --depth_;
}

}  // namespace eng
