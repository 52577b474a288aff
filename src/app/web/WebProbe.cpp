/*
 * Answers one-line text requests from the page about the running game, and carries out the two
 * that change it, save and board. The page calls the exported function at the end, which passes
 * the text to Answer; there the first word picks the request, and the game's singletons, camera
 * and scene are read at that moment. Positions are turned from world units into canvas pixels,
 * whose y runs down from the top, while the engine's screen y runs up. Exceptions from parsing or
 * from the board helpers come back as error texts.
 */
#include "app/web/WebProbe.h"

#include <emscripten.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "app/sim/BoardCells.h"
#include "app/sim/PlayerFields.h"
#include "app/sim/SimJson.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextMeasure.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "game/core/BattleScreen.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/TranslationData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/ui/Button.h"
#include "platform/web/WebGame.h"

namespace {
// An empty part between two separators is kept, but nothing follows a final separator: "a;;b"
// gives three parts and "a;b;" gives two. So six board rows ending in a semicolon still count as
// six.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Splits at runs of white space, so no word can hold a blank; a value given to save is therefore
// always a single word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A panel that is missing counts as closed, and so does one whose parent is switched off.
bool IsOn(SceneObject* object) {
    return object && object->activeInHierarchy();
}

// A world rectangle as "x","y","w","h" in canvas pixels from the top-left.
std::string CanvasRect(const Camera& camera, float left, float right, float bottom, float top) {
    // Two opposite corners are enough for the rectangle. The canvas y comes from the top one: on a
    // screen 800 pixels high, a top edge at screen y 700 is written as y 100.
    const Vector3 low = camera.WorldToScreenPoint({left, bottom, 0});
    const Vector3 high = camera.WorldToScreenPoint({right, top, 0});
    std::ostringstream out;
    out << "\"x\":" << low.x << ",\"y\":" << static_cast<float>(Screen::height()) - high.y << ",\"w\":" << high.x - low.x
        << ",\"h\":" << high.y - low.y;
    return out.str();
}

// Every control that can be pressed now (its touch area) and every number shown, for the page's
// layout test.
std::string Layout() {
    Camera* camera = Camera::main();
    Scene* scene = Scene::Current();
    if (!camera || !scene) return "error: no scene";
    std::ostringstream controls, numbers;
    scene->ForEachActiveObject([&](SceneObject* object) {
        // A control is listed only if both its button and its touch area are present and enabled.
        const auto* button = object->GetComponent<Button>();
        const auto* area = object->GetComponent<TouchArea>();
        if (button && button->enabled() && area && area->enabled()) {
            const WorldBounds rect = area->Bounds();
            // The stream's position is still 0 before the first entry, so the comma goes only
            // between entries.
            controls << (controls.tellp() > 0 ? "," : "") << "{\"name\":\"" << sim_json::Escape(object->name) << "\","
                     << CanvasRect(*camera, rect.left, rect.right, rect.bottom, rect.top) << "}";
        }
        const auto* text = object->GetComponent<TextMesh>();
        if (text && text->enabled() && TextMeasure::IsANumber(text->text)) {
            const WorldBounds bounds = TextMeasure::BoundsOf(*object);
            // The scale's sign is dropped so that a mirrored text still has a positive height.
            const float lineHeight = text->lineHeightInUnits() * std::fabs(object->lossyScale().y);
            // Subtracting the projection of the origin removes the camera's own offset and leaves
            // just the height in pixels.
            const float pixels = camera->WorldToScreenPoint({0, lineHeight, 0}).y - camera->WorldToScreenPoint({0, 0, 0}).y;
            numbers << (numbers.tellp() > 0 ? "," : "") << "{\"name\":\"" << sim_json::Escape(object->name) << "\",\"text\":\""
                    << sim_json::Escape(text->text) << "\"," << CanvasRect(*camera, bounds.left, bounds.right, bounds.bottom, bounds.top)
                    << ",\"lineHeight\":" << pixels << "}";
        }
    });
    return "{\"controls\":[" + controls.str() + "],\"numbers\":[" + numbers.str() + "]}";
}
}  // namespace

