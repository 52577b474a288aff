// The binary record format at the level of bytes: the writer against a stream checked by hand,
// the reader's acceptance of what other writers may do, and its refusal of everything else.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "game/progression/NrbfReader.h"
#include "game/progression/NrbfWriter.h"
#include "saves/SaveTestSupport.h"

using savetest::Bytes;
using savetest::ReplaceFirst;
using savetest::Text;

namespace {

// This text is 70 characters long and takes 71 bytes in a stream with its length byte. The test
// that adds a second class record counts on that number, so a new text here needs a new offset
// there.
const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The layout is built once and handed out by reference. ExampleValues and ExampleBytes follow the
// order of its members, and the refusal cases for the writer pick members by index (5 is levels, 8
// is unlocked), so a member added or moved here must be carried through to them.
const NrbfClassLayout& ExampleLayout() {
    static const NrbfClassLayout layout{"SerializedGameData",
                                        kLibrary,
                                        {{"name", NrbfMemberType::String},
                                         {"flag", NrbfMemberType::Boolean},
                                         {"score", NrbfMemberType::Int32},
                                         {"ticks", NrbfMemberType::Int64},
                                         {"ratio", NrbfMemberType::Single},
                                         {"levels", NrbfMemberType::Int32Array},
                                         {"names", NrbfMemberType::StringArray},
                                         {"grid", NrbfMemberType::BooleanArray2D},
                                         {"unlocked", NrbfMemberType::StringList},
                                         {"nothing", NrbfMemberType::String},
                                         {"longName", NrbfMemberType::String}}};
    return layout;
}

// One value per member of ExampleLayout, in the same order. The types are spelled out because the
// type decides which kind of value is made: an int64_t would not fit the member score.
std::vector<NrbfValue> ExampleValues() {
    Array2D<bool> grid(2, 3);
    grid(0, 0) = true;
    grid(1, 1) = true;
    grid(1, 2) = true;
    return {std::string("H\xC3\xA9, world"),
            true,
            int32_t{-7},
            int64_t{0x0123456789ABCDEF},
            0.25f,
            std::vector<int32_t>{10, 20, 30},
            NrbfStringArray{{"first", std::nullopt, "third", std::nullopt, std::nullopt}},
            grid,
            NrbfStringList{{"alpha", "beta"}, 4},
            NrbfNull{},
            std::string(200, 'L')};
}

// A stream checked by hand against the reference serialiser, byte for byte (912 bytes).
std::vector<uint8_t> ExampleBytes() {
    Bytes b;
    b.Header();
    // Record 0C declares the library under id 2. The class record names that id after its member
    // types, so the declaration has to come first.
    b.U8(0x0C).I32(2).Str(kLibrary);
    // Record 05 opens the class with object id 1, the root that the header names, and a count of
    // 11 members.
    b.U8(0x05).I32(1).Str("SerializedGameData").I32(11);
    for (const char* name : {"name", "flag", "score", "ticks", "ratio", "levels", "names", "grid", "unlocked",
                             "nothing", "longName"})
        b.Str(name);
    // One type byte per member, in layout order: 01 is a string, 00 a primitive, 07 a primitive
    // array, 06 a string array and 03 a class of the system library.
    b.Raw({0x01, 0x00, 0x00, 0x00, 0x00, 0x07, 0x06, 0x03, 0x03, 0x01, 0x01});
    // Further type details follow for the members that need them: the primitive types of flag,
    // score, ticks and ratio, then the element type 08 of levels, then the class names of grid and
    // unlocked. Strings and string arrays add nothing here.
    b.Raw({0x01, 0x08, 0x09, 0x0B, 0x08}).Str(kNrbfBooleanArray2DTypeName).Str(kNrbfStringListTypeName);
    b.I32(2);
    b.U8(0x06).I32(3).Str("H\xC3\xA9, world");
    // Primitive members stand in the stream as bare values, with no record byte and no id.
    b.U8(0x01).I32(-7).I64(0x0123456789ABCDEF).F32(0.25f);
    // The arrays, the grid and the list appear here as references (09) to ids 4 to 7. The objects
    // themselves follow after the last member, in the order of these ids.
    b.U8(0x09).I32(4).U8(0x09).I32(5).U8(0x09).I32(6).U8(0x09).I32(7);
    b.U8(0x0A);
    // Ids are given out in the order in which objects are first met. The four references took 4 to
    // 7, so this string, written in place, gets 8.
    b.U8(0x06).I32(8).Str(std::string(200, 'L'));
    b.U8(0x0F).I32(4).I32(3).U8(0x08).I32(10).I32(20).I32(30);
    // Array 5 has five slots: "first", a null, "third" and a run of two nulls, and 1 + 1 + 1 + 2
    // fills it exactly. Its strings take the next ids, 9 and 10.
    b.U8(0x11).I32(5).I32(5).U8(0x06).I32(9).Str("first").U8(0x0A).U8(0x06).I32(10).Str("third").Raw(
        {0x0D, 0x02});
    // Record 07 describes the grid as object 6: kind 02 for a rectangular array, rank 2, lengths 2
    // and 3, then a primitive element type, bool. The six cells follow row by row, 1 0 0 and 0 1
    // 1.
    b.U8(0x07)
        .I32(6)
        .U8(0x02)
        .I32(2)
        .I32(2)
        .I32(3)
        .Raw({0x00, 0x01})
        .Raw({0x01, 0x00, 0x00, 0x00, 0x01, 0x01});
    b.U8(0x04).I32(7).Str(kNrbfStringListTypeName).I32(3).Str("_items").Str("_size").Str("_version");
    // The list is written through its own fields: a reference to the backing array 11, a size of 2
    // and a version of 2.
    b.Raw({0x06, 0x00, 0x00, 0x08, 0x08}).U8(0x09).I32(11).I32(2).I32(2);
    // The backing array was first met while the list was being written, so it comes after the
    // list. It has four slots, two strings and a run of two nulls, which is where the 4 in
    // ExampleValues shows up.
    b.U8(0x11).I32(11).I32(4).U8(0x06).I32(12).Str("alpha").U8(0x06).I32(13).Str("beta").Raw({0x0D, 0x02});
    b.U8(0x0B);
    return b.data;
}

// The reader lives only inside this function, so its error text is copied out for the caller.
// After a successful read, values holds one entry per member.
bool ReadExample(const std::vector<uint8_t>& bytes, std::vector<NrbfValue>& values, std::string& error) {
    NrbfReader reader(ExampleLayout());
    const bool ok = reader.Read(bytes, values);
    error = reader.error();
    return ok;
}

// A layout of one member, for streams built by hand around a single value.
NrbfClassLayout OneMember(NrbfMemberType type) {
    return {"SerializedGameData", kLibrary, {{"m", type}}};
}

// Gives the stream up to the point where the value of the single member begins. Ids 1 and 2 are
// taken by the class and the library, so the tests go on with 3. Four member types are covered;
// another one is reported as a test failure.
std::vector<uint8_t> OneMemberPrefix(NrbfMemberType type) {
    Bytes b;
    b.Header().U8(0x0C).I32(2).Str(kLibrary).U8(0x05).I32(1).Str("SerializedGameData").I32(1).Str("m");
    switch (type) {
        case NrbfMemberType::String:
            b.U8(0x01);
            break;
        case NrbfMemberType::StringArray:
            b.U8(0x06);
            break;
        case NrbfMemberType::Int32Array:
            b.U8(0x07).U8(0x08);
            break;
        case NrbfMemberType::StringList:
            b.U8(0x03).Str(kNrbfStringListTypeName);
            break;
        default:
            ADD_FAILURE() << "no prefix for this member type";
    }
    // The id of the library closes the description of the class, whatever type details came before
    // it.
    b.I32(2);
    return b.data;
}

}  // namespace

