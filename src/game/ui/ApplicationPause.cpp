#include "game/ui/ApplicationPause.h"

#include "engine/Preferences.h"
#include "game/progression/GameData.h"

void ApplicationPause::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) return;
    if (beforeSaving) beforeSaving();
    // Each copy logs its own failure; one failing does not stop the others.
    if (GameData* data = GameData::Instance()) {
        data->SaveGameData1();
        data->SaveGameData2();
        data->SaveGameData3();
    }
    Preferences::Save();
}
