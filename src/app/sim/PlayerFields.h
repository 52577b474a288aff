#pragma once
// The player data's fields by name, for the scenario runner: read as text, set from text.
#include <string>

class GameData;

namespace player_fields {
// The field's value as text (arrays and lists as their entries joined by commas, a null entry as
// nothing); false if there is no such field or entry. `name` may be FIELD, FIELD[I] or FIELD[I][J].
bool Read(const GameData& data, const std::string& name, std::string& value);
// Sets the field from text; false with `why` when the name or the value does not fit.
bool Write(GameData& data, const std::string& name, const std::string& value, std::string& why);
}  // namespace player_fields
