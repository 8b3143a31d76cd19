#include "render/gfx_program.h"

#include <cstdio>

#include "render/gl_api.h"

namespace tolv {

namespace {

// Each source follows the version lines of the GL in use (kShaderVersionLines), so one set
// of shaders serves desktop GL 3.3 and GL ES 3.0.

// Rows of every target are kept with row 0 at the top, in memory as on the screen, so the
// pixel y maps to clip y without a flip; sampling then uses v as given. The window gets
// its flip when the back buffer is presented, or from its clip origin when it is drawn
// into itself (gl_top_down.h).
const char* const kVertexSource = R"(layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colourBgra;
uniform vec2 targetSize;
out vec2 uv;
out vec4 colour;
void main() {
  gl_Position = vec4(position * 2.0 / targetSize - 1.0, 0.0, 1.0);
  uv = texCoord;
  colour = colourBgra.zyxw;
}
)";

const char* const kFragmentSource = R"(in vec2 uv;
in vec4 colour;
uniform sampler2D image;
out vec4 fragment;
void main() {
  fragment = texture(image, uv) * colour;
}
)";

const char* const kPlainVertexSource = R"(layout(location = 0) in vec2 position;
layout(location = 2) in vec4 colourBgra;
uniform vec2 targetSize;
flat out vec4 colour;
void main() {
  gl_Position = vec4(position * 2.0 / targetSize - 1.0, 0.0, 1.0);
  colour = colourBgra.zyxw;
}
)";

const char* const kPlainFragmentSource = R"(flat in vec4 colour;
out vec4 fragment;
void main() {
  fragment = colour;
}
)";

GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  const char* const parts[2] = {kShaderVersionLines, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  std::fprintf(stderr, "shader does not compile: %s\n", log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

uint32_t LinkProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = 0;
  if (vertex != 0 && fragment != 0) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      glDeleteProgram(program);
      program = 0;
    }
  }
  if (vertex != 0) glDeleteShader(vertex);
  if (fragment != 0) glDeleteShader(fragment);
  return program;
}

uint32_t BuildPrimitiveProgram() {
  return LinkProgram(kVertexSource, kFragmentSource);
}

const char* PlainVertexSource() {
  return kPlainVertexSource;
}

uint32_t BuildPlainColourProgram() {
  return LinkProgram(kPlainVertexSource, kPlainFragmentSource);
}

}  // namespace tolv
