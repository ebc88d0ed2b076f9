// Turning template descriptions (what an editor object holds) into template
// entities.
//
// A template description carries a transform and a list of converters, one
// per editor component. Convert makes a new template entity (Prototype tag,
// Translation, Rotation and Scale from the description), then runs each
// converter in list order; a converter adds its component(s). A converter
// whose component names another template asks Reference for that template's
// entity: referenced templates are converted once per Convert call (a second
// reference gets the same entity, a cycle gets the entity being made), and an
// empty reference gives the null entity.
//
// Scene objects convert the same way: the object's world transform, and its
// components that are also EntityConverters, in the order they were added.
// A template path is built once (Templates::Instantiate), converted, and the
// clone destroyed at once.
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/scene/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Conversion;
class SceneObject;

class EntityConverter {
public:
    virtual ~EntityConverter() = default;
    virtual void Convert(Entity entity, Conversion& conversion) const = 0;
};

struct TemplateDescription {
    std::string name;
    Vec3 position{0, 0, 0};
    float eulerZ = 0;  // degrees
    Vec3 scale{1, 1, 1};
    std::vector<const EntityConverter*> converters;
};

class Conversion {
public:
    explicit Conversion(EntityManager& manager) : manager_(manager) {}

    Entity Convert(const TemplateDescription& source);
    Entity Convert(const SceneObject& source);
    // Null (with an error line) when no template has that path.
    Entity ConvertTemplate(std::string_view path);

    // For converters: the template entity of a referenced template.
    Entity Reference(const TemplateDescription* referenced);
    Entity Reference(const SceneObject* referenced);
    Entity ReferenceTemplate(std::string_view path);

    EntityManager& Manager() const { return manager_; }

private:
    void Begin();
    Entity Make(const void* key, const TemplateDescription& source);
    Entity Start(const void* key, const TemplateDescription& source);
    void RunConverters(Entity e, const TemplateDescription& source);
    Entity MakeFromObject(const SceneObject& source);
    Entity MakeFromPath(std::string_view path);

    EntityManager& manager_;
    std::unordered_map<const void*, Entity> made_;
    std::map<std::string, Entity, std::less<>> madeFromPath_;
    int depth_ = 0;
};

}  // namespace eng
