#pragma once
// A small key-value store of integers and texts kept in one file (the stored level page, ...).
#include <map>
#include <string>

class Preferences {
public:
    // Reads the file; a missing or unreadable file gives an empty store (and a log line if damaged).
    static void Open(const std::string& file);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the file through a temporary copy, so a failed write keeps the old one.
    static bool Save();

private:
    static inline std::string file_;
    static inline std::map<std::string, int> values_;
};
