/*
 * Finds sprites, texts and templates by path, out of one registry that lives as long as the
 * process. A sprite request goes to a cache first; on a miss the lookup tries files, then the
 * atlas list, parsed when first needed, then makers registered in code, and the outcome is cached
 * even when it is null. Whatever drops cached sprites also raises a generation number, which tells
 * holders of references into the cache that these may be gone. Templates are looked up directly
 * and run by Instantiate.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {
struct AtlasEntry {
    std::string file;
    PixelRect region;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    std::shared_ptr<const Sprite> sprite;  // made on first use, then shared
};

struct Registry {
    std::string root = ".";
    std::string generatedRoot;
    bool atlasRead = false;
    std::map<std::string, AtlasEntry> atlas;
    std::map<std::string, std::function<std::shared_ptr<Sprite>()>> sprites;
    std::map<std::string, Template> templates;
    // Sprites already loaded (null for none), by path: a board of items asks for the same few
    // pictures again and again, and each ask looked for two files and painted the picture anew.
    // Forgotten when the root changes or the path is registered again.
    std::map<std::string, std::shared_ptr<const Sprite>> loaded;
    uint64_t loadedGeneration = 0;  // counts the times anything in `loaded` was forgotten
    // Paintings made so far; never forgotten (see RegisterPainting).
    std::map<std::string, std::shared_ptr<Sprite>> paintings;
};
// Built at the first call, so registering works even while other statics are still being set up.
Registry& Get() {
    static Registry registry;
    return registry;
}

// Asset paths are names, never ways out of the asset folder.
bool IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    // Compares whole path parts: "a/../b" is refused, while a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// One line per picture: path, atlas file (beside the list), x, y, width, height, pixels per unit,
// pivot x and y, separated by tabs. A line that does not read so is reported and skipped.
void ReadAtlasList(Registry& registry) {
    // Set before anything can fail, so a missing list is tried and reported once, not at every
    // sprite request. SetGeneratedRoot clears it to allow another read.
    registry.atlasRead = true;
    registry.atlas.clear();
    if (registry.generatedRoot.empty()) return;
    std::filesystem::path folder = std::filesystem::path(registry.generatedRoot) / "Atlases";
    std::ifstream in(folder / "atlas.txt");
    if (!in) {
        // With an error code, is_directory reports failure by its result instead of throwing.
        std::error_code error;
        const bool folderThere = std::filesystem::is_directory(folder, error);
        Log::Write("WARNING! the texture atlas list " + (folder / "atlas.txt").string() +
                   (folderThere ? " cannot be read" : " is missing with its folder") +
                   "; pictures the atlases hold are drawn as stand-ins");
        return;
    }
    std::string line;
    int number = 0, bad = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string path, file;
        AtlasEntry entry;
        // The two names end at tabs and may therefore hold spaces; the numbers after them may be
        // parted by any white space. The scale must be above zero.
        if (!std::getline(fields, path, '\t') || !std::getline(fields, file, '\t') ||
            !(fields >> entry.region.x >> entry.region.y >> entry.region.width >> entry.region.height >>
              entry.pixelsPerUnit >> entry.pivot.x >> entry.pivot.y) ||
            !IsSafeAssetPath(path) || !IsSafeAssetPath(file) || entry.region.empty() || entry.region.x < 0 ||
            entry.region.y < 0 || !(entry.pixelsPerUnit > 0)) {
            // Only the first bad line is logged, by its number in the file with blank and comment
            // lines counted; later ones are skipped silently.
            if (bad++ == 0) Log::Write("WARNING! the texture atlas list has a bad line " + std::to_string(number) + "; it is skipped");
            continue;
        }
        entry.file = (folder / file).string();
        // When a path is listed twice, the later line wins.
        registry.atlas[path] = std::move(entry);
    }
}
}  // namespace

void Assets::SetRoot(const std::string& folder) {
    Get().root = folder;
    Get().loaded.clear();
    ++Get().loadedGeneration;
}
const std::string& Assets::root() { return Get().root; }

void Assets::SetGeneratedRoot(const std::string& folder) {
    Registry& registry = Get();
    // Naming the same folder again after the list was read keeps the entries and the sprites they
    // already share.
    if (registry.generatedRoot == folder && registry.atlasRead) return;
    registry.generatedRoot = folder;
    registry.atlasRead = false;
    registry.atlas.clear();
}
const std::string& Assets::generatedRoot() { return Get().generatedRoot; }

size_t Assets::AtlasPictureCount() {
    Registry& registry = Get();
    if (!registry.atlasRead) ReadAtlasList(registry);
    return registry.atlas.size();
}

void Assets::RegisterSprite(const std::string& path, std::function<std::shared_ptr<Sprite>()> make) {
    Get().sprites[path] = std::move(make);
    // Dropped even if the cached answer was null, so a path asked for too early is found once its
    // maker is registered.
    Get().loaded.erase(path);
    ++Get().loadedGeneration;
}

void Assets::RegisterPainting(const std::string& path, std::function<std::shared_ptr<Sprite>()> paint) {
    // The painting is stored by path outside the cache, so registering the path again with another
    // function still gives the first picture. A null result is not kept: the next lookup that
    // reaches this maker paints again.
    RegisterSprite(path, [path, paint = std::move(paint)]() {
        auto& kept = Get().paintings[path];
        if (!kept) kept = paint();
        return kept;
    });
}

void Assets::RegisterTemplate(const std::string& path, std::function<SceneObject*(SceneObject*)> build) {
    Get().templates[path] = Template{path, std::move(build)};
}

void Assets::RemoveTemplate(const std::string& path) { Get().templates.erase(path); }

void Assets::ClearRegistrations() {
    // Atlas entries and finished paintings stay; paintings are reused when their paths are
    // registered again.
    Get().sprites.clear();
    Get().templates.clear();
    Get().loaded.clear();
    ++Get().loadedGeneration;
}

std::shared_ptr<const Sprite> Assets::LoadSprite(const std::string& path) { return LoadedSprite(path); }

const std::shared_ptr<const Sprite>& Assets::LoadedSprite(const std::string& path) {
    auto& loaded = Get().loaded;
    if (auto known = loaded.find(path); known != loaded.end()) return known->second;
    std::shared_ptr<const Sprite> sprite = FindSprite(path);
    // Map entries do not move when others are added, so the returned reference outlives later
    // loads and ends only when its entry is erased.
    return loaded.emplace(path, std::move(sprite)).first->second;
}

uint64_t Assets::LoadedSpritesGeneration() { return Get().loadedGeneration; }

std::shared_ptr<const Sprite> Assets::FindSprite(const std::string& path) {
    if (!IsSafeAssetPath(path)) return nullptr;
    // A .png wins over an .svg of the same path. The extension is appended, not replaced, so "a.b"
    // looks for "a.b.png".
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
    Registry& registry = Get();
    if (!registry.atlasRead) ReadAtlasList(registry);
    if (auto cell = registry.atlas.find(path); cell != registry.atlas.end()) {
        AtlasEntry& entry = cell->second;
        if (!entry.sprite) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = path;
            sprite->file = entry.file;
            sprite->region = entry.region;
            sprite->width = entry.region.width;
            sprite->height = entry.region.height;
            sprite->pixelsPerUnit = entry.pixelsPerUnit;
            sprite->pivot = entry.pivot;
            entry.sprite = sprite;
        }
        return entry.sprite;
    }
    auto made = registry.sprites.find(path);
    if (made == registry.sprites.end()) return nullptr;
    auto sprite = made->second();
    // The maker's own sprite is renamed to the path it was asked for by, whatever name the maker
    // gave it.
    if (sprite) sprite->name = path;
    return sprite;
}

// Reads the file byte for byte, line ends included. Nothing comes back for an unsafe path, a file
// that cannot be opened or a read error; an empty file gives an empty string.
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

// The pointer leads into the registry: it is good until the template is removed or the
// registrations are cleared. Registering the path again changes the template behind it in place.
const Template* Assets::LoadTemplate(const std::string& path) {
    auto found = Get().templates.find(path);
    return found == Get().templates.end() ? nullptr : &found->second;
}

SceneObject* Instantiate(const Template* original, SceneObject* parent) {
    // A template whose build function is empty counts as null too.
    if (!original || !original->build) {
        Log::Write("ERROR! trying to instantiate a null template");
        return nullptr;
    }
    return original->build(parent);
}
