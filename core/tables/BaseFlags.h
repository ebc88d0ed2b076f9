// A set of bit flags that a row can carry and that reads itself from the
// table bytes. TEnum's values are bit numbers (taken modulo 64); TBase holds
// the bits: an unsigned byte or a signed 16-, 32- or 64-bit integer. Any other
// TBase reads and writes nothing.
#pragma once

#include "core/tables/IBaseFlags.h"
#include "core/tables/TabReader.h"
#include "core/tables/TabWriter.h"

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// Add, Remove and Has work on the 64-bit unsigned form from Bits(), and SetBits cuts the result to
// TBase's width only on storing.
template <class TEnum, class TBase>
struct BaseFlags : IBaseFlags {
    enum class A : std::int16_t { XX = 0, YY = 1 };

    TBase flags{};

    void Read(TabReader& reader) override {
        if constexpr (std::is_same_v<TBase, std::uint8_t>)
            flags = reader.ReadByte();
        else if constexpr (std::is_same_v<TBase, std::int16_t>)
            flags = reader.ReadShort();
        else if constexpr (std::is_same_v<TBase, std::int32_t>)
            flags = reader.ReadInt();
        else if constexpr (std::is_same_v<TBase, std::int64_t>)
            flags = reader.ReadLong();
    }

    void Write(std::vector<std::uint8_t>& out) const override {
        if constexpr (Readable()) TabWriter::WriteUnsigned(out, Bits(), sizeof(TBase));
    }

    // The step through Unsigned stops sign extension: a 16-bit -1 comes out as 0xFFFF, not as 64
    // set bits.
    std::uint64_t Bits() const override { return static_cast<std::uint64_t>(static_cast<Unsigned>(flags)); }
    // Bits above TBase's width are dropped, so adding bit 9 to an unsigned byte leaves it
    // unchanged.
    void SetBits(std::uint64_t bits) override { flags = static_cast<TBase>(static_cast<Unsigned>(bits)); }

    void Set(std::initializer_list<TEnum> list) {
        Clear();
        Add(list);
    }
    void Add(std::initializer_list<TEnum> list) {
        for (TEnum f : list) SetBits(Bits() | Bit(f));
    }
    void Remove(std::initializer_list<TEnum> list) {
        for (TEnum f : list) SetBits(Bits() & ~Bit(f));
    }
    void Clear() { flags = TBase{}; }
    bool Has(TEnum f) const { return (Bits() & Bit(f)) != 0; }
    // An empty list gives false here but true in HasAll.
    bool HasAny(std::initializer_list<TEnum> list) const {
        for (TEnum f : list)
            if (Has(f)) return true;
        return false;
    }
    bool HasAll(std::initializer_list<TEnum> list) const {
        for (TEnum f : list)
            if (!Has(f)) return false;
        return true;
    }

private:
    using Unsigned = std::make_unsigned_t<TBase>;

    // Must name the same types as the branches of Read; otherwise Write would put out bytes that
    // Read never takes, and the fields after them would shift.
    static constexpr bool Readable() {
        return std::is_same_v<TBase, std::uint8_t> || std::is_same_v<TBase, std::int16_t> ||
               std::is_same_v<TBase, std::int32_t> || std::is_same_v<TBase, std::int64_t>;
    }
    static std::uint64_t Bit(TEnum f) {
        // The modulo keeps the shift below 64, since a wider one is undefined: 69 becomes bit 5,
        // and -1 wraps to the largest unsigned value and becomes bit 63.
        const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(f)) % 64;
        return std::uint64_t{1} << n;
    }
};
