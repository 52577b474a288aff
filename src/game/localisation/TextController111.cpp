#include "game/localisation/TextController111.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/localisation/TranslationData.h"
#include "game/localisation/Utf8Text.h"
#include "game/presentation/TextLayout.h"

void TextController111::Awake() { thisTextMesh = GetComponent<TextMesh>(); }

void TextController111::OnEnable() { ShowTranslatedText(); }

void TextController111::ShowTranslatedText() {
    // The text mesh may have been added after this component; look once more before giving up.
    if (!thisTextMesh) thisTextMesh = GetComponent<TextMesh>();
    if (!thisTextMesh) {
        Log::Write("ERROR! no text mesh for the text \"" + textCode + "\" on " + gameObject()->name);
        return;
    }
    const TranslationData* translations = TranslationData::Instance();
    if (!translations) return;  // the application is quitting; the lookup has logged it
    std::string text = translations->GetTextBasedOnTextID(textCode);
    if (!text.empty()) {
        if (textType == TextType::allLowerCase) text = Utf8Text::ToLower(text);
        else if (textType == TextType::allUpperCase) text = Utf8Text::ToUpper(text);
    }
    thisTextMesh->text = text;
    if (auto* wrapping = GetComponent<Wrapping>(); wrapping && wrapping->enabled()) wrapping->WrapText();
    FitTextToWidth::FitTextOf(gameObject());
}
