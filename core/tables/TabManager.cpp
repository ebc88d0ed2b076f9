/*
 * Runs the table load in two passes: the first collects the raw bytes of each catalogue table it
 * finds, the second parses them in the same order. RunLoad calls LoadFinish only when every
 * collected table has parsed, so after a failure s_Loaded stays false and a later ThreadLoad
 * starts over with an empty list.
 */
#include "core/tables/TabManager.h"

#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <fmt/format.h>

bool TabManager::s_Loaded = false;
std::vector<TabManager::Table> TabManager::tables;
int TabManager::totalCount = 0;
int TabManager::curentCount = 0;
std::function<void()> TabManager::OnFinished;
bool TabManager::s_LoadFailed = false;
std::string TabManager::s_LoadError;

bool TabManager::ThreadLoad(std::function<void()> onFinished) {
    OnFinished = std::move(onFinished);
    // Once loaded, a further call reads nothing and runs the new callback straight away.
    if (s_Loaded) {
        LoadFinish();
    } else {
        RunLoad();
    }
    return s_Loaded;
}

void TabManager::LoadFinish() {
    // Set before the callback, so code run from it already sees the load as finished.
    s_Loaded = true;
    if (OnFinished) OnFinished();
}

void TabManager::RunLoad() {
    s_LoadFailed = false;
    s_LoadError.clear();
    tables.clear();
    for (const TabCatalogue::Table& type : TabCatalogue::All()) {
        const std::string name(type.name);
        auto bytes = eng::Res::Bytes("Tabs/" + name);
        if (!bytes) {
            eng::Log::Warn("table data: " + name + " not exist");
            continue;
        }
        tables.push_back(Table{&type, std::move(*bytes)});
    }

    curentCount = 0;
    totalCount = static_cast<int>(tables.size());
    eng::Log::Info(fmt::format("{0}张表将要加入到内存中", totalCount));
    // This exit also keeps tables.back() below from being called on an empty list.
    if (tables.empty()) {
        // Nothing to load at all: the game cannot start on no data.
        FailLoad("no table data under Tabs/", nullptr);
        return;
    }

    for (std::size_t i = 0; i < tables.size(); ++i) {
        const Table& entry = tables[i];
        std::string error;
        if (!entry.type->load(entry.data, &error)) {
            FailLoad(error, &entry);
            return;
        }
        // An index while the loop runs, a count afterwards: with five tables it reads 2 after the
        // third and is set to 5 at the end.
        curentCount = static_cast<int>(i);
    }

    eng::Log::Info(fmt::format("{}  {}", tables.back().type->name, tables.size()));
    curentCount = totalCount;
    LoadFinish();
}

void TabManager::FailLoad(const std::string& error, const Table* entry) {
    s_LoadFailed = true;
    s_LoadError = error;
    eng::Log::Error(error);
    if (!entry) return;
    const std::string line = fmt::format("解析第{1}张表[table: {0} 出错{2},表长度为{3}", entry->type->name, curentCount,
                                         error, entry->data.size());
    eng::Log::Error(line);
    s_LoadError += "\n" + line;
}

void TabManager::ResetForTests() {
    // Goes through the catalogue rather than the collected list, so tables filled by another route
    // are unloaded too.
    for (const TabCatalogue::Table& type : TabCatalogue::All()) type.unload();
    s_Loaded = false;
    s_LoadFailed = false;
    s_LoadError.clear();
    tables.clear();
    totalCount = 0;
    curentCount = 0;
    OnFinished = nullptr;
}
