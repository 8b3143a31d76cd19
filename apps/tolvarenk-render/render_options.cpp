#include "apps/tolvarenk-render/render_options.h"

#include "session/command_line.h"

namespace tolv {

const char kRenderUsage[] =
    "usage: tolvarenk-render --seed S --frames N [--script FILE] [--log FILE] [--ignore-checks]\n"
    "                        [--png FILE] [--webp FILE [--from F] [--every K] [--scale F]]\n";

OptionsResult ParseRenderOptions(int argc, const char* const* argv, RenderOptions* options,
                                 char* error, size_t errorSize) {
  *options = RenderOptions{SimOptions{}, nullptr, nullptr, 0, kDefaultEvery, kDefaultScale};
  bool fromGiven = false;
  CommandLine line = BeginCommandLine(argc, argv, error, errorSize);
  while (const char* option = NextOption(&line)) {
    if (IsOption(option, "--help") || IsOption(option, "-h")) return OptionsResult::Help;
    bool read = true;
    if (IsOption(option, "--png")) {
      read = ReadFileValue(&line, option, &options->pngPath);
    } else if (IsOption(option, "--webp")) {
      read = ReadFileValue(&line, option, &options->webpPath);
    } else if (IsOption(option, "--from")) {
      read = ReadWholeNumberValue(&line, option, 0, INT32_MAX, &options->from);
      fromGiven = true;
    } else if (IsOption(option, "--every")) {
      read = ReadWholeNumberValue(&line, option, 1, kMaxEvery, &options->every);
    } else if (IsOption(option, "--scale")) {
      read = ReadPositiveValue(&line, option, kMaxScale, &options->scale);
    } else if (!ReadScriptedRunOption(&line, option, &options->run, &read)) {
      read = FailCommandLine(&line, "unknown option '%s'", option);
    }
    if (!read) return OptionsResult::Error;
  }
  if (!CheckScriptedRunOptions(&line, options->run)) return OptionsResult::Error;
  if (options->pngPath == nullptr && options->webpPath == nullptr) {
    FailCommandLine(&line, "nothing to draw: give --png FILE, --webp FILE or both");
    return OptionsResult::Error;
  }
  if (fromGiven && options->webpPath == nullptr) {
    FailCommandLine(&line, "--from starts the animation: give --webp FILE too");
    return OptionsResult::Error;
  }
  if (options->from >= options->run.frames && options->webpPath != nullptr) {
    FailCommandLine(&line, "--from %d leaves the animation no frame of the %d run", options->from,
                    options->run.frames);
    return OptionsResult::Error;
  }
  return OptionsResult::Run;
}

}  // namespace tolv
