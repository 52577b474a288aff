#pragma once
// The icon set's file (Iconify JSON): each icon's SVG body by name, found without a full JSON
// parser because the file has one simple shape: "icons": { "name": { "body": "..." }, ... }.
#include <map>
#include <optional>
#include <string>

class IconSet {
public:
    // False (with `error` set) when the file cannot be read or holds no icons.
    bool Load(const std::string& file, std::string& error);
    // The icon's whole SVG document, drawn in white, or nothing for an unknown name.
    std::optional<std::string> Svg(const std::string& name) const;
    size_t size() const { return bodies_.size(); }

private:
    std::map<std::string, std::string> bodies_;
    int width_ = 512, height_ = 512;
};
