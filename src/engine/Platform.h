#pragma once
// The operating system's services the game uses: its folders, the system language, the version,
// opening a URL, quitting, and the analytics sink (a local event log).
#include <string>
#include <vector>

class Platform {
public:
    // Folders are created if missing.
    Platform(std::string persistentDataPath, std::string applicationDataPath, std::string preferencesFile);
    virtual ~Platform() = default;

    static Platform* Get() { return current_; }
    static void Set(Platform* platform) { current_ = platform; }

    const std::string& persistentDataPath() const { return persistentDataPath_; }
    const std::string& dataPath() const { return applicationDataPath_; }
    const std::string& preferencesFile() const { return preferencesFile_; }

    // The locale setting that decides the language: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, first set.
    virtual std::string systemLocale() const;
    virtual std::string version() const;
    // Opens a web or mail address with the desktop's opener, without a shell. Only http, https
    // and mailto addresses are opened.
    virtual bool OpenURL(const std::string& url);
    // Whether the player can end the game from inside it. A browser page cannot close itself, so
    // there the game offers no way to quit.
    virtual bool canQuit() const { return true; }
    virtual void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Appends one event to the analytics log in the persistent folder.
    virtual void SendAnalyticsEvent(const std::string& name);

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& analyticsEvents() const { return analyticsEvents_; }
    // Headless runs record URLs instead of opening them.
    bool recordUrlsOnly = false;
    // Runs whose folders are thrown away keep the analytics events in the list above only.
    bool analyticsInMemoryOnly = false;

private:
    static inline Platform* current_ = nullptr;
    std::string persistentDataPath_;
    std::string applicationDataPath_;
    std::string preferencesFile_;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> analyticsEvents_;
};
