#pragma once
// Writes one record object in the runtime's binary serialisation format (the published [MS-NRBF]
// stream): header, library, the class record with its member list and types, the inline values,
// then the referenced arrays and list in first-in-first-out order, and the message end. Object ids
// are numbered as the runtime's own writer numbers them, so our files match its files byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/NrbfLayout.h"

class NrbfWriter {
public:
    // The layout must outlive the writer.
    explicit NrbfWriter(const NrbfClassLayout& layout) : layout_(layout) {}

    // Serialises one object of the layout's class; `values` has one value per member, in order.
    // Returns false, with error(), when a value does not fit its member or cannot be encoded
    // (invalid UTF-8, a length beyond the format's); `out` is then left empty.
    bool Write(const std::vector<NrbfValue>& values, std::vector<uint8_t>& out);
    const std::string& error() const { return error_; }

private:
    const NrbfClassLayout& layout_;
    std::string error_;
};
