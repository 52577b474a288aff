/*
 * Copies a battle from the live singletons into a plain snapshot and back, and a snapshot to and
 * from JSON. CaptureInto checks that the battle is at rest and hands over to TakeInto; Restore
 * clears the room, rebuilds the items, then writes the saved numbers over the result, with the
 * random source last. Writing goes through a fixed buffer straight to text, and ToJson parses that
 * same text. Reading goes through Fields, which keeps the first failure and turns later reads into
 * no-ops. A field added to the snapshot therefore has to be added to taking, restoring, writing
 * and reading alike.
 */
#include "game/screens/BattleSnapshot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <typeinfo>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/LevelCreator.h"
#include "game/progression/LevelData.h"
#include "game/core/BoardSize.h"
#include "game/core/CharacterID.h"
#include "game/items/Devices.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/ItemNamesHolder.h"
#include "game/localisation/TranslationData.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/powers/PowerData.h"
#include "game/presentation/EffectRandom.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/CharacterData.h"

using nlohmann::json;

namespace {

// Far above anything a battle reaches, and small enough that sums of two stay inside 32 bits.
constexpr int32_t kLargestCount = 1000000000;

// Which of the items that face a way an item is. A battle is taken at every turn's end and a
// board holds few kinds of item, so each kind is looked up once.
enum class Facing { None, Crystal, Cannon, Flamethrower };

Facing FacingOf(const Item& item) {
    // Keyed by the address of the item's exact type. Should one type ever show two addresses, it
    // merely gets a second entry with the same answer.
    static std::vector<std::pair<const std::type_info*, Facing>> known;
    const std::type_info* kind = &typeid(item);
    for (const auto& [seen, facing] : known)
        if (seen == kind) return facing;
    // A dynamic_cast also accepts derived classes, so a subclass of CrystalCannon is remembered
    // under its own type as a Cannon.
    Facing facing = dynamic_cast<const Crystal*>(&item)         ? Facing::Crystal
                    : dynamic_cast<const CrystalCannon*>(&item) ? Facing::Cannon
                    : dynamic_cast<const Flamethrower*>(&item)  ? Facing::Flamethrower
                                                                : Facing::None;
    known.push_back({kind, facing});
    return facing;
}

Direction DirectionOf(const Item& item) {
    switch (FacingOf(item)) {
        // The static_casts here rely on FacingOf having proved the class with a dynamic_cast.
        case Facing::Crystal: return static_cast<const Crystal&>(item).moveDirection;
        case Facing::Cannon: return static_cast<const CrystalCannon&>(item).moveDirection;
        case Facing::Flamethrower: return static_cast<const Flamethrower&>(item).facingDirection;
        case Facing::None: break;
    }
    // An item that faces no way is saved as NULL_, and SetDirection ignores the value for it on
    // the way back.
    return Direction::NULL_;
}

// The crystal is the one whose sprite is turned here as well; for the other two just the field is
// written, and an item of any other class is left as it is.
void SetDirection(Item& item, Direction direction) {
    if (auto* crystal = dynamic_cast<Crystal*>(&item)) {
        crystal->moveDirection = direction;
        crystal->OrientSpriteAccordingToDirection();
    } else if (auto* cannon = dynamic_cast<CrystalCannon*>(&item)) {
        cannon->moveDirection = direction;
    } else if (auto* flamethrower = dynamic_cast<Flamethrower*>(&item)) {
        flamethrower->facingDirection = direction;
    }
}

BattleSnapshotItem ItemValues(const Item& item) {
    BattleSnapshotItem values;
    values.column = item.column;
    values.row = item.row;
    values.type = item.thisItemType;
    values.health = item.Health();
    values.effect = item.ThisTtemCurrentEffect();
    values.numberOfTurnsThisItemExists = item.numberOfTurnsThisItemExists;
    values.numberOfTimesCurrentStatusHasBeenApplied = item.numberOfTimesCurrentStatusHasBeenApplied;
    values.nextItemType = item.nextItemType;
    values.assignedNextItemType = item.assignedNextItemType;
    values.direction = DirectionOf(item);
    return values;
}

// The appear animation played at creation runs to its end at once, and the idle animation starts
// after a delay from the effects' own numbers: the battle's source is not drawn from.
void ShowWithoutAppearing(Item& item) {
    ItemNamesHolder* names = item.namesHolder();
    if (names && names->spriteHolderForScaleAnimation)
        if (auto* animation = names->spriteHolderForScaleAnimation->GetComponent<Animation>()) {
            animation->Stop();
            // Sampling at the clip's own length gives its last pose, so the item stands there as
            // if the appearance had been played out.
            if (auto clip = AnimationClips::Find("ItemAppearScale")) animation->Sample(*clip, clip->length);
        }
    item.StartRoutine(item.ShowIdleAnimationAfterDelay(2.0f * EffectRandom::value()));
}

// The place is passed apart from the values because the held weapon is created off the board while
// its values keep the tile it came from. The result is null without a creator, and an object that
// has no Item is returned with none of the values below applied.
SceneObject* CreateItem(const BattleSnapshotItem& values, int32_t column, int32_t row) {
    ItemCreator* creator = ItemCreator::Instance();
    if (!creator) return nullptr;
    SceneObject* object = creator->CreateItemOfThisTypeAtThisPositionWithThisHealth(column, row, values.type, values.health);
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return object;
    // The creator is given only place, type and health; the remaining saved values are written
    // over whatever a new item starts with.
    item->SetThisTtemCurrentEffect(values.effect);
    item->numberOfTurnsThisItemExists = values.numberOfTurnsThisItemExists;
    item->numberOfTimesCurrentStatusHasBeenApplied = values.numberOfTimesCurrentStatusHasBeenApplied;
    item->nextItemType = values.nextItemType;
    item->assignedNextItemType = values.assignedNextItemType;
    SetDirection(*item, values.direction);
    ShowWithoutAppearing(*item);
    return object;
}

// The weapon goes to the hand as taking it would put it there, without the sound.
void HandOverTheWeapon(SceneObject* object) {
    BattleData* data = BattleData::Instance();
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!data || !item) return;
    // TakeInto reads the board from this list, so a weapon left in it would be saved both as a
    // board item and as the held weapon.
    data->RemoveItemObjectFromTheMapList(object);
    ItemNamesHolder* names = item->namesHolder();
    if (names && names->tileHolder) names->tileHolder->SetActive(false);
    if (names && names->shadow) names->shadow->SetActive(false);
    if (BattleScreen* screen = BattleScreen::Instance(); screen && screen->characterWeaponHolder)
        object->SetParent(screen->characterWeaponHolder, false);
    // Position and scale are relative to the parent, so they are set after the weapon has been
    // moved to the holder; the off-board place it was created at is dropped here.
    object->localPosition = {0, 0, 0};
    object->localScale = item->GetCorrectScaleForThisItem() * 0.5f;
    data->SetCharacterWeaponObject(object);
}

