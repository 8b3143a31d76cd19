#pragma once

#include <cstddef>

namespace tolv {

// What the page around the canvas shows: a status line (the seed), a failure in place of
// the game, a game over and the session's end.

void PageShowStatus(const char* text);
// A session has started: its status line, and the last one's end taken away.
void PageShowStart(const char* status);
void PageShowFailure(const char* text);
// The session's closing line (to the console and the hooks) and the end in words, with the
// offer to play again.
void PageShowSummary(const char* line, const char* words);
// A game over in words, while the game goes on; "" once the game has started again.
void PageShowGameOver(const char* words);

// Notes the page time at which the first frame was drawn.
void PageMarkFirstFrame();

// The page's query, "?..." or "", as much as capacity holds; returns its whole length in
// bytes, which may be more.
size_t PageQuery(char* text, int capacity);

// The recording a link in the address holds, read by the page before the program started.
enum class PageLink { None, Text, Damaged };
PageLink PageLinkState();
// Its text's length in bytes, and the text itself (capacity: that and its terminator).
size_t PageLinkSize();
void PageLinkText(char* text, size_t capacity);

// Offers size bytes of a recording as a download named name and as a link that holds it.
void PageOfferRecording(const char* text, size_t size, const char* name);

// Whether a replay plays: the page shows the replay viewer's keys while it does.
void PageShowReplaying(bool replaying);

}  // namespace tolv
