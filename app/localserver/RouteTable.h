// The local server's operations by name: each route's handler, and whether it
// needs a logged-in player. The path of an operation is "/user/<name>" for the
// two logins and the two tutorial operations and "/game/<name>" for the rest,
// as the client builds it.
#pragma once

#include "app/localserver/RouteContext.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class RouteTable {
public:
    enum class Access { Open, Player };
    // Returns the reply body; throws Refusal to turn the request down.
    using Handler = std::function<nlohmann::json(RouteContext&)>;

    struct Route {
        std::string name;
        Access access = Access::Player;
        Handler handler;
    };

    void Add(const std::string& name, Access access, Handler handler);
    // The route of a request path, or nothing when the path names no operation
    // (or names it under the wrong prefix).
    const Route* Find(std::string_view path) const;
    std::vector<std::string> Names() const;

    static std::string PathOf(std::string_view name);
    static bool IsUserRoute(std::string_view name);
    // The last segment of a path ("/game/startGame" -> "startGame").
    static std::string_view NameOf(std::string_view path);

private:
    std::map<std::string, Route, std::less<>> routes_;
};
