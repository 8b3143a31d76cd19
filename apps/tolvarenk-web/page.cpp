/*
 * Connects the C++ program to the JavaScript of the page around it. The EM_JS bodies run as
 * JavaScript and turn pointers into the program's memory into strings, or write strings back
 * there; the C++ functions around them adapt types. Calls that show something go to
 * window.tolvarenkPage and do nothing when it is absent. The query and the link are read from
 * window, and PageLinkState has to report Text before the link's size or text is asked for.
 */
#include "apps/tolvarenk-web/page.h"

#include <emscripten.h>

namespace tolv {

// window.tolvarenkPage is the page's own script (index.html).

EM_JS(void, CallPage, (const char* method, const char* text), {
  const line = UTF8ToString(text);
  const page = window.tolvarenkPage;
  if (page && page[UTF8ToString(method)]) page[UTF8ToString(method)](line);
});

void PageShowStatus(const char* text) {
  CallPage("status", text);
}

void PageShowStart(const char* status) {
  CallPage("start", status);
}

void PageShowFailure(const char* text) {
  CallPage("fail", text);
}

// Separate from CallPage, which carries only one string. Only the page object is tested here, so
// it must have a summary method.
EM_JS(void, ShowSummary, (const char* line, const char* words), {
  const page = window.tolvarenkPage;
  if (page) page.summary(UTF8ToString(line), UTF8ToString(words));
});

void PageShowSummary(const char* line, const char* words) {
  ShowSummary(line, words);
}

void PageShowGameOver(const char* words) {
  CallPage("gameOver", words);
}

EM_JS(void, MarkFirstFrame, (), {
  if (window.tolvarenkPage) window.tolvarenkPage.firstFrame(performance.now());
});

void PageMarkFirstFrame() {
  MarkFirstFrame();
}

// Writes at most capacity bytes, terminator included, but returns the uncut length: "?seed=7"
// returns 7 and needs a capacity of 8, so a caller can detect a cut.
EM_JS(int, CopyQuery, (char* text, int capacity), {
  stringToUTF8(window.location.search, text, capacity);
  return lengthBytesUTF8(window.location.search);
});

size_t PageQuery(char* text, int capacity) {
  return static_cast<size_t>(CopyQuery(text, capacity));
}

// window.tolvarenkLink: { state: 1, text } or { state: -1 }, when the address had a link.
EM_JS(int, LinkState, (), {
  const link = window.tolvarenkLink;
  return link ? link.state : 0;
});

// Counts UTF-8 bytes, not JavaScript characters, and leaves out the terminator.
EM_JS(int, LinkSize, (), { return lengthBytesUTF8(window.tolvarenkLink.text); });

// The capacity includes the terminator, so passing the bare size would cut the end of the text.
EM_JS(void, CopyLink, (char* text, int capacity),
      { stringToUTF8(window.tolvarenkLink.text, text, capacity); });

// Goes by the sign alone: 1 gives Text, -1 gives Damaged, and the 0 that stands for no link gives
// None.
PageLink PageLinkState() {
  const int state = LinkState();
  return state > 0 ? PageLink::Text : state < 0 ? PageLink::Damaged : PageLink::None;
}

size_t PageLinkSize() {
  return static_cast<size_t>(LinkSize());
}

void PageLinkText(char* text, size_t capacity) {
  CopyLink(text, static_cast<int>(capacity));
}

// UTF8ToString reads no more than size bytes and makes a copy, so the caller may reuse its buffer
// afterwards.
EM_JS(void, Offer, (const char* text, int size, const char* name), {
  const page = window.tolvarenkPage;
  if (page) page.offer(UTF8ToString(text, size), UTF8ToString(name));
});

void PageOfferRecording(const char* text, size_t size, const char* name) {
  Offer(text, static_cast<int>(size), name);
}

EM_JS(void, ShowReplaying, (int replaying), {
  const page = window.tolvarenkPage;
  if (page) page.replaying(replaying != 0);
});

void PageShowReplaying(bool replaying) {
  ShowReplaying(replaying ? 1 : 0);
}

}  // namespace tolv
