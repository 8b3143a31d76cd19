/*
 * Lets code written with plain GL names call through pointers found at run time. Two lists name
 * the functions with their pointer types, and each user of a list passes a macro that is applied
 * to every entry: here to declare the pointers, in gl_loader.cpp to define and load them. The
 * defines further down then turn each plain name into its pointer, so a call such as glClear(mask)
 * becomes tolv_glClear(mask). LoadGlFunctions must have returned true, with a context current,
 * before any such call. A new function needs both an entry in a list and a define.
 */
#pragma once

// OpenGL 3.3 core functions called through pointers that the window system hands out once
// a context is current: for systems where no library links them (Windows' opengl32.dll
// exports only OpenGL 1.1). The graphics layer calls them by their usual names.

#include <GL/glcorearb.h>

namespace tolv {

// Every function the graphics layer calls, with the type of its pointer.
#define TOLV_GL_FUNCTIONS(X)                                            \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                            \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                              \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                                  \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                        \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                      \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                                \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                        \
  X(PFNGLBLENDEQUATIONPROC, glBlendEquation)                            \
  X(PFNGLBLENDEQUATIONSEPARATEPROC, glBlendEquationSeparate)            \
  X(PFNGLBLENDFUNCPROC, glBlendFunc)                                    \
  X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                        \
  X(PFNGLBUFFERDATAPROC, glBufferData)                                  \
  X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                            \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)          \
  X(PFNGLCLEARPROC, glClear)                                            \
  X(PFNGLCLEARCOLORPROC, glClearColor)                                  \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                            \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                            \
  X(PFNGLCREATESHADERPROC, glCreateShader)                              \
  X(PFNGLCULLFACEPROC, glCullFace)                                      \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                            \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                  \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                            \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                              \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                          \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                  \
  X(PFNGLDISABLEPROC, glDisable)                                        \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                  \
  X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                                \
  X(PFNGLENABLEPROC, glEnable)                                          \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)        \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)        \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)              \
  X(PFNGLFRONTFACEPROC, glFrontFace)                                    \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                                  \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                        \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                      \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                                \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                        \
  X(PFNGLGETERRORPROC, glGetError)                                      \
  X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, glGetFramebufferAttachmentParameteriv) \
  X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                              \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                      \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                \
  X(PFNGLGETSTRINGPROC, glGetString)                                    \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                  \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                \
  X(PFNGLREADPIXELSPROC, glReadPixels)                                  \
  X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)                \
  X(PFNGLSCISSORPROC, glScissor)                                        \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                              \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                  \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                            \
  X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                            \
  X(PFNGLUNIFORM1IPROC, glUniform1i)                                    \
  X(PFNGLUNIFORM2FPROC, glUniform2f)                                    \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                                  \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                \
  X(PFNGLVIEWPORTPROC, glViewport)

// Functions the layer does without where the driver lacks them: nullptr then.
#define TOLV_GL_OPTIONAL_FUNCTIONS(X) X(PFNGLCLIPCONTROLPROC, glClipControl)

// Turns an entry into a declaration: X(PFNGLCLEARPROC, glClear) becomes extern PFNGLCLEARPROC
// tolv_glClear; with the semicolon in the macro because the list has no separators. The prefix
// keeps the variables apart from functions of the same names in a GL library or header. They live
// in namespace tolv, while the defines below know no namespace and expand to the bare tolv_ name,
// so code using the plain names has to be inside tolv or otherwise see its names. Storage comes
// from the matching definitions in gl_loader.cpp; this line alone reserves none.
#define TOLV_GL_DECLARE(type, name) extern type tolv_##name;
// Both lists are declared alike, so a pointer's type does not show whether it may be null. After a
// successful load, those of the first list are set and can be called without a test, while one of
// the optional list has to be compared with nullptr first, as HasClipControl does for
// glClipControl. Moving a function from one list to the other therefore changes what its callers
// must check. The first list also holds functions as old as glClear, so the lookup given to
// LoadGlFunctions has to answer for OpenGL 1.1 names too, or loading fails.
TOLV_GL_FUNCTIONS(TOLV_GL_DECLARE)
TOLV_GL_OPTIONAL_FUNCTIONS(TOLV_GL_DECLARE)
#undef TOLV_GL_DECLARE

