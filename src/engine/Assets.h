#pragma once
// Assets by path. Sprites and text assets come from files under the asset root, from the build's
// texture atlases, or from pictures the game registers in code under the same path; templates ("Prefabs/...") are functions that
// build an object tree. Instantiate copies a template into the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Sprite.h"

class SceneObject;

struct Template {
    std::string path;
    // Builds the object tree under `parent` (null: a scene root) and returns its top object.
    std::function<SceneObject*(SceneObject* parent)> build;
};

class Assets {
public:
    // The folder searched for files: sprites as PATH.png or PATH.svg, texts as PATH.txt.
    static void SetRoot(const std::string& folder);
    static const std::string& root();
    // The folder of what the build makes: its texture atlases are listed in Atlases/atlas.txt,
    // read when a sprite is first asked for. Pictures there come after files under the root and
    // before pictures made in code.
    static void SetGeneratedRoot(const std::string& folder);
    static const std::string& generatedRoot();
    // How many pictures the atlases hold (reads the list if it was not read yet).
    static size_t AtlasPictureCount();

    // Pictures made in code: asked for when no file of that path exists.
    static void RegisterSprite(const std::string& path, std::function<std::shared_ptr<Sprite>()> make);
    // A picture made in code that depends on nothing but its path: made once in the process and
    // kept, even when the scene is built again (the simulator builds one per battle).
    static void RegisterPainting(const std::string& path, std::function<std::shared_ptr<Sprite>()> paint);
    static void RegisterTemplate(const std::string& path, std::function<SceneObject*(SceneObject*)> build);
    static void ClearRegistrations();
    // Forgets one template (what a build without it would see).
    static void RemoveTemplate(const std::string& path);

    // Null when nothing is found under that path (the caller logs what the game says).
    static std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
    // The same as a reference into the loaded sprites: it stays valid, and holds what LoadSprite
    // gives, as long as LoadedSpritesGeneration stays the same.
    static const std::shared_ptr<const Sprite>& LoadedSprite(const std::string& path);
    // Changes whenever loaded sprites are forgotten (the root changed, a path registered again).
    static uint64_t LoadedSpritesGeneration();
    static std::optional<std::string> LoadText(const std::string& path);
    static const Template* LoadTemplate(const std::string& path);

private:
    static std::shared_ptr<const Sprite> FindSprite(const std::string& path);
};

// Builds a copy of the template in the scene, or returns null (and logs) for a null template.
SceneObject* Instantiate(const Template* original, SceneObject* parent = nullptr);
