#pragma once
// The battle's power information: what each power taken into this battle does, its strength
// and reload, and how many merges it still needs; with no power taken, how powers work. A long
// press on a power button opens it with that power marked.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/ui/RefreshableScreen.h"

class BattlePowerInfoPanel : public Component, public RefreshableScreen {
public:
    static constexpr int32_t noPowerMarked = -1;

    struct PowerRow {
        SceneObject* holder = nullptr;
        SceneObject* sprite = nullptr;
        SceneObject* nameText = nullptr;
        SceneObject* valuesText = nullptr;
        SceneObject* descriptionText = nullptr;
        // The frame around the row of the power asked about.
        SceneObject* markFrame = nullptr;
    };

    SceneObject* titleText = nullptr;
    SceneObject* generalText = nullptr;
    std::vector<PowerRow> rows;
    int32_t markedPowerID = noPowerMarked;

    // Switches the panel on, off and on (restarting its animation) with `powerID` marked.
    void OpenWithThisPowerMarked(int32_t powerID);
    void Close();
    void RefreshScreen() override;

protected:
    // Whoever opens the panel, it shows the battle as it is now.
    void OnEnable() override { RefreshScreen(); }
};