// ---- JSON ----

// The battle is written straight as text: it is written at the end of every turn, and building
// the JSON values first cost many times more than the text.

// Text gathered in a buffer and handed to the string in one piece: the board is most of the
// battle file, written at every turn's end, and appending its hundreds of pieces one by one to
// the string cost more than the rest of the save.
class Gathered {
public:
    // The most that may be asked of Room at once. Add has no such limit, since it passes longer
    // text on directly.
    static constexpr size_t kRoom = 1024;
    explicit Gathered(std::string& out) : out_(out) {}
    // The string is complete only once this object is gone; until then its tail may still sit in
    // text_.
    ~Gathered() { Flush(); }
    void Add(std::string_view part) {
        if (part.empty()) return;  // which may have no characters to copy from
        // With 1000 bytes gathered, 24 are free: a part of 50 sends the 1000 to the string first
        // and then starts the buffer again.
        if (part.size() > sizeof text_ - size_) Flush();
        // A part larger than the whole buffer also exceeds the free room, so the flush above has
        // already run and the text stays in order.
        if (part.size() > sizeof text_) {
            out_.append(part);
            return;
        }
        std::memcpy(text_ + size_, part.data(), part.size());
        size_ += part.size();
    }
    // Room for `size` bytes (at most kRoom) in one piece, written straight; Wrote tells where they end.
    char* Room(size_t size) {
        // The pointer holds until the next Add or Room, either of which may flush and reuse the
        // buffer. Nothing counts as written until Wrote is called.
        if (size > sizeof text_ - size_) Flush();
        return text_ + size_;
    }
    // `end` must point into text_, at or after the place Room gave, or size_ would no longer
    // measure the gathered text.
    void Wrote(const char* end) { size_ = static_cast<size_t>(end - text_); }

private:
    void Flush() {
        out_.append(text_, size_);
        size_ = 0;
    }
    std::string& out_;
    char text_[kRoom];
    size_t size_ = 0;
};

// Pieces written straight into room known to be large enough.
template <size_t N>
char* Put(char* at, const char (&literal)[N]) {
    // N counts the literal's closing zero, which is left out: for ,"row": N is 8 and 7 bytes are
    // copied.
    std::memcpy(at, literal, N - 1);
    return at + N - 1;
}
char* PutInt(char* at, int32_t value) {
    // Columns, rows and many counts have one digit, which needs no conversion.
    if (value >= 0 && value < 10) {
        *at = static_cast<char>('0' + value);
        return at + 1;
    }
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room and ptr is the end of the number.
    return std::to_chars(at, at + 11, value).ptr;
}

// The names an item's text holds, each kept in a piece of a fixed size that is copied whole (and
// the write moved on by the name's length): five names in each of thirty items, copied by their
// own lengths, were a third of the board's text.
struct PaddedName {
    static constexpr size_t kSize = 32;
    std::array<char, kSize> text{};
    std::string_view name;  // the whole name, for one too long for the piece
};

char* Put(char* at, const PaddedName& name) {
    // The padded piece holds just the first 32 bytes of such a name, so it is copied from the view
    // instead.
    if (name.name.size() > PaddedName::kSize) {
        std::memcpy(at, name.name.data(), name.name.size());
        return at + name.name.size();
    }
    // A name of 6 bytes writes 32 and moves on by 6; the next piece overwrites the other 26. The
    // room must therefore reach a full piece beyond the last name, which longestItemText allows
    // for.
    std::memcpy(at, name.text.data(), PaddedName::kSize);
    return at + name.name.size();
}

// Names indexed by enum value, with the room one item can need worked out from them. Each
// PaddedName keeps a view of its name, so the characters returned by the name functions must live
// as long as this table.
struct ItemNames {
    std::array<PaddedName, kItemTypeCount + 1> types;  // the last for a type out of range
    std::array<PaddedName, 5> effects;                 // the last for an effect out of range
    std::array<PaddedName, 6> directions;              // the last for a direction out of range
    size_t longestItemText = 0;  // its fixed text, five numbers and five names, with the pieces' slack

