// A row field that reads itself from the table bytes (and writes itself back
// for the table packer).
#pragma once

#include <cstdint>
#include <vector>

class TabReader;

class IBaseFlags {
public:
    virtual ~IBaseFlags() = default;
    virtual void Read(TabReader& reader) = 0;
    virtual void Write(std::vector<std::uint8_t>& out) const = 0;
    // The stored bits as an unsigned value (the packer's text form).
    virtual std::uint64_t Bits() const = 0;
    virtual void SetBits(std::uint64_t bits) = 0;
};
