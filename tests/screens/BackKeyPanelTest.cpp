// Of the panels open at once, the back key goes to the topmost: the highest drawing order, and of
// two at the same order the later one in the scene (drawn over the other). A panel whose screen
// is switched off is not open.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/SceneObject.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/Button.h"

namespace {
struct BackKeyPanels : ::testing::Test, EngineFixture {
    // A panel of that order under its own screen, with a close button that counts its presses.
    BackKeyPanel* Panel(int order, int& closed) {
        SceneObject* screen = NewSceneObject("Screen");
        SceneObject* panel = NewSceneObject("Panel", screen);
        SceneObject* close = NewSceneObject("Close", panel);
        close->AddComponent<Button>()->Bind({"Close", [&closed] { ++closed; }});
        return BackKeyPanel::Attach(panel, order, close);
    }
};
}  // namespace

TEST_F(BackKeyPanels, TheTopmostOpenPanelTakesTheKey) {
    const struct {
        const char* what;
        std::vector<int> orders;
        std::vector<bool> open;
        int topmost;  // -1: none
    } cases[] = {
        {"none open", {300, 500}, {false, false}, -1},
        {"the only one open", {300, 500}, {true, false}, 0},
        {"the higher order", {500, 300}, {true, true}, 0},
        {"the higher order, built later", {300, 500}, {true, true}, 1},
        {"the later of two at one order", {400, 400}, {true, true}, 1},
    };
    for (const auto& c : cases) {
        std::vector<int> closed(c.orders.size(), 0);
        std::vector<BackKeyPanel*> panels;
        for (size_t i = 0; i < c.orders.size(); ++i) panels.push_back(Panel(c.orders[i], closed[i]));
        for (size_t i = 0; i < panels.size(); ++i) panels[i]->gameObject()->parent()->SetActive(c.open[i]);
        BackKeyPanel* topmost = BackKeyPanel::TopmostOpen();
        EXPECT_EQ(topmost, c.topmost < 0 ? nullptr : panels[static_cast<size_t>(c.topmost)]) << c.what;
        if (topmost) topmost->PressBack();
        for (size_t i = 0; i < panels.size(); ++i)
            EXPECT_EQ(closed[i], static_cast<int>(i) == c.topmost ? 1 : 0) << c.what << ", panel " << i;
        for (BackKeyPanel* panel : panels) Destroy(panel->gameObject()->parent());
        Frames(1);
    }
}

TEST_F(BackKeyPanels, APanelWithoutACloseButtonSwallowsTheKey) {
    SceneObject* panel = NewSceneObject("Game Over");
    BackKeyPanel* back = BackKeyPanel::Attach(panel, 300, nullptr);
    EXPECT_EQ(BackKeyPanel::TopmostOpen(), back);
    back->PressBack();  // nothing to press, and nothing breaks
}
