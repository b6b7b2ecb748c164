#include "furniture/Quitgame.h"

#include "platform/scenefile/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

void Quitgame::Register(ComponentRegistry& r) { r.Register<Quitgame>("Quitgame"); }

void Quitgame::Update() {
    if (Input::GetKeyDown(Key::Escape)) Engine::Get().RequestQuit();
}
