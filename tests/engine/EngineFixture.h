/*
 * Builds an Application from headless parts declared above it, since members are constructed in
 * declaration order, and steps it by hand, at 1/60 s a frame unless told otherwise.
 */
#pragma once
// A fresh headless scene for engine tests.
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

struct EngineFixture {
    TempFolder folder;
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    Platform platform{folder.File("persistent"), folder.File("application"), folder.File("preferences")};
    Application app{&renderer, &audio, &platform};

    EngineFixture() { Log::Clear(); }
    void Frames(int n, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) app.Frame(seconds, false);
    }
};
