/*
 * Keeps one index per reader into the message manager's list of texts and hands out what lies
 * beyond it. The public functions all reach the list through Texts, which first sets a place that
 * no longer fits back to 0. The places are static, so they outlive scenes and need that check.
 */
#include "app/sim/SimMessages.h"

#include "engine/Scene.h"
#include "game/ui/MessageManager.h"

namespace sim_messages {
namespace {
struct Place {
    uint64_t sceneGeneration = 0;
    const MessageManager* manager = nullptr;
    size_t next = 0;
};

Place& PlaceOf(Reader reader) {
    static Place places[2];
    return places[reader == Reader::Dump ? 0 : 1];
}

// The game's texts, with the reader's place reset for a new game or a cleared list.
const std::vector<std::string>* Texts(Place& place) {
    MessageManager* manager = Scene::Current() ? MessageManager::Instance() : nullptr;
    if (!manager) return nullptr;
    const auto& texts = manager->TextsOfAllQueuedMessages();
    // A place equal to the size is valid and means nothing is unread. A place beyond it means the
    // list was cleared: place 4 with two texts starts again at 0.
    if (place.sceneGeneration != Scene::Generation() || place.manager != manager || place.next > texts.size())
        place = Place{Scene::Generation(), manager, 0};
    return &texts;
}
}  // namespace

std::vector<std::string> PeekNewTexts(Reader reader) {
    Place& place = PlaceOf(reader);
    const std::vector<std::string>* texts = Texts(place);
    if (!texts) return {};
    return std::vector<std::string>(texts->begin() + static_cast<std::ptrdiff_t>(place.next), texts->end());
}

std::vector<std::string> TakeNewTexts(Reader reader) {
    std::vector<std::string> fresh = PeekNewTexts(reader);
    Place& place = PlaceOf(reader);
    // The peek has already reset an outdated place, so adding the count lands exactly on the end
    // of the list.
    place.next += fresh.size();
    return fresh;
}

bool ConsumeText(Reader reader, const std::string& text) {
    Place& place = PlaceOf(reader);
    const std::vector<std::string>* texts = Texts(place);
    if (!texts) return false;
    for (size_t i = place.next; i < texts->size(); ++i) {
        if ((*texts)[i] != text) continue;
        // Unread texts before the match are passed over too: with a, b and c unread, consuming b
        // leaves only c.
        place.next = i + 1;
        return true;
    }
    return false;
}
}  // namespace sim_messages
