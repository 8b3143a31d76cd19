#include "render/gl_api.h"

#include <cstdio>

namespace tolv {

int GlContextVersion() {
#if defined(TOLV_GLES)
  // "OpenGL ES 3.0 ...", as every GL ES names itself; a browser adds its WebGL version.
  const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  int minor = 0;
  if (text == nullptr || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
  return major * 10 + minor;
#elif defined(TOLV_GL_LOADER)
  // Asked as numbers: an OpenGL older than 3.0 answers neither and stays at 0.
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major * 10 + minor;
#else
  return epoxy_is_desktop_gl() ? epoxy_gl_version() : 0;
#endif
}

}  // namespace tolv
