// The rows of the achievements list and the list's spring-back scrolling.
#include <gtest/gtest.h>

#include "game/presentation/ScreenParameters.h"
#include "game/screens/AchievementMenuElement.h"
#include "game/screens/AchievementsScreen.h"
#include "progression/ProgressionFixture.h"

namespace {
// Rows and lists are put together by hand from bare scene objects, so that their text, colours and
// movement can be checked without the real menu.
class AchievementsListTest : public ProgressionFixture {
protected:
    // Wires up the two parts a row writes to, its text and its check box. Both must be set before
    // ShowAchievementWithThisID is called.
    AchievementMenuElement* Row() {
        SceneObject* row = NewSceneObject("row");
        auto* element = row->AddComponent<AchievementMenuElement>();
        element->textObject = TextObject("text", row);
        element->checkBoxSpriteObject = SpriteObject("box", row);
        return element;
    }
};
}  // namespace

TEST_F(AchievementsListTest, RowShowsTextAndState) {
    AchievementMenuElement* row = Row();
    data->achievementProgress[15] = 12;
    row->ShowAchievementWithThisID(15);
    EXPECT_EQ(TextOf(row->textObject), Text("achievement15") + " (12/1000)");
    EXPECT_EQ(row->textObject->GetComponent<TextMesh>()->color, Color::FromBytes(207, 198, 184));
    data->achievementUnlocked[9] = true;
    // The same row is used again for a completed achievement, so text and colours have to be
    // replaced, not just set once. ID 9 shows dungeon 9 - 5 = 4.
    row->ShowAchievementWithThisID(9);
    EXPECT_EQ(TextOf(row->textObject), Text("achievement6") + " 4");
    EXPECT_EQ(row->textObject->GetComponent<TextMesh>()->color, Color::FromBytes(223, 246, 245));
    EXPECT_EQ(row->checkBoxSpriteObject->GetComponent<SpriteRenderer>()->color, Color::FromBytes(223, 246, 245));
}

TEST_F(AchievementsListTest, ListSpringsBackToItsRestingPlaces) {
    // These distances are static and outlive the test, which is why the last lines set them back
    // to 0.
    ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints = 5;
    ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints = 5;
    SceneObject* root = NewSceneObject("Achievements");
    auto* list = root->AddComponent<AchievementsScreen>();
    list->achievementsAndTitleHolder = NewSceneObject("holder", root);
    for (int i = 0; i < 17; ++i) list->listOfAchievements.push_back(NewSceneObject("row", list->achievementsAndTitleHolder));
    const float top = 4.8f;
    const float length = 0.6f + 0.65f * 17;  // 11.65
    // With 17 rows this is 1.4 - 5 + 11.65 = 8.05. It is above the top position of 4.8 because the
    // list moves up to show its end.
    const float lowest = 1.4f - 5 + length;   // the list's end 1.4 above the bottom of the safe area

    list->currentYPositionOfTheAchievementsRectangleInWorldPoints = top - 1;
    // The list returns at 10 units a second: 0.05 s covers 0.5 here, and 0.1 s covers 1 further
    // down, whatever the distance left.
    list->MoveAchievementsList(0.05f);
    EXPECT_FLOAT_EQ(list->currentYPositionOfTheAchievementsRectangleInWorldPoints, top - 0.5f);
    // A full second would carry it 10 units, far past the goal, so the step has to end at the
    // resting place.
    list->MoveAchievementsList(1.0f);
    EXPECT_FLOAT_EQ(list->currentYPositionOfTheAchievementsRectangleInWorldPoints, top);
    list->MoveAchievementsList(1.0f);
    EXPECT_FLOAT_EQ(list->currentYPositionOfTheAchievementsRectangleInWorldPoints, top);

    list->currentYPositionOfTheAchievementsRectangleInWorldPoints = lowest + 2;
    list->MoveAchievementsList(0.1f);
    EXPECT_FLOAT_EQ(list->currentYPositionOfTheAchievementsRectangleInWorldPoints, lowest + 1);
    list->MoveAchievementsList(1.0f);
    EXPECT_FLOAT_EQ(list->currentYPositionOfTheAchievementsRectangleInWorldPoints, lowest);
    EXPECT_FLOAT_EQ(list->achievementsAndTitleHolder->localPosition.y, lowest);
    EXPECT_FLOAT_EQ(list->achievementsAndTitleHolder->localPosition.z, 5.0f);

    // A list that fits on the screen rests at the top instead of jumping between two places.
    list->listOfAchievements.resize(3);
    list->currentYPositionOfTheAchievementsRectangleInWorldPoints = top + 3;
    // Repeated steps would reveal a list that swings between the two limits, which a single step
    // might miss.
    for (int i = 0; i < 10; ++i) list->MoveAchievementsList(0.5f);
    EXPECT_FLOAT_EQ(list->currentYPositionOfTheAchievementsRectangleInWorldPoints, top);
    ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints = 0;
    ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints = 0;
}
