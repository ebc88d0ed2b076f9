/*
 * Keeps the consumable counts and tells subscribers when a blueprint count changes. The change
 * methods take a signed difference and add it with SaturatingAdd, so a count stops at the 32-bit
 * limits but may go below zero. Blueprint changes and reads share DrawingsOf to find the slot's
 * counter; the other consumables change without a notification.
 */
#include "core/player/PropsData.h"

#include "core/player/SaturatingAdd.h"

#include <cstdlib>

PropsData::PropsData(int32_t starCoin, int32_t gene, int32_t expBottle, int32_t resurrectionCoin, int32_t ariesChestKey,
                     int32_t blackChestKey, int32_t necklaceDrawings, int32_t glovesDrawings, int32_t cuirassDrawings,
                     int32_t beltDrawings, int32_t shoesDrawings)
    : StarCoin(starCoin),
      Gene(gene),
      ExpBottle(expBottle),
      ResurrectionCoin(resurrectionCoin),
      AriesChestKey(ariesChestKey),
      BlackChestKey(blackChestKey),
      NecklaceDrawings(necklaceDrawings),
      GlovesDrawings(glovesDrawings),
      CuirassDrawings(cuirassDrawings),
      BeltDrawings(beltDrawings),
      ShoesDrawings(shoesDrawings) {}

int PropsData::SubscribeUpdataDrawings(std::function<void()> listener) {
    // Ids come from a counter that only goes up, so erasing one listener does not free its id for
    // a later one.
    const int id = nextListener_++;
    ActionUpdataDrawings.emplace(id, std::move(listener));
    return id;
}

void PropsData::UnsubscribeUpdataDrawings(int id) { ActionUpdataDrawings.erase(id); }

void PropsData::changeDrawings(EquipType equipType, int value) {
    // A slot without blueprints changes no count, yet the listeners below are still called.
    if (int32_t* count = DrawingsOf(*this, equipType)) *count = SaturatingAdd(*count, value);
    // A listener may unsubscribe itself while being told.
    const auto listeners = ActionUpdataDrawings;
    // The map is walked by ascending id, so listeners run in the order they subscribed and already
    // see the new count.
    for (const auto& [id, listener] : listeners) {
        if (listener) listener();
    }
}

void PropsData::changeExpBottle(int value) {
    ExpBottle = SaturatingAdd(ExpBottle, value);
    // Stores the size of the request without its sign: -3 gives 3. Widening before llabs matters
    // for the lowest int, whose magnitude 2147483648 fits only the wider type and is then clamped
    // to 2147483647.
    ChangeExpBottleValue = SaturatingAdd(0, std::llabs(static_cast<long long>(value)));
}

void PropsData::changeAriesChestKey(int value) { AriesChestKey = SaturatingAdd(AriesChestKey, value); }
void PropsData::changeBlackChestKey(int value) { BlackChestKey = SaturatingAdd(BlackChestKey, value); }
void PropsData::changeResurrectionCoin(int value) { ResurrectionCoin = SaturatingAdd(ResurrectionCoin, value); }
void PropsData::changeGene(int value) { Gene = SaturatingAdd(Gene, value); }
void PropsData::changeStarCoin(int value) { StarCoin = SaturatingAdd(StarCoin, value); }

int32_t PropsData::GetDrawingsNumber(EquipType equipType) const {
    const int32_t* count = DrawingsOf(*this, equipType);
    return count ? *count : 0;
}
