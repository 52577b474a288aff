#pragma once
// One on-screen notice: its text (already translated by whoever raises it), a picture for a
// generic notice, or the recipe for a recipe notice. The queue owns it until it is shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Sprite.h"
#include "game/alchemy/Recipe.h"
#include "game/core/ItemType.h"

class MessageData {
public:
    enum class MessageType : int32_t { Generic = 0, RecipeUnlock = 1 };

    std::string messageText;
    // The item type the notice is about; set by some callers, not read by the panels.
    ItemType itemTypeForRecipeMessage = ItemType::Null;
    std::shared_ptr<const Sprite> spriteForGenericMessage;
    std::optional<Recipe> recipe;
    MessageType messageType = MessageType::Generic;
};
