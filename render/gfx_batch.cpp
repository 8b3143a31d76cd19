#include "render/gfx_batch.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "render/gfx_program.h"
#include "render/gl_api.h"

namespace tolv {

namespace {

constexpr int32_t kTextured = 0;
constexpr int32_t kPlain = 1;

struct Batch {
  GfxVertex vertices[kBatchCapacity];
  int32_t count;
  GfxPrimitive primitive;
  uint32_t texture;    // 0: none, the plain colour program
  GLuint programs[2];  // textured, plain colour
  GLint targetSizeLocations[2];
  int32_t current;  // the program in use
  GLuint vertexArray;
  GLuint vertexBuffer;
  uint64_t drawCalls;
};

Batch batch;

GLenum GlPrimitive(GfxPrimitive primitive) {
  return primitive == GfxPrimitive::Lines ? GL_LINES : GL_TRIANGLES;
}

void DescribeVertexLayout() {
  const GLsizei stride = sizeof(GfxVertex);
  glEnableVertexAttribArray(kAttributePosition);
  glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GfxVertex, x)));
  glEnableVertexAttribArray(kAttributeTexCoord);
  glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GfxVertex, u)));
  // The colour word's bytes lie in memory as B, G, R, A; the shader puts them in order.
  glEnableVertexAttribArray(kAttributeColour);
  glVertexAttribPointer(kAttributeColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(GfxVertex, colour)));
}

}  // namespace

bool BatchInit() {
  batch.count = 0;
  batch.texture = 0;
  batch.drawCalls = 0;
  batch.programs[kTextured] = BuildPrimitiveProgram();
  batch.programs[kPlain] = BuildPlainColourProgram();
  if (batch.programs[kTextured] == 0 || batch.programs[kPlain] == 0) return false;
  for (int32_t p : {kPlain, kTextured}) {
    glUseProgram(batch.programs[p]);
    batch.targetSizeLocations[p] = glGetUniformLocation(batch.programs[p], "targetSize");
  }
  glUniform1i(glGetUniformLocation(batch.programs[kTextured], "image"), 0);
  batch.current = kTextured;
  glGenVertexArrays(1, &batch.vertexArray);
  glBindVertexArray(batch.vertexArray);
  glGenBuffers(1, &batch.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof batch.vertices, nullptr, GL_STREAM_DRAW);
  DescribeVertexLayout();
  return true;
}

void BatchShutdown() {
  batch.count = 0;
  if (batch.vertexBuffer != 0) glDeleteBuffers(1, &batch.vertexBuffer);
  if (batch.vertexArray != 0) glDeleteVertexArrays(1, &batch.vertexArray);
  for (GLuint& program : batch.programs) {
    if (program != 0) glDeleteProgram(program);
    program = 0;
  }
  batch.vertexBuffer = 0;
  batch.vertexArray = 0;
}

void BatchAppend(GfxPrimitive primitive, uint32_t texture, const GfxVertex* vertices,
                 int32_t count) {
  if (batch.count > 0 && (primitive != batch.primitive || texture != batch.texture)) BatchFlush();
  if (batch.count + count > kBatchCapacity) BatchFlush();
  batch.primitive = primitive;
  batch.texture = texture;
  std::memcpy(batch.vertices + batch.count, vertices, sizeof(GfxVertex) * count);
  batch.count += count;
}

void BatchFlush() {
  if (batch.count == 0) return;
  const int32_t program = batch.texture == 0 ? kPlain : kTextured;
  if (program != batch.current) {
    glUseProgram(batch.programs[program]);
    batch.current = program;
  }
  if (batch.texture != 0) glBindTexture(GL_TEXTURE_2D, batch.texture);
  // Orphan the buffer so the driver need not wait for the previous draw to finish.
  glBufferData(GL_ARRAY_BUFFER, sizeof batch.vertices, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(GfxVertex) * batch.count, batch.vertices);
  glDrawArrays(GlPrimitive(batch.primitive), 0, batch.count);
  ++batch.drawCalls;
  batch.count = 0;
}

void BatchSetTargetSize(int32_t width, int32_t height) {
  BatchFlush();
  for (int32_t p : {kPlain, kTextured}) {
    glUseProgram(batch.programs[p]);
    glUniform2f(batch.targetSizeLocations[p], static_cast<float>(width),
                static_cast<float>(height));
  }
  glUseProgram(batch.programs[batch.current]);
}

uint64_t BatchDrawCalls() {
  return batch.drawCalls;
}

}  // namespace tolv