    static PaddedName Padded(std::string_view name) {
        PaddedName padded;
        padded.name = name;
        // An empty name may have no characters at all to copy from.
        if (!name.empty()) std::memcpy(padded.text.data(), name.data(), std::min(name.size(), PaddedName::kSize));
        return padded;
    }
    // Measures the whole names and not their 32-byte pieces, so that a longer name is counted in
    // full.
    static size_t Longest(const auto& names) {
        size_t longest = 0;
        for (const PaddedName& name : names) longest = std::max(longest, name.name.size());
        return longest;
    }
    ItemNames() {
        for (int32_t i = 0; i < kItemTypeCount; ++i) types[static_cast<size_t>(i)] = Padded(ItemTypeName(static_cast<ItemType>(i)));
        // The value -1 is outside the enum, so this entry holds whatever name is given to an
        // unknown type.
        types.back() = Padded(ItemTypeName(static_cast<ItemType>(-1)));
        for (size_t i = 0; i < effects.size(); ++i) effects[i] = Padded(ItemCurrentEffectName(static_cast<ItemCurrentEffect>(i)));
        for (size_t i = 0; i < directions.size(); ++i) directions[i] = Padded(DirectionName(static_cast<Direction>(i)));
        // The fixed text in WriteItemText comes to 150 bytes, so 160 leaves ten spare. Five
        // numbers take at most 11 bytes each, three of the five names are item types, and each
        // name may spill a padded piece past its end. A field added to WriteItemText has to be
        // counted here too, or the writing could run past its room.
        longestItemText = 160 + 5 * 11 + 3 * Longest(types) + Longest(effects) + Longest(directions) + 5 * PaddedName::kSize;
    }
    const PaddedName& Type(ItemType type) const { return At(types, static_cast<size_t>(type)); }
    const PaddedName& Effect(ItemCurrentEffect effect) const { return At(effects, static_cast<size_t>(effect)); }
    const PaddedName& Facing(Direction direction) const { return At(directions, static_cast<size_t>(direction)); }
    // A negative enum value becomes a huge size_t, so it too lands on the last entry, the one for
    // values out of range.
    static const PaddedName& At(const auto& names, size_t index) { return names[std::min(index, names.size() - 1)]; }
};

const ItemNames& Names() {
    // Built at the first call and shared from then on, so the name lookups are made once per run.
    static const ItemNames names;
    return names;
}

// The names are the game's own, which JSON takes as they are. Needs names.longestItemText bytes.
char* WriteItemText(char* at, const BattleSnapshotItem& item, const ItemNames& names) {
    // ReadItem refuses unknown keys and missing ones, so a key changed here must be changed there
    // as well, and boards saved under the former key would no longer load.
    at = Put(at, R"({"column":)");
    at = PutInt(at, item.column);
    at = Put(at, R"(,"row":)");
    at = PutInt(at, item.row);
    at = Put(at, R"(,"type":")");
    at = Put(at, names.Type(item.type));
    at = Put(at, R"(","health":)");
    at = PutInt(at, item.health);
    at = Put(at, R"(,"effect":")");
    at = Put(at, names.Effect(item.effect));
    at = Put(at, R"(","turnsOnTheBoard":)");
    at = PutInt(at, item.numberOfTurnsThisItemExists);
    at = Put(at, R"(,"effectApplications":)");
    at = PutInt(at, item.numberOfTimesCurrentStatusHasBeenApplied);
    at = Put(at, R"(,"nextItemType":")");
    at = Put(at, names.Type(item.nextItemType));
    at = Put(at, R"(","assignedNextItemType":")");
    at = Put(at, names.Type(item.assignedNextItemType));
    at = Put(at, R"(","direction":")");
    at = Put(at, names.Facing(item.direction));
    return Put(at, R"("})");
}

void AppendItemText(Gathered& out, const BattleSnapshotItem& item, const ItemNames& names = Names()) {
    // With a longest type name of 20 bytes, effect of 15 and direction of 5, this is 160 + 55 + 60
    // + 15 + 5 + 160 = 455, well within the buffer.
    const size_t room = names.longestItemText;
    if (room <= Gathered::kRoom) return out.Wrote(WriteItemText(out.Room(room), item, names));
    // Should longer names push the bound past kRoom, the item is written into a string of that
    // size, cut to what was used and added like other text. Asking Room for that much would
    // overrun the buffer.
    std::string text(room, '\0');
    text.resize(static_cast<size_t>(WriteItemText(text.data(), item, names) - text.data()));
    out.Add(text);
}


// Reads fields of one object, each checked; the first failure is kept with the path to it.
class Fields {
public:
    // The object and `why` are held by reference and must outlive this reader. A reader made for a
    // nested object shares `why` but has its own ok_, so the caller has to check the nested one:
    // its failure does not show in the outer reader.
    Fields(const json& object, std::string path, std::string& why) : object_(object), path_(std::move(path)), why_(why) {
        if (!object_.is_object()) Fail("", "is not an object");
    }
    bool ok() const { return ok_; }

