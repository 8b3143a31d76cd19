/*
 * Turns the command line into RenderOptions and holds the usage, version and help texts.
 * ParseRenderOptions sets the defaults, reads options one at a time, hands those it does not know
 * to the shared scripted-run reader, and checks combinations only after the last one, so the order
 * of options does not matter. Failures leave their message in the caller's error buffer, which
 * BeginCommandLine receives at the start.
 */
#include "apps/tolvarenk-render/render_options.h"

#include "session/command_line.h"

namespace tolv {

const char kRenderUsage[] =
    "usage: tolvarenk-render --seed S --frames N [--script FILE] [--log FILE] [--ignore-checks]\n"
    "                        [--png FILE] [--webp FILE [--from F] [--every K] [--scale F]]\n"
    "       tolvarenk-render --help | --version\n";

const char kRenderVersion[] = "tolvarenk-render " TOLV_VERSION "\n";

namespace {

// The defaults and limits here are plain text: a change to kDefaultEvery, kDefaultScale, kMaxEvery
// or kMaxScale must be made here too.
const char kRenderOwnOptionsHelp[] =
    "  --png FILE      write the last frame to FILE as a 1,024 x 768 PNG picture\n"
    "  --webp FILE     write the run to FILE as an animated WebP\n"
    "  --from F        start the animation at frame F (0 unless given): a clip; the frames\n"
    "                  before it are drawn too, unkept\n"
    "  --every K       take every K-th frame into the animation, from its first (2 unless\n"
    "                  given; at most 3600)\n"
    "  --scale F       the animation's size against the screen's (0.5 unless given; at most 2)\n"
    "  --help          show this text\n"
    "  --version       show the version\n";

// The exit statuses are likewise written out by hand and must follow the constants the program
// returns.
const char kRenderEndHelp[] =
    "The run closes with the runner's line: frames N vessels C score S over 0|1\n"
    "exit status: 0 done, 1 a picture or other output could not be written, 2 bad command\n"
    "line or script (nothing run), 4 the recording does not replay here: of other frames, or\n"
    "parted from a check line (no picture written)\n";

}  // namespace

void WriteRenderHelp(std::FILE* out) {
  std::fprintf(out, "%s\n%s%s\n%s\n%s", kRenderUsage, kScriptedRunOptionsHelp,
               kRenderOwnOptionsHelp, kScriptLinesHelp, kRenderEndHelp);
}

OptionsResult ParseRenderOptions(int argc, const char* const* argv, RenderOptions* options,
                                 char* error, size_t errorSize) {
  *options = RenderOptions{SimOptions{}, nullptr, nullptr, 0, kDefaultEvery, kDefaultScale};
  // Remembers that --from was written at all, since --from 0 leaves the same value as the default.
  bool fromGiven = false;
  CommandLine line = BeginCommandLine(argc, argv, error, errorSize);
  while (const char* option = NextOption(&line)) {
    // Help, version and error answers end the parse at once, before the checks below; only Run
    // goes on to the option's value.
    const OptionsResult answer = AnswerFor(SortOption(&line, option));
    if (answer != OptionsResult::Run) return answer;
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
  // Without an animation --from would have no effect, so it is refused rather than ignored.
  if (fromGiven && options->webpPath == nullptr) {
    FailCommandLine(&line, "--from starts the animation: give --webp FILE too");
    return OptionsResult::Error;
  }
  // Frames count from 0, so a run of 100 has frames 0 to 99: --from 99 still gives one picture,
  // --from 100 none.
  if (options->from >= options->run.frames && options->webpPath != nullptr) {
    FailCommandLine(&line, "--from %d leaves the animation no frame of the %d run", options->from,
                    options->run.frames);
    return OptionsResult::Error;
  }
  if (options->run.frames == 0) {
    FailCommandLine(&line, "nothing to draw: --frames 0 runs no frame");
    return OptionsResult::Error;
  }
  return OptionsResult::Run;
}

}  // namespace tolv
