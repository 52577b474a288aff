#pragma once
// The player record as it goes into the save files: every saved field of GameData (the list in
// PlayerRecord.h), in the order, with the names and types that make up the file's member list. A
// plain record: no behaviour besides turning itself into the file's bytes and back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Array2D.h"
#include "game/progression/NrbfLayout.h"
#include "game/progression/PlayerRecord.h"

class SerializedGameData {
public:
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_PLAYER_RECORD_MEMBER)

    // The class and library names the files carry; fixed for every build.
    static constexpr const char* kClassName = "SerializedGameData";
    static constexpr const char* kLibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Calls visit(name, &SerializedGameData::member) for every member, in file order.
    template <class Visitor>
    static void ForEachMember(Visitor&& visit);

    // The file's member list, derived from ForEachMember.
    static const NrbfClassLayout& Layout();

    // The save file's bytes. False (with `error`) when a value cannot be encoded.
    bool Serialize(std::vector<uint8_t>& bytes, std::string& error) const;
    // Reads a save file's bytes; false (with `error`) unless they hold exactly one record of this
    // class. A null string reads as "", a null array or list as empty, null list entries are dropped.
    static bool Deserialize(const uint8_t* data, size_t size, SerializedGameData& record, std::string& error);
    static bool Deserialize(const std::vector<uint8_t>& bytes, SerializedGameData& record,
                            std::string& error) {
        return Deserialize(bytes.data(), bytes.size(), record, error);
    }

    bool operator==(const SerializedGameData&) const = default;
};

template <class Visitor>
void SerializedGameData::ForEachMember(Visitor&& visit) {
#define GLOAMVAT_VISIT_MEMBER(type, field, newPlayer, member, group) visit(member, &SerializedGameData::field);
    GLOAMVAT_PLAYER_RECORD(GLOAMVAT_VISIT_MEMBER)
#undef GLOAMVAT_VISIT_MEMBER
}