    // Every field present must be one of `known`: a misspelt field is a bad file, not a default.
    void OnlyThese(std::initializer_list<const char*> known) {
        if (!ok_) return;
        for (auto field = object_.begin(); field != object_.end(); ++field) {
            const std::string& key = field.key();
            // Several unknown keys give one message, because Fail ignores everything after the
            // first.
            if (std::find_if(known.begin(), known.end(), [&key](const char* name) { return key == name; }) == known.end())
                Fail(key, "is not a field of this document");
        }
    }
    // Null after any earlier failure as well as for a missing field. Callers can thus read field
    // after field and check ok() once at the end.
    const json* Get(const char* name) {
        if (!ok_) return nullptr;
        auto found = object_.find(name);
        if (found == object_.end()) {
            Fail(name, "is missing");
            return nullptr;
        }
        return &*found;
    }
    // On failure `out` keeps its value. The bounds must lie within 32 bits, since they are what
    // makes the cast at the end lossless.
    void Int(const char* name, int32_t& out, int64_t lowest, int64_t highest) {
        const json* value = Get(name);
        if (!value) return;
        if (!value->is_number_integer()) return Fail(name, "is not a whole number");
        int64_t number = value->get<int64_t>();
        // A number above INT64_MAX would turn negative when read as signed: 18446744073709551615
        // would become -1 and could pass a range that allows it. Held at INT64_MAX, it fails every
        // 32-bit range.
        if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) number = INT64_MAX;
        if (number < lowest || number > highest)
            return Fail(name, std::to_string(number) + " is outside " + std::to_string(lowest) + " to " + std::to_string(highest));
        out = static_cast<int32_t>(number);
    }
    void Float(const char* name, float& out, float lowest, float highest) {
        const json* value = Get(name);
        if (!value) return;
        // Whole numbers are accepted too, so both 0 and 0.0 will do.
        if (!value->is_number()) return Fail(name, "is not a number");
        double number = value->get<double>();
        // A NaN is neither below the lowest nor above the highest, so the two comparisons alone
        // would let it through.
        if (!std::isfinite(number) || number < lowest || number > highest)
            return Fail(name, "is outside " + std::to_string(lowest) + " to " + std::to_string(highest));
        out = static_cast<float>(number);
    }
    void Bool(const char* name, bool& out) {
        const json* value = Get(name);
        if (!value) return;
        if (!value->is_boolean()) return Fail(name, "is not true or false");
        out = value->get<bool>();
    }
    void Text(const char* name, std::string& out, size_t longest) {
        const json* value = Get(name);
        if (!value) return;
        if (!value->is_string()) return Fail(name, "is not a text");
        const std::string& text = value->get_ref<const std::string&>();
        // The length is counted in bytes and checked before the copy, so an overlong text does not
        // reach `out`.
        if (text.size() > longest) return Fail(name, "is longer than " + std::to_string(longest) + " bytes");
        out = text;
    }
    void Type(const char* name, ItemType& out, bool boardItem) {
        std::string text;
        Text(name, text, 64);
        // Text reports failure through ok_ alone; without this check the empty local would be
        // looked up as a name.
        if (!ok_) return;
        auto type = ItemTypeFromName(text);
        if (!type) return Fail(name, "'" + text + "' is no item type");
        // These four are refused as board items or a held weapon, yet allowed in the two next-type
        // fields, which ReadItem reads with boardItem false.
        if (boardItem && (*type == ItemType::Null || *type == ItemType::NewLevel || *type == ItemType::AchievementItem ||
                          *type == ItemType::ContractItem))
            return Fail(name, "'" + text + "' never stands on the board");
        out = *type;
    }
    void Effect(const char* name, ItemCurrentEffect& out) {
        std::string text;
        Text(name, text, 64);
        if (!ok_) return;
        auto effect = ItemCurrentEffectFromName(text);
        if (!effect) return Fail(name, "'" + text + "' is no effect");
        out = *effect;
    }
    void DirectionField(const char* name, Direction& out) {
        std::string text;
        Text(name, text, 16);
        if (!ok_) return;
        // Compared with the same DirectionName the writer uses, so a changed name stays in step on
        // both sides, though files written earlier would be refused.
        for (Direction d : {Direction::NULL_, Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT})
            if (text == DirectionName(d)) {
                out = d;
                return;
            }
        Fail(name, "'" + text + "' is no direction");
    }
    void Fail(const std::string& name, const std::string& what) {
        // The first failure wins, so the message names the cause and not a consequence of it.
        if (!ok_) return;
        ok_ = false;
        // Path battle.board[3] with the name row gives "battle.board[3].row is missing"; an empty
        // name reports the path itself.
        why_ = (name.empty() ? path_ : path_ + "." + name) + " " + what;
    }
    const std::string& path() const { return path_; }

private:
    const json& object_;
    std::string path_;
    std::string& why_;
    bool ok_ = true;
};

bool ReadItem(const json& object, const std::string& path, BattleSnapshotItem& item, std::string& why) {
    Fields f(object, path, why);
    f.OnlyThese({"column", "row", "type", "health", "effect", "turnsOnTheBoard", "effectApplications", "nextItemType",
                 "assignedNextItemType", "direction"});
    // DescribeBoard indexes its cells by column and row without a check and relies on these two
    // ranges.
    f.Int("column", item.column, 0, BoardSize::columns - 1);
    f.Int("row", item.row, 0, BoardSize::rows - 1);
    f.Type("type", item.type, true);
    f.Int("health", item.health, 0, kLargestCount);
    f.Effect("effect", item.effect);
    f.Int("turnsOnTheBoard", item.numberOfTurnsThisItemExists, 0, kLargestCount);
    f.Int("effectApplications", item.numberOfTimesCurrentStatusHasBeenApplied, 0, kLargestCount);
    f.Type("nextItemType", item.nextItemType, false);
    f.Type("assignedNextItemType", item.assignedNextItemType, false);
    f.DirectionField("direction", item.direction);
    // Characters and items share one effect type and its names, so Fields::Effect accepts this one
    // and it has to be refused here for items.
    if (f.ok() && item.effect == ItemCurrentEffect::HealingOverTime) f.Fail("effect", "HealingOverTime is the character's only");
    return f.ok();
}

}  // namespace

