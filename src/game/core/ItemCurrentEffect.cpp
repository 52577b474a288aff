/*
 * Turns status effects into names and back, using the same switch both ways.
 */
#include "game/core/ItemCurrentEffect.h"

const char* ItemCurrentEffectName(ItemCurrentEffect effect) {
    switch (effect) {
        case ItemCurrentEffect::NoEffect: return "NoEffect";
        case ItemCurrentEffect::ItemIsBurning: return "ItemIsBurning";
        case ItemCurrentEffect::ItemIsPoisoned: return "ItemIsPoisoned";
        case ItemCurrentEffect::HealingOverTime: return "HealingOverTime";
    }
    // Reached only by a value outside the enum.
    return "NoEffect";
}

std::optional<ItemCurrentEffect> ItemCurrentEffectFromName(const std::string& name) {
    // The 3 is the last effect's number; an effect added after it needs a higher bound.
    for (int i = 0; i <= 3; ++i) {
        auto effect = static_cast<ItemCurrentEffect>(i);
        if (name == ItemCurrentEffectName(effect)) return effect;
    }
    return std::nullopt;
}
