#pragma once
// Save files that our own writer would refuse to make: records whose tables are larger than the
// game accepts, written with the layout's bounds taken away. The reader must count each as damaged.
#include <limits>
#include <string>
#include <vector>

#include "game/progression/NrbfWriter.h"
#include "game/progression/SerializedGameData.h"

namespace savetest {

// The record's file bytes as a writer without bounds would write them.
inline std::vector<uint8_t> UnboundedBytes(const SerializedGameData& record) {
    NrbfClassLayout layout = SerializedGameData::Layout();
    for (NrbfMember& member : layout.members) member = NrbfMember{member.name, member.type};
    std::vector<NrbfValue> values;
    SerializedGameData::ForEachMember([&](const char*, auto pointer) {
        const auto& member = record.*pointer;
        using T = std::remove_cv_t<std::remove_reference_t<decltype(member)>>;
        if constexpr (std::is_same_v<T, std::vector<std::optional<std::string>>>) {
            values.push_back(NrbfStringArray{member});
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            NrbfStringList list;
            list.items.assign(member.begin(), member.end());
            list.capacity = static_cast<int32_t>(member.size());
            values.push_back(list);
        } else {
            values.push_back(member);
        }
    });
    std::vector<uint8_t> bytes;
    NrbfWriter writer(layout);
    if (!writer.Write(values, bytes)) return {};
    return bytes;
}

}  // namespace savetest
