/*
 * Plays a parsed script through two cursors, one over its events and one over its checks. A caller
 * feeds a frame's events, runs the frame, then asks for its check; neither cursor moves back, and
 * the script itself is only read.
 */
#include "session/script_player.h"

namespace tolv {

void FeedScriptEvent(InputState* input, const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEventKind::Left:
      InputLeftButtonDown(input, kButtonLeft, event.a, event.b);
      InputLeftButtonUp(input);
      break;
    case ScriptEventKind::Right:
      InputRightButtonDown(input, kButtonRight, event.a, event.b);
      InputRightButtonUp(input);
      break;
    case ScriptEventKind::Key:
      InputKeyDown(input, event.a);
      break;
    case ScriptEventKind::Wheel:
      InputWheel(input, event.a);
      break;
  }
}

void FeedScriptFrame(ScriptPlayer* player, int32_t frame, InputState* input) {
  const Script& script = *player->script;
  // Only an exact frame match moves the cursor, so an event whose frame was never fed stays next
  // and holds back all that follow.
  while (player->next < script.count && script.events[player->next].frame == frame) {
    FeedScriptEvent(input, script.events[player->next++]);
  }
}

const ScriptCheck* PassScriptCheck(ScriptPlayer* player, int32_t frame) {
  const Script& script = *player->script;
  if (player->nextCheck == script.checkCount || script.checks[player->nextCheck].frame != frame)
    return nullptr;
  return &script.checks[player->nextCheck++];
}

size_t ScriptEventsLeft(const ScriptPlayer& player) {
  return player.script->count - player.next;
}

bool ScriptPlaying(const ScriptPlayer& player) {
  return ScriptEventsLeft(player) > 0 || player.nextCheck < player.script->checkCount;
}

}  // namespace tolv