std::optional<BattleSnapshot> BattleSnapshot::Capture(std::string& why) {
    BattleSnapshot snapshot;
    if (!CaptureInto(snapshot, why)) return std::nullopt;
    return snapshot;
}

// Both refusals come before TakeInto, so on false the caller's snapshot still holds what it held.
bool BattleSnapshot::CaptureInto(BattleSnapshot& snapshot, std::string& why, RandomSource random) {
    BattleData* data = BattleData::Instance();
    if (!data) {
        why = "there is no battle";
        return false;
    }
    // Restore ends by putting the machine into this very state, so a battle taken in the middle of
    // a turn would come back with the rest of that turn lost.
    if (data->battleState != BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING) {
        why = std::string("the battle is in state ") + BattleStateName(data->battleState);
        return false;
    }
    // FromJson demands a health of at least 1, so a snapshot of a dead character could be written
    // but not read back.
    if (data->CurrentCharacterHealth() <= 0) {
        why = "the character has no health left";
        return false;
    }
    TakeInto(snapshot, random);
    return true;
}

// Skips CaptureInto's checks, so it also takes a battle in mid-turn or one whose character has
// died. Without a battle the snapshot keeps its default values.
BattleSnapshot BattleSnapshot::Take() {
    BattleSnapshot snapshot;
    TakeInto(snapshot, RandomSource::Taken);
    return snapshot;
}

void BattleSnapshot::TakeInto(BattleSnapshot& snapshot, RandomSource random) {
    // The lists are filled again in place: a save at every turn's end allocates nothing new.
    snapshot.items.clear();
    snapshot.powers.clear();
    snapshot.heldWeapon.reset();
    snapshot.randomState.clear();
    BattleData* data = BattleData::Instance();
    if (!data) return;
    snapshot.currentLevelID = data->currentLevelID;
    snapshot.characterID = data->characterID;
    snapshot.characterLevel = data->characterLevel;
    snapshot.maxCharacterHealth = data->maxCharacterHealth;
    snapshot.currentCharacterHealth = data->CurrentCharacterHealth();
    snapshot.gameScore = data->GameScore();
    snapshot.numberOfTurnsSinceBattleStart = data->numberOfTurnsSinceBattleStart;
    snapshot.currentDifficulty = data->currentDifficulty;
    snapshot.numberOfTurnsThatBluePotionShouldWork = data->numberOfTurnsThatBluePotionShouldWork;
    snapshot.characterCurrentEffect = data->CharacterCurrentEffect();
    snapshot.numberOfTimesCurrentStatusHasBeenApplied = data->numberOfTimesCurrentStatusHasBeenApplied;
    snapshot.delayedCoordinatesAreWaiting = data->delayedCoordinatesAreWaiting;
    snapshot.delayedColumnPressed = data->delayedColumnPressed;
    snapshot.delayedRowPressed = data->delayedRowPressed;
    snapshot.delayedPressTimer = data->delayedPressTimer;
    // List order is kept: Restore creates the items in it, and DescribeBoard shows the first item
    // it finds for a tile.
    for (const ObjectRef& ref : data->listOfAllItemObjectsOnTheMap) {
        SceneObject* object = ref.get();
        // The list may hold references whose object is gone or about to be destroyed; these are
        // left out of the snapshot.
        Item* item = object && !object->IsDestroyPending() ? object->GetComponent<Item>() : nullptr;
        if (item) snapshot.items.push_back(ItemValues(*item));
    }
    if (SceneObject* weapon = data->CharacterWeaponObject())
        if (Item* item = weapon->GetComponent<Item>()) snapshot.heldWeapon = ItemValues(*item);
    if (BattlePowerLogic* powers = BattlePowerLogic::Instance())
        for (int32_t slot = 0; slot < BattlePowerLogic::numberOfSlots; ++slot)
            if (BattlePower* power = powers->BattlePowerInSlot(slot))
                snapshot.powers.push_back({slot, power->powerID, power->powerLevel, power->powerValue, power->maxCounter,
                                           power->currentCounter});
    // Without this logic the three streaks keep the values the snapshot already had, which matters
    // when one snapshot is filled again and again.
    if (AchievementLogic* achievements = AchievementLogic::Instance()) {
        snapshot.rubiesCreatedInThisBattle = achievements->rubiesCreatedInThisBattle;
        snapshot.numberOfItemsMergedInARow = achievements->numberOfItemsMergedInARow;
        snapshot.numberOfEnemiesThatWereHitInOneStrike = achievements->numberOfEnemiesThatWereHitInOneStrike;
    }
    // Otherwise randomState stays cleared. Such a snapshot can still be written, because
    // AppendJsonText takes the random text as an argument of its own.
    if (random == RandomSource::Taken) snapshot.randomState = Random::State();
}


