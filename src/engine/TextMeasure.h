#pragma once
// How wide a text is drawn, for layouts that follow a text's width (a button that grows with its
// label, a picture placed just after a word). The back end that draws the texts answers with
// the font each text is drawn in; without one (headless runs) a deterministic estimate from the
// characters stands in, so tests and the simulator lay out the same way every time.
#include <memory>
#include <string>

#include "engine/TextFonts.h"
#include "engine/WorldBounds.h"

class SceneObject;
class TextMesh;


class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // Width of one line of text (no line breaks) in line heights: a line drawn one world unit
    // high is this many units wide. `fonts` is the scene's set, or null for the back end's own.
    virtual float LineWidthInLineHeights(const std::string& line, int fontIndex,
                                         const std::shared_ptr<const TextFonts>& fonts) = 0;

    // The drawing back end installs itself while it can measure; Get() then returns it, and the
    // estimate otherwise. A back end that goes away uninstalls only itself.
    static void Install(TextMeasure* measure);
    static void Uninstall(TextMeasure* measure);
    static TextMeasure& Get();

    // The estimate: about half a line height for a Latin, Greek or Cyrillic letter, a full one
    // for a wide (CJK, Hangul, kana) character, less for spaces and narrow punctuation.
    static float EstimateInLineHeights(const std::string& line);

    // The widest line of the mesh's text in world units, with its object's scale and the scene's
    // fonts.
    static float WidthOf(const TextMesh& text);
    // Where an object's sprite or text lies in the world (its own renderer, not its children's).
    static WorldBounds BoundsOf(const SceneObject& object);
    // A text that is a number or a count the player reads ("12", "3/10", "+40", "1 / 3"): the
    // texts that must stay large enough to read on a phone.
    static bool IsANumber(const std::string& text);
};
