#pragma once
// A headless scene with the player data (new player, English, save files in the test's own
// folder) and the game's translation table, for the progression logic: catalogues, recipe
// discovery, contracts, achievements, unlocks, notices and the progression screens.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/scene/GameServices.h"
#include "game/ui/MessageManager.h"

struct ProgressionFixture : ::testing::Test, EngineFixture {
    std::string previousAssetRoot = Assets::root();
    GameData* data = nullptr;
    TranslationData* texts = nullptr;

    ProgressionFixture() {
        InstallGameServices();
        GameDataPlatform& files = GameDataPlatform::Current();
        files.persistentDataPath = folder.File("persistent");
        files.applicationDataPath = folder.File("application");
        files.versionText = "test";
        files.environment = [](const char* name) -> const char* { return std::string(name) == "LANG" ? "en_GB.UTF-8" : nullptr; };
        files.fileSystem = nullptr;
        Assets::SetRoot(GLOAMVAT_ASSET_DIR);
        data = NewSceneObject("GameData")->AddComponent<GameData>();
        texts = NewSceneObject("Translations")->AddComponent<TranslationData>();
        Log::Clear();
    }
    ~ProgressionFixture() override {
        Assets::SetRoot(previousAssetRoot);
        GameDataPlatform::Current() = GameDataPlatform{};
    }

    std::string Text(const std::string& key) const { return texts->GetTextBasedOnTextID(key); }

    // The texts of every notice queued so far.
    std::vector<std::string> QueuedTexts() const {
        MessageManager* messages = MessageManager::Instance();
        return messages ? messages->TextsOfAllQueuedMessages() : std::vector<std::string>{};
    }
    const std::deque<MessageData>& Pending() const { return MessageManager::Instance()->pendingMessageList; }


    // A scene object with a text mesh or a sprite renderer, as screens are made of.
    static SceneObject* TextObject(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = NewSceneObject(name, parent);
        object->AddComponent<TextMesh>();
        return object;
    }
    static SceneObject* SpriteObject(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = NewSceneObject(name, parent);
        object->AddComponent<SpriteRenderer>();
        return object;
    }
    static std::string TextOf(const SceneObject* object) {
        const TextMesh* mesh = object ? object->GetComponent<TextMesh>() : nullptr;
        return mesh ? mesh->text : std::string("<no text>");
    }
    static float OpacityOf(const SceneObject* object) {
        const SpriteRenderer* renderer = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        return renderer ? renderer->color.a : -1.0f;
    }
};
