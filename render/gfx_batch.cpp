/*
 * Gathers vertices in one static array and sends them to GL in as few draws as their order allows.
 * The append functions all end in BatchAppendShaded, which flushes what is pending when the new
 * vertices need another primitive, texture or shading, or do not fit. BatchInit must succeed
 * first: it leaves the vertex array, the buffer and the program noted in current bound, and later
 * draws count on that. Pending vertices reach the target only at a flush, so other GL state they
 * depend on must not change before one.
 */
#include "render/gfx_batch.h"

#include <cstddef>
#include <cstring>

#include "render/gfx_program.h"
#include "render/gl_api.h"

namespace tolv {

namespace {

constexpr int32_t kPrograms = 4;  // one per BatchShading, in its order

// While count is above zero, primitive, texture and shading describe every pending vertex. A
// change to one of them therefore has to follow a flush.
struct Batch {
  GfxVertex vertices[kBatchCapacity];
  int32_t count;
  GfxPrimitive primitive;
  uint32_t texture;
  BatchShading shading;
  GLuint programs[kPrograms];
  GLint targetSizeLocations[kPrograms];
  int32_t current;  // the program in use
  GLuint vertexArray;
  GLuint vertexBuffer;
  uint64_t drawCalls;
  uint32_t glowTextures[3];  // on units 1 to 3
};

Batch batch;

int32_t Index(BatchShading shading) {
  return static_cast<int32_t>(shading);
}

GLenum GlPrimitive(GfxPrimitive primitive) {
  return primitive == GfxPrimitive::Lines ? GL_LINES : GL_TRIANGLES;
}

// The attribute pointers record the buffer bound at this moment, so the vertex buffer must be
// bound first. A vertex is 20 bytes: x and y at offset 0, u and v at 8, the colour at 16.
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
  // GL_TRUE scales each byte to the range 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(kAttributeColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(GfxVertex, colour)));
}

// Null unbinds all three units. Unit 0 is made active again at the end because BatchFlush binds
// the primitive's own texture without choosing a unit.
void BindGlowTextures(const uint32_t* textures) {
  for (int32_t unit = 1; unit <= 3; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures != nullptr ? textures[unit - 1] : 0);
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

bool BatchInit() {
  batch.count = 0;
  batch.texture = 0;
  batch.drawCalls = 0;
  batch.shading = BatchShading::Textured;
  // All the programs are built before any is checked, so after a failure the array holds only
  // zeros and names that BatchShutdown can delete.
  batch.programs[Index(BatchShading::Textured)] = BuildPrimitiveProgram();
  batch.programs[Index(BatchShading::Plain)] = BuildPlainColourProgram();
  batch.programs[Index(BatchShading::Glow)] = BuildGlowProgram();
  batch.programs[Index(BatchShading::MapLine)] = BuildMapLineProgram();
  for (int32_t p = 0; p < kPrograms; ++p) {
    if (batch.programs[p] == 0) return false;
    glUseProgram(batch.programs[p]);
    batch.targetSizeLocations[p] = glGetUniformLocation(batch.programs[p], "targetSize");
    // Unit 0 holds the primitive's own texture; the glow also reads units 1 to 3.
    glUniform1i(glGetUniformLocation(batch.programs[p], "image"), 0);
    // A program without one of these samplers gives location -1, which glUniform1i ignores, so the
    // same calls serve every program.
    glUniform1i(glGetUniformLocation(batch.programs[p], "rockLook"), 1);
    glUniform1i(glGetUniformLocation(batch.programs[p], "share"), 2);
    glUniform1i(glGetUniformLocation(batch.programs[p], "pile"), 3);
  }
  batch.current = Index(batch.shading);
  glUseProgram(batch.programs[batch.current]);
  glGenVertexArrays(1, &batch.vertexArray);
  glBindVertexArray(batch.vertexArray);
  glGenBuffers(1, &batch.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof batch.vertices, nullptr, GL_STREAM_DRAW);
  DescribeVertexLayout();
  return true;
}

// The names are zeroed once deleted, so a second call deletes nothing. It also cleans up after a
// BatchInit that stopped before making the buffer.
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
  const BatchShading shading = texture == kNoTexture ? BatchShading::Plain : BatchShading::Textured;
  BatchAppendShaded(shading, primitive, texture, vertices, count);
}

// The vertices of one call stay together in one draw, so count must not exceed kBatchCapacity.
// With quads, 2,730 of them fill 16,380 places; the next would need 16,386, more than 16,384, so
// the batch is flushed first.
void BatchAppendShaded(BatchShading shading, GfxPrimitive primitive, uint32_t texture,
                       const GfxVertex* vertices, int32_t count) {
  if (batch.count > 0 &&
      (primitive != batch.primitive || texture != batch.texture || shading != batch.shading))
    BatchFlush();
  if (batch.count + count > kBatchCapacity) BatchFlush();
  // These are set only after the flushes above, since BatchFlush draws the old vertices by the old
  // values.
  batch.primitive = primitive;
  batch.texture = texture;
  batch.shading = shading;
  std::memcpy(batch.vertices + batch.count, vertices, sizeof(GfxVertex) * count);
  batch.count += count;
}

void BatchAppendLine(BatchShading shading, float x0, float y0, float x1, float y1,
                     uint32_t colour) {
  // A line from (10, 20) starts at (10.5, 20.5), the centre of that pixel.
  const GfxVertex line[2] = {{x0 + 0.5f, y0 + 0.5f, 0.0f, 0.0f, colour},
                             {x1 + 0.5f, y1 + 0.5f, 0.0f, 0.0f, colour}};
  BatchAppendShaded(shading, GfxPrimitive::Lines, kNoTexture, line, 2);
}

void BatchAppendQuad(BatchShading shading, uint32_t texture, float x0, float y0, float x1,
                     float y1, uint32_t colour, float uL, float vT, float uR, float vB) {
  // Unlike a line's ends, the corners stay on pixel boundaries: x from 10 to 26 covers the 16
  // columns 10 to 25.
  const GfxVertex topLeft = {x0, y0, uL, vT, colour};
  const GfxVertex topRight = {x1, y0, uR, vT, colour};
  const GfxVertex bottomRight = {x1, y1, uR, vB, colour};
  const GfxVertex bottomLeft = {x0, y1, uL, vB, colour};
  const GfxVertex triangles[6] = {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
  BatchAppendShaded(shading, GfxPrimitive::Triangles, texture, triangles, 6);
}

// An empty batch returns at once, with no GL call and no draw counted. The program is switched
// only here, so appending never touches GL unless it causes a flush.
void BatchFlush() {
  if (batch.count == 0) return;
  const int32_t program = Index(batch.shading);
  if (program != batch.current) {
    glUseProgram(batch.programs[program]);
    batch.current = program;
  }
  if (batch.texture != 0) glBindTexture(GL_TEXTURE_2D, batch.texture);
  // A new store for every draw, so the driver need not wait for the previous draw to
  // finish, and only as large as this draw's vertices: a software driver allocates the
  // whole size asked for.
  glBufferData(GL_ARRAY_BUFFER, sizeof(GfxVertex) * batch.count, batch.vertices, GL_STREAM_DRAW);
  const bool glow = batch.shading == BatchShading::Glow;
  if (glow) BindGlowTextures(batch.glowTextures);
  glDrawArrays(GlPrimitive(batch.primitive), 0, batch.count);
  if (glow) BindGlowTextures(nullptr);
  ++batch.drawCalls;
  batch.count = 0;
}

// Pending vertices were placed for the old size, so they are drawn before it changes.
void BatchSetTargetSize(int32_t width, int32_t height) {
  BatchFlush();
  for (int32_t p = 0; p < kPrograms; ++p) {
    // A uniform belongs to its program and is set on the one in use, so each program is selected
    // in turn and the current one put back afterwards.
    glUseProgram(batch.programs[p]);
    glUniform2f(batch.targetSizeLocations[p], static_cast<float>(width),
                static_cast<float>(height));
  }
  glUseProgram(batch.programs[batch.current]);
}

void BatchSetGlowTextures(uint32_t unit1, uint32_t unit2, uint32_t unit3) {
  // A pending glow batch reads these names only when it is drawn, so it must go out before they
  // are replaced. Other shadings do not use them and can keep gathering.
  if (batch.shading == BatchShading::Glow) BatchFlush();
  batch.glowTextures[0] = unit1;
  batch.glowTextures[1] = unit2;
  batch.glowTextures[2] = unit3;
}

uint64_t BatchDrawCalls() {
  return batch.drawCalls;
}

}  // namespace tolv
