#pragma once
// A component that lays a text mesh's text out again once a TextController111 has written a new
// translation into it (Wrapping breaks its lines for the language). It sits above the translation
// table, so the controller reaches it through this base.
#include "engine/Component.h"

class TranslatedTextLayout : public Component {
public:
    virtual void LayOutTranslatedText() = 0;
};
