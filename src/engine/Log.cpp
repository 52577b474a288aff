#include "engine/Log.h"

namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
std::function<void(const std::string&)>& Echo() {
    static std::function<void(const std::string&)> echo;
    return echo;
}
}  // namespace

void Log::Write(const std::string& line) {
    // The log is a diagnostic aid; keep a bounded tail so a long soak run cannot grow it forever.
    auto& lines = Store();
    if (lines.size() >= 200000) lines.erase(lines.begin(), lines.begin() + 100000);
    lines.push_back(line);
    if (Echo()) Echo()(line);
}

const std::vector<std::string>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
void Log::SetEcho(std::function<void(const std::string&)> echo) { Echo() = std::move(echo); }

bool Log::Contains(const std::string& text) {
    for (const auto& line : Store())
        if (line.find(text) != std::string::npos) return true;
    return false;
}
