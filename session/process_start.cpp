#include "session/process_start.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tolv {

namespace {

#ifndef _WIN32
void OpenIfClosed(int descriptor) {
  if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return;
  // The lowest free number is this one: every lower standard descriptor is open by now.
  const int opened = open("/dev/null", O_RDWR);
  if (opened >= 0 && opened != descriptor) {
    dup2(opened, descriptor);
    close(opened);
  }
}
#endif

}  // namespace

void PrepareProcess() {
#ifndef _WIN32
  for (int descriptor = 0; descriptor <= 2; ++descriptor) OpenIfClosed(descriptor);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool FlushOutput(FILE* output, char* error, size_t errorSize) {
  errno = 0;
  if (std::fflush(output) == 0 && std::ferror(output) == 0) return true;
  // A write that failed before this flush left only its mark on the stream, not its reason.
  if (errno != 0) {
    std::snprintf(error, errorSize, "cannot write the output: %s", std::strerror(errno));
  } else {
    std::snprintf(error, errorSize, "cannot write the output");
  }
  return false;
}

}  // namespace tolv
