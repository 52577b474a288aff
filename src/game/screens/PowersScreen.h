#pragma once
// The powers screen: every power as a tile, and for the power shown (the one last tapped, kept in
// the player data) its description, how to unlock it, its strength and reload with the next
// level's values, the upgrade button and the select button that takes it into battle (at most
// three). The areas of the screen are components of their own; this one holds the tiles, the
// texts and the navigation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class GameData;

class PowersScreen : public SingletonMono<PowersScreen>, public RefreshableScreen {
public:
    static constexpr int32_t maxSelectedPowers = 3;

    SceneObject* backMenuButtonHolder = nullptr;
    SceneObject* powerPrefabsHolder = nullptr;
    // The layout: one placeholder per tile, each naming its power.
    std::vector<SceneObject*> placeHoldersArray;
    // The frame around the shown power's tile.
    SceneObject* powerSelectionBrackets = nullptr;
    SceneObject* powerNameText = nullptr;
    SceneObject* powerDescriptionText = nullptr;
    // The title and back button, kept at the top of the safe area.
    SceneObject* topGroup = nullptr;

    void ClearPowersScreen();
    void PlacePowerPrefabs();
    void RefreshPowerScreen();
    // The screen switcher's refresh: clear, place the tiles, refresh.
    void RefreshScreen() override;
    void PressOnInfoButton();
    void BackButtonClick();

    // The power shown. A stored ID outside the game's powers (a damaged or old save) is logged
    // and replaced by power 0, so the screen never reads outside the tables.
    static int32_t ShownPowerID(GameData& data);
    static bool IsUnlocked(const GameData& data, int32_t powerID);
    static bool IsSelected(const GameData& data, int32_t powerID);
    static int32_t LevelOf(const GameData& data, int32_t powerID);
    static int32_t MaxLevelOf(const GameData& data, int32_t powerID);
    // How many of the 20 entries of powerIsSelected are set.
    static int32_t NumberOfSelectedPowers(const GameData& data);
    // "strength: 2 -> 3", or "strength: 5 (max)" at the top level; `table` is strength or reload.
    static std::string ValueLine(const GameData& data, int32_t powerID, const std::string& key, bool strength);
};
