// tabpack: packs the readable config-table sources into the game's binary
// table resources. Exits 1 after printing every error; a table with an error
// gets no output.
#include "core/tables/TabPack.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Packs content/tabs/<table>.csv into <out>/<table>"};
    std::string in, out;
    app.add_option("--in", in, "folder of the table sources")->required();
    app.add_option("--out", out, "folder of the packed tables")->required();
    CLI11_PARSE(app, argc, argv);

    const auto errors = TabPack::PackFolder(in, out);
    for (const auto& e : errors) std::fprintf(stderr, "tabpack: %s\n", e.c_str());
    return errors.empty() ? 0 : 1;
}
