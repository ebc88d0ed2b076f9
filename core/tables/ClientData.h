// ClientData: records the client keeps beside the tables. Property counts
// items by rarity; its counters are picked by index 1 normal, 2 rare, 3 epic,
// 4 legend, and any other index reads as T's default and changes nothing.
// Nothing in the game makes one yet.
#pragma once

#include <cstdint>

class ClientData {
public:
    struct Property {
        std::int32_t normal = 0;
        std::int32_t rare = 0;
        std::int32_t epic = 0;
        std::int32_t legend = 0;

        template <class T>
        T GetValue(int index) const {
            const std::int32_t* slot = Slot(index);
            return slot ? static_cast<T>(*slot) : T{};
        }
        template <class T>
        void SetValue(int index, T value) {
            if (std::int32_t* slot = Slot(index)) *slot = static_cast<std::int32_t>(value);
        }
        // Adds to the counter (wrapping as a 32-bit counter does) and returns it.
        template <class T>
        T UpdateValue(int index, T value) {
            std::int32_t* slot = Slot(index);
            if (!slot) return T{};
            *slot = static_cast<std::int32_t>(static_cast<std::uint32_t>(*slot) +
                                              static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
            return static_cast<T>(*slot);
        }

    private:
        std::int32_t* Slot(int index);
        const std::int32_t* Slot(int index) const;
    };
};