void BattleSnapshot::Restore() const {
    BattleData* data = BattleData::Instance();
    BattleStateMachine* machine = BattleStateMachine::Instance();
    // Nothing has been touched yet, so without a battle or its machine the call has no effect.
    if (!data || !machine) return;
    if (LevelDestroyer* destroyer = LevelDestroyer::Instance()) destroyer->DestroyRoomInstantly();
    BattlePowerLogic* powerLogic = BattlePowerLogic::Instance();
    // The slots are first filled with newly started powers; further down the saved counters are
    // laid over those that match.
    if (powerLogic) powerLogic->PlaceAndInitiateBattlePowers();
    data->NullifyBattleData();
    // Set ahead of the items, so whatever building an item reads of the level or the character is
    // already the saved battle's.
    data->currentLevelID = currentLevelID;
    data->characterID = characterID;
    data->characterLevel = characterLevel;

    for (const BattleSnapshotItem& item : items) CreateItem(item, item.column, item.row);
    // Tile -100, -100 lies off the board, so creating the weapon does not put it on a tile an item
    // stands on.
    if (heldWeapon) HandOverTheWeapon(CreateItem(*heldWeapon, -100, -100));
    if (SceneObject* weapon = data->CharacterWeaponObject())
        if (Item* item = weapon->GetComponent<Item>()) {
            // The weapon keeps the tile it was taken from, as a held weapon does.
            data->PlaceThisItemAtThisCoordinate(*item, heldWeapon->column, heldWeapon->row);
        }

    // Written after the items are built, so the saved numbers stand whatever the building did to
    // them.
    data->maxCharacterHealth = maxCharacterHealth;
    data->SetCurrentCharacterHealth(currentCharacterHealth);
    data->SetGameScore(gameScore);
    data->numberOfTurnsSinceBattleStart = numberOfTurnsSinceBattleStart;
    data->currentDifficulty = currentDifficulty;
    data->numberOfTurnsThatBluePotionShouldWork = numberOfTurnsThatBluePotionShouldWork;
    data->SetCharacterCurrentEffect(characterCurrentEffect);
    data->numberOfTimesCurrentStatusHasBeenApplied = numberOfTimesCurrentStatusHasBeenApplied;
    data->delayedCoordinatesAreWaiting = delayedCoordinatesAreWaiting;
    data->delayedColumnPressed = delayedColumnPressed;
    data->delayedRowPressed = delayedRowPressed;
    data->delayedPressTimer = delayedPressTimer;

    if (powerLogic) {
        for (const BattleSnapshotPower& saved : powers) {
            BattlePower* power = powerLogic->BattlePowerInSlot(saved.slot);
            // Slot and ID must both match. A power that differs from the saved one keeps its fresh
            // counters, since the saved ones belong to another power.
            if (!power || power->powerID != saved.powerID) {
                Log::Write("WARNING! the saved battle's power " + std::to_string(saved.powerID) + " is no longer in slot " +
                           std::to_string(saved.slot) + "; it starts afresh");
                continue;
            }
            power->powerLevel = saved.powerLevel;
            power->powerValue = saved.powerValue;
            power->maxCounter = saved.maxCounter;
            power->currentCounter = saved.currentCounter;
            power->RefreshTexts();
        }
    }
    if (AchievementLogic* achievements = AchievementLogic::Instance()) {
        // The reset has to come first; after the three assignments it would wipe the restored
        // streaks.
        achievements->NullifyAllDataAtTheBeginningOfTheLevel();
        achievements->rubiesCreatedInThisBattle = rubiesCreatedInThisBattle;
        achievements->numberOfItemsMergedInARow = numberOfItemsMergedInARow;
        achievements->numberOfEnemiesThatWereHitInOneStrike = numberOfEnemiesThatWereHitInOneStrike;
    }

    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->characterSprite)
        if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
            screen->characterSprite->sprite = catalogue->GetSpriteOfCharacterWithThisID(characterID);
    // Drawn once items, weapon and health are in place, so that locks and colours come from the
    // restored battle and not from a half-built one.
    machine->RedrawLocksOnUndiscoveredTiles();
    machine->ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
    machine->ChangeBattleStateToThis(BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING, "BattleSnapshot/Restore");
    // Cleared after the change of state, so both timers begin at 0 whatever that change did to
    // them.
    machine->programExecutionTimer = 0;
    machine->programVisualsTimer = 0;
    if (screen && screen->topPowerTextGroup) screen->topPowerTextGroup->SetActive(false);
    if (screen && screen->levelText) {
        std::string word = "level";
        if (TranslationData* translation = TranslationData::Instance()) word = translation->GetTextBasedOnTextID("level");
        // Levels count from 0 and are shown from 1: ID 0 gives "level 1" where there is no
        // translation. The 64-bit cast keeps the addition from overflowing.
        screen->levelText->text = word + " " + std::to_string(static_cast<int64_t>(currentLevelID) + 1);
    }
    // Last: building the board drew numbers that the saved battle had not.
    if (!Random::SetState(randomState)) Log::Write("ERROR! the saved battle's random state cannot be used");
}

// Writes a line per row, its cells parted by spaces: the type, a colon and the health, then "!"
// and the effect if there is one, or "_" for a tile without an item. The text serves for comparing
// two boards, so a change of format makes it differ from descriptions stored earlier. Every item's
// column and row must be on the board.
std::string BattleSnapshot::DescribeBoard() const {
    std::array<std::array<std::string, BoardSize::columns>, BoardSize::rows> cells;
    for (const BattleSnapshotItem& item : items) {
        std::string& cell = cells[static_cast<size_t>(item.row)][static_cast<size_t>(item.column)];
        if (!cell.empty()) continue;  // the first in list order, as a lookup finds it
        cell = ToString(item.type) + ":" + std::to_string(item.health);
        if (item.effect != ItemCurrentEffect::NoEffect) cell += std::string("!") + ItemCurrentEffectName(item.effect);
    }
    std::string text;
    // Rows count upwards from the bottom, so the highest is written first and the text looks like
    // the screen.
    for (int32_t row = BoardSize::rows - 1; row >= 0; --row) {
        for (int32_t column = 0; column < BoardSize::columns; ++column) {
            const std::string& cell = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
            text += (column ? " " : "") + (cell.empty() ? std::string("_") : cell);
        }
        text += "\n";
    }
    text += "score " + std::to_string(gameScore) + " turns " + std::to_string(numberOfTurnsSinceBattleStart) + "\n";
    return text;
}

