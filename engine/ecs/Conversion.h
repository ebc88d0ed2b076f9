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
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/scene/Math.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Conversion;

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
    // For converters: the template entity of a referenced description.
    Entity Reference(const TemplateDescription* referenced);
    EntityManager& Manager() const { return manager_; }

private:
    Entity Make(const TemplateDescription& source);

    EntityManager& manager_;
    std::unordered_map<const TemplateDescription*, Entity> made_;
    int depth_ = 0;
};

}  // namespace eng
