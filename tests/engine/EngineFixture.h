#pragma once
// A fresh headless scene for engine tests.
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessBackend.h"

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gloamvat-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

struct EngineFixture {
    TempFolder folder;
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    Platform platform{(folder.path / "persistent").string(), (folder.path / "application").string(),
                      (folder.path / "preferences").string()};
    Application app{&renderer, &audio, &platform};

    EngineFixture() { Log::Clear(); }
    void Frames(int n, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) app.Frame(seconds, false);
    }
};
