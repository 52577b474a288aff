/*
 * Puts the text from CreditsPanel::ShownVersion into this object's TextMesh, if it has one.
 */
#include "game/screens/Version.h"

#include "engine/Renderers.h"
#include "game/screens/CreditsPanel.h"

void Version::Start() {
    if (auto* text = GetComponent<TextMesh>()) text->text = CreditsPanel::ShownVersion();
}
