/*
 * Fills the panel from the running battle, one row per slot, and frames the row of one power.
 * Opening stores the marked ID before switching the panel on, because switching on runs OnEnable
 * and through it RefreshScreen, which reads that ID.
 */
#include "game/screens/BattlePowerInfoPanel.h"

#include <string>

#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/GameData.h"
#include "game/progression/PowerData.h"

namespace {
using UI = ScreenElements;
constexpr int32_t kDescriptionLine = 40;
constexpr int32_t kGeneralLine = 46;
}  // namespace

void BattlePowerInfoPanel::OpenWithThisPowerMarked(int32_t powerID) {
    markedPowerID = powerID;
    gameObject()->SetActive(true);
    // On a panel already open, this switch off makes the next switch on count as a new opening, so
    // the rows are filled again for the new mark.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void BattlePowerInfoPanel::Close() {
    markedPowerID = noPowerMarked;
    gameObject()->SetActive(false);
}

void BattlePowerInfoPanel::RefreshScreen() {
    UI::SetText(titleText, UI::Translate("powerInfoTitle"));
    UI::SetText(generalText, Wrapping::WrapForCurrentLanguage(UI::Translate("powerInfoText"), kGeneralLine));
    BattlePowerLogic* logic = BattlePowerLogic::Instance();
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();
    for (size_t i = 0; i < rows.size(); ++i) {
        const PowerRow& row = rows[i];
        // Without a logic each row is hidden. A power is found only through `logic`, so the calls
        // on `logic` below need no check of their own.
        BattlePower* power = logic ? logic->BattlePowerInSlot(static_cast<int32_t>(i)) : nullptr;
        UI::Show(row.holder, power != nullptr);
        if (!power) continue;
        const std::string name = PowerData::GetPowerNameBasedOnPowerID(power->powerID);
        if (pictures) UI::SetSprite(row.sprite, pictures->GetSpriteForThisPowerID(power->powerID));
        UI::SetText(row.nameText, UI::Translate(name));
        std::string values = UI::Translate("strength") + ": " + std::to_string(logic->CurrentStrengthOfPower(power->powerID)) + "   " +
                             UI::Translate("reload") + ": " + std::to_string(power->maxCounter);
        UI::SetText(row.valuesText, values);
        // The untranslated name is the key of both texts: alone for the name, with _DESCRIPTION
        // added for this one.
        UI::SetText(row.descriptionText, Wrapping::WrapForCurrentLanguage(UI::Translate(name + "_DESCRIPTION"), kDescriptionLine));
        UI::Show(row.markFrame, power->powerID == markedPowerID);
    }
}
