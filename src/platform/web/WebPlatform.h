#pragma once
// The platform services in a browser: addresses open in a new tab (the page cannot start a
// desktop opener), and no quitting (a page cannot close its tab; the player leaves it as any
// other). The language needs nothing: the page's LANG is the browser's language.
#include "engine/Platform.h"

class WebPlatform : public Platform {
public:
    using Platform::Platform;
    // http, https and mailto only, as everywhere; opened without access back to the game's page.
    bool OpenURL(const std::string& url) override;
    bool canQuit() const override { return false; }
};
