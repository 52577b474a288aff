/*
 * Turns the switched-on objects of a scene into a flat list of draw commands, sorted back to
 * front. CollectInto walks the objects, takes a command slot for each visible sprite, text, line
 * or particle, fills the shared fields from the object and then those of its kind, and sorts at
 * the end. The list may still hold an earlier frame, so slots are reset as they are reused and
 * leftovers cut off before sorting. Named and FindText search the finished list.
 */
#include "engine/RenderList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {
void Fill(DrawCommand& command, const SceneObject* object, size_t order, int sortingOrder) {
    command.objectName = object->name;
    command.position = object->position();
    command.rotationDegrees = object->rotation().zDegrees();
    Vector3 scale = object->lossyScale();
    command.scale = {scale.x, scale.y};
    command.sortingOrder = sortingOrder;
    command.sceneOrder = order;
}

// The list's next command, every field as a new command has it; a command of an earlier frame
// lends its strings' and points' storage.
DrawCommand& NextCommand(std::vector<DrawCommand>& commands, size_t& used) {
    // Growing the vector may move its commands, so a reference from an earlier call must not be
    // used after this one.
    if (used == commands.size()) return commands.emplace_back(), commands[used++];
    DrawCommand& c = commands[used++];
    std::string name = std::move(c.objectName), text = std::move(c.text);
    std::vector<Vector3> points = std::move(c.points);
    // Sorting left another kind of command in this slot, perhaps; a stale field would make equal
    // pictures compare as different.
    c = DrawCommand{};
    name.clear();
    text.clear();
    points.clear();
    c.objectName = std::move(name);
    c.text = std::move(text);
    c.points = std::move(points);
    return c;
}
}  // namespace

RenderList RenderList::Collect(const Scene& scene, const Camera* camera) {
    RenderList list;
    CollectInto(list, scene, camera);
    return list;
}

void RenderList::CollectInto(RenderList& list, const Scene& scene, const Camera* camera) {
    list.fonts = scene.textFonts;
    list.background = camera ? camera->backgroundColor : Color{};
    list.cameraPosition = camera ? camera->gameObject()->position() : Vector3{};
    // Without a camera the size comes from a fresh list, as `list` may still hold an earlier
    // frame's.
    list.orthographicSize = camera ? camera->orthographicSize : RenderList{}.orthographicSize;
    size_t used = 0;
    size_t order = 0;
    scene.ForEachActiveObject([&](SceneObject* object) {
        // Counted per object, so the commands of one object share a number and the first object
        // has 1.
        ++order;
        for (const auto& component : object->components()) {
            if (!component->enabled()) continue;
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                if (!sprite->sprite || sprite->color.a <= 0) continue;
                DrawCommand& c = NextCommand(list.commands, used);
                c.kind = DrawCommand::Kind::Sprite;
                Fill(c, object, order, sprite->sortingOrder);
                c.sprite = sprite->sprite;
                c.color = sprite->color;
                c.flipX = sprite->flipX;
            } else if (auto* text = dynamic_cast<const TextMesh*>(component.get())) {
                if (text->text.empty() || text->color.a <= 0) continue;
                DrawCommand& c = NextCommand(list.commands, used);
                c.kind = DrawCommand::Kind::Text;
                Fill(c, object, order, text->sortingOrder);
                c.text = text->text;
                c.color = text->color;
                c.lineHeight = text->lineHeightInUnits();
                c.lineSpacing = text->lineSpacing;
                c.anchor = text->anchor;
                c.alignment = text->alignment;
                c.fontIndex = text->fontIndex;
            } else if (auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
                // A single point spans no segment.
                if (line->positions.size() < 2) continue;
                DrawCommand& c = NextCommand(list.commands, used);
                c.kind = DrawCommand::Kind::Line;
                // The line sorts by its object's z, not by that of its points.
                Fill(c, object, order, line->sortingOrder);
                for (const auto& p : line->positions)
                    c.points.push_back(line->useWorldSpace ? p : object->TransformPoint(p));
                c.startWidth = line->startWidth;
                c.endWidth = line->endWidth;
                c.color = line->startColor;
                c.endColor = line->endColor;
            } else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
                for (const auto& p : emitter->particles()) {
                    DrawCommand& c = NextCommand(list.commands, used);
                    c.kind = DrawCommand::Kind::Particle;
                    Fill(c, object, order, emitter->sortingOrder);
                    // Replaces the emitter's place set by Fill, so particles already thrown stay
                    // put when the object moves, and sort by their own z.
                    c.position = p.position;
                    c.color = p.color;
                    c.size = p.size;
                }
            }
        }
    });
    // After a frame of 10 commands, one that used 7 drops the last 3 here; left in, they would be
    // sorted among the new ones.
    list.commands.resize(used);
    // Stable, so commands equal in all three keys keep the order of their components or particles.
    std::stable_sort(list.commands.begin(), list.commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Within one sorting order, z 5 comes before z 1 and is painted over by it.
        if (a.position.z != b.position.z) return a.position.z > b.position.z;
        return a.sceneOrder < b.sceneOrder;
    });
}

// The pointers lead into `commands`, in drawing order, and hold only until the list is collected
// anew or destroyed.
std::vector<const DrawCommand*> RenderList::Named(const std::string& objectName) const {
    std::vector<const DrawCommand*> found;
    for (const auto& c : commands)
        if (c.objectName == objectName) found.push_back(&c);
    return found;
}

const DrawCommand* RenderList::FindText(const std::string& text) const {
    for (const auto& c : commands)
        if (c.kind == DrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
}
