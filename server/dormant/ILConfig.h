// Paths of the development script layer (not part of this build).
#pragma once

#include <string>

class ILConfig {
public:
    std::string ILDevelopFilePath() const { return ""; }
    // The data folder followed by the setting "dev.il_binding_code_path".
    std::string ILDevelopBindingCodePath() const;
};
