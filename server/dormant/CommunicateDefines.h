// CommunicateDefines: operation codes of the real-time game protocol. No
// code speaks that protocol yet; the values are ours.
#pragma once

class CommunicateDefines {
public:
    static constexpr int OpPing = 1;
    static constexpr int OpLogin = 2;
    static constexpr int OpMarch = 3;
    static constexpr int OpWorldChat = 4;
};
