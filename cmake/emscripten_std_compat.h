#pragma once

// The browser build's C++ library (emscripten 3.1.6's libc++) predates std::bit_cast; the
// compiler's builtin does the same. Included ahead of every source of that build (so it
// lives with the build's own files, outside the project's namespace).

#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
