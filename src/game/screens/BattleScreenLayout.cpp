/*
 * Turns the safe area and the visible width into a tile size and vertical centres, and writes them
 * to the scene objects. Compute is plain arithmetic; Place gathers its input, applies the result
 * and remembers the safe area it used, which IsQuiet compares so that Update places again only
 * after a change.
 */
#include "game/screens/BattleScreenLayout.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/core/BattleScreen.h"
#include "game/ui/ScreenAnchor.h"

BattleScreenLayout::Placement BattleScreenLayout::Compute(float safeTop, float safeBottom, float visibleWidth) {
    Placement p{};
    p.topBarY = safeTop - topBarHeight / 2;
    const float regionTop = safeTop - topBarHeight;
    const float regionBottom = -safeBottom + bottomMargin;
    const float region = regionTop - regionBottom;
    float byHeight = (region - characterRowHeight - powerBandHeight) / frameRows;
    float byWidth = visibleWidth / frameColumns;
    // With 3 units above and below the centre and a width of 3.25, the region is 5.56 high,
    // byHeight is 0.64 and byWidth 0.62, so the tile is 0.6. The floor of 0.1 keeps the size
    // positive in a tiny region.
    p.tileSize = std::max(0.1f, std::min({largestTileSize, byHeight, byWidth}));
    const float boardHeight = frameRows * p.tileSize;
    // In that example 0.26 is spare, so each of the three gaps is about 0.087.
    const float gap = std::max(0.0f, (region - characterRowHeight - boardHeight - powerBandHeight) / 3);
    p.characterRowY = regionTop - gap - characterRowHeight / 2;
    const float boardTop = regionTop - gap - characterRowHeight - gap;
    p.boardY = boardTop - boardHeight / 2;
    p.powerBandY = p.boardY - boardHeight / 2 - powerBandHeight / 2;
    return p;
}

void BattleScreenLayout::Place() {
    placedTop_ = ScreenAnchor::SafeTop();
    placedBottom_ = ScreenAnchor::SafeBottom();
    Camera* camera = Camera::main();
    // Without a camera, 3.25 across still allows the largest tile.
    float width = camera ? camera->orthographicSize * 2 * camera->aspect() : 3.25f;
    Placement p = Compute(placedTop_, placedBottom_, width);
    placedTileSize_ = p.tileSize;
    auto setY = [](SceneObject* object, float y) {
        if (object) object->localPosition = {object->localPosition.x, y, object->localPosition.z};
    };
    setY(topBar, p.topBarY);
    setY(characterRow, p.characterRowY);
    setY(board, p.boardY);
    // The band is the board's neighbour, so it is placed in the board's frame of reference.
    if (powerBand) powerBand->localPosition = {0, p.powerBandY - p.boardY, 0};
    if (boardFrame) boardFrame->localScale = {frameColumns * p.tileSize, frameRows * p.tileSize, 1};
    if (BattleScreen* screen = BattleScreen::Instance()) {
        if (screen->itemsHolder) screen->itemsHolder->localScale = {p.tileSize, p.tileSize, 1};
        if (screen->backgroundTilesHolder) screen->backgroundTilesHolder->localScale = {p.tileSize, p.tileSize, 1};
    }
    // Touches count on the 5 by 6 tiles, without the frame's border.
    if (board)
        if (auto* area = board->GetComponent<TouchArea>()) area->size = {5 * p.tileSize, 6 * p.tileSize};
}

void BattleScreenLayout::OnEnable() { Place(); }

void BattleScreenLayout::Update() {
    if (!IsQuiet()) Place();
}

// Quiet while the safe area is the one it was placed for.
bool BattleScreenLayout::IsQuiet() const {
    return ScreenAnchor::SafeTop() == placedTop_ && ScreenAnchor::SafeBottom() == placedBottom_;
}
