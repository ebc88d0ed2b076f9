// Small fixtures for the table tests: packed bytes from row objects, a
// temporary resource root with a Tabs/ folder, loading rows into a holder.
#pragma once

#include "core/tables/TabCodec.h"
#include "core/tables/TabManager.h"
#include "engine/res/Res.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

template <class T>
std::vector<std::uint8_t> PackRows(const std::vector<T>& rows) {
    std::vector<std::uint8_t> out;
    for (const T& r : rows) TabCodec::WriteRow(r, out);
    return out;
}

template <class T>
void LoadRows(const std::vector<T>& rows) {
    std::string error;
    ASSERT_TRUE(T::LoadBytes(PackRows(rows), &error)) << error;
}

// A resource root of its own for one test; every table starts absent.
class TempTabs {
public:
    TempTabs() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("qm_tabs_" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "Tabs");
        eng::Res::SetRoots({root_});
        TabManager::ResetForTests();
    }
    ~TempTabs() {
        TabManager::ResetForTests();
        eng::Res::ResetRoots();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void Write(const std::string& table, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(root_ / "Tabs" / table, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Every catalogue table as an empty (zero-row) resource.
    void WriteAllEmpty() const {
        for (const auto& t : TabCatalogue::All()) Write(std::string(t.name), {});
    }
    void Remove(const std::string& table) const { std::filesystem::remove(root_ / "Tabs" / table); }

private:
    std::filesystem::path root_;
};
