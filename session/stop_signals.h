#pragma once

namespace tolv {

// A request from outside to stop (a hang-up, terminate, interrupt or quit signal) ends the
// session at the next frame, by the same path as closing the window, instead of killing the
// program in the middle of a write: the recording still gets its end, a picture is never
// left half written. The handler only notes the signal; the frame loops read it. A signal
// the program was started with ignored (nohup's hang-up) stays ignored.
void CatchStopSignals();

// The signal that asked to stop; 0 while none has.
int StopSignal();

// For a program that stopped short because of signal: ends the process as that signal
// would have, so that whoever started it sees it was stopped.
[[noreturn]] void EndAsStopped(int signal);

}  // namespace tolv
