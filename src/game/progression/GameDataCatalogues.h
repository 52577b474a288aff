#pragma once
// The calls through which the player data has the catalogue of characters, powers and levels set
// up. GameData makes them in this order: the hard-coded catalogue tables at every initialisation
// (characters, powers, levels), and a new player's character, power and level data as part of the
// defaults. They stand for CharacterData.SetCharacterHardcodedValues / SetCharacterDefaultValues,
// PowerData.SetPowerHardcodedValues / SetPowerDefaultValues and LevelData.SetLevelHardcodedValues /
// SetLevelDefaultValues, and are to forward there once those catalogues exist.
class GameData;

class GameDataCatalogues {
public:
    // Catalogue tables (never saved), rebuilt at every initialisation.
    static void SetCharacterHardcodedValues(GameData& data);
    static void SetPowerHardcodedValues(GameData& data);
    static void SetLevelHardcodedValues(GameData& data);

    // A new player's saved character, power and level fields.
    static void SetCharacterDefaultValues(GameData& data);
    static void SetPowerDefaultValues(GameData& data);
    static void SetLevelDefaultValues(GameData& data);
};
