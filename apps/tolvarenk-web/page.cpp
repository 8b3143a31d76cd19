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

void PageShowFailure(const char* text) {
  CallPage("fail", text);
}

void PageShowSummary(const char* text) {
  CallPage("summary", text);
}

EM_JS(void, MarkFirstFrame, (), {
  if (window.tolvarenkPage) window.tolvarenkPage.firstFrame(performance.now());
});

void PageMarkFirstFrame() {
  MarkFirstFrame();
}

EM_JS(int, CopyQuery, (char* text, int capacity), {
  stringToUTF8(window.location.search, text, capacity);
  return lengthBytesUTF8(window.location.search);
});

size_t PageQuery(char* text, int capacity) {
  return static_cast<size_t>(CopyQuery(text, capacity));
}

}  // namespace tolv
