// The game's log channels; each has a fixed colour in GameDebug.
#pragma once

enum class LogKind : int {
    MainThread = 0,
    Network = 1,
    Hotfix = 2,
    ABPackage = 3,
    ABLoader = 4,
    Tab = 5,
    IL = 6,
    Error = 7,
    Share = 8,
    Account = 9,
    HotUpdate = 10,
    Property = 11,
    Fight = 12,
    Push = 13,
};
