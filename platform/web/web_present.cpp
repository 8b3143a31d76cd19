#include "platform/web/web_present.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/web/web_canvas.h"
#include "session/letterbox.h"
#include "shape/debug_log.h"

namespace tolv {

namespace {

// Four corners from the vertex's number, a strip over the whole viewport; the picture's
// row 0 (its first row uploaded) at the top.
constexpr const char kVertexShader[] = R"(#version 300 es
out highp vec2 place;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  place = vec2(corner.x, 1.0 - corner.y);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// High precision: unscaled, each pixel's centre must land on its own texel's centre.
constexpr const char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in highp vec2 place;
out vec4 colour;
void main() {
  colour = vec4(texture(picture, place).bgr, 1.0);
}
)";

struct Presenter {
  bool started;  // a texture and a shader exist in the context
  bool lost;     // the context is gone until the browser restores it
  GLuint program;
  GLuint texture;
  GLint filter;  // the texture's filter now
  GLint largestViewport[2];
};

Presenter presenter;

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  glDeleteShader(shader);
  return 0;
}

void Release() {
  if (presenter.texture != 0) glDeleteTextures(1, &presenter.texture);
  if (presenter.program != 0) glDeleteProgram(presenter.program);
  presenter.texture = 0;
  presenter.program = 0;
  presenter.started = false;
}

// The texture and the shader that draws it, in the current context.
bool Make(const char** why) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vertex == 0 || fragment == 0) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    *why = "the browser's WebGL 2 does not compile the picture's shader";
    return false;
  }
  presenter.program = glCreateProgram();
  glAttachShader(presenter.program, vertex);
  glAttachShader(presenter.program, fragment);
  glLinkProgram(presenter.program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(presenter.program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    Release();
    *why = "the browser's WebGL 2 does not link the picture's shader";
    return false;
  }
  glUseProgram(presenter.program);
  glUniform1i(glGetUniformLocation(presenter.program, "picture"), 0);

  glGenTextures(1, &presenter.texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, presenter.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kBackBufferWidth, kBackBufferHeight);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  presenter.filter = GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, presenter.filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, presenter.filter);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, presenter.largestViewport);
  if (glGetError() != GL_NO_ERROR) {
    Release();
    *why = "the browser's WebGL 2 cannot keep a 1,024 x 768 picture";
    return false;
  }
  presenter.started = true;
  return true;
}

EM_BOOL Lost(int, const void*, void*) {
  // The objects went with the context; their names mean nothing to a restored one.
  presenter.lost = true;
  presenter.started = false;
  presenter.texture = 0;
  presenter.program = 0;
  DebugPrint("present: the WebGL context is lost; the game plays on unseen\n");
  return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL Restored(int, const void*, void*) {
  presenter.lost = false;
  const char* why = nullptr;
  if (!Make(&why)) {
    ShowFailureOnPage(why);
    return EM_TRUE;
  }
  DebugPrint("present: the WebGL context is back, its texture made anew\n");
  return EM_TRUE;
}

void Present(const uint32_t* pixels, int32_t width, int32_t height, void*) {
  if (!presenter.started || presenter.lost) return;
  int32_t canvasWidth = 0;
  int32_t canvasHeight = 0;
  CanvasDrawableSize(&canvasWidth, &canvasHeight);
  // A canvas larger than the browser can draw is drawn as if it were that large.
  canvasWidth = std::min(canvasWidth, presenter.largestViewport[0]);
  canvasHeight = std::min(canvasHeight, presenter.largestViewport[1]);
  const Letterbox box = FitLetterbox(canvasWidth, canvasHeight);

  glBindTexture(GL_TEXTURE_2D, presenter.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const GLint filter = box.width == width && box.height == height ? GL_NEAREST : GL_LINEAR;
  if (filter != presenter.filter) {
    presenter.filter = filter;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  // Bars only where the picture leaves some of the canvas uncovered.
  if (box.width < canvasWidth || box.height < canvasHeight) {
    glViewport(0, 0, canvasWidth, canvasHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The viewport's y counts from the canvas's bottom; the letterbox's from its top.
  glViewport(box.x, canvasHeight - box.y - box.height, box.width, box.height);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

bool StartPresenting(const char** why) {
  presenter = Presenter{};
  if (!Make(why)) return false;
  emscripten_set_webglcontextlost_callback(kCanvasSelector, nullptr, EM_FALSE, Lost);
  emscripten_set_webglcontextrestored_callback(kCanvasSelector, nullptr, EM_FALSE, Restored);
  return true;
}

void StopPresenting() {
  emscripten_set_webglcontextlost_callback(kCanvasSelector, nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(kCanvasSelector, nullptr, EM_FALSE, nullptr);
  if (!presenter.lost) Release();
  presenter = Presenter{};
}

GfxPresenter WebPresenter() {
  return GfxPresenter{Present, nullptr};
}

}  // namespace tolv
