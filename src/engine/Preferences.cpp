/*
 * Holds the settings in memory and moves them to and from a text file of key=value lines. `Open`
 * fixes the file that `Save` later writes; changes made in between stay in memory until `Save` is
 * called.
 */
#include "engine/Preferences.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

void Preferences::Open(const std::string& file) {
    file_ = file;
    values_.clear();
    std::ifstream in(file);
    // The path is already remembered, so a first run without a file can still save one.
    if (!in) return;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::string key = eq == std::string::npos ? "" : line.substr(0, eq);
        std::istringstream value(eq == std::string::npos ? "" : line.substr(eq + 1));
        int number = 0;
        // Splits at the first '='. A number too large for an int fails here too, and if a key
        // occurs twice the later line wins.
        if (key.empty() || !(value >> number)) {
            Log::Write("WARNING! preferences line " + std::to_string(lineNumber) + " is damaged and was skipped");
            continue;
        }
        values_[key] = number;
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    // Either character would break the line format: key "a=b" with value 3 would be written as
    // "a=b=3" and read back as key "a" with the unreadable value "b=3".
    if (key.empty() || key.find_first_of("=\n") != std::string::npos) {
        Log::Write("ERROR! preference key '" + key + "' cannot be stored");
        return;
    }
    values_[key] = value;
}

bool Preferences::HasKey(const std::string& key) { return values_.count(key) > 0; }
void Preferences::DeleteKey(const std::string& key) { values_.erase(key); }

bool Preferences::Save() {
    if (file_.empty()) return false;
    std::string temporary = file_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [key, value] : values_) out << key << '=' << value << '\n';
        // Flushing brings buffered write errors out before the check; the enclosing block then
        // closes the file before it is renamed.
        out.flush();
        if (!out) {
            Log::Write("ERROR! could not write preferences to " + temporary);
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), file_.c_str()) != 0) {
        Log::Write("ERROR! could not replace preferences file " + file_);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
