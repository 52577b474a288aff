#pragma once
// Reads one record object written in the runtime's binary serialisation format ([MS-NRBF]) and
// checks it against the layout we expect: record kinds, ids, the class's name, library, member
// names and types, array shapes, string lengths and encodings. Anything else (a truncated or
// damaged stream, a foreign class, a reference that leads nowhere) is refused with a reason;
// reading never trusts a length further than the bytes that remain.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/NrbfLayout.h"

class NrbfReader {
public:
    // The layout must outlive the reader.
    explicit NrbfReader(const NrbfClassLayout& layout) : layout_(layout) {}

    // Fills `values` with one value per member of the layout, in order. Returns false, with
    // error(), when the stream is not exactly one object of that class; `values` is then empty.
    bool Read(const uint8_t* data, size_t size, std::vector<NrbfValue>& values);
    bool Read(const std::vector<uint8_t>& bytes, std::vector<NrbfValue>& values) {
        return Read(bytes.data(), bytes.size(), values);
    }
    const std::string& error() const { return error_; }

private:
    const NrbfClassLayout& layout_;
    std::string error_;
};