// One writer of the battle's fields: the values are read back from its text.
json BattleSnapshot::ToJson() const { return json::parse(ToJsonText()); }

std::string BattleSnapshot::ToJsonText() const {
    std::string out, random;
    // An estimate that spares most regrowth: 30 items and a random state of 1000 bytes reserve
    // 9048. A longer text still fits, at the price of an allocation.
    out.reserve(2048 + items.size() * 200 + randomState.size());
    random.reserve(randomState.size() + 2);
    // Digits and spaces as Random::State writes them (FromJson refuses anything else): in whole.
    random += '"';
    random += randomState;
    random += '"';
    AppendJsonText(out, random);
    return out;
}

// Appends without clearing `out`. `random` is copied as it stands, so it must already be a
// complete JSON value, quotes included.
void BattleSnapshot::AppendJsonText(std::string& out, std::string_view random) const {
    const ItemNames& names = Names();
    // Its destructor hands over the last gathered bytes, so `out` is complete when this function
    // returns and not before.
    Gathered text(out);
    // `key` holds the comma and brace before the number's name.
    auto number = [&text]<size_t N>(const char (&key)[N], int32_t value) {
        // N + 11 covers the key and the longest number. As both sizes are known when compiling, a
        // key too long for the buffer fails to build.
        static_assert(N + 11 < Gathered::kRoom);
        text.Wrote(PutInt(Put(text.Room(N + 11), key), value));
    };
    number(R"({"levelID":)", currentLevelID);
    number(R"(,"characterID":)", characterID);
    number(R"(,"characterLevel":)", characterLevel);
    number(R"(,"maxHealth":)", maxCharacterHealth);
    number(R"(,"health":)", currentCharacterHealth);
    number(R"(,"score":)", gameScore);
    number(R"(,"turns":)", numberOfTurnsSinceBattleStart);
    number(R"(,"difficulty":)", currentDifficulty);
    number(R"(,"bluePotionTurns":)", numberOfTurnsThatBluePotionShouldWork);
    text.Add(R"(,"characterEffect":")");
    // The plain view is used because Add copies exactly the length it is given; the padding suits
    // only pieces that are written over one another.
    text.Add(names.Effect(characterCurrentEffect).name);
    // This key begins with the quote that closes the effect's name. Each piece closes what the one
    // before it opened, so pieces cannot be moved or dropped singly.
    number(R"(","characterEffectApplications":)", numberOfTimesCurrentStatusHasBeenApplied);
    text.Add(delayedCoordinatesAreWaiting ? R"(,"delayedTap":{"waiting":true)" : R"(,"delayedTap":{"waiting":false)");
    number(R"(,"column":)", delayedColumnPressed);
    number(R"(,"row":)", delayedRowPressed);
    text.Add(R"(,"age":)");
    // The shortest text that reads back as the same number (most often none is waiting).
    if (delayedPressTimer == 0 && !std::signbit(delayedPressTimer)) text.Add("0.0");
    else text.Add(json(delayedPressTimer).dump());
    text.Add(R"(},"board":[)");
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text.Add(",");
        AppendItemText(text, items[i], names);
    }
    text.Add(R"(],"heldWeapon":)");
    // The key is written even when the hand is empty, with null as its value, since FromJson takes
    // a missing field for an error.
    if (heldWeapon) AppendItemText(text, *heldWeapon, names);
    else text.Add("null");
    text.Add(R"(,"powers":[)");
    for (size_t i = 0; i < powers.size(); ++i) {
        const BattleSnapshotPower& power = powers[i];
        if (i > 0) text.Add(",");
        number(R"({"slot":)", power.slot);
        number(R"(,"powerID":)", power.powerID);
        number(R"(,"powerLevel":)", power.powerLevel);
        number(R"(,"powerValue":)", power.powerValue);
        number(R"(,"maxCounter":)", power.maxCounter);
        number(R"(,"currentCounter":)", power.currentCounter);
        text.Add("}");
    }
    number(R"(],"achievementStreaks":{"rubiesCreatedInThisBattle":)", rubiesCreatedInThisBattle);
    number(R"(,"numberOfItemsMergedInARow":)", numberOfItemsMergedInARow);
    number(R"(,"numberOfEnemiesThatWereHitInOneStrike":)", numberOfEnemiesThatWereHitInOneStrike);
    text.Add(R"(},"random":)");
    text.Add(random);
    text.Add("}");
}

