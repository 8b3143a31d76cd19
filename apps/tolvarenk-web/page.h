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

}  // namespace tolv
