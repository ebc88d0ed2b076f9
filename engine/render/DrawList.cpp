/*
 * Filters the recorded commands by source name or by text kind, keeping draw order.
 */
#include "engine/render/DrawList.h"

namespace eng {

// The pointers lead into commands_, so use them before the next Add() or Clear().
std::vector<const DrawCommand*> DrawList::From(const std::string& source) const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : commands_)
        if (c.source == source) out.push_back(&c);
    return out;
}

std::vector<std::string> DrawList::Texts() const {
    std::vector<std::string> out;
    for (const DrawCommand& c : commands_)
        if (c.kind == DrawCommand::Kind::Text) out.push_back(c.text);
    return out;
}

}  // namespace eng