TEST(NrbfWriterTest, WritesTheCheckedExampleByteForByte) {
    const std::vector<uint8_t> expected = ExampleBytes();
    // Checking the size first shows a slip in the stream built by hand before the writer is blamed
    // for it.
    ASSERT_EQ(expected.size(), 912u);
    std::vector<uint8_t> written;
    NrbfWriter writer(ExampleLayout());
    ASSERT_TRUE(writer.Write(ExampleValues(), written)) << writer.error();
    EXPECT_EQ(written, expected);
}

TEST(NrbfReaderTest, ReadsTheCheckedExample) {
    std::vector<NrbfValue> values;
    std::string error;
    ASSERT_TRUE(ReadExample(ExampleBytes(), values, error)) << error;
    // The comparison covers the length of the list's backing array as well as its items.
    EXPECT_EQ(values, ExampleValues());
}

TEST(NrbfWriterTest, RefusesValuesThatDoNotFitOrCannotBeEncoded) {
    struct Case {
        const char* what;
        size_t member;
        NrbfValue value;
    };
    // The cases come in two groups: values of the wrong kind for their member, and strings whose
    // bytes are not well-formed UTF-8, tried in plain members, in an array and in a list.
    const std::vector<Case> cases = {
        {"int where a string belongs", 0, int32_t{3}},
        {"null where a bool belongs", 1, NrbfNull{}},
        {"long where an int belongs", 2, int64_t{3}},
        {"float array where an int array belongs", 5, std::vector<float>{1.0f}},
        {"string array where a list belongs", 8, NrbfStringArray{}},
        {"invalid UTF-8 in a string", 0, std::string("\xC3\x28")},
        {"over-long UTF-8 form", 10, std::string("\xC0\xAF")},
        {"UTF-16 surrogate in UTF-8", 10, std::string("\xED\xA0\x80")},
        {"invalid UTF-8 inside a string array", 6, NrbfStringArray{{std::string("\xFF")}}},
        {"invalid UTF-8 inside a list", 8, NrbfStringList{{std::string("ok"), std::string("\x80")}, 2}},
    };
    for (const Case& c : cases) {
        std::vector<NrbfValue> values = ExampleValues();
        // One value is swapped and the other ten stay valid, so the refusal can be put down to the
        // case at hand.
        values[c.member] = c.value;
        // The buffer starts with three bytes so that the check below proves that a failed write
        // empties it, and not merely that nothing was added.
        std::vector<uint8_t> out{1, 2, 3};
        NrbfWriter writer(ExampleLayout());
        EXPECT_FALSE(writer.Write(values, out)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_FALSE(writer.error().empty()) << c.what;
    }
    std::vector<NrbfValue> tooFew = ExampleValues();
    // Ten values for eleven members: the count has to match too.
    tooFew.pop_back();
    std::vector<uint8_t> out;
    EXPECT_FALSE(NrbfWriter(ExampleLayout()).Write(tooFew, out));
}

TEST(NrbfWriterTest, LengthPrefixesAndNullRunsTakeTheirShortestForms) {
    // String lengths: 0 -> 00, 127 -> 7F, 128 -> 80 01, 200 -> C8 01, 16384 -> 80 80 01.
    const NrbfClassLayout layout = OneMember(NrbfMemberType::String);
    // A prefix carries seven bits per byte, lowest first, with the high bit set while more bytes
    // follow. 200 is 72 + 1 * 128, which gives 48 with the high bit set, C8, and then 01; 16384 is
    // 128 * 128 and needs a third byte.
    for (const auto& [length, prefix] :
         std::vector<std::pair<size_t, std::vector<uint8_t>>>{{0, {0x00}},
                                                              {127, {0x7F}},
                                                              {128, {0x80, 0x01}},
                                                              {200, {0xC8, 0x01}},
                                                              {16384, {0x80, 0x80, 0x01}}}) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(NrbfWriter(layout).Write({std::string(length, 'x')}, out));
        std::vector<uint8_t> expected = OneMemberPrefix(NrbfMemberType::String);
        Bytes tail;
        // The string stands in place as record 06, and 3 is the first id that the class and the
        // library leave free.
        tail.U8(0x06).I32(3);
        expected.insert(expected.end(), tail.data.begin(), tail.data.end());
        expected.insert(expected.end(), prefix.begin(), prefix.end());
        expected.insert(expected.end(), length, 'x');
        expected.push_back(0x0B);
        EXPECT_EQ(out, expected) << "length " << length;
    }
    // Null runs: one -> 0A, 2..255 -> 0D n, 256 and more -> 0E n.
    const NrbfClassLayout arrays = OneMember(NrbfMemberType::StringArray);
    // 255 is the largest run whose count fits in the single byte of 0D. From 256 on, the 0E form
    // takes a count of four bytes, lowest first: 00 01 00 00.
    for (const auto& [nulls, run] : std::vector<std::pair<size_t, std::vector<uint8_t>>>{
             {1, {0x0A}}, {2, {0x0D, 0x02}}, {255, {0x0D, 0xFF}}, {256, {0x0E, 0x00, 0x01, 0x00, 0x00}}}) {
        std::vector<uint8_t> out;
        NrbfStringArray array;
        array.items.assign(nulls, std::nullopt);
        ASSERT_TRUE(NrbfWriter(arrays).Write({array}, out));
        std::vector<uint8_t> expected = OneMemberPrefix(NrbfMemberType::StringArray);
        Bytes tail;
        // The member holds a reference to object 3, and the array itself follows the class. Its
        // slots are all null, so one run record fills it.
        tail.U8(0x09).I32(3).U8(0x11).I32(3).I32(static_cast<int32_t>(nulls));
        tail.data.insert(tail.data.end(), run.begin(), run.end());
        tail.U8(0x0B);
        expected.insert(expected.end(), tail.data.begin(), tail.data.end());
        EXPECT_EQ(out, expected) << nulls << " nulls";
    }
}

