/*
 * Flattens the active scene into self-contained draw commands and sorts them back to front.
 * `Collect` walks the objects once, turns each enabled renderer with something to show into
 * commands, and numbers the objects as it goes so that ties can be settled by scene order. The two
 * lookups search the finished list and return pointers into it, which hold only while its
 * `commands` stay unchanged.
 */
#include "engine/RenderList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {
// Sets what all kinds of command share. The kind-specific code runs afterwards and may overwrite
// it, as particles do with the position.
void Fill(DrawCommand& command, const SceneObject* object, size_t order, int sortingOrder) {
    command.objectName = object->name;
    command.position = object->position();
    command.rotationDegrees = object->rotation().zDegrees();
    Vector3 scale = object->lossyScale();
    command.scale = {scale.x, scale.y};
    command.sortingOrder = sortingOrder;
    command.sceneOrder = order;
}
}  // namespace

RenderList RenderList::Collect(const Scene& scene, const Camera* camera) {
    RenderList list;
    list.fonts = scene.textFonts;
    // Without a camera the list keeps its defaults: white background, camera at the origin, size
    // 5.
    if (camera) {
        list.background = camera->backgroundColor;
        list.cameraPosition = camera->gameObject()->position();
        list.orthographicSize = camera->orthographicSize;
    }
    size_t order = 0;
    scene.ForEachActiveObject([&](SceneObject* object) {
        // Counted per object, not per renderer, so all commands of one object share a number.
        ++order;
        for (const auto& component : object->components()) {
            if (!component->enabled()) continue;
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                // A missing sprite or zero alpha would draw nothing, so no command is made.
                if (!sprite->sprite || sprite->color.a <= 0) continue;
                DrawCommand c;
                c.kind = DrawCommand::Kind::Sprite;
                Fill(c, object, order, sprite->sortingOrder);
                c.sprite = sprite->sprite;
                c.color = sprite->color;
                c.flipX = sprite->flipX;
                list.commands.push_back(std::move(c));
            } else if (auto* text = dynamic_cast<const TextMesh*>(component.get())) {
                if (text->text.empty() || text->color.a <= 0) continue;
                DrawCommand c;
                c.kind = DrawCommand::Kind::Text;
                Fill(c, object, order, text->sortingOrder);
                c.text = text->text;
                c.color = text->color;
                c.lineHeight = text->lineHeightInUnits();
                c.lineSpacing = text->lineSpacing;
                c.anchor = text->anchor;
                c.alignment = text->alignment;
                c.fontIndex = text->fontIndex;
                list.commands.push_back(std::move(c));
            } else if (auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
                // A single point has no segment to draw.
                if (line->positions.size() < 2) continue;
                DrawCommand c;
                c.kind = DrawCommand::Kind::Line;
                Fill(c, object, order, line->sortingOrder);
                // Back ends expect world points, so points kept in the object's local space are
                // transformed here. The command's own position stays the object's, and its z
                // decides the sorting.
                for (const auto& p : line->positions)
                    c.points.push_back(line->useWorldSpace ? p : object->TransformPoint(p));
                c.startWidth = line->startWidth;
                c.endWidth = line->endWidth;
                c.color = line->startColor;
                c.endColor = line->endColor;
                list.commands.push_back(std::move(c));
            } else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
                for (const auto& p : emitter->particles()) {
                    DrawCommand c;
                    c.kind = DrawCommand::Kind::Particle;
                    Fill(c, object, order, emitter->sortingOrder);
                    // Each particle is sorted by its own z rather than the emitter's. Rotation and
                    // scale still come from the object.
                    c.position = p.position;
                    c.color = p.color;
                    c.size = p.size;
                    list.commands.push_back(std::move(c));
                }
            }
        }
    });
    // Later commands cover earlier ones. Sorting order 0 at z 5 comes first, then order 0 at z 1,
    // then order 1 at any z. The sort must be stable: several renderers on one object, or
    // particles of one emitter at equal z, tie on all three keys and keep the order in which they
    // were collected.
    std::stable_sort(list.commands.begin(), list.commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.position.z != b.position.z) return a.position.z > b.position.z;
        return a.sceneOrder < b.sceneOrder;
    });
    return list;
}

std::vector<const DrawCommand*> RenderList::Named(const std::string& objectName) const {
    std::vector<const DrawCommand*> found;
    for (const auto& c : commands)
        if (c.objectName == objectName) found.push_back(&c);
    return found;
}

// Needs the whole text to match, not a part. With duplicates it returns the one drawn first, which
// lies furthest back.
const DrawCommand* RenderList::FindText(const std::string& text) const {
    for (const auto& c : commands)
        if (c.kind == DrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
}
