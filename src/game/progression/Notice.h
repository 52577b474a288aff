#pragma once
// A short notice for the player (an unlock, a completed achievement or contract, a save that
// failed), shown by the one-at-a-time message queue. The rules sit below the screens: they post
// the notice here, and the message queue shows it (MessageManager::InstallAsNoticeBoard, by
// InstallGameServices), at once, in the same call, as a direct call to the queue would.
#include <cstdint>
#include <string>

#include "game/core/ItemType.h"

struct Notice {
    // The picture beside the text, looked up by the queue when the notice is posted.
    enum class Picture : int32_t { None = 0, Item = 1, Character = 2, Power = 3 };

    std::string text;              // already translated
    ItemType itemType = ItemType::Null;  // the item the notice is about (and its picture for Item)
    Picture picture = Picture::None;
    int32_t pictureID = 0;         // the character or power ID for those pictures

    using Shower = void (*)(const Notice& notice);
    static void Post(const Notice& notice);
    static void SetShower(Shower shower);
};
