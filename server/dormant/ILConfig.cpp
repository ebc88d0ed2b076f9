/*
 * Appends a configurable suffix to the data folder; no separator is added between them.
 */
#include "server/dormant/ILConfig.h"

#include "engine/res/Res.h"
#include "engine/res/Settings.h"

std::string ILConfig::ILDevelopBindingCodePath() const {
    return eng::Res::DataFolder().string() + eng::Settings::Get("dev.il_binding_code_path", "/ILRuntime/Generated");
}
