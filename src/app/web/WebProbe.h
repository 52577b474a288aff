#pragma once
// What the page's tests see of the running game, through one exported function the page's
// script calls: the simulator's JSON picture of the game, where a board tile lies on the canvas,
// which quit panels are open, where a button is, which fonts texts are drawn with, player fields, the screen and safe area the engine sees, and (to
// set a test up) a board of the simulator's cells. Only a page opened with ?probe answers;
// otherwise every request is refused.
#include <string>

class WebProbe {
public:
    static void Enable(bool enabled) { enabled_ = enabled; }
    // Requests, one line each:
    //   dump                 the simulator's dump object
    //   tile C R             {"x":..,"y":..}: the tile's centre in canvas pixels from the top-left
    //   panels               {"battleQuit":bool,"menuQuit":bool}
    //   player FIELD         {"value":"..."}: a player record field, read as the simulator reads it
    //   save FIELD VALUE     {}: sets a player record field as the simulator's `player` does and
    //                        saves copies 1 and 2, as a screen switch would
    //   screen               {"width","height","safe":[x,y,w,h],"time"}: the engine's Screen, in
    //                        canvas pixels, and the game time in seconds
    //   fonts                {"language":ID,"roles":["file#face",...]}: the player's language and the
//                        font each text font index draws with now, by LanguageFonts::FontRole
//   button OPERATION [N] {"x":..,"y":..}: the centre of the N-th visible button bound to the
//                        operation (the simulator's `button`), in canvas pixels from the top-left
//   layout               {"controls":[{"name","x","y","w","h"}],"numbers":[{"name","text","x","y",
//                        "w","h","lineHeight"}]}: every control that can be pressed (its touch
//                        area) and every number shown, in canvas pixels from the top-left
//   board R5;R4;...;R0   six rows of five cells, the top row first; then the game waits
    // Answers are JSON, or a text starting "error: ".
    static std::string Answer(const std::string& request);

private:
    static inline bool enabled_ = false;
};
