/*
 * Fills one achievement row from its ID: the text comes from AchievementData, while the unlocked
 * flag in GameData picks the box picture and the colour shared by box and text.
 */
#include "game/screens/AchievementMenuElement.h"

#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/AchievementData.h"
#include "game/progression/GameData.h"

namespace {
const Color kCompleted = Color::FromBytes(223, 246, 245);
const Color kOpen = Color::FromBytes(207, 198, 184);
}  // namespace

void AchievementMenuElement::ShowAchievementWithThisID(int32_t achievementID) {
    using UI = ScreenElements;
    UI::SetText(textObject, AchievementData::GetThisAchievementString(achievementID));
    UI::Restart(textObject);
    GameData* data = GameData::Instance();
    // The null and range checks come before the lookup, so a row shown without game data, or with
    // an ID outside the unlocked list, counts as open instead of reading past the end.
    const bool completed = data && achievementID >= 0 && static_cast<size_t>(achievementID) < data->achievementUnlocked.size() &&
                           data->achievementUnlocked[static_cast<size_t>(achievementID)];
    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance())
        UI::SetSprite(checkBoxSpriteObject, completed ? pictures->GetMenuBoxFullSprite() : pictures->GetMenuBoxEmptySprite());
    UI::SetColour(textObject, completed ? kCompleted : kOpen);
    UI::SetColour(checkBoxSpriteObject, completed ? kCompleted : kOpen);
}
