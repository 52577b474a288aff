#pragma once
// Fits the battle screen into the safe area of a phone held upright: the top bar (quit button,
// dungeon name) under the safe area's top, then the character row, the board and, right under the
// board, the band of the battle powers. The board keeps 0.6-unit tiles wherever they fit and
// shrinks only on a screen too short for them; spare height on a tall phone is shared out above
// and below the character row and under the band. Runs again whenever the window's shape or the
// safe area changes.
#include "engine/Component.h"
#include "engine/SceneObject.h"

class BattleScreenLayout : public Component {
public:
    static constexpr float largestTileSize = 0.6f;
    static constexpr float topBarHeight = 0.4f;
    static constexpr float characterRowHeight = 0.8f;
    static constexpr float powerBandHeight = 0.75f;
    static constexpr float bottomMargin = 0.04f;
    // The board's frame reaches an eighth of a tile beyond the tiles on every side.
    static constexpr float frameColumns = 5.25f;
    static constexpr float frameRows = 6.25f;

    SceneObject* topBar = nullptr;
    SceneObject* characterRow = nullptr;
    SceneObject* board = nullptr;
    SceneObject* boardFrame = nullptr;
    SceneObject* powerBand = nullptr;

    struct Placement {
        float tileSize, topBarY, characterRowY, boardY, powerBandY;
    };
    // Where everything goes between the safe area's top (`safeTop` above the centre) and its
    // bottom (`safeBottom` below it), with `visibleWidth` world units across.
    static Placement Compute(float safeTop, float safeBottom, float visibleWidth);
    void Place();
    float placedTileSize() const { return placedTileSize_; }
    bool IsQuiet() const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float placedTop_ = 0, placedBottom_ = 0, placedTileSize_ = 0;
};
