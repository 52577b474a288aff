#include "game/scene/GameScene.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"

void GameScene::Build() {
    SceneObject* holder = NewSceneObject("Main Camera Holder");
    SceneObject* camera = NewSceneObject("Main Camera", holder);
    camera->AddComponent<Camera>();
}
