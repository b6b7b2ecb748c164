/*
 * Polls the escape key each frame and passes the quit to the engine as a request.
 */
#include "furniture/Quitgame.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scenefile/ComponentRegistry.h"

void Quitgame::Register(ComponentRegistry& r) { r.Register<Quitgame>("Quitgame"); }

void Quitgame::Update() {
    if (Input::GetKeyDown(Key::Escape)) Engine::Get().RequestQuit();
}
