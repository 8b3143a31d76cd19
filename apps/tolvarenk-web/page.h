#pragma once

namespace tolv {

// What the page around the canvas shows: a status line (the seed), a failure in place of
// the game, and the session's closing line. Each also goes to the console.

void PageShowStatus(const char* text);
void PageShowFailure(const char* text);
void PageShowSummary(const char* text);

// Notes the page time at which the first frame was drawn.
void PageMarkFirstFrame();

// The page's query, "?..." or "".
void PageQuery(char* text, int capacity);

}  // namespace tolv
