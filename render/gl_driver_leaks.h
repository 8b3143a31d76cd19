#pragma once

namespace tolv {

// Mesa's software driver unloads itself at exit before the leak checker of a sanitizer
// build looks, and the memory it still held then looks lost from an unknown module.
// Keeping the driver mapped to the end keeps that memory reachable, so the check stays
// on, with nothing suppressed, for everything else.
void KeepGlDriverMapped();

}  // namespace tolv
