// The few config tables the local server follows, so that the ids it sends are
// the rows the client looks up: the missions (daily, weekly, achievements and
// the seven-day tasks) and the shop's daily goods. Read once from the packed
// tables into the server's own copies; when they cannot be read the server
// falls back to a small built-in set and says so on the log.
#pragma once

#include <cstdint>
#include <vector>

class ServerTables {
public:
    // Mission types of the table: 1 daily, 2 weekly, 3 achievement, 4 seven-day task.
    struct Mission {
        int32_t taskId = 0;
        int32_t type = 0;
        int32_t targetType = 0;
        int32_t target = 0;
        int32_t points = 0;     // daily, weekly or seven-day points its claim earns
        int32_t unlockDay = 0;  // seven-day tasks: the day 1..7
        int32_t position = 0;   // seven-day tasks: 1-based place within the day
    };
    struct Goods {
        int32_t productId = 0;
        int32_t freeTimes = 0;
        int32_t adTimes = 0;
        int32_t paidTimes = 0;
        int32_t gemPrice = 0;
    };

    static const ServerTables& Get();

    std::vector<Mission> MissionsOfType(int32_t type) const;
    const Mission* FindMission(int32_t taskId) const;
    const std::vector<Goods>& DailyGoods() const { return goods_; }

private:
    ServerTables();
    void LoadMissions();
    void LoadGoods();

    std::vector<Mission> missions_;
    std::vector<Goods> goods_;
};
