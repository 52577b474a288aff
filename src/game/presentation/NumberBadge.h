#pragma once
// Keeps a tile's number readable and honest: a dark plate under it sized to its digits, a mark
// beside it while it shows the colour of a monster that would kill the character (so the
// danger is told by a shape, not by colour alone), and the same appear-scale as the item's
// picture, so a new item's number grows in with its picture instead of showing on an empty tile.
//
// It sits on the number's parent and sleeps from one change to the next (Follower): the item
// wakes it when it writes the number's text or colour (Item::WriteHealthTexts,
// Item::SetNumberColour), and the picture's Animation wakes it with every pose of the scale.
// Nothing else writes what it follows, and nothing else writes the plate's or its own scale or
// the mark's switch.
#include "engine/Follower.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"

class NumberBadge : public Follower {
public:
    TextMesh* number = nullptr;
    SceneObject* plate = nullptr;
    SceneObject* deadlyMark = nullptr;
    SceneObject* followScaleOf = nullptr;  // the picture's appear-scale holder, posed by its Animation

    // The colour the battle gives the number of a monster that would kill the character.
    static bool IsDangerColour(const Color& colour);
    bool IsQuiet() const override;
    void CatchUp() override;

protected:
    void Start() override;
    void Update() override;

private:
    bool ShowsDanger() const;
    void FollowSizes();
};
