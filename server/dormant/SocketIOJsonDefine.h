// SocketIOJsonDefine: the JSON shapes of the Socket.IO game server's events
// (room, doll machine, bonus wheel). Member names are the JSON keys; missing
// keys keep their defaults when read with nlohmann::json::get.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace SocketIOJsonDefine {

struct JsonGround {
    std::string id;
    std::string name;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(JsonGround, id, name, exp, gold, diamond)
};

struct UserInfo {
    std::string id;
    std::string name;
    std::int32_t pos = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UserInfo, id, name, pos)
};

struct RoomUser {
    std::vector<UserInfo> data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RoomUser, data)
};

struct RoomInfo {
    std::string systemEvent;
    RoomUser data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RoomInfo, systemEvent, data)
};

struct DollInfo {
    std::int32_t id = 0;
    std::int32_t score = 0;
    std::int32_t status = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollInfo, id, score, status)
};

struct data {
    std::vector<DollInfo> dollList;
    std::vector<std::int32_t> picList;
    std::int32_t speed = 0;
    std::int32_t bullet = 0;
    std::int32_t time = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(data, dollList, picList, speed, bullet, time)
};

struct EventDoll {
    std::string systemEvent;
    SocketIOJsonDefine::data data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventDoll, systemEvent, data)
};

struct statusData {
    std::int32_t time = 0;
    std::int32_t dollIndex = 0;
    std::int32_t gunIndex = 0;
    std::int32_t status = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(statusData, time, dollIndex, gunIndex, status)
};

struct EventStatus {
    std::string systemEvent;
    statusData data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventStatus, systemEvent, data)
};

struct DollData {
    std::string id;
    std::int32_t time = 0;
    std::int32_t score = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollData, id, time, score)
};

struct DollDrop {
    std::string systemEvent;
    DollData data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollDrop, systemEvent, data)
};

struct DollDecal {
    std::string systemEvent;
    std::int32_t position = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollDecal, systemEvent, position)
};

struct DollNewDoll {
    std::int32_t id = 0;
    std::int32_t index = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollNewDoll, id, index)
};

struct DollNewData {
    std::int32_t time = 0;
    DollNewDoll doll;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollNewData, time, doll)
};

struct DollNew {
    std::string systemEvent;
    DollNewData data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DollNew, systemEvent, data)
};

struct newRotaryTableGame {
    std::int32_t id = 0;
    std::int32_t score = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(newRotaryTableGame, id, score)
};

struct BonusData {
    std::int32_t kind = 0;
    std::vector<newRotaryTableGame> list;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BonusData, kind, list)
};

struct GameBonus {
    std::string systemEvent;
    BonusData data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameBonus, systemEvent, data)
};

struct BonusResultDetial {
    std::int32_t kind = 0;
    std::string id;
    std::int32_t index = 0;
    std::int32_t score = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BonusResultDetial, kind, id, index, score)
};

struct BonusResult {
    std::string systemEvent;
    BonusResultDetial data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BonusResult, systemEvent, data)
};

}  // namespace SocketIOJsonDefine
