#pragma once
// Who asked for a battle step, as the machine's recent steps show it. Nearly every caller names
// itself with a string literal, which is kept by pointer so that remembering a step copies no
// text; any other text (a built std::string) is copied into the label and owned by it. A bare
// `const char*` is taken to be a literal: it must outlive the battle.
#include <string>
#include <string_view>
#include <utility>

class StepLabel {
public:
    StepLabel(const char* literal) : literal_(literal ? literal : "") {}
    StepLabel(std::string text) : literal_(nullptr), owned_(std::move(text)) {}

    std::string_view Text() const { return literal_ ? std::string_view(literal_) : std::string_view(owned_); }

private:
    const char* literal_;
    std::string owned_;
};
