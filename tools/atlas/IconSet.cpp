/*
 * Pulls the icon bodies out of JSON text with one index moving forward, then wraps a body in an
 * SVG document on request. Load fills the map and the view box size, so it has to succeed before
 * Svg is of use; Svg only reads them. ReadString and SkipSpace move the caller's index, and each
 * step of Load relies on where the last one left it.
 */
#include "IconSet.h"

#include <fstream>
#include <sstream>

namespace {
// Reads the JSON string that starts at text[at] == '"'; `at` ends after its closing quote.
bool ReadString(const std::string& text, size_t& at, std::string& out) {
    // On any other character this returns with `at` and `out` untouched; a string cut short
    // returns false after both have changed.
    if (at >= text.size() || text[at] != '"') return false;
    out.clear();
    for (++at; at < text.size(); ++at) {
        char c = text[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++at >= text.size()) return false;
        switch (text[at]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                // `at` is on the u, and four more characters must follow it.
                if (at + 4 >= text.size()) return false;
                unsigned code = std::stoul(text.substr(at + 1, 4), nullptr, 16);
                at += 4;
                // Written out as UTF-8 in one to three bytes: 00e9 is below 0x800 and becomes C3
                // A9.
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default: out += text[at]; break;  // \" \\ \/
        }
    }
    return false;
}

void SkipSpace(const std::string& text, size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
}

int NumberAfter(const std::string& text, const std::string& key, int fallback) {
    // The last occurrence in the text wins, so a width inside an icon's entry gives way to one
    // written after it.
    size_t at = text.rfind("\"" + key + "\"");
    if (at == std::string::npos) return fallback;
    at = text.find(':', at);
    if (at == std::string::npos) return fallback;
    try {
        // stoi skips leading space and stops at the first character that is not a digit, so the
        // slice may run into what follows. Text without a number throws and gives the fallback.
        return std::stoi(text.substr(at + 1, 12));
    } catch (...) {
        return fallback;
    }
}
}  // namespace

bool IconSet::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    size_t at = text.find("\"icons\"");
    if (at == std::string::npos || (at = text.find('{', at)) == std::string::npos) {
        error = file + " has no icons";
        return false;
    }
    ++at;
    // "name": { "body": "..." , ... }, repeated until the closing brace of "icons".
    while (true) {
        SkipSpace(text, at);
        if (at >= text.size() || text[at] == '}') break;
        if (text[at] == ',') {
            ++at;
            continue;
        }
        std::string name, key, body;
        if (!ReadString(text, at, name)) break;
        // `close` is provisional: the first brace found may belong to the text of a body.
        size_t open = text.find('{', at), close = text.find('}', at);
        if (open == std::string::npos || close == std::string::npos) break;
        at = open + 1;
        while (at < close) {
            SkipSpace(text, at);
            if (text[at] == ',') {
                ++at;
                continue;
            }
            if (!ReadString(text, at, key)) break;
            SkipSpace(text, at);
            if (text[at] != ':') break;
            ++at;
            SkipSpace(text, at);
            // String values go through ReadString, which passes over commas and braces inside
            // them; other values are skipped up to the next comma or `close`.
            if (text[at] == '"') {
                std::string value;
                if (!ReadString(text, at, value)) break;
                if (key == "body") body = value;
            } else {
                while (at < close && text[at] != ',') ++at;
            }
            // Searched again from behind the value just read, so a brace inside that value no
            // longer ends the entry.
            close = text.find('}', at);
        }
        at = close + 1;
        // An entry without a body is left out, so Svg treats its name as unknown. A repeated name
        // keeps the later body.
        if (!body.empty()) bodies_[name] = body;
    }
    width_ = NumberAfter(text, "width", 512);
    height_ = NumberAfter(text, "height", 512);
    // The loop stops at the first entry it cannot follow and keeps those before it; only an empty
    // result is an error.
    if (bodies_.empty()) {
        error = file + " has no icons";
        return false;
    }
    return true;
}

std::optional<std::string> IconSet::Svg(const std::string& name) const {
    auto found = bodies_.find(name);
    if (found == bodies_.end()) return std::nullopt;
    // The rasteriser does not know currentColor: draw white and tint afterwards.
    std::string body = found->second;
    // The replacement does not contain the searched word, so going on from the same place ends.
    for (size_t at = body.find("currentColor"); at != std::string::npos; at = body.find("currentColor", at))
        body.replace(at, 12, "#ffffff");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width_) + " " +
           std::to_string(height_) + "\">" + body + "</svg>";
}
