/*
 * Expands the screen table into a list and looks through it for the active screen.
 */
#include "game/presentation/NamesHolder.h"

std::vector<NamesHolder::Screen> NamesHolder::Screens() const {
    std::vector<Screen> screens;
// A panel's row expands to a false test, so only screens are added.
#define GLOAMVAT_SCREEN_ENTRY(field, kind, arrival, gold, back) \
    if (ScreenKind::kind == ScreenKind::Screen) screens.push_back({#field, field});
    GLOAMVAT_SCREENS(GLOAMVAT_SCREEN_ENTRY)
#undef GLOAMVAT_SCREEN_ENTRY
    return screens;
}

std::string NamesHolder::ActiveScreenField() const {
    // Fields not filled in are skipped.
    for (const auto& screen : Screens())
        if (screen.object && screen.object->activeInHierarchy()) return screen.field;
    return "";
}
