// The desktop stand-in of the attribution SDK: started with a developer key,
// it appends every named event with its text pairs, in the order sent, as one
// JSON line to <user data>/analytics.jsonl. Events sent before the start are
// held and written when it starts. Recording mode keeps them in memory for tests.
#pragma once

#include "engine/host/TextPairs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class Attribution {
public:
    struct Event {
        std::string name;
        TextPairs values;  // in the order sent
    };

    static void Init(const std::string& devKey, const std::string& appId);
    static void Start();
    static bool Started();
    static void SendEvent(const std::string& name, const TextPairs& values);

    static void SetOutputFile(std::filesystem::path file);  // default <user data>/analytics.jsonl
    static void SetRecording(bool on);
    static std::vector<Event> Recorded();
    static void Reset();
};

}  // namespace eng
