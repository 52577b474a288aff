#pragma once
// Helpers shared by the save-file tests: hand-built byte streams, file contents and player
// records in which every member holds a value of its own.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/SerializedGameData.h"
#include "support/TempFolder.h"

namespace savetest {

// Little-endian bytes written by hand, record by record.
class Bytes {
public:
    Bytes& U8(uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> values) {
        data.insert(data.end(), values.begin(), values.end());
        return *this;
    }
    // Lowest byte first, whatever the host's byte order: 1 becomes 01 00 00 00 and -1 becomes FF
    // FF FF FF. The cast to unsigned comes before the shift so that negative values shift in
    // zeros.
    Bytes& I32(int32_t value) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    Bytes& I64(int64_t value) {
        for (int i = 0; i < 8; ++i)
            data.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
        return *this;
    }
    Bytes& F32(float value) {
        uint32_t bits;
        // Copies the bit pattern instead of converting the number: 0.5f is 0x3F000000 and ends up
        // as 00 00 00 3F.
        std::memcpy(&bits, &value, 4);
        return I32(static_cast<int32_t>(bits));
    }
    // Length prefix (base 128) and the bytes of the text.
    Bytes& Str(const std::string& text) {
        uint32_t count = static_cast<uint32_t>(text.size());
        // Seven bits per byte, lowest group first, with the high bit set while more groups follow:
        // length 200 gives C8 01. The test stands at the end so that an empty text still writes
        // its single 00 length byte.
        do {
            uint8_t group = count & 0x7F;
            count >>= 7;
            data.push_back(count ? (group | 0x80) : group);
        } while (count);
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Header(int32_t rootId = 1) { return U8(0x00).I32(rootId).I32(-1).I32(1).I32(0); }

    std::vector<uint8_t> data;
};

// Replaces the first occurrence of `from` in `bytes`; false when it does not occur.
inline bool ReplaceFirst(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& from,
                         const std::vector<uint8_t>& to) {
    // Adding on the left keeps the unsigned arithmetic from wrapping when the pattern is longer
    // than the data; the loop then does not run at all.
    for (size_t i = 0; i + from.size() <= bytes.size(); ++i)
        if (std::equal(from.begin(), from.end(), bytes.begin() + i)) {
            bytes.erase(bytes.begin() + i, bytes.begin() + i + from.size());
            // The two patterns may differ in length. Length prefixes elsewhere in the stream are
            // not adjusted, so a caller that changes a text's length must include its prefix in
            // both patterns.
            bytes.insert(bytes.begin() + i, to.begin(), to.end());
            return true;
        }
    return false;
}

inline std::vector<uint8_t> Text(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

using TempFolder = ::TempFolder;

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A record in which every member differs from a new player's value and from every other record
// made with another `seed` (in a field with a range of usable values, as far as the range allows);
// its arrays are at least as long as the game's, and every value is one the game can use.
inline SerializedGameData DistinctRecord(int seed = 1) {
    SerializedGameData record;
    int index = 0;
    SerializedGameData::ForEachMember([&](const char* name, auto pointer) {
        auto& member = record.*pointer;
        using T = std::remove_reference_t<decltype(member)>;
        const int k = ++index + 100 * seed;
        const std::optional<GameDataDefaults::FieldRange> range = GameDataDefaults::RangeOf(name);
        const bool bounded = range && range->highest < 1e9;
        const int span = bounded ? static_cast<int>(range->highest - range->lowest) + 1 : 0;
        if (range && std::is_same_v<T, float>) {
            if constexpr (std::is_same_v<T, float>) member = (static_cast<float>(k % 9) + 0.5f) / 10.0f;
        } else if (bounded && (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)) {
            // Never the lowest value, which is what a new player has in these fields.
            if constexpr (std::is_same_v<T, int32_t>)
                member = static_cast<int32_t>(range->lowest) + 1 + k % (span - 1);
        } else if (range && std::is_same_v<T, std::vector<int32_t>>) {
            if constexpr (std::is_same_v<T, std::vector<int32_t>>)
                for (int i = 0; i < 60 + k % 7; ++i) member.push_back(bounded ? (i + k) % span : (i + 1) * k);
        } else if constexpr (std::is_same_v<T, std::string>) {
            member = std::string(name) + " v" + std::to_string(k) + " \xC3\xA9\xE2\x82\xAC";
        } else if constexpr (std::is_same_v<T, bool>) {
            member = (k % 2) == 0;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            member = (k % 3 == 0) ? -k * 1000 : k * 7919;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            member = (static_cast<int64_t>(k) << 40) + k;
        } else if constexpr (std::is_same_v<T, float>) {
            member = static_cast<float>(k) + 0.375f;
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            for (int i = 0; i < 60 + k % 7; ++i) member.push_back(((i + k) % 3) == 0);
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            for (int i = 0; i < 60 + k % 7; ++i) member.push_back((i - 5) * k);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
            for (int i = 0; i < 20; ++i) member.push_back(static_cast<float>(i * k) / 8.0f);
        } else if constexpr (std::is_same_v<T, std::vector<std::optional<std::string>>>) {
            for (int i = 0; i < 20; ++i) {
                if (i % 4 == 1 || i >= 17)
                    member.push_back(std::nullopt);
                else
                    member.push_back("Monster" + std::to_string(i + k));
            }
            member[2] = "";  // empty and null stay apart
        } else if constexpr (std::is_same_v<T, Array2D<bool>>) {
            member = Array2D<bool>(20, 15);
            for (int i = 0; i < 20; ++i)
                for (int j = 0; j < 15; ++j) member(i, j) = ((i * 15 + j + k) % 5) < 2;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            for (int i = 0; i < 5 + k % 7; ++i) member.push_back("Sword" + std::to_string(i + k));
            member.push_back("\xE6\x88\x91");
        }
    });
    return record;
}

}  // namespace savetest
