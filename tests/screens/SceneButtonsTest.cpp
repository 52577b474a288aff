// Every button of the scene (the rows that screens build on arrival included) is named by the
// operation it calls and calls something, so the simulator's `button OPERATION` reaches each one.
#include <string>

#include "engine/Scene.h"
#include "screens/MenuScreensFixture.h"

using SceneButtons = MenuScreens;

TEST_F(SceneButtons, EveryButtonIsNamedAndBound) {
    for (SceneObject* screen :
         {names->recipesScreen, names->powersScreen, names->achievementsScreen, names->contractsScreen,
          names->characterSelectionScreen, names->languagesScreen, names->battleScreen})
        Open(screen);
    int buttons = 0;
    Scene::Current()->ForEachObject([&](SceneObject* object) {
        const Button* button = object->GetComponent<Button>();
        if (!button) return;
        ++buttons;
        std::string path = object->name;
        for (const SceneObject* p = object->parent(); p; p = p->parent()) path = p->name + "/" + path;
        EXPECT_FALSE(button->operation.empty()) << path;
        EXPECT_TRUE(button->action) << path << " (" << button->operation << ")";
    });
    // The rows of the recipe book and the powers screen are there too.
    EXPECT_GT(buttons, 300);
}
