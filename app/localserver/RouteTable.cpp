/*
 * Keeps handlers under their bare operation names and resolves a request path by its last segment,
 * then checks the prefix. Adding a name again replaces its route.
 */
#include "app/localserver/RouteTable.h"

#include <utility>

void RouteTable::Add(const std::string& name, Access access, Handler handler) {
    routes_[name] = Route{name, access, std::move(handler)};
}

const RouteTable::Route* RouteTable::Find(std::string_view path) const {
    const auto it = routes_.find(NameOf(path));
    // Rebuilding the path is what refuses a wrong prefix: "/game/visitorLogin" finds visitorLogin,
    // whose path is "/user/visitorLogin", so the result is null.
    if (it == routes_.end() || PathOf(it->first) != path) return nullptr;
    return &it->second;
}

std::vector<std::string> RouteTable::Names() const {
    std::vector<std::string> out;
    for (const auto& entry : routes_) out.push_back(entry.first);
    return out;
}

bool RouteTable::IsUserRoute(std::string_view name) {
    return name == "visitorLogin" || name == "platformLogin" || name == "noviceGuide" || name == "guideReward";
}

std::string RouteTable::PathOf(std::string_view name) {
    return (IsUserRoute(name) ? "/user/" : "/game/") + std::string(name);
}

std::string_view RouteTable::NameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
