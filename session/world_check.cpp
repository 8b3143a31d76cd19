/*
 * Checks a session's vessels and score after a frame, stops at the first failure and turns it into
 * one line of text. CheckWorld tests the vessel count, then the live vessels, then the score sum
 * against the baseline kept in WorldCheck. BeginWorldCheck sets that baseline and must run before
 * the first CheckWorld; a check that passes renews it.
 */
#include "session/world_check.h"

#include <cstdio>

namespace tolv {

namespace {

bool CheckPairBufferOwn(const SessionState& session, int32_t v, VesselFault* fault) {
  const Pair* own = session.vessels[v].pair;
  if (own == nullptr) return true;
  // Runs over all kMaxVessels slots, not just the first vesselCount, so a live vessel sharing its
  // buffer with an idle slot is also caught.
  for (int32_t other = 0; other < kMaxVessels; ++other)
    if (other != v && session.vessels[other].pair == own)
      return FailVessel(fault, -1, "pair buffer shared with vessel %d", other);
  return true;
}

// A new game is the only thing that lowers the sum, and it sets it to 0.
bool CheckScoreSum(const WorldCheck& check, const SessionState& session, VesselFault* fault) {
  if (session.scoreSum >= check.lastScoreSum) return true;
  if (check.titleShown && session.scoreSum == 0) return true;
  return FailVessel(fault, -1, "scoreSum fell from %d to %d", check.lastScoreSum, session.scoreSum);
}

void Report(char* message, size_t messageSize, int32_t frame, int32_t vessel,
            const VesselFault& fault) {
  if (messageSize == 0) return;
  if (vessel < 0)
    snprintf(message, messageSize, "frame %d: %s", frame, fault.what);
  else if (fault.rock < 0)
    snprintf(message, messageSize, "frame %d vessel %d: %s", frame, vessel, fault.what);
  else
    snprintf(message, messageSize, "frame %d vessel %d rock %d: %s", frame, vessel, fault.rock,
             fault.what);
}

}  // namespace

void BeginWorldCheck(WorldCheck* check, const SessionState* session) {
  check->lastScoreSum = session->scoreSum;
  // Recorded along with the sum because CheckScoreSum accepts a drop to 0 only if the title showed
  // at the previous check.
  check->titleShown = session->vessels[0].frame < 0;
}

bool CheckWorld(WorldCheck* check, const SessionState* session, int32_t frame, char* message,
                size_t messageSize) {
  VesselFault fault{};
  // Comes first because the loop below uses the count as its bound into vessels.
  if (session->vesselCount < 1 || session->vesselCount > kMaxVessels) {
    FailVessel(&fault, -1, "vesselCount %d outside 1..%d", session->vesselCount, kMaxVessels);
    Report(message, messageSize, frame, -1, fault);
    return false;
  }
  for (int32_t v = 0; v < session->vesselCount; ++v) {
    if (!CheckVessel(&session->vessels[v], true, &fault) || !CheckPairBufferOwn(*session, v, &fault)) {
      Report(message, messageSize, frame, v, fault);
      return false;
    }
  }
  if (!CheckScoreSum(*check, *session, &fault)) {
    Report(message, messageSize, frame, -1, fault);
    return false;
  }
  BeginWorldCheck(check, session);
  return true;
}

}  // namespace tolv
