#pragma once

// The OpenGL the graphics layer draws with: desktop OpenGL 3.3 core through libepoxy or,
// where there is none (Windows), through pointers the window system hands out; or OpenGL
// ES 3.0 (WebGL 2 in the browser), whose functions are linked directly. The layer
// keeps to what both have in common; the shaders differ only in their version line.

#if defined(TOLV_GLES)
#include <GLES3/gl3.h>
#elif defined(TOLV_GL_LOADER)
#include "render/gl_loader.h"
#else
#include <epoxy/gl.h>
#endif

namespace tolv {

// The first lines of every shader for this GL, and the GL the layer needs.
#if defined(TOLV_GLES)
constexpr const char kShaderVersionLines[] = "#version 300 es\nprecision highp float;\n";
constexpr const char kGlName[] = "OpenGL ES";
constexpr int kGlVersionNeeded = 30;
#else
constexpr const char kShaderVersionLines[] = "#version 330 core\n";
constexpr const char kGlName[] = "OpenGL";
constexpr int kGlVersionNeeded = 33;
#endif

// The current context's version as major x 10 + minor; 0 when it is not of the GL above
// (an OpenGL ES context where desktop OpenGL is drawn with, say).
int GlContextVersion();

}  // namespace tolv