// The usual names call through the pointers.
#define glActiveTexture tolv_glActiveTexture
#define glAttachShader tolv_glAttachShader
#define glBindBuffer tolv_glBindBuffer
#define glBindFramebuffer tolv_glBindFramebuffer
#define glBindRenderbuffer tolv_glBindRenderbuffer
#define glBindTexture tolv_glBindTexture
#define glBindVertexArray tolv_glBindVertexArray
#define glBlendEquation tolv_glBlendEquation
#define glBlendEquationSeparate tolv_glBlendEquationSeparate
#define glBlendFunc tolv_glBlendFunc
#define glBlitFramebuffer tolv_glBlitFramebuffer
#define glBufferData tolv_glBufferData
#define glBufferSubData tolv_glBufferSubData
#define glCheckFramebufferStatus tolv_glCheckFramebufferStatus
#define glClear tolv_glClear
#define glClipControl tolv_glClipControl
#define glClearColor tolv_glClearColor
#define glCompileShader tolv_glCompileShader
#define glCreateProgram tolv_glCreateProgram
#define glCreateShader tolv_glCreateShader
#define glCullFace tolv_glCullFace
#define glDeleteBuffers tolv_glDeleteBuffers
#define glDeleteFramebuffers tolv_glDeleteFramebuffers
#define glDeleteProgram tolv_glDeleteProgram
#define glDeleteRenderbuffers tolv_glDeleteRenderbuffers
#define glDeleteShader tolv_glDeleteShader
#define glDeleteTextures tolv_glDeleteTextures
#define glDeleteVertexArrays tolv_glDeleteVertexArrays
#define glDisable tolv_glDisable
#define glDrawArrays tolv_glDrawArrays
#define glDrawBuffers tolv_glDrawBuffers
#define glEnable tolv_glEnable
#define glEnableVertexAttribArray tolv_glEnableVertexAttribArray
#define glFramebufferRenderbuffer tolv_glFramebufferRenderbuffer
#define glFramebufferTexture2D tolv_glFramebufferTexture2D
#define glFrontFace tolv_glFrontFace
#define glGenBuffers tolv_glGenBuffers
#define glGenFramebuffers tolv_glGenFramebuffers
#define glGenRenderbuffers tolv_glGenRenderbuffers
#define glGenTextures tolv_glGenTextures
#define glGenVertexArrays tolv_glGenVertexArrays
#define glGetError tolv_glGetError
#define glGetFramebufferAttachmentParameteriv tolv_glGetFramebufferAttachmentParameteriv
#define glGetIntegerv tolv_glGetIntegerv
#define glGetProgramiv tolv_glGetProgramiv
#define glGetShaderInfoLog tolv_glGetShaderInfoLog
#define glGetShaderiv tolv_glGetShaderiv
#define glGetString tolv_glGetString
#define glGetUniformLocation tolv_glGetUniformLocation
#define glLinkProgram tolv_glLinkProgram
#define glPixelStorei tolv_glPixelStorei
#define glReadPixels tolv_glReadPixels
#define glRenderbufferStorage tolv_glRenderbufferStorage
#define glScissor tolv_glScissor
#define glShaderSource tolv_glShaderSource
#define glTexImage2D tolv_glTexImage2D
#define glTexParameteri tolv_glTexParameteri
#define glTexSubImage2D tolv_glTexSubImage2D
#define glUniform1i tolv_glUniform1i
#define glUniform2f tolv_glUniform2f
#define glUseProgram tolv_glUseProgram
#define glVertexAttribPointer tolv_glVertexAttribPointer
#define glViewport tolv_glViewport

// Fills every pointer from procAddress (the window system's lookup, called with the
// function's name). False when one is missing; missing then names it.
bool LoadGlFunctions(void* (*procAddress)(const char* name), const char** missing);

}  // namespace tolv
