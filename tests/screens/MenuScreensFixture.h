/*
 * Starts a complete simulated game before each test and keeps shortcuts to its data and screens.
 * Open switches screens through MenuManager and waits until the game is idle. Press turns a
 * button's touch area into a screen pixel and sends a press and a release there, without waiting
 * for what follows.
 */
#pragma once
// The whole game headless on its main menu, with ways to open a screen and to press a button
// through the real pointer path, as a finger would.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/SimGame.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/ui/Button.h"
#include "game/ui/MenuManager.h"

struct MenuScreens : ::testing::Test {
    SimGame game;
    GameData* data = nullptr;
    NamesHolder* names = nullptr;

    // The game has to start before the two instances are fetched.
    void SetUp() override {
        game.Start();
        data = GameData::Instance();
        names = NamesHolder::Instance();
        ASSERT_TRUE(game.Idle());
    }

    void Open(SceneObject* screen) {
        MenuManager::Instance()->SwitchScreenToThis(screen, true, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
    }

    // Goes from the touch area's centre to world and then to screen coordinates. If there is no
    // such visible button, the failure is recorded and a point off the screen is returned, so the
    // test carries on.
    Vector2 PixelOf(const std::string& operation, size_t index = 0) {
        std::vector<Button*> buttons = Button::FindAllVisible(operation);
        if (index >= buttons.size()) {
            ADD_FAILURE() << "no visible button " << index << " for " << operation;
            return {-1, -1};
        }
        TouchArea* area = buttons[index]->GetComponent<TouchArea>();
        Vector3 world = buttons[index]->gameObject()->TransformPoint({area->center.x, area->center.y, 0});
        Vector3 pixel = Camera::main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }

    void Press(const std::string& operation, size_t index = 0) {
        Vector2 pixel = PixelOf(operation, index);
        game.Press(pixel);
        game.Release(pixel);
    }

    // A null object or one without a TextMesh gives a marker text, so a comparison fails readably
    // instead of crashing.
    static std::string TextOf(const SceneObject* object) {
        const TextMesh* text = object ? object->GetComponent<TextMesh>() : nullptr;
        return text ? text->text : std::string("<no text>");
    }
};
