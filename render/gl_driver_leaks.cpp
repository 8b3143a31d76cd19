#include "render/gl_driver_leaks.h"

#if defined(__linux__)

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace tolv {

namespace {

int PinDriver(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr)
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

}  // namespace

void KeepGlDriverMapped() {
  dl_iterate_phdr(PinDriver, nullptr);
}

}  // namespace tolv

#else

namespace tolv {

void KeepGlDriverMapped() {}  // no driver of Mesa's to keep

}  // namespace tolv

#endif
