#pragma once
// A headless scene with player data (for the language) and an asset folder of the test's own,
// into which a test writes the translation asset before the table component is created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/GameData.h"
#include "game/scene/GameServices.h"

struct LocalisationFixture : ::testing::Test, EngineFixture {
    std::string previousAssetRoot = Assets::root();
    std::filesystem::path assetFolder = folder.File("assets");
    GameData* gameData = nullptr;

    LocalisationFixture() {
        InstallGameServices();
        gameData = NewSceneObject("GameData")->AddComponent<GameData>();
        gameData->languageID = 10;
        Assets::SetRoot(assetFolder.string());
        Log::Clear();
    }
    ~LocalisationFixture() override { Assets::SetRoot(previousAssetRoot); }

    void WriteAsset(const std::string& text) {
        std::filesystem::create_directories(assetFolder / "Translations");
        std::ofstream out(assetFolder / "Translations" / "Translations.txt", std::ios::binary);
        out << text;
    }

    // Writes the asset and creates the table component, which reads it.
    TranslationData* LoadTable(const std::string& text) {
        WriteAsset(text);
        return NewSceneObject("Translations")->AddComponent<TranslationData>();
    }

    // The table component reading the game's own asset.
    TranslationData* LoadGameTable() {
        Assets::SetRoot(GLOAMVAT_ASSET_DIR);
        return NewSceneObject("Translations")->AddComponent<TranslationData>();
    }
};
