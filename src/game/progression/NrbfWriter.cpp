/*
 * Checks a set of member values against a class layout and then encodes them as one binary object
 * stream. Write puts scalars and strings straight into the class record, while arrays and lists
 * leave just a reference there and wait in a queue that is drained once that record is complete.
 * RecordWriter hands out ids from one counter and appends through Output, so the order of calls
 * decides both the bytes and the numbering. Encoding failures don't stop the calls at once: Output
 * keeps the first message, and Write looks at it at the end and empties the buffer.
 */
#include "game/progression/NrbfWriter.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <type_traits>
#include <variant>

namespace {
using namespace nrbf_codes;




// Serves as the ceiling for object ids and also as the longest run a single null record can state.
constexpr int32_t kMaxId = std::numeric_limits<int32_t>::max();

// What the class record says about a member's type. A zero `primitive` or a null `systemClass`
// means that the binary type carries no such extra information.
struct BinaryTypeInfo {
    uint8_t binaryType;
    uint8_t primitive;        // for primitive and primitive-array members
    const char* systemClass;  // for system-class members
};

// Must agree with the switch over member types in Write: a type described here as primitive has to
// be written inline there, and an array or list type as a reference.
BinaryTypeInfo TypeInfoOf(NrbfMemberType type) {
    switch (type) {
        case NrbfMemberType::String:
            return {kBinaryTypeString, 0, nullptr};
        case NrbfMemberType::Boolean:
            return {kBinaryTypePrimitive, kPrimitiveBoolean, nullptr};
        case NrbfMemberType::Int32:
            return {kBinaryTypePrimitive, kPrimitiveInt32, nullptr};
        case NrbfMemberType::Int64:
            return {kBinaryTypePrimitive, kPrimitiveInt64, nullptr};
        case NrbfMemberType::Single:
            return {kBinaryTypePrimitive, kPrimitiveSingle, nullptr};
        case NrbfMemberType::BooleanArray:
            return {kBinaryTypePrimitiveArray, kPrimitiveBoolean, nullptr};
        case NrbfMemberType::Int32Array:
            return {kBinaryTypePrimitiveArray, kPrimitiveInt32, nullptr};
        case NrbfMemberType::SingleArray:
            return {kBinaryTypePrimitiveArray, kPrimitiveSingle, nullptr};
        case NrbfMemberType::StringArray:
            return {kBinaryTypeStringArray, 0, nullptr};
        case NrbfMemberType::BooleanArray2D:
            return {kBinaryTypeSystemClass, 0, kNrbfBooleanArray2DTypeName};
        case NrbfMemberType::StringList:
            return {kBinaryTypeSystemClass, 0, kNrbfStringListTypeName};
    }
    // Reached just for a value outside the enumerators above.
    return {0xFF, 0, nullptr};
}

// Everything the format encodes, appended to one buffer. A failed string marks the whole
// output as failed; the caller checks once at the end.
class Output {
public:
    explicit Output(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    void U8(uint8_t value) { bytes_.push_back(value); }
    // The cast to unsigned keeps the bit pattern, so -1 goes out as FF FF FF FF.
    void I32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
    void I64(int64_t value) { Little(static_cast<uint64_t>(value), 8); }
    // Copies the float's bits instead of converting its value, so 1.0f becomes 00 00 80 3F.
    void F32(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Little(bits, 4);
    }
    // Narrows without a check of its own; the array and list writers call FitsInt32 before they
    // get here.
    void Length(size_t size) { I32(static_cast<int32_t>(size)); }
    // LengthPrefixedString: base-128 byte count, then the UTF-8 bytes.
    void String(const std::string& text) {
        if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
            Fail("a string is longer than the format allows");
            return;
        }
        if (!NrbfIsValidUtf8(text)) {
            Fail("a string is not valid UTF-8");
            return;
        }
        uint32_t count = static_cast<uint32_t>(text.size());
        // Seven bits per byte, lowest group first, with the high bit set while more follow: 300
        // bytes gives AC 02. The test comes after the body so that an empty string still writes
        // its single zero byte.
        do {
            uint8_t group = count & 0x7F;
            count >>= 7;
            U8(count ? (group | 0x80) : group);
        } while (count);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    // Keeps the first reason, since later failures may merely follow from it. Bytes can still be
    // appended afterwards; Write discards them.
    void Fail(const std::string& why) {
        if (error_.empty()) error_ = why;
    }
    const std::string& error() const { return error_; }

private:
    void Little(uint64_t value, int count) {
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t>& bytes_;
    std::string error_;
};

bool FitsInt32(size_t size) {
    return size <= static_cast<size_t>(std::numeric_limits<int32_t>::max());
}

// An array or list that a member (or a list) refers to, written after the root record.
struct Pending {
    // Exactly one of the two pointers is set. Both point into the `values` passed to Write, which
    // must stay unchanged until the queue is drained.
    int32_t id;
    const NrbfValue* value;
    const NrbfStringList* listItems;  // set for a list's backing array
};

// Owns the id counter and the queue of deferred objects. For a string, an int array and a list of
// two strings, in that order, the ids after root 1 and library 2 are: string 3, array 4, list 5,
// the list's backing array 6, its strings 7 and 8.
class RecordWriter {
public:
    RecordWriter(Output& out) : out_(out) {}

    // Stops one short of the maximum so that the increment can't overflow. On failure `id` is left
    // unset, so callers must return without writing it.
    bool NextId(int32_t& id) {
        if (nextId_ >= kMaxId) {
            out_.Fail("too many objects for the format's ids");
            return false;
        }
        id = nextId_++;
        return true;
    }

    // Takes a fresh id per call, even for equal texts. Strings inside an array get theirs when the
    // array is written, not when it is queued.
    void StringObject(const std::string& text) {
        int32_t id;
        if (!NextId(id)) return;
        out_.U8(kRecordBinaryObjectString);
        out_.I32(id);
        out_.String(text);
    }

    // Picks the shortest record for the run: one byte for a single null, two for 2 to 255, five
    // beyond that. A count of zero writes nothing, so callers needn't test for it.
    void NullRun(size_t count) {
        while (count > 0) {
            if (count == 1) {
                out_.U8(kRecordObjectNull);
                return;
            }
            if (count < 256) {
                out_.U8(kRecordObjectNullMultiple256);
                out_.U8(static_cast<uint8_t>(count));
                return;
            }
            // A run too long for the signed count field is split, and the loop writes the rest.
            const size_t run = FitsInt32(count) ? count : static_cast<size_t>(kMaxId);
            out_.U8(kRecordObjectNullMultiple);
            out_.Length(run);
            count -= run;
        }
    }

    // ArraySingleString of `length` slots; slots past `items` are null.
    void StringArray(int32_t id, const std::vector<std::optional<std::string>>& items, size_t length) {
        if (!FitsInt32(length)) {
            out_.Fail("a string array is longer than the format allows");
            return;
        }
        out_.U8(kRecordArraySingleString);
        out_.I32(id);
        out_.Length(length);
        // Nulls are counted and held back until a string or the end of the array. Items "a", null,
        // null, "b" with a length of 8 give "a", a run of 2, "b", then a run of 4.
        size_t nulls = 0;
        for (const auto& item : items) {
            if (!item) {
                ++nulls;
                continue;
            }
            NullRun(nulls);
            nulls = 0;
            StringObject(*item);
        }
        // `length` must not be less than the item count, or this unsigned subtraction wraps. Both
        // calls in DrainQueue ensure that.
        NullRun(nulls + (length - items.size()));
    }

    // Elements follow the header untagged, so `primitive` has to match T. Any T other than bool or
    // int32_t is written as a float.
    template <class T>
    void PrimitiveArray(int32_t id, const std::vector<T>& items, uint8_t primitive) {
        if (!FitsInt32(items.size())) {
            out_.Fail("an array is longer than the format allows");
            return;
        }
        out_.U8(kRecordArraySinglePrimitive);
        out_.I32(id);
        out_.Length(items.size());
        out_.U8(primitive);
        for (const T& item : items) {
            if constexpr (std::is_same_v<T, bool>)
                out_.U8(item ? 1 : 0);
            else if constexpr (std::is_same_v<T, int32_t>)
                out_.I32(item);
            else
                out_.F32(item);
        }
    }

    void Grid(int32_t id, const Array2D<bool>& grid) {
        out_.U8(kRecordBinaryArray);
        out_.I32(id);
        out_.U8(kBinaryArrayRectangular);
        // The rank comes first, then one length per dimension, then the element type. This array
        // kind has no lower bounds to write.
        out_.I32(2);
        out_.I32(grid.GetLength(0));
        out_.I32(grid.GetLength(1));
        out_.U8(kBinaryTypePrimitive);
        out_.U8(kPrimitiveBoolean);
        for (bool cell : grid.Cells()) out_.U8(cell ? 1 : 0);
    }

    // Writes the list as an object of three fields whose items live in a separate array. That
    // array joins the back of the queue, behind anything already waiting.
    void List(int32_t id, const NrbfStringList& list) {
        if (!FitsInt32(list.items.size())) {
            out_.Fail("a list is longer than the format allows");
            return;
        }
        int32_t itemsId;
        if (!NextId(itemsId)) return;
        out_.U8(kRecordSystemClassWithMembersAndTypes);
        out_.I32(id);
        out_.String(kNrbfStringListTypeName);
        out_.I32(3);
        out_.String("_items");
        out_.String("_size");
        out_.String("_version");
        out_.U8(kBinaryTypeStringArray);
        out_.U8(kBinaryTypePrimitive);
        out_.U8(kBinaryTypePrimitive);
        // Extra type information for the two integer fields; the string array before them adds
        // none.
        out_.U8(kPrimitiveInt32);
        out_.U8(kPrimitiveInt32);
        out_.U8(kRecordMemberReference);
        out_.I32(itemsId);
        // The number of items in use, which may be below the backing array's length: 3 items with
        // a capacity of 4 write 3 here and an array ending in one null.
        out_.Length(list.items.size());
        out_.Length(list.items.size());  // _version: a change count that readers ignore
        queue_.push_back({itemsId, nullptr, &list});
    }

    // The id is reserved now and the object follows later under the same id. A null takes no id,
    // so it doesn't shift the numbering of later objects.
    void Reference(const NrbfValue& value) {
        if (std::holds_alternative<NrbfNull>(value)) {
            out_.U8(kRecordObjectNull);
            return;
        }
        int32_t id;
        if (!NextId(id)) return;
        out_.U8(kRecordMemberReference);
        out_.I32(id);
        queue_.push_back({id, &value, nullptr});
    }

    // Tests for emptiness on each pass because List adds an entry while the queue is being
    // drained. Stops at the first failure.
    void DrainQueue() {
        while (!queue_.empty() && out_.error().empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            if (next.listItems) {
                // A negative capacity counts as zero, and one below the item count is raised to
                // it, so no item is cut off.
                const size_t capacity = std::max(static_cast<size_t>(std::max(next.listItems->capacity, 0)),
                                                 next.listItems->items.size());
                StringArray(next.id, next.listItems->items, capacity);
                continue;
            }
            // Chooses by the type the value holds. Scalars and nulls never go through the queue,
            // hence the failure in the last branch.
            std::visit(
                [&](const auto& item) {
                    using T = std::decay_t<decltype(item)>;
                    if constexpr (std::is_same_v<T, std::vector<bool>>)
                        PrimitiveArray(next.id, item, kPrimitiveBoolean);
                    else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
                        PrimitiveArray(next.id, item, kPrimitiveInt32);
                    else if constexpr (std::is_same_v<T, std::vector<float>>)
                        PrimitiveArray(next.id, item, kPrimitiveSingle);
                    else if constexpr (std::is_same_v<T, NrbfStringArray>)
                        StringArray(next.id, item.items, item.items.size());
                    else if constexpr (std::is_same_v<T, Array2D<bool>>)
                        Grid(next.id, item);
                    else if constexpr (std::is_same_v<T, NrbfStringList>)
                        List(next.id, item);
                    else
                        out_.Fail("internal: a queued value is not an array or list");
                },
                *next.value);
        }
    }

private:
    Output& out_;
    int32_t nextId_ = 1;
    std::deque<Pending> queue_;
};

}  // namespace

bool NrbfWriter::Write(const std::vector<NrbfValue>& values, std::vector<uint8_t>& out) {
    out.clear();
    error_.clear();
    const auto& members = layout_.members;
    if (values.size() != members.size()) {
        error_ = "expected " + std::to_string(members.size()) + " member values, got " +
                 std::to_string(values.size());
        return false;
    }
    for (size_t i = 0; i < members.size(); ++i) {
        // Has to come before encoding, because the std::get calls below throw if the value holds
        // another type.
        if (!NrbfValueFits(members[i].type, values[i])) {
            error_ = "member " + members[i].name + " does not hold a " + NrbfMemberTypeName(members[i].type);
            return false;
        }
        // Whatever the reader would refuse is never written.
        if (!NrbfValueWithinBounds(members[i], values[i], error_)) return false;
    }

    Output output(out);
    RecordWriter writer(output);
    int32_t rootId = 0, libraryId = 0;
    // The root must take 1 and the library 2 before a member object asks for an id. The results
    // can be ignored, as a counter starting at 1 can't run out here.
    writer.NextId(rootId);
    writer.NextId(libraryId);

    // Header: root id, header id -1, version 1.0.
    output.U8(0x00);
    output.I32(rootId);
    output.I32(-1);
    output.I32(1);
    output.I32(0);

    output.U8(kRecordBinaryLibrary);
    output.I32(libraryId);
    output.String(layout_.libraryName);

    output.U8(kRecordClassWithMembersAndTypes);
    output.I32(rootId);
    output.String(layout_.className);
    output.Length(members.size());
    // Three separate passes, because the format groups the names, then the type codes, then the
    // extra information. An Int32 member adds one byte to the last group, a String member nothing.
    for (const auto& member : members) output.String(member.name);
    for (const auto& member : members) output.U8(TypeInfoOf(member.type).binaryType);
    for (const auto& member : members) {
        const BinaryTypeInfo info = TypeInfoOf(member.type);
        if (info.binaryType == kBinaryTypePrimitive || info.binaryType == kBinaryTypePrimitiveArray)
            output.U8(info.primitive);
        else if (info.binaryType == kBinaryTypeSystemClass)
            output.String(info.systemClass);
    }
    output.I32(libraryId);

    // Primitive values carry no tag, so a reader can tell them apart just by the type list above;
    // the order must be the same.
    for (size_t i = 0; i < members.size(); ++i) {
        const NrbfValue& value = values[i];
        switch (members[i].type) {
            case NrbfMemberType::Boolean:
                output.U8(std::get<bool>(value) ? 1 : 0);
                break;
            case NrbfMemberType::Int32:
                output.I32(std::get<int32_t>(value));
                break;
            case NrbfMemberType::Int64:
                output.I64(std::get<int64_t>(value));
                break;
            case NrbfMemberType::Single:
                output.F32(std::get<float>(value));
                break;
            case NrbfMemberType::String:
                if (const auto* text = std::get_if<std::string>(&value))
                    writer.StringObject(*text);
                else
                    output.U8(kRecordObjectNull);
                break;
            // Arrays, grids and lists, including null ones.
            default:
                writer.Reference(value);
                break;
        }
    }
    // Runs after the last member, since a queued record placed earlier would split the class
    // record's values.
    writer.DrainQueue();
    output.U8(kRecordMessageEnd);

    if (!output.error().empty()) {
        error_ = output.error();
        out.clear();
        return false;
    }
    return true;
}
