/*
 * Holds the GL function pointers and fills them by name through the window system's lookup. The
 * lists in the header are expanded once to define the pointers and once more to load them, so both
 * stay in step. Loading has to succeed before the first GL call, as the pointers start out null.
 */
#include "render/gl_loader.h"

#include <cstdint>

namespace tolv {

#define TOLV_GL_DEFINE(type, name) type tolv_##name = nullptr;
TOLV_GL_FUNCTIONS(TOLV_GL_DEFINE)
TOLV_GL_OPTIONAL_FUNCTIONS(TOLV_GL_DEFINE)
#undef TOLV_GL_DEFINE

namespace {

// Some drivers answer a function they lack with a small number instead of nullptr.
bool IsRealAddress(void* address) {
  // Signed, so that an answer with all bits set reads as -1; -1 and 0 to 3 are refused.
  const auto value = reinterpret_cast<intptr_t>(address);
  return value < -1 || value > 3;
}

}  // namespace

bool LoadGlFunctions(void* (*procAddress)(const char* name), const char** missing) {
  *missing = nullptr;
  if (procAddress == nullptr) {
    *missing = "the GL lookup";
    return false;
  }
// name stands only beside # and ##, which take it unexpanded; anywhere else the header's renaming
// would turn glClear into tolv_glClear, and the lookup would be asked for the wrong name.
#define TOLV_GL_LOAD(type, name)                                  \
  {                                                               \
    void* address = procAddress(#name);                           \
    if (!IsRealAddress(address)) {                                \
      *missing = #name;                                           \
      return false;                                               \
    }                                                             \
    tolv_##name = reinterpret_cast<type>(address);                \
  }
  // Stops at the first function missing; pointers filled before it keep their values, and the
  // optional ones are not reached.
  TOLV_GL_FUNCTIONS(TOLV_GL_LOAD)
#undef TOLV_GL_LOAD
#define TOLV_GL_LOAD_OPTIONAL(type, name)                                             \
  {                                                                                   \
    void* address = procAddress(#name);                                               \
    tolv_##name = IsRealAddress(address) ? reinterpret_cast<type>(address) : nullptr; \
  }
  TOLV_GL_OPTIONAL_FUNCTIONS(TOLV_GL_LOAD_OPTIONAL)
#undef TOLV_GL_LOAD_OPTIONAL
  return true;
}

}  // namespace tolv
