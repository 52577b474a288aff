#pragma once
// Item names that share one description in the translation table: every stage of a monster family
// reads "monster", most swords read "commonWeapon", and so on. Every text key passes through here
// before the table is searched; a string that is not one of these item names is its own key.
#include <optional>
#include <string>
#include <unordered_map>

class ConvertTextData {
public:
    // The key to search the translation table for.
    static std::string GetTextCodeForThisItem(const std::string& itemName);
    // The same for a name that may be missing: a missing name stays missing.
    static std::optional<std::string> GetTextCodeForThisItem(const std::optional<std::string>& itemName);
    // The same for a C string: null stays null; otherwise the argument itself or the shared key.
    static const char* GetTextCodeForThisItem(const char* itemName);

    // Every item name that has a shared key, with that key.
    static const std::unordered_map<std::string, std::string>& ItemNamesWithSharedKeys();
};
