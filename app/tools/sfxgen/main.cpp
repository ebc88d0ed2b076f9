// sfxgen: writes a short placeholder tone for every sound effect of the sound
// table (content/tabs/static_sfx_table.csv) into the build's res/Sounds, so the
// game is audible before real sounds exist. A sound shipped in res/Sounds wins.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
}

void Put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF));
}

// A decaying sine, pitched by the effect's row so effects are told apart.
bool WriteTone(const std::filesystem::path& file, int row) {
    constexpr int kRate = 22050;
    const int samples = kRate * 12 / 100;
    const double freq = 330.0 * std::pow(2.0, (row % 24) / 12.0);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write("RIFF", 4);
    Put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        const double v = std::sin(2 * M_PI * freq * t) * std::exp(-t * 30.0) * 0.35;
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
    }
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes placeholder sound effects for the sound table"};
    std::string table, outDir, shipped;
    app.add_option("--table", table, "static_sfx_table.csv")->required();
    app.add_option("--out", outDir, "folder for the .wav files")->required();
    app.add_option("--shipped", shipped, "folder of real sounds, left alone");
    CLI11_PARSE(app, argc, argv);

    std::ifstream in(table);
    std::string line;
    if (!in || !std::getline(in, line)) {
        std::cerr << "sfxgen: cannot read " << table << "\n";
        return 1;
    }
    const auto header = SplitCsv(line);
    int column = -1;
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == "SfxId") column = int(i);
    if (column < 0) {
        std::cerr << "sfxgen: " << table << " has no SfxId column\n";
        return 1;
    }
    std::filesystem::create_directories(outDir);
    int row = 0, written = 0;
    while (std::getline(in, line)) {
        const auto cells = SplitCsv(line);
        if (int(cells.size()) <= column || cells[column].empty()) continue;
        const std::string& name = cells[column];
        // The name comes from a table: keep it a plain file name.
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            std::cerr << "sfxgen: skipping unsafe sound name " << name << "\n";
            continue;
        }
        ++row;
        if (!shipped.empty() && std::filesystem::exists(std::filesystem::path(shipped) / (name + ".wav"))) continue;
        if (!WriteTone(std::filesystem::path(outDir) / (name + ".wav"), row)) {
            std::cerr << "sfxgen: cannot write " << name << ".wav\n";
            return 1;
        }
        ++written;
    }
    std::ofstream(std::filesystem::path(outDir) / ".sfxgen.stamp") << written << "\n";
    return 0;
}
