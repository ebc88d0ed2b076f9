// Loads every config table once, at start-up, on the calling thread, in the
// catalogue's order. A table whose resource is missing is warned about and
// left unloaded; a table that fails to parse stops the load: the load then
// reports failure and the completion callback does not run.
#pragma once

#include "core/tables/TabCatalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TabManager {
public:
    struct Table {
        const TabCatalogue::Table* type = nullptr;
        std::vector<std::uint8_t> data;
    };

    static bool s_Loaded;
    static std::vector<Table> tables;
    static int totalCount;
    static int curentCount;
    static std::function<void()> OnFinished;

    // Runs the whole load (unless already loaded) and then the callback.
    // Returns whether the tables are loaded; after a failure, LoadFailed()
    // is true and LoadError() holds the error lines.
    static bool ThreadLoad(std::function<void()> onFinished);
    static void LoadFinish();
    static void UnLoadTabResources() {}
    static void LoadLanguage() {}

    static bool LoadFailed() { return s_LoadFailed; }
    static const std::string& LoadError() { return s_LoadError; }

    // Tests: forget every loaded table and the loader's state.
    static void ResetForTests();

private:
    static void RunLoad();
    static void FailLoad(const std::string& error, const Table* entry);

    static bool s_LoadFailed;
    static std::string s_LoadError;
};
