#include "app/WindowFactory.h"

#include "platform/Backend.h"
#include "platform/Engine.h"

#ifdef FIVEROOMS_HAVE_WINDOW
#include "platform/sdl/SdlBackend.h"
#endif
#ifdef FIVEROOMS_HAVE_WEB
#include "platform/web/WebBackend.h"
#endif

std::unique_ptr<Backend> CreateWindowBackend(Engine& engine, const AppOptions& o, std::string& error) {
#if defined(FIVEROOMS_HAVE_WEB)
    (void)o;
    return CreateWebBackend(engine, error);
#elif defined(FIVEROOMS_HAVE_WINDOW)
    SdlOptions so;
    so.width = o.windowW;
    so.height = o.windowH;
    so.fullscreen = o.fullscreen;
    so.fontPath = o.font.value_or("");
    so.assetsDir = engine.assetsDir();
    std::unique_ptr<Backend> backend = CreateSdlBackend(so, error);
    if (auto* sdl = dynamic_cast<SdlBackend*>(backend.get())) sdl->Attach(engine);
    return backend;
#else
    (void)engine;
    (void)o;
    error = "this build has no window front end (SDL2 was not found); run with --headless";
    return nullptr;
#endif
}
