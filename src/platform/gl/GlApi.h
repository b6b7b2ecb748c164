/*
 * Turns one list of OpenGL functions into whatever each platform needs, so calling code is written
 * the same way for both. On the desktop the list expands here to extern function pointers and in
 * GlApi.cpp to their definitions and the loading loop. In the browser it expands to
 * using-declarations for functions that are already linked, and Load just returns true. Desktop
 * callers must make a context current and have Load succeed before the first gl:: call, because
 * the pointers are null until then.
 */
#pragma once
// The OpenGL entry points the renderer uses, as gl::NAME. A core 3.3 context and a GLES 3.0 /
// WebGL 2 one expose the same subset, so nothing below is desktop-only. On the desktop they are
// loaded from the current context through the backend's lookup; in the browser they are the
// real GLES 3 functions and nothing is loaded.
#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

// Each row gives a pointer type and a name, and X decides what they become. On the desktop the row
// for glClear yields "extern PFNGLCLEARPROC glClear;", then a definition set to nullptr, then a
// lookup of the string "glClear", so the name must be spelled exactly as the driver exports it.
// Adding a row also makes that function mandatory: Load returns false when it is missing. A row
// placed last needs a trailing backslash added to the row before it.
#define FR_GL_FUNCTIONS(X)                                         \
    X(PFNGLCLEARPROC, glClear)                                     \
    X(PFNGLCLEARCOLORPROC, glClearColor)                           \
    X(PFNGLVIEWPORTPROC, glViewport)                               \
    X(PFNGLSCISSORPROC, glScissor)                                 \
    X(PFNGLENABLEPROC, glEnable)                                   \
    X(PFNGLDISABLEPROC, glDisable)                                 \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)             \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                             \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                             \
    X(PFNGLCULLFACEPROC, glCullFace)                               \
    X(PFNGLFRONTFACEPROC, glFrontFace)                             \
    X(PFNGLGETERRORPROC, glGetError)                               \
    X(PFNGLGETSTRINGPROC, glGetString)                             \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                         \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                         \
    X(PFNGLREADPIXELSPROC, glReadPixels)                           \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                         \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                   \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                         \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                     \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                     \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                           \
    X(PFNGLFENCESYNCPROC, glFenceSync)                             \
    X(PFNGLCLIENTWAITSYNCPROC, glClientWaitSync)                   \
    X(PFNGLDELETESYNCPROC, glDeleteSync)                           \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                       \
    X(PFNGLDRAWRANGEELEMENTSPROC, glDrawRangeElements)             \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                           \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                     \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, glBufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                     \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)           \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                 \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)         \
    X(PFNGLCREATESHADERPROC, glCreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                     \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                       \
    X(PFNGLRELEASESHADERCOMPILERPROC, glReleaseShaderCompiler)     \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                       \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)           \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)           \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                             \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                             \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                             \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                             \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                             \
    X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)               \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)

namespace gl {
// Finds an entry point of the current context by name (SDL_GL_GetProcAddress on the desktop).
using ProcLookup = void* (*)(const char* name);

#ifdef __EMSCRIPTEN__
#define FR_GL_DECLARE(type, name) using ::name;
FR_GL_FUNCTIONS(FR_GL_DECLARE)
#undef FR_GL_DECLARE
inline bool Load(ProcLookup, std::string*) { return true; }
#else
// Without extern, each source file including this header would define its own pointers and the
// link would fail on duplicates. glcorearb.h declares real prototypes only when
// GL_GLEXT_PROTOTYPES is defined; defining it would make an unqualified glClear ambiguous wherever
// "using namespace gl" is in effect.
#define FR_GL_DECLARE(type, name) extern type name;
// The pointers are shared by the whole program, so one successful Load serves every file that
// calls through them.
FR_GL_FUNCTIONS(FR_GL_DECLARE)
#undef FR_GL_DECLARE

// Loads every entry point from the current context; false names the first one missing.
bool Load(ProcLookup lookup, std::string* missing);
#endif
}  // namespace gl
