#pragma once

// Mesa's software driver keeps a few hundred bytes per context that it never frees, and
// unloads itself at exit before the leak checker of a sanitizer build looks: the report
// could then not say whose memory it is. Keeping the driver mapped lets the checker name
// it, and the game's default suppression names it as the system's, not ours.
void KeepGlDriverMapped();
