#pragma once

#include <cstddef>

namespace tolv {

// What the page around the canvas shows: a status line (the seed), a failure in place of
// the game, and the session's closing line. Each also goes to the console.

void PageShowStatus(const char* text);
void PageShowFailure(const char* text);
void PageShowSummary(const char* text);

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
