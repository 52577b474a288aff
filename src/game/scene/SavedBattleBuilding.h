#pragma once
// The main menu's Continue button for a battle saved by an earlier launch, the question asked
// before another dungeon replaces it, and the component that keeps the battle in progress.
class NamesHolder;
class SceneObject;

// After the navigation is made: the keeper looks for the saved battle at once.
void BuildSavedBattleControls(NamesHolder& names, SceneObject* managers);