TEST(NrbfReaderTest, AcceptsAnyUniqueIdsSharedStringsAndLongNullRuns) {
    // Another writer's numbering: ids out of order, a string member that refers to a string inside
    // an array, an array slot that refers to an earlier string, and a 0E null run.
    const NrbfClassLayout layout{"SerializedGameData",
                                 kLibrary,
                                 {{"title", NrbfMemberType::String},
                                  {"names", NrbfMemberType::StringArray},
                                  {"list", NrbfMemberType::StringList},
                                  {"flags", NrbfMemberType::BooleanArray}}};
    Bytes b;
    // The root has id 500 here instead of 1, and the header and the class record must agree on it.
    // The library has id 77.
    b.Header(500).U8(0x0C).I32(77).Str(kLibrary);
    b.U8(0x05).I32(500).Str("SerializedGameData").I32(4).Str("title").Str("names").Str("list").Str("flags");
    // Type bytes for a string, a string array, a system class and a primitive array. The details
    // that follow are the class name for list, the element type bool for flags, and last the
    // library id.
    b.Raw({0x01, 0x06, 0x03, 0x07}).Str(kNrbfStringListTypeName).U8(0x01).I32(77);
    b.U8(0x09).I32(9000);                          // title: a string defined later, inside the array
    b.U8(0x09).I32(30).U8(0x09).I32(12).U8(0x0A);  // names, list, flags = null
    // This class name is shorter than the one our writer uses, yet it still names a list of
    // strings and has to be accepted.
    b.U8(0x04).I32(12).Str("System.Collections.Generic.List`1[[System.String, mscorlib, Version=2.0.0.0]]");
    b.I32(3).Str("_items").Str("_size").Str("_version").Raw({0x06, 0x00, 0x00, 0x08, 0x08});
    // The list counts one item in backing array 40. Its version, 17, has no place in the value
    // expected below.
    b.U8(0x09).I32(40).I32(1).I32(17);
    // Six slots: the string with id 9000, three nulls in the long form, a reference back to the
    // same string, and one null.
    b.U8(0x11).I32(30).I32(6).U8(0x06).I32(9000).Str("shared").U8(0x0E).I32(3).U8(0x09).I32(9000).U8(0x0A);
    // Eight slots, the first a reference to the string inside the other array and the other seven
    // null. With a size of 1 the list reads as one item and a backing length of 8.
    b.U8(0x11).I32(40).I32(8).U8(0x09).I32(9000).U8(0x0E).I32(7);
    b.U8(0x0B);
    std::vector<NrbfValue> values;
    NrbfReader reader(layout);
    ASSERT_TRUE(reader.Read(b.data, values)) << reader.error();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], NrbfValue(std::string("shared")));
    EXPECT_EQ(values[1], NrbfValue(NrbfStringArray{
                             {"shared", std::nullopt, std::nullopt, std::nullopt, "shared", std::nullopt}}));
    EXPECT_EQ(values[2], NrbfValue(NrbfStringList{{"shared"}, 8}));
    EXPECT_EQ(values[3], NrbfValue(NrbfNull{}));
}

