/*
 * Routes the page script's report from the exported C function to one of two handlers: an arrival
 * has the fonts looked at again, a failure only leaves a warning in the log.
 */
#include "app/web/WebFontPackage.h"

#include <emscripten.h>

#include "engine/Log.h"
#include "game/localisation/LanguageFonts.h"

void WebFontPackage::Arrived() {
    LanguageFonts::FontFilesChanged();
    Log::Write("the Korean, Japanese and Chinese fonts have arrived");
}

void WebFontPackage::Failed(const std::string& why) {
    Log::Write("WARNING! the Korean, Japanese and Chinese fonts could not be fetched (" + why +
               "); their texts are drawn with the fonts the page started with, and only the language list shows whole");
}

// 1: the package's files are in the file system; 0: it could not be fetched, for `why`.
extern "C" EMSCRIPTEN_KEEPALIVE void gloamvat_font_package(int arrived, const char* why) {
    // A null reason cannot be made into a std::string, and an empty one would leave bare brackets
    // in the warning.
    if (arrived)
        WebFontPackage::Arrived();
    else
        WebFontPackage::Failed(why && *why ? why : "no reason given");
}