bool BattleSnapshot::FromJson(const json& object, BattleSnapshot& out, std::string& why) {
    // Filled aside and moved to `out` at the very end, so a bad file leaves the caller's snapshot
    // as it was.
    BattleSnapshot s;
    Fields f(object, "battle", why);
    f.OnlyThese({"levelID", "characterID", "characterLevel", "maxHealth", "health", "score", "turns", "difficulty",
                 "bluePotionTurns", "characterEffect", "characterEffectApplications", "delayedTap", "board", "heldWeapon",
                 "powers", "achievementStreaks", "random"});
    f.Int("levelID", s.currentLevelID, 0, LevelData::numberOfLevels - 1);
    f.Int("characterID", s.characterID, 0, CharacterID::numberOfCharacters - 1);
    f.Int("characterLevel", s.characterLevel, 0, CharacterData::numberOfCharacterLevels - 1);
    f.Int("maxHealth", s.maxCharacterHealth, 1, kLargestCount);
    // The upper bound is the maxHealth just read, so the two lines must stay in this order: with a
    // maximum of 12, a health of 13 is refused. If maxHealth itself was bad, this read does
    // nothing.
    f.Int("health", s.currentCharacterHealth, 1, s.maxCharacterHealth);
    f.Int("score", s.gameScore, 0, INT32_MAX);
    f.Int("turns", s.numberOfTurnsSinceBattleStart, 0, kLargestCount);
    f.Int("difficulty", s.currentDifficulty, 0, kLargestCount);
    f.Int("bluePotionTurns", s.numberOfTurnsThatBluePotionShouldWork, 0, kLargestCount);
    f.Effect("characterEffect", s.characterCurrentEffect);
    f.Int("characterEffectApplications", s.numberOfTimesCurrentStatusHasBeenApplied, 0, kLargestCount);
    if (const json* tap = f.Get("delayedTap")) {
        Fields t(*tap, "battle.delayedTap", why);
        t.OnlyThese({"waiting", "column", "row", "age"});
        t.Bool("waiting", s.delayedCoordinatesAreWaiting);
        // Any 32-bit value passes: the pressed tile is not held to the board's range here, unlike
        // an item's.
        t.Int("column", s.delayedColumnPressed, INT32_MIN, INT32_MAX);
        t.Int("row", s.delayedRowPressed, INT32_MIN, INT32_MAX);
        t.Float("age", s.delayedPressTimer, -1e6f, 1e6f);
        // The nested reader has already filled `why`, but `f` knows nothing of it, so the failure
        // has to be returned from here.
        if (!t.ok()) return false;
    }
    if (const json* board = f.Get("board")) {
        if (!board->is_array()) f.Fail("board", "is not a list");
        else if (board->size() != static_cast<size_t>(BoardSize::columns * BoardSize::rows))
            f.Fail("board", "holds " + std::to_string(board->size()) + " items, not one on each of the 30 tiles");
        // Thirty items, each on the board and no two on one tile, leave no tile without an item;
        // the three checks together prove it.
        std::set<std::pair<int32_t, int32_t>> tiles;
        // ok() is tested first, so a board that is no list or has the wrong length is not indexed.
        for (size_t i = 0; f.ok() && i < board->size(); ++i) {
            BattleSnapshotItem item;
            if (!ReadItem((*board)[i], "battle.board[" + std::to_string(i) + "]", item, why)) return false;
            if (!tiles.insert({item.column, item.row}).second)
                f.Fail("board", "has two items on tile " + std::to_string(item.column) + " " + std::to_string(item.row));
            s.items.push_back(item);
        }
    }
    // Get fails if the field is absent, while an explicit null means an empty hand. A weapon is
    // read by the same rules as a board item, so its tile must lie on the board too.
    if (const json* weapon = f.Get("heldWeapon"); weapon && !weapon->is_null()) {
        BattleSnapshotItem item;
        if (!ReadItem(*weapon, "battle.heldWeapon", item, why)) return false;
        s.heldWeapon = item;
    }
    if (const json* powers = f.Get("powers")) {
        if (!powers->is_array() || powers->size() > static_cast<size_t>(BattlePowerLogic::numberOfSlots))
            f.Fail("powers", "is not a list of at most 3 powers");
        std::set<int32_t> slots;
        // As with the board, a list refused above is not entered, and a second power in a slot
        // ends the loop after that round.
        for (size_t i = 0; f.ok() && i < powers->size(); ++i) {
            BattleSnapshotPower power;
            Fields p((*powers)[i], "battle.powers[" + std::to_string(i) + "]", why);
            p.OnlyThese({"slot", "powerID", "powerLevel", "powerValue", "maxCounter", "currentCounter"});
            p.Int("slot", power.slot, 0, BattlePowerLogic::numberOfSlots - 1);
            p.Int("powerID", power.powerID, 0, PowerData::numberOfPowersInTheGame - 1);
            p.Int("powerLevel", power.powerLevel, 0, PowerData::numberOfPowerLevels - 1);
            p.Int("powerValue", power.powerValue, 0, kLargestCount);
            p.Int("maxCounter", power.maxCounter, 0, kLargestCount);
            // Bounded by the maxCounter read just before, so a counter of 4 with a maximum of 3 is
            // refused.
            p.Int("currentCounter", power.currentCounter, 0, power.maxCounter);
            if (!p.ok()) return false;
            if (!slots.insert(power.slot).second) f.Fail("powers", "has two powers in slot " + std::to_string(power.slot));
            s.powers.push_back(power);
        }
    }
    if (const json* streaks = f.Get("achievementStreaks")) {
        Fields a(*streaks, "battle.achievementStreaks", why);
        a.OnlyThese({"rubiesCreatedInThisBattle", "numberOfItemsMergedInARow", "numberOfEnemiesThatWereHitInOneStrike"});
        a.Int("rubiesCreatedInThisBattle", s.rubiesCreatedInThisBattle, 0, kLargestCount);
        a.Int("numberOfItemsMergedInARow", s.numberOfItemsMergedInARow, 0, kLargestCount);
        a.Int("numberOfEnemiesThatWereHitInOneStrike", s.numberOfEnemiesThatWereHitInOneStrike, 0, kLargestCount);
        if (!a.ok()) return false;
    }
    f.Text("random", s.randomState, 8192);
    if (!f.ok()) return false;
    // Checked while refusing is still possible: Restore sets the state after the board is rebuilt,
    // and can then do no more than log that it was not accepted.
    if (!Random::IsState(s.randomState)) {
        why = "battle.random is not a state of the random source";
        return false;
    }
    out = std::move(s);
    return true;
}
