#include "app/sim/SimGame.h"

#include "engine/Screen.h"

void SimGame::Relaunch() {
    if (!started_) return Start();
    // The screen stays the phone's; the files stay as the last write left them (a save folder
    // kept in memory stays too, as the disk would).
    const int width = Screen::width(), height = Screen::height();
    const Rect safeArea = Screen::safeArea();
    app_.reset();
    platform_ = std::make_unique<Platform>((folder_ / "persistent").string(), (folder_ / "application").string(),
                                           (folder_ / "preferences").string());
    platform_->recordUrlsOnly = true;
    Screen::SetSize(width, height);
    Screen::SetSafeArea(safeArea);
    app_ = std::make_unique<Application>(&renderer_, &audio_, platform_.get());
    started_ = false;
    Start();
}
