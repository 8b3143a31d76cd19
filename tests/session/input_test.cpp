/*
 * Feeds lists of window messages into an InputState and compares the state they leave. Apply turns
 * each step of a table row into one Input call. The parameterised test checks the capture answer
 * after each call but the fields only after the last step, so a row describes where the input ends
 * and not what it passed through. A separate test fills the viewer's key list past its capacity.
 */
#include "session/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "case_name.h"

namespace tolv {

namespace {

enum class Op { LeftDown, RightDown, LeftUp, RightUp, Finger, Wheel, Key, Destroy };

// Rows are filled by position. A release that expects Release therefore spells out three zeros
// first, while a wheel or key step can stop after its value.
struct Step {
  Op op;
  int32_t value = 0;  // button bits of a press, the wheel amount or the key code
  int32_t x = 0;
  int32_t y = 0;
  Capture capture = Capture::Keep;  // the answer to presses and releases
};

// The expected state is filled by position too, so a field added in the middle of InputState would
// shift the values in the rows.
struct InputCase {
  const char* name;
  std::vector<Step> steps;
  InputState expected;
};

// Only the four mouse button calls answer with a Capture. The other steps fall through to the Keep
// at the end, which equals the default in Step, so their rows need no expected answer.
Capture Apply(InputState* input, const Step& step) {
  switch (step.op) {
    case Op::LeftDown:
      return InputLeftButtonDown(input, step.value, step.x, step.y);
    case Op::RightDown:
      return InputRightButtonDown(input, step.value, step.x, step.y);
    case Op::LeftUp:
      return InputLeftButtonUp(input);
    case Op::RightUp:
      return InputRightButtonUp(input);
    case Op::Finger:
      InputFingerPress(input, step.value, step.x, step.y);
      break;
    case Op::Wheel:
      InputWheel(input, step.value);
      break;
    case Op::Key:
      InputKeyDown(input, step.value);
      break;
    case Op::Destroy:
      InputDestroy(input);
      break;
  }
  return Capture::Keep;
}

// Fields: clickButtons, clickX, clickY, heldButtons, wheelDelta, lastKey, quit, the
// viewer's keys, and whether the click is a finger's.
const InputCase kCases[] = {
    {"left press takes the capture and records the click",
     {{Op::LeftDown, kButtonLeft, 300, 200, Capture::Take}},
     {kButtonLeft, 300, 200, kButtonLeft, 0, 0, false, {}, 0, false}},
    {"right press alone does not capture; its release still lets go",
     {{Op::RightDown, kButtonRight, 10, 20, Capture::Keep},
      {Op::RightUp, 0, 0, 0, Capture::Release}},
     {kButtonRight, 10, 20, 0, 0, 0, false, {}, 0, false}},
    {"capture lasts from the left press until the right release",
     {{Op::LeftDown, kButtonLeft, 5, 6, Capture::Take},
      {Op::RightDown, kButtonLeft | kButtonRight, 7, 8, Capture::Keep},
      {Op::LeftUp, 0, 0, 0, Capture::Keep},
      {Op::RightUp, 0, 0, 0, Capture::Release}},
     {kButtonLeft | kButtonRight, 7, 8, 0, 0, 0, false, {}, 0, false}},
    {"of two presses in one frame only the later is pending",
     {{Op::LeftDown, kButtonLeft, 100, 110, Capture::Take},
      {Op::LeftUp, 0, 0, 0, Capture::Release},
      {Op::RightDown, kButtonRight, 600, 610, Capture::Keep},
      {Op::RightUp, 0, 0, 0, Capture::Release}},
     {kButtonRight, 600, 610, 0, 0, 0, false, {}, 0, false}},
    {"a press outside the window reads its coordinates as unsigned 16-bit",
     {{Op::LeftDown, kButtonLeft, 10, 10, Capture::Take},
      {Op::RightDown, kButtonLeft | kButtonRight, -1, -300, Capture::Keep}},
     {kButtonLeft | kButtonRight, 65535, 65236, kButtonLeft | kButtonRight, 0, 0, false, {}, 0, false}},
    {"only the buttons' two bits are kept",
     {{Op::LeftDown, 0x10 | kButtonLeft, 1, 2, Capture::Take}},
     {kButtonLeft, 1, 2, kButtonLeft, 0, 0, false, {}, 0, false}},
    {"wheel turns add up and cancel",
     {{Op::Wheel, kWheelNotch}, {Op::Wheel, -kWheelNotch}, {Op::Wheel, -kWheelNotch}},
     {0, 0, 0, 0, -kWheelNotch, 0, false, {}, 0, false}},
    {"one notch forward and one back leave nothing",
     {{Op::Wheel, kWheelNotch}, {Op::Wheel, -kWheelNotch}},
     {0, 0, 0, 0, 0, 0, false, {}, 0, false}},
    {"wheel sum saturates instead of wrapping its sign",
     {{Op::Wheel, 2147483000}, {Op::Wheel, 2147483000}},
     {0, 0, 0, 0, 2147483647, 0, false, {}, 0, false}},
    {"the latest key other than Escape is kept",
     {{Op::Key, kKeySpace}, {Op::Key, 'A'}},
     {0, 0, 0, 0, 0, 'A', false, {}, 0, false}},
    {"Escape quits at once and is not a key press",
     {{Op::Key, kKeySpace}, {Op::Key, kKeyEscape}},
     {0, 0, 0, 0, 0, kKeySpace, true, {}, 0, false}},
    {"destroying the window quits", {{Op::Destroy}}, {0, 0, 0, 0, 0, 0, true, {}, 0, false}},
};

class InputTable : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputTable, EndsInExpectedState) {
  const InputCase& c = GetParam();
  // One zeroed state is carried through all the steps, so a step's answer depends on those before
  // it. In the capture row the left release answers Keep because the right button is still down,
  // and the right release then answers Release.
  InputState input{};
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Capture capture = Apply(&input, c.steps[i]);
    // A wrong answer is reported with its step number, and the remaining steps and the final
    // fields are still checked.
    EXPECT_EQ(capture, c.steps[i].capture) << "step " << i;
  }
  EXPECT_EQ(input.clickButtons, c.expected.clickButtons);
  EXPECT_EQ(input.clickX, c.expected.clickX);
  EXPECT_EQ(input.clickY, c.expected.clickY);
  // Held buttons are tracked apart from the click: after a right press and its release this is 0
  // while clickButtons still holds kButtonRight.
  EXPECT_EQ(input.heldButtons, c.expected.heldButtons);
  EXPECT_EQ(input.wheelDelta, c.expected.wheelDelta);
  EXPECT_EQ(input.lastKey, c.expected.lastKey);
  EXPECT_EQ(input.quit, c.expected.quit);
  EXPECT_EQ(input.clickByFinger, c.expected.clickByFinger);
}

