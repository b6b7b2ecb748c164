/*
 * Defines one function pointer per listed entry point, null until Load fills them in list order,
 * stopping at the first name the lookup cannot find and reporting it.
 */
#include "platform/gl/GlApi.h"

#ifndef __EMSCRIPTEN__
namespace gl {
#define FR_GL_DEFINE(type, name) type name = nullptr;
FR_GL_FUNCTIONS(FR_GL_DEFINE)
#undef FR_GL_DEFINE

bool Load(ProcLookup lookup, std::string* missing) {
#define FR_GL_LOAD(type, name)                    \
    name = reinterpret_cast<type>(lookup(#name)); \
    if (!name) {                                  \
        if (missing) *missing = #name;            \
        return false;                             \
    }
    FR_GL_FUNCTIONS(FR_GL_LOAD)
#undef FR_GL_LOAD
    return true;
}
}  // namespace gl
#endif
