#pragma once

#include <cstddef>
#include <cstdio>

namespace tolv {

// What every program does before it opens any file, so that its files and its answers
// survive how it was started:
// - a standard descriptor left closed (a program started with 2>&-) is opened on the null
//   device, so that no file or display connection opened later takes its number and gets
//   what was meant for the terminal;
// - a write to a closed pipe or past the file-size limit fails like any other write instead
//   of ending the program, so that it can still finish its recording and say what failed.
void PrepareProcess();

// Flushes a program's output (standard output, say). False, with "cannot write the output:
// why" in error, when any of what was written to it was lost (a full disk, a closed pipe).
bool FlushOutput(FILE* output, char* error, size_t errorSize);

}  // namespace tolv
