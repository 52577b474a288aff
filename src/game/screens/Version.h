#pragma once
// On a text object: writes "v." and the application's version into it when it starts.
#include "engine/Component.h"

class Version : public Component {
protected:
    void Start() override;
};
