/*
 * Refuses every address but web and mail links, hands those to the page's script to open, and
 * stubs out the call that would start a program.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten.h>
#include <spawn.h>

#include <cerrno>

#include "engine/Log.h"

namespace {
EM_JS(void, OpenInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
}  // namespace

// A browser page cannot start programs; the engine's desktop opener is never reached here.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    // posix_spawnp reports failure through its return value, not through errno.
    return ENOSYS;
}

bool WebPlatform::OpenURL(const std::string& url) {
    bool allowed =
        url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Write("WARNING! refusing to open address '" + url + "'");
        return false;
    }
    OpenInNewTab(url.c_str());
    return true;
}