TEST(NrbfReaderTest, ASecondListMayReuseTheFirstListsClassRecord) {
    const NrbfClassLayout layout{"SerializedGameData",
                                 kLibrary,
                                 {{"a", NrbfMemberType::StringList}, {"b", NrbfMemberType::StringList}}};
    Bytes b;
    b.Header().U8(0x0C).I32(2).Str(kLibrary);
    b.U8(0x05).I32(1).Str("SerializedGameData").I32(2).Str("a").Str("b").Raw({0x03, 0x03});
    b.Str(kNrbfStringListTypeName).Str(kNrbfStringListTypeName).I32(2);
    // Both lists are referred to before either is defined.
    b.U8(0x09).I32(3).U8(0x09).I32(4);
    b.U8(0x04).I32(3).Str(kNrbfStringListTypeName).I32(3).Str("_items").Str("_size").Str("_version");
    b.Raw({0x06, 0x00, 0x00, 0x08, 0x08}).U8(0x09).I32(5).I32(1).I32(1);
    // Field names and types are not repeated in this record: it names its own id 4 and the id 3 of
    // the list whose class it shares, and the field values follow at once.
    b.U8(0x01).I32(4).I32(3).U8(0x09).I32(6).I32(0).I32(0);  // ClassWithId: same class as list 3
    b.U8(0x11).I32(5).I32(1).U8(0x06).I32(7).Str("x");
    b.U8(0x11).I32(6).I32(0);
    b.U8(0x0B);
    std::vector<NrbfValue> values;
    NrbfReader reader(layout);
    ASSERT_TRUE(reader.Read(b.data, values)) << reader.error();
    EXPECT_EQ(values[0], NrbfValue(NrbfStringList{{"x"}, 1}));
    EXPECT_EQ(values[1], NrbfValue(NrbfStringList{{}, 0}));

    // A class id that names no list class read before is refused.
    std::vector<uint8_t> bad = b.data;
    // Id 1 belongs to the class of the record itself, so it does exist but does not describe a
    // list.
    ASSERT_TRUE(ReplaceFirst(bad, Bytes().U8(0x01).I32(4).I32(3).data, Bytes().U8(0x01).I32(4).I32(1).data));
    EXPECT_FALSE(reader.Read(bad, values));
}

