#pragma once
// Puts the translation of a fixed key on the text mesh of its own scene object every time the
// object is switched on, so a screen shows the current language whenever it is opened.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Renderers.h"

class TextController111 : public Component {
public:
    enum class TextType : int32_t { common = 0, allUpperCase = 1, allLowerCase = 2 };

    Ref<TextMesh> thisTextMesh;  // found on its own object when created
    std::string textCode;        // the text key
    TextType textType = TextType::common;

    // Looks the key up and shows the text; also usable after changing `textCode`.
    void ShowTranslatedText();

protected:
    void Awake() override;
    void OnEnable() override;
};
