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

constexpr int kRate = 22050;

// A 16-bit mono WAV of `samples` values in -1..1 from `at`(time in seconds).
template <class F>
bool WriteWav(const std::filesystem::path& file, int samples, F at) {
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
        const double v = at(double(i) / kRate);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
    }
    return bool(out);
}

// A decaying sine, pitched by the effect's row so effects are told apart.
bool WriteTone(const std::filesystem::path& file, int row) {
    const double freq = 330.0 * std::pow(2.0, (row % 24) / 12.0);
    return WriteWav(file, kRate * 12 / 100,
                    [freq](double t) { return std::sin(2 * M_PI * freq * t) * std::exp(-t * 30.0) * 0.35; });
}

// A quiet looping pad for a music track: a soft chord whose length is whole
// periods of every tone, so the loop has no click.
bool WriteTrack(const std::filesystem::path& file, int track) {
    constexpr int kSeconds = 4;
    const double root = 110.0 * (1 + track % 4);
    return WriteWav(file, kRate * kSeconds, [root](double t) {
        double v = 0;
        for (double f : {root, root * 1.5, root * 2.0}) v += std::sin(2 * M_PI * f * t);
        // One slow swell per loop.
        return v * 0.06 * (1.5 - 0.5 * std::cos(2 * M_PI * t / kSeconds));
    });
}

bool PlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes placeholder sound effects for the sound table"};
    std::string table, outDir, shipped;
    std::vector<std::string> music;
    app.add_option("--table", table, "static_sfx_table.csv")->required();
    app.add_option("--out", outDir, "folder for the .wav files")->required();
    app.add_option("--shipped", shipped, "folder of real sounds, left alone");
    app.add_option("--music", music, "music track names, each written as a looping pad");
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
        if (!PlainName(name)) {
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
    int track = 0;
    for (const std::string& name : music) {
        ++track;
        if (!PlainName(name)) {
            std::cerr << "sfxgen: skipping unsafe music name " << name << "\n";
            continue;
        }
        if (!shipped.empty() && std::filesystem::exists(std::filesystem::path(shipped) / (name + ".wav"))) continue;
        if (!WriteTrack(std::filesystem::path(outDir) / (name + ".wav"), track)) {
            std::cerr << "sfxgen: cannot write " << name << ".wav\n";
            return 1;
        }
        ++written;
    }
    std::ofstream(std::filesystem::path(outDir) / ".sfxgen.stamp") << written << "\n";
    return 0;
}