TEST(NrbfReaderTest, RefusesEveryDeviationFromTheExpectedStream) {
    using Patch = std::function<bool(std::vector<uint8_t>&)>;
    // Gives back a patch that owns copies of both byte strings, since the temporaries passed in
    // are gone by the time the patch runs. Only the first match is replaced, so a pattern needs
    // enough context to hit the intended place.
    auto replace = [](std::vector<uint8_t> from, std::vector<uint8_t> to) -> Patch {
        return [from, to](std::vector<uint8_t>& bytes) { return ReplaceFirst(bytes, from, to); };
    };
    auto i32 = [](int32_t value) { return Bytes().I32(value).data; };
    // Puts record bytes, ids and text together into one search pattern, so that a small number is
    // matched along with its surroundings.
    auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<uint8_t> header = Bytes().Header().data;
    struct Case {
        const char* what;
        Patch patch;
    };
    // Most cases damage a single rule of the format. Some numbers are picked for the arithmetic:
    // grid lengths of 0x10000 by 0x10000 multiply to 2^32, which is 0 in 32 bits; C8 81 00 still
    // means 200 but is longer than needed; and in C8 81 80 80 08 the fifth byte adds 8 * 2^28 =
    // 2^31, one more than the largest length even before the rest is added.
    const std::vector<Case> cases = {
        {"no header", [](std::vector<uint8_t>& b) { b[0] = 0x0C; return true; }},
        {"header id other than -1", replace(join({{0x00}, i32(1), i32(-1)}), join({{0x00}, i32(1), i32(0)}))},
        {"format version 2.0", replace(join({i32(-1), i32(1)}), join({i32(-1), i32(2)}))},
        {"header names another root", replace(join({{0x00}, i32(1)}), join({{0x00}, i32(5)}))},
        {"another class", replace(Text("SerializedGameData"), Text("SerializedGameDatb"))},
        {"another library", replace(Text("Assembly-CSharp"), Text("Assembly-CSharq"))},
        {"class names an undeclared library", replace(join({i32(2), {0x06}, i32(3)}), join({i32(9), {0x06}, i32(3)}))},
        {"one member more", replace(join({Text("SerializedGameData"), i32(11)}), join({Text("SerializedGameData"), i32(12)}))},
        {"a member renamed", replace(Text("\x04" "flag"), Text("\x04" "flog"))},
        {"members in another order", replace(Text("\x05score\x05ticks"), Text("\x05ticks\x05score"))},
        {"a primitive member typed as string", replace({0x01, 0x00, 0x00, 0x00, 0x00, 0x07}, {0x01, 0x01, 0x00, 0x00, 0x00, 0x07})},
        {"bool member typed Int32", replace({0x01, 0x08, 0x09, 0x0B, 0x08}, {0x08, 0x08, 0x09, 0x0B, 0x08})},
        {"int array typed float array", replace({0x01, 0x08, 0x09, 0x0B, 0x08}, {0x01, 0x08, 0x09, 0x0B, 0x0B})},
        {"another system class for the grid", replace(Text("System.Boolean[,]"), Text("System.Boolexn[,]"))},
        {"a list of something else", replace(Text("List`1[[System.String,"), Text("List`1[[System.Strinh,"))},
        {"duplicate object id", replace(join({{0x06}, i32(9)}), join({{0x06}, i32(5)}))},
        {"object id shared with the library", replace(join({{0x06}, i32(3)}), join({{0x06}, i32(2)}))},
        {"zero object id", replace(join({{0x06}, i32(8)}), join({{0x06}, i32(0)}))},
        {"dangling member reference", replace(join({{0x09}, i32(4)}), join({{0x09}, i32(99)}))},
        {"member refers to an object of another kind", replace(join({{0x09}, i32(4)}), join({{0x09}, i32(6)}))},
        {"string member refers to an array",
         replace(join({{0x06}, i32(3), {0x0A}, Text("H\xC3\xA9, world")}), join({{0x09}, i32(4)}))},
        {"primitive array of another element type", replace(join({{0x0F}, i32(4), i32(3), {0x08}}), join({{0x0F}, i32(4), i32(3), {0x09}}))},
        {"primitive array longer than the file", replace(join({{0x0F}, i32(4), i32(3)}), join({{0x0F}, i32(4), i32(0x7FFFFFFF)}))},
        {"negative array length", replace(join({{0x0F}, i32(4), i32(3)}), join({{0x0F}, i32(4), i32(-1)}))},
        {"null run of zero", replace({'t', 'h', 'i', 'r', 'd', 0x0D, 0x02}, {'t', 'h', 'i', 'r', 'd', 0x0D, 0x00})},
        {"null run past the array's end", replace(Text("third\x0D\x02"), Text("third\x0D\x03"))},
        {"string array slot of another record type", replace(Text("third\x0D\x02"), Text("third\x0F\x02"))},
        {"grid of rank 3", replace(join({{0x07}, i32(6), {0x02}, i32(2)}), join({{0x07}, i32(6), {0x02}, i32(3)}))},
        {"jagged array for the grid", replace(join({{0x07}, i32(6), {0x02}}), join({{0x07}, i32(6), {0x01}}))},
        {"grid of int", replace(join({i32(3), {0x00, 0x01, 0x01, 0x00}}), join({i32(3), {0x00, 0x08, 0x01, 0x00}}))},
        {"grid longer than the file", replace(join({i32(2), i32(2), i32(3)}), join({i32(2), i32(0x10000), i32(0x10000)}))},
        {"list larger than its array", replace(join({i32(11), i32(2), i32(2)}), join({i32(11), i32(5), i32(2)}))},
        {"list with a negative size", replace(join({i32(11), i32(2), i32(2)}), join({i32(11), i32(-1), i32(2)}))},
        {"list items that are not a string array", replace(join({{0x09}, i32(11), i32(2)}), join({{0x09}, i32(4), i32(2)}))},
        {"list member renamed", replace(Text("\x05_size"), Text("\x05_sise"))},
        {"invalid UTF-8", replace({0x48, 0xC3, 0xA9}, {0x48, 0xC3, 0x28})},
        {"string longer than the file", replace({0xC8, 0x01}, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
        {"over-long length prefix", replace({0xC8, 0x01}, {0xC8, 0x81, 0x00})},
        {"length prefix of six bytes", replace({0xC8, 0x01}, {0xC8, 0x81, 0x80, 0x80, 0x80, 0x00})},
        {"length prefix beyond 2^31 - 1", replace({0xC8, 0x01}, {0xC8, 0x81, 0x80, 0x80, 0x08})},
        {"unknown record type", [](std::vector<uint8_t>& b) { b.back() = 0x12; b.push_back(0x0B); return true; }},
        {"no message end", [](std::vector<uint8_t>& b) { b.pop_back(); return true; }},
        {"bytes after the message end", [](std::vector<uint8_t>& b) { b.push_back(0x00); return true; }},
        {"a second class record",
         [](std::vector<uint8_t>& b) {
             // The copy is taken before the message end is removed, so the part appended below
             // brings its own end byte along.
             std::vector<uint8_t> copy = b;
             b.pop_back();
             // The class record starts after the header (17 bytes) and the library record: one
             // type byte, four bytes of id, and 71 bytes for the library name with its length.
             const size_t classStart = 17 + 1 + 4 + 71;
             b.insert(b.end(), copy.begin() + classStart, copy.end());
             return true;
         }},
        {"empty stream", [](std::vector<uint8_t>& b) { b.clear(); return true; }},
        {"header only", [header](std::vector<uint8_t>& b) { b = header; b.push_back(0x0B); return true; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = ExampleBytes();
        // A patch that finds nothing leaves a valid stream, so this is checked first to tell an
        // outdated pattern from a reader that accepts too much.
        ASSERT_TRUE(c.patch(bytes)) << "the patch did not apply: " << c.what;
        std::vector<NrbfValue> values;
        std::string error;
        EXPECT_FALSE(ReadExample(bytes, values, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // A refused stream must not leave half a record behind for the caller.
        EXPECT_TRUE(values.empty()) << c.what;
    }
}

TEST(NrbfReaderTest, HugeClaimedSizesAreRefusedWithoutAllocatingThem) {
    // A string array that claims 2^31 - 1 null slots in a few bytes.
    {
        const NrbfClassLayout layout = OneMember(NrbfMemberType::StringArray);
        Bytes b;
        b.data = OneMemberPrefix(NrbfMemberType::StringArray);
        // The run fills the claimed length exactly, so the counts agree with each other and the
        // size itself is what has to be refused.
        b.U8(0x09).I32(3).U8(0x11).I32(3).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).U8(0x0B);
        std::vector<NrbfValue> values;
        NrbfReader reader(layout);
        EXPECT_FALSE(reader.Read(b.data, values));
        // The message is checked so that a refusal for some other reason does not pass for the
        // size limit.
        EXPECT_NE(reader.error().find("far more data"), std::string::npos) << reader.error();
    }
    // A list whose backing array claims 2^31 - 1 slots.
    {
        const NrbfClassLayout layout = OneMember(NrbfMemberType::StringList);
        Bytes b;
        b.data = OneMemberPrefix(NrbfMemberType::StringList);
        b.U8(0x09).I32(3).U8(0x04).I32(3).Str(kNrbfStringListTypeName).I32(3).Str("_items").Str("_size");
        // The list itself claims a size of 0, so the huge number appears only in the backing array
        // and its null run.
        b.Str("_version").Raw({0x06, 0x00, 0x00, 0x08, 0x08}).U8(0x09).I32(4).I32(0x7FFFFFFF).I32(0);
        b.U8(0x11).I32(4).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).U8(0x0B);
        std::vector<NrbfValue> values;
        NrbfReader reader(layout);
        EXPECT_FALSE(reader.Read(b.data, values));
    }
    // One long string named by many slots: the decoded record would dwarf the file.
    {
        const NrbfClassLayout layout = OneMember(NrbfMemberType::StringArray);
        const int32_t slots = 100000;
        Bytes b;
        b.data = OneMemberPrefix(NrbfMemberType::StringArray);
        // The string is stored once, and the other 99999 slots are references of five bytes. The
        // file stays near 510 KB, while the decoded array would hold 100000 * 10000 bytes, about 1
        // GB of text.
        b.U8(0x09).I32(3).U8(0x11).I32(3).I32(slots).U8(0x06).I32(4).Str(std::string(10000, 'z'));
        for (int32_t i = 1; i < slots; ++i) b.U8(0x09).I32(4);
        b.U8(0x0B);
        std::vector<NrbfValue> values;
        NrbfReader reader(layout);
        EXPECT_FALSE(reader.Read(b.data, values));
        EXPECT_NE(reader.error().find("far more data"), std::string::npos) << reader.error();
    }
    // Member count of 2^31 - 1.
    {
        std::vector<uint8_t> bytes = ExampleBytes();
        // The class name is part of the pattern because the number 11 also occurs elsewhere, as
        // the id of the list's backing array.
        ASSERT_TRUE(ReplaceFirst(bytes, Bytes().Str("SerializedGameData").I32(11).data,
                                 Bytes().Str("SerializedGameData").I32(0x7FFFFFFF).data));
        std::vector<NrbfValue> values;
        std::string error;
        EXPECT_FALSE(ReadExample(bytes, values, error));
    }
}

TEST(NrbfReaderTest, EveryTruncationIsRefused) {
    const std::vector<uint8_t> full = ExampleBytes();
    // The lengths run from 0 to 911. The full 912 bytes are left out because they form the valid
    // stream.
    for (size_t length = 0; length < full.size(); ++length) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + length);
        std::vector<NrbfValue> values;
        std::string error;
        EXPECT_FALSE(ReadExample(cut, values, error)) << "cut at " << length;
    }
}

// Damaged bytes either make the stream unreadable or, where they only change a value, read as
// a record whose every member still has its kind and which can be written again.
TEST(NrbfReaderTest, RandomDamageNeverYieldsAMalformedRecord) {
    const std::vector<uint8_t> full = ExampleBytes();
    // The seed is fixed and the sequence of mt19937 is laid down by the standard, so a failing
    // round comes back on the next run.
    std::mt19937 random(20240611);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = full;
        // Rounds go through one, two, three and four changes in turn: round 0 makes one, round 3
        // makes four.
        const int changes = 1 + round % 4;
        for (int k = 0; k < changes; ++k) {
            // The position is drawn anew for each change against the current size, because an
            // insertion or removal before it may have changed the length.
            const size_t at = random() % bytes.size();
            // Four kinds of damage: one flipped bit, one overwritten byte, one inserted byte and
            // one removed byte. The last two shift everything behind them. An overwrite may happen
            // to draw the old value, so a round can leave the stream as it was.
            switch (random() % 4) {
                case 0:
                    bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                    break;
                case 1:
                    bytes[at] = static_cast<uint8_t>(random());
                    break;
                case 2:
                    bytes.insert(bytes.begin() + at, static_cast<uint8_t>(random()));
                    break;
                default:
                    bytes.erase(bytes.begin() + at);
                    break;
            }
            if (bytes.empty()) bytes.push_back(0);
        }
        std::vector<NrbfValue> values;
        std::string error;
        if (!ReadExample(bytes, values, error)) {
            ++refused;
            EXPECT_FALSE(error.empty());
            continue;
        }
        // ASSERT stops here on a wrong count, since the loop below uses the same index for the
        // values and the layout.
        ASSERT_EQ(values.size(), ExampleLayout().members.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(NrbfValueFits(ExampleLayout().members[i].type, values[i]));
        std::vector<uint8_t> again;
        // Writing the values again also checks their text, because the writer refuses strings that
        // are not valid UTF-8.
        EXPECT_TRUE(NrbfWriter(ExampleLayout()).Write(values, again));
    }
    // More than half of the 3000 rounds must be refused. A reader that let most damage through
    // would still pass the checks inside the loop, and this count catches it.
    EXPECT_GT(refused, 1500);
}

// A bool counts as true for nonzero bytes such as FE and 7F, both as a plain member and as a grid
// cell. The patched stream must therefore read exactly like the unchanged example.
TEST(NrbfReaderTest, BoolBytesOtherThanOneReadAsTrue) {
    std::vector<uint8_t> bytes = ExampleBytes();
    // flag = 01 inline, right before score = -7
    ASSERT_TRUE(ReplaceFirst(bytes, Bytes().U8(0x01).I32(-7).data, Bytes().U8(0xFE).I32(-7).data));
    // grid cell [0, 0] = 01 -> 7F
    ASSERT_TRUE(ReplaceFirst(bytes, {0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01},
                             {0x00, 0x01, 0x7F, 0x00, 0x00, 0x00, 0x01, 0x01}));
    std::vector<NrbfValue> values;
    std::string error;
    ASSERT_TRUE(ReadExample(bytes, values, error)) << error;
    EXPECT_EQ(values, ExampleValues());
}
