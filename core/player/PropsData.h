// PropsData: the player's consumables that are not wallet fields: genes, exp
// bottles, revive coins, the two chest keys and blueprints per equipment slot.
// Made anew at every start; the blueprint counter cells listen for changes.
#pragma once

#include "core/player/EquipType.h"

#include <cstdint>
#include <functional>
#include <map>

class PropsData {
public:
    PropsData() = default;
    PropsData(int32_t starCoin, int32_t gene, int32_t expBottle, int32_t resurrectionCoin, int32_t ariesChestKey,
              int32_t blackChestKey, int32_t necklaceDrawings, int32_t glovesDrawings, int32_t cuirassDrawings,
              int32_t beltDrawings, int32_t shoesDrawings);

    int32_t StarCoin = 0;
    int32_t Gene = 0;
    int32_t ExpBottle = 0;
    int32_t ChangeExpBottleValue = 0;
    int32_t ResurrectionCoin = 0;
    int32_t AriesChestKey = 0;
    int32_t BlackChestKey = 0;
    int32_t NecklaceDrawings = 0;
    int32_t GlovesDrawings = 0;
    int32_t CuirassDrawings = 0;
    int32_t BeltDrawings = 0;
    int32_t ShoesDrawings = 0;
    int32_t ChangeDrawingsValue = 0;

    // Raised after every blueprint change. Subscribe returns the id to unsubscribe with.
    int SubscribeUpdataDrawings(std::function<void()> listener);
    void UnsubscribeUpdataDrawings(int id);

    void changeDrawings(EquipType equipType, int value);
    void changeExpBottle(int value);
    void changeAriesChestKey(int value);
    void changeBlackChestKey(int value);
    void changeResurrectionCoin(int value);
    void changeGene(int value);
    void changeStarCoin(int value);
    int32_t GetDrawingsNumber(EquipType equipType) const;

private:
    // The blueprint count of slot 2 to 6; nothing for another slot.
    template <class Self>
    static auto DrawingsOf(Self& self, EquipType equipType) -> decltype(&self.NecklaceDrawings) {
        switch (equipType) {
            case EquipType::Necklace:
                return &self.NecklaceDrawings;
            case EquipType::Gloves:
                return &self.GlovesDrawings;
            case EquipType::Cuirass:
                return &self.CuirassDrawings;
            case EquipType::Belt:
                return &self.BeltDrawings;
            case EquipType::Shoes:
                return &self.ShoesDrawings;
            default:
                return nullptr;
        }
    }

    std::map<int, std::function<void()>> ActionUpdataDrawings;
    int nextListener_ = 1;
};
