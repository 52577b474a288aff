/*
 * Pairs each screen's field name with its object and uses that list to tell which screen is
 * showing.
 */
#include "game/presentation/NamesHolder.h"

std::vector<NamesHolder::Screen> NamesHolder::Screens() const {
    // Built afresh on each call, so it holds the pointers as they are now, null ones included. The
    // names are plain text and must be changed along with the fields.
    return {{"mainMenuScreen", mainMenuScreen},
            {"levelSelectionScreen", levelSelectionScreen},
            {"levelSelectionScreen2", levelSelectionScreen2},
            {"battleScreen", battleScreen},
            {"recipesScreen", recipesScreen},
            {"achievementsScreen", achievementsScreen},
            {"contractsScreen", contractsScreen},
            {"powersScreen", powersScreen},
            {"powersUpgradeInfoScreen", powersUpgradeInfoScreen},
            {"characterSelectionScreen", characterSelectionScreen},
            {"characterUpgradeInfoScreen", characterUpgradeInfoScreen},
            {"preferencesScreen", preferencesScreen},
            {"languagesScreen", languagesScreen},
            {"creditsScreen", creditsScreen},
            {"theOrvaneGameScreen", theOrvaneGameScreen}};
}

std::string NamesHolder::ActiveScreenField() const {
    // If two screens are active at once, the list's order decides.
    for (const auto& screen : Screens())
        if (screen.object && screen.object->activeInHierarchy()) return screen.field;
    return "";
}
