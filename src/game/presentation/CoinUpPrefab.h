#pragma once
// The coin pop-up: a coin's or gem's picture and the value it brought, rising and fading.
#include "engine/Component.h"
#include "engine/Renderers.h"

class CoinUpPrefab : public Component {
public:
    TextMesh* coinUpTextMesh = nullptr;
    SpriteRenderer* coinOrRubySpriteRenderer = nullptr;
};
