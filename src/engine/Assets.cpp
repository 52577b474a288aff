#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {
struct Registry {
    std::string root = ".";
    std::map<std::string, std::function<std::shared_ptr<Sprite>()>> sprites;
    std::map<std::string, Template> templates;
    // Sprites already loaded (null for none), by path: a board of items asks for the same few
    // pictures again and again, and each ask looked for two files and painted the picture anew.
    // Forgotten when the root changes or the path is registered again.
    std::map<std::string, std::shared_ptr<const Sprite>> loaded;
    // Paintings made so far; never forgotten (see RegisterPainting).
    std::map<std::string, std::shared_ptr<Sprite>> paintings;
};
Registry& Get() {
    static Registry registry;
    return registry;
}

// Asset paths are names, never ways out of the asset folder.
bool IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

void Assets::SetRoot(const std::string& folder) {
    Get().root = folder;
    Get().loaded.clear();
}
const std::string& Assets::root() { return Get().root; }

void Assets::RegisterSprite(const std::string& path, std::function<std::shared_ptr<Sprite>()> make) {
    Get().sprites[path] = std::move(make);
    Get().loaded.erase(path);
}

void Assets::RegisterPainting(const std::string& path, std::function<std::shared_ptr<Sprite>()> paint) {
    RegisterSprite(path, [path, paint = std::move(paint)]() {
        auto& kept = Get().paintings[path];
        if (!kept) kept = paint();
        return kept;
    });
}

void Assets::RegisterTemplate(const std::string& path, std::function<SceneObject*(SceneObject*)> build) {
    Get().templates[path] = Template{path, std::move(build)};
}

void Assets::ClearRegistrations() {
    Get().sprites.clear();
    Get().templates.clear();
    Get().loaded.clear();
}

std::shared_ptr<const Sprite> Assets::LoadSprite(const std::string& path) {
    auto& loaded = Get().loaded;
    if (auto known = loaded.find(path); known != loaded.end()) return known->second;
    std::shared_ptr<const Sprite> sprite = FindSprite(path);
    loaded.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Assets::FindSprite(const std::string& path) {
    if (!IsSafeAssetPath(path)) return nullptr;
    for (const char* extension : {".png", ".svg"}) {
        std::filesystem::path file = std::filesystem::path(Get().root) / (path + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = path;
            sprite->file = file.string();
            // The back end reads the real size; SVG icons are drawn at 256 pixels per unit.
            sprite->width = sprite->height = 256;
            sprite->pixelsPerUnit = 256;
            return sprite;
        }
    }
    auto made = Get().sprites.find(path);
    if (made == Get().sprites.end()) return nullptr;
    auto sprite = made->second();
    if (sprite) sprite->name = path;
    return sprite;
}

std::optional<std::string> Assets::LoadText(const std::string& path) {
    if (!IsSafeAssetPath(path)) return std::nullopt;
    std::filesystem::path file = std::filesystem::path(Get().root) / (path + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

const Template* Assets::LoadTemplate(const std::string& path) {
    auto found = Get().templates.find(path);
    return found == Get().templates.end() ? nullptr : &found->second;
}

SceneObject* Instantiate(const Template* original, SceneObject* parent) {
    if (!original || !original->build) {
        Log::Write("ERROR! trying to instantiate a null template");
        return nullptr;
    }
    return original->build(parent);
}
