/*
 * Defines a null function pointer for each entry in FR_GL_FUNCTIONS and fills them in through SDL;
 * Load stops at the first name SDL cannot resolve, leaving the pointers after it unfilled.
 */
#include "platform/sdl/GlApi.h"

#include <SDL2/SDL.h>

namespace gl {
#define FR_GL_DEFINE(type, name) type name = nullptr;
FR_GL_FUNCTIONS(FR_GL_DEFINE)
#undef FR_GL_DEFINE

bool Load(std::string* missing) {
#define FR_GL_LOAD(type, name)                                   \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
    if (!name) {                                                 \
        if (missing) *missing = #name;                           \
        return false;                                            \
    }
    FR_GL_FUNCTIONS(FR_GL_LOAD)
#undef FR_GL_LOAD
    return true;
}
}  // namespace gl