TEST(InputViewerKey, KeepsTheViewersKeysInOrderUpToItsCapacityApartFromTheGamesKey) {
  InputState input{};
  // Space goes in first so that the last expectation can show that the viewer's keys leave lastKey
  // alone.
  InputKeyDown(&input, kKeySpace);
  // Offers three keys too many, Back at even i and Step at odd. Step in the last place fits an
  // even capacity. The final surplus key is a Back, so overwriting the last place instead of
  // dropping the surplus would show.
  for (int32_t i = 0; i < kMaxViewerKeys + 3; ++i)
    InputViewerKey(&input, i % 2 == 0 ? ViewerKey::Back : ViewerKey::Step);
  EXPECT_EQ(input.viewerKeyCount, kMaxViewerKeys);
  EXPECT_EQ(input.viewerKeys[0], ViewerKey::Back);
  EXPECT_EQ(input.viewerKeys[kMaxViewerKeys - 1], ViewerKey::Step);
  EXPECT_EQ(input.lastKey, kKeySpace);
}

INSTANTIATE_TEST_SUITE_P(Messages, InputTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) {
                           // GoogleTest wants unique parameter names without spaces or
                           // punctuation, so the row's sentence goes through CaseName, and two
                           // rows must not come out alike.
                           return CaseName(info.param.name);
                         });

}  // namespace

}  // namespace tolv
