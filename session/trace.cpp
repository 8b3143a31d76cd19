/*
 * Turns session state into a line of JSON, collected in the caller's buffer and passed on block by
 * block. BeginTrace comes first; TraceFrame then appends through small helpers that make room
 * before they copy, and FlushTrace empties the buffer to the file or, with no file, into a running
 * hash. A last FlushTrace is needed, since the end of a line otherwise stays in the buffer.
 */
#include "session/trace.h"

#include <cstring>

#include "game/vessel.h"

namespace tolv {

namespace {

// Longest single item appended at once: one number.
constexpr size_t kMaxItem = 64;

// A flush frees the whole buffer, so the room is there afterwards only if bytes is at most
// capacity; kTraceMinBuffer is far above any item appended here.
void Reserve(TraceWriter* writer, size_t bytes) {
  if (writer->capacity - writer->used < bytes) FlushTrace(writer);
}

void Text(TraceWriter* writer, const char* text) {
  const size_t length = std::strlen(text);
  Reserve(writer, length);
  std::memcpy(writer->buffer + writer->used, text, length);
  writer->used += length;
}

void Int(TraceWriter* writer, int64_t value) {
  Reserve(writer, kMaxItem);
  // snprintf returns the length without its terminating zero, so the next item overwrites that
  // zero. The longest 64-bit value takes 20 characters, well inside kMaxItem.
  writer->used +=
      std::snprintf(writer->buffer + writer->used, kMaxItem, "%lld", static_cast<long long>(value));
}

void Float(TraceWriter* writer, float value) {
  Reserve(writer, kMaxItem);
  writer->used +=
      std::snprintf(writer->buffer + writer->used, kMaxItem, "%.9g", static_cast<double>(value));
}

// "name":value, with the comma that separates it from the field before.
void IntField(TraceWriter* writer, const char* nameWithComma, int64_t value) {
  Text(writer, nameWithComma);
  Int(writer, value);
}

void TraceRock(TraceWriter* writer, const Rock& rock, const RockTag& tag) {
  Text(writer, "[");
  Int(writer, rock.index);
  Text(writer, ",");
  Int(writer, tag.kind);
  const float values[] = {rock.x, rock.y, rock.angle, rock.vx, rock.vy, rock.vAngle, rock.fade};
  for (float value : values) {
    Text(writer, ",");
    Float(writer, value);
  }
  Text(writer, "]");
}

void TraceVessel(TraceWriter* writer, const GameVessel& vessel) {
  IntField(writer, "{\"frame\":", vessel.frame);
  IntField(writer, ",\"score\":", vessel.score);
  IntField(writer, ",\"gameOver\":", vessel.gameOver);
  IntField(writer, ",\"spawnWait\":", vessel.spawnWait);
  IntField(writer, ",\"pos\":", vessel.random.pos);
  IntField(writer, ",\"player\":", vessel.playerIndex);
  IntField(writer, ",\"pools\":[", vessel.nAreaVertex);
  IntField(writer, ",", vessel.nVertex);
  IntField(writer, ",", vessel.nVertexW);
  Text(writer, "],\"rocks\":[");
  // Slots out of play are skipped, so the index cannot tell whether a comma is due: slots 2 and 5
  // alone still give [..],[..].
  bool first = true;
  for (int i = 0; i < kMaxRocks; ++i) {
    if (vessel.rock[i].state != kStateInPlay) continue;
    if (!first) Text(writer, ",");
    first = false;
    TraceRock(writer, vessel.rock[i], vessel.tag[i]);
  }
  Text(writer, "]}");
}

}  // namespace

void BeginTrace(TraceWriter* writer, FILE* out, char* buffer, size_t capacity) {
  *writer = TraceWriter{out, buffer, capacity, 0, false, kHashStart};
}

uint64_t HashBytes(uint64_t hash, const void* bytes, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  // Each step depends only on the hash so far and the next byte, so hashing a line in several
  // blocks gives the same result as in one; where a flush falls does not matter.
  for (size_t i = 0; i < size; ++i) {
    hash ^= p[i];
    hash *= 0x100000001b3ull;
  }
  return hash;
}

uint64_t StateHash(const SessionState* session, int32_t frame) {
  char buffer[kTraceMinBuffer];
  TraceWriter writer;
  BeginTrace(&writer, nullptr, buffer, sizeof buffer);  // out nullptr: hashed, not written
  TraceFrame(&writer, session, frame);
  FlushTrace(&writer);
  return writer.hash;
}

void TraceFrame(TraceWriter* writer, const SessionState* session, int32_t frame) {
  IntField(writer, "{\"f\":", frame);
  IntField(writer, ",\"count\":", session->vesselCount);
  IntField(writer, ",\"sum\":", session->scoreSum);
  IntField(writer, ",\"over\":", session->gameOverLatch ? 1 : 0);
  IntField(writer, ",\"paused\":", session->paused ? 1 : 0);
  IntField(writer, ",\"step\":", session->transitionStep);
  Text(writer, ",\"width\":");
  Float(writer, session->panelWidth);
  Text(writer, ",\"px\":[");
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    if (i > 0) Text(writer, ",");
    Float(writer, session->panelX[i]);
  }
  Text(writer, "],\"v\":[");
  for (int32_t i = 0; i < session->vesselCount; ++i) {
    if (i > 0) Text(writer, ",");
    TraceVessel(writer, session->vessels[i]);
  }
  Text(writer, "]}\n");
}

bool FlushTrace(TraceWriter* writer) {
  const size_t pending = writer->used;
  // Emptied before the write's outcome is known: a failed block is dropped, not retried, and
  // failed stays set for later calls.
  writer->used = 0;
  if (writer->out == nullptr) {
    writer->hash = HashBytes(writer->hash, writer->buffer, pending);
  } else if (std::fwrite(writer->buffer, 1, pending, writer->out) != pending) {
    writer->failed = true;
  }
  return !writer->failed;
}

}  // namespace tolv
