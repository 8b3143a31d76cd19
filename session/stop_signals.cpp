#include "session/stop_signals.h"

#include <csignal>
#include <cstdlib>

namespace tolv {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

// Async-signal-safe: only the note.
extern "C" void NoteStopSignal(int signal) {
  stopSignal = signal;
}

// Windows has only the interrupt and terminate signals.
constexpr int kStopSignals[] = {
    SIGINT, SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
#ifdef SIGQUIT
    SIGQUIT,
#endif
};

}  // namespace

// A signal the program was started with ignored (nohup's hang-up, say) stays ignored.
void CatchStopSignals() {
  for (int signal : kStopSignals) {
    if (std::signal(signal, NoteStopSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

int StopSignal() {
  return stopSignal;
}

void EndAsStopped(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);  // where the signal's default is not to end the process
}

}  // namespace tolv
