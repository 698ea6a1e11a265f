/*
 * Declares the function pointers through which the renderer calls OpenGL, all generated from two
 * lists of pointer type and name. Each list is a macro that takes another macro, X, and applies it
 * to every entry, so the same list yields the declarations here and, in Gl.cpp, the definitions
 * and the lookups. The pointers are globals shared by the whole program and start out null. Load
 * therefore has to succeed, with the window's context current when SDL does the lookup, before
 * anything is called through them.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, loaded once from the window's context. Only what
// OpenGL ES 3.0 shares is listed here, so the same drawing code can run in a browser later.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace frontend::gl {

// A new required function needs just one line here: its pointer type from the OpenGL header and
// its name without the gl prefix. For example, the entry for Clear declares a variable Clear of
// type PFNGLCLEARPROC, defines it as null, and has Load look up "glClear". A misspelt name still
// compiles and shows up only when the lookup returns null. A type that does not match the function
// is not caught by the cast in Load, and calling through it is undefined. Every line but the last
// must end in its backslash, as the list is a single macro.
#define ROLLWAY_GL_FUNCTIONS(X)                                                         \
  X(PFNGLGETSTRINGPROC, GetString)                                                      \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                          \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                    \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                          \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                          \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                            \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                        \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                  \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                        \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                  \
  X(PFNGLVIEWPORTPROC, Viewport)                                                        \
  X(PFNGLCLEARPROC, Clear)                                                              \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                    \
  X(PFNGLENABLEPROC, Enable)                                                            \
  X(PFNGLDISABLEPROC, Disable)                                                          \
  X(PFNGLBLENDFUNCPROC, BlendFunc)                                                      \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                      \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                      \
  X(PFNGLCULLFACEPROC, CullFace)                                                        \
  X(PFNGLFRONTFACEPROC, FrontFace)                                                      \
  X(PFNGLSCISSORPROC, Scissor)                                                          \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                    \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                  \
  X(PFNGLFINISHPROC, Finish)                                                            \
  X(PFNGLGETERRORPROC, GetError)                                                        \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                              \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                  \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                        \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                              \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                \
  X(PFNGLDETACHSHADERPROC, DetachShader)                                                \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                    \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                  \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                      \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                              \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                    \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                    \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                      \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                      \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                      \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                                      \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                      \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                        \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                          \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                    \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                          \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                    \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                              \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                    \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                    \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                              \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                          \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                  \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                    \
  X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                                  \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                  \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                  \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                            \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                  \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                              \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                    \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                              \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                              \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)

// Entry points the game does without when the driver lacks them (each stays null): program binaries, which
// OpenGL 3.3 only has as an extension. WebGL has none, so the browser never loads them.
#define ROLLWAY_GL_OPTIONAL_FUNCTIONS(X)                                                \
  X(PFNGLPROGRAMBINARYPROC, ProgramBinary)                                              \
  X(PFNGLGETPROGRAMBINARYPROC, GetProgramBinary)                                        \
  X(PFNGLPROGRAMPARAMETERIPROC, ProgramParameteri)

// Without extern, each source file including this header would define its own copy of every
// pointer, and the link would fail on duplicate symbols. The one real definition of each is in
// Gl.cpp. The semicolon belongs to this macro because the lists put nothing between their entries.
// It is undefined again right after use, so the helper does not leak into the files that include
// this header.
#define ROLLWAY_GL_DECLARE(type, name) extern type name;
// The names land inside frontend::gl, which keeps words as plain as Clear, Enable or Finish from
// clashing with other code. A call reads like a function call but goes through the variable, and
// calling a null one is undefined. Optional pointers are declared on every platform, so code
// naming them compiles in the browser build too, but it must test each for null before use, even
// after Load has returned true.
ROLLWAY_GL_FUNCTIONS(ROLLWAY_GL_DECLARE)
ROLLWAY_GL_OPTIONAL_FUNCTIONS(ROLLWAY_GL_DECLARE)
#undef ROLLWAY_GL_DECLARE

// Where a context's entry points are looked up by name.
using ProcLookup = void* (*)(const char* name);
// Loads every entry point from the current context, through SDL unless `lookup` is given; false (with the
// missing name logged) when one is absent, which means the driver cannot run the game.
bool Load(ProcLookup lookup = nullptr);

}  // namespace frontend::gl
