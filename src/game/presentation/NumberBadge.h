#pragma once
// Keeps a tile's number readable and honest: a dark plate under it sized to its digits, a mark
// beside it while it shows the colour of a monster that would kill the character (so the
// danger is told by a shape, not by colour alone), and the same appear-scale as the item's
// picture, so a new item's number grows in with its picture instead of showing on an empty tile.
#include "engine/Component.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"

class NumberBadge : public Component {
public:
    TextMesh* number = nullptr;
    SceneObject* plate = nullptr;
    SceneObject* deadlyMark = nullptr;
    SceneObject* followScaleOf = nullptr;  // the picture's appear-scale holder

    // The colour the battle gives the number of a monster that would kill the character.
    static bool IsDangerColour(const Color& colour);
    bool IsQuiet() const override;
    void CatchUp() override;

protected:
    void Update() override;

private:
    bool ShowsDanger() const;
    void FollowSizes();
};
