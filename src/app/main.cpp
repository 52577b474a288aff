// gloamvat: the game in a window.
#include "game/scene/GameScene.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) { return RunSdlGame(argc, argv, [] { GameScene::Build(); }); }