// Nearly every branch checks the number of words along with the name, so a known request with too
// few or too many words falls through to the unknown request error at the end.
std::string WebProbe::Answer(const std::string& request) {
    if (!enabled_) return "error: the page was not opened with ?probe";
    std::vector<std::string> words = Words(request);
    if (words.empty()) return "error: an empty request";
    const std::string& what = words[0];
    try {
        if (what == "dump" && words.size() == 1) return sim_json::Dump(0);
        if (what == "tile" && words.size() == 3) {
            int column = std::stoi(words[1]), row = std::stoi(words[2]);
            // Nothing is returned here, so a refused tile can only show itself as an exception,
            // which the handlers below turn into an answer.
            board_cells::CheckTile(column, row);
            BattleScreen* screen = BattleScreen::Instance();
            Camera* camera = Camera::main();
            if (!screen || !screen->itemsHolder || !camera) return "error: no battle";
            // The five by six board is centred on its holder, so half its size is taken off and
            // half a tile added to reach the middle: column 0 lies at -2 and column 4 at 2, row 0
            // at -2.5 and row 5 at 2.5.
            Vector3 world = screen->itemsHolder->TransformPoint(
                {static_cast<float>(column) + 0.5f - 2.5f, static_cast<float>(row) + 0.5f - 3.0f, 0});
            Vector3 pixel = camera->WorldToScreenPoint(world);
            std::ostringstream out;
            out << "{\"x\":" << pixel.x << ",\"y\":" << static_cast<float>(Screen::height()) - pixel.y << "}";
            return out.str();
        }
        if (what == "save" && words.size() == 3) {
            GameData* data = GameData::Instance();
            std::string why;
            // A field that cannot be written ends the request here, before either copy is saved.
            if (!data || !player_fields::Write(*data, words[1], words[2], why))
                return "error: cannot set player field '" + words[1] + "': " + why;
            data->SaveGameData1();
            data->SaveGameData2();
            return "{}";
        }
        if (what == "player" && words.size() == 2) {
            GameData* data = GameData::Instance();
            std::string value;
            if (!data || !player_fields::Read(*data, words[1], value))
                return "error: no player field '" + words[1] + "'";
            return "{\"value\":\"" + sim_json::Escape(value) + "\"}";
        }
        if (what == "screen" && words.size() == 1) {
            // The safe area goes out just as the engine holds it, without the turning over of y
            // that the positions in other answers get.
            Rect safe = Screen::safeArea();
            std::ostringstream out;
            out << "{\"width\":" << Screen::width() << ",\"height\":" << Screen::height() << ",\"safe\":["
                << safe.x << "," << safe.y << "," << safe.width << "," << safe.height
                << "],\"time\":" << Time::timeAsDouble() << "}";
            return out.str();
        }
        if (what == "panels" && words.size() == 1) {
            NamesHolder* names = NamesHolder::Instance();
            if (!names) return "error: no scene";
            std::ostringstream out;
            out << "{\"battleQuit\":" << (IsOn(names->battleScreenQuitToMenuPanel) ? "true" : "false")
                << ",\"menuQuit\":" << (IsOn(names->mainMenuScreenQuitGamePanel) ? "true" : "false") << "}";
            return out.str();
        }
        if (what == "fonts" && words.size() == 1) {
            std::ostringstream out;
            out << "{\"language\":" << TranslationData::CurrentLanguageID() << ",\"roles\":[";
            for (int role = 0; role < LanguageFonts::kNumberOfRoles; ++role)
                out << (role ? "," : "") << "\"" << sim_json::Escape(WebFontOf(role)) << "\"";
            out << "]}";
            return out.str();
        }
        if (what == "button" && (words.size() == 2 || words.size() == 3)) {
            std::vector<Button*> buttons = Button::FindAllVisible(words[1]);
            // N counts from 0, and without it the first visible button is taken.
            size_t index = words.size() == 3 ? static_cast<size_t>(std::stoul(words[2])) : 0;
            Camera* camera = Camera::main();
            // The error names how many buttons were found, so a test can tell a wrong index from a
            // button that is not on show.
            if (index >= buttons.size() || !camera)
                return "error: " + std::to_string(buttons.size()) + " visible buttons for '" + words[1] + "'";
            TouchArea* area = buttons[index]->GetComponent<TouchArea>();
            if (!area) return "error: the button '" + words[1] + "' cannot be pressed";
            // Aims at the middle of the touch area, not the object's origin, since the area may be
            // set off from it; its centre is in the button's own space and needs the transform
            // first.
            Vector3 pixel =
                camera->WorldToScreenPoint(buttons[index]->gameObject()->TransformPoint({area->center.x, area->center.y, 0}));
            std::ostringstream out;
            out << "{\"x\":" << pixel.x << ",\"y\":" << static_cast<float>(Screen::height()) - pixel.y << "}";
            return out.str();
        }
        if (what == "layout" && words.size() == 1) return Layout();
        if (what == "board") {
            // Takes the raw text after the request's name instead of the words, so blanks inside
            // the rows reach the board helper.
            std::string rows = request.substr(request.find("board") + 5);
            std::vector<std::string> lines = Split(rows, ';');
            if (lines.size() != 6) return "error: a board needs 6 rows separated by ';', the top row first";
            board_cells::ReplaceBoard(lines);
            return "{\"ok\":true}";
        }
    } catch (const board_cells::CellError& error) {
        return "error: " + error.why;
    } catch (const std::exception& error) {
        // std::stoi and std::stoul throw on text that is no number or out of range; caught here,
        // that becomes an answer instead of leaving through the exported function.
        return std::string("error: ") + error.what();
    }
    return "error: unknown request '" + request + "'";
}

// The static string keeps the text alive after the return. The pointer holds only until the next
// call, which overwrites it, so the caller must copy the answer first. A null request is treated
// as an empty one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gloamvat_probe(const char* request) {
    static std::string answer;
    answer = WebProbe::Answer(request ? request : "");
    return answer.c_str();
}
