/*
 * Feeds made-up SDL events to TranslateWindowEvent and checks what they leave in an InputState and
 * which mouse capture action comes back. Send passes the same input_ each time, so held buttons
 * and queued viewer keys carry over from one event to the next within a test. The last cases leave
 * events aside and check how FrameIsDue compares tick counts.
 */
#include "platform/sdl/window_events.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/frame_clock.h"

namespace tolv {

namespace {

SDL_Event Press(uint8_t button, int32_t x, int32_t y, bool down = true) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Release(uint8_t button) {
  return Press(button, 0, 0, false);
}

SDL_Event Wheel(int32_t y, uint32_t direction) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = direction;
  return event;
}

SDL_Event Key(SDL_Keycode key, uint8_t repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

class WindowEvents : public ::testing::Test {
 protected:
  Capture Send(const SDL_Event& event, int32_t width = 1024, int32_t height = 768) {
    return TranslateWindowEvent(event, width, height, &input_);
  }
  InputState input_{};
};

TEST_F(WindowEvents, PressesCarryTheButtonsHeldAndCaptureFromTheLeftPress) {
  EXPECT_EQ(Send(Press(SDL_BUTTON_LEFT, 300, 400)), Capture::Take);
  EXPECT_EQ(input_.clickButtons, kButtonLeft);
  EXPECT_EQ(input_.clickX, 300);
  EXPECT_EQ(input_.clickY, 400);
  // A press reports every button held at that moment, not just the new one. Capture is taken on
  // the left press and given up only when the last held button is released.
  EXPECT_EQ(Send(Press(SDL_BUTTON_RIGHT, 310, 410)), Capture::Keep);
  EXPECT_EQ(input_.clickButtons, kButtonLeft | kButtonRight);  // acts as a left click
  EXPECT_EQ(input_.clickX, 310);
  EXPECT_EQ(Send(Release(SDL_BUTTON_LEFT)), Capture::Keep);  // the right is still held
  EXPECT_EQ(Send(Release(SDL_BUTTON_RIGHT)), Capture::Release);
  EXPECT_EQ(Send(Press(SDL_BUTTON_RIGHT, 5, 6)), Capture::Keep);
  EXPECT_EQ(input_.clickButtons, kButtonRight);
  // The middle button changes neither the buttons nor the position, so clickX is still 5 from the
  // right press before it.
  EXPECT_EQ(Send(Press(SDL_BUTTON_MIDDLE, 7, 8)), Capture::Keep);
  EXPECT_EQ(input_.clickButtons, kButtonRight);
  EXPECT_EQ(input_.clickX, 5);
}

struct WheelCase {
  const char* name;
  int32_t y;
  uint32_t direction;
  int32_t delta;
};

class WheelTurns : public WindowEvents, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTurns, NotchesAreMultiplesOf120AwayFromTheUserPositive) {
  const WheelCase& c = GetParam();
  Send(Wheel(c.y, c.direction));
  EXPECT_EQ(input_.wheelDelta, c.delta);
}

// The delta is 120 * y, with its sign turned round when the direction is flipped: -3 flipped gives
// 360.
INSTANTIATE_TEST_SUITE_P(
    Wheels, WheelTurns,
    ::testing::Values(WheelCase{"Forward", 1, SDL_MOUSEWHEEL_NORMAL, 120},
                      WheelCase{"BackTwo", -2, SDL_MOUSEWHEEL_NORMAL, -240},
                      WheelCase{"FlippedForward", 1, SDL_MOUSEWHEEL_FLIPPED, -120},
                      WheelCase{"FlippedBack", -3, SDL_MOUSEWHEEL_FLIPPED, 360},
                      WheelCase{"Sideways", 0, SDL_MOUSEWHEEL_NORMAL, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowEvents, KeysIncludingRepeatsAndEscapeQuits) {
  Send(Key(SDLK_SPACE));
  EXPECT_EQ(input_.lastKey, kKeySpace);
  // Cleared by hand so that the repeated key event has to set it again.
  input_.lastKey = 0;
  Send(Key(SDLK_SPACE, 1));
  EXPECT_EQ(input_.lastKey, kKeySpace);
  Send(Key(SDLK_a));
  EXPECT_NE(input_.lastKey, kKeySpace);
  EXPECT_FALSE(input_.quit);
  Send(Key(SDLK_ESCAPE));
  EXPECT_TRUE(input_.quit);
}

// The replay viewer's keys reach the viewer in the order pressed, and as keys of the game
// still (which drops them while a replay plays and reads none of them otherwise).
TEST_F(WindowEvents, TheViewersKeysReachTheViewer) {
  const SDL_Keycode keys[] = {SDLK_p,    SDLK_PERIOD, SDLK_UP,    SDLK_DOWN,
                              SDLK_HOME, SDLK_LEFT,   SDLK_RIGHT, SDLK_a};
  for (SDL_Keycode key : keys) Send(Key(key));
  const ViewerKey expected[] = {ViewerKey::Pause,  ViewerKey::Step,  ViewerKey::Faster,
                                ViewerKey::Slower, ViewerKey::Start, ViewerKey::Back,
                                ViewerKey::Forward};
  // Eight keys were sent but SDLK_a is not a viewer key, so seven are queued. It still becomes
  // lastKey, since every key goes to the game as well.
  ASSERT_EQ(input_.viewerKeyCount, 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(input_.viewerKeys[i], expected[i]) << i;
  EXPECT_EQ(input_.lastKey, SDLK_a);
  Send(Key(SDLK_SPACE));
  EXPECT_EQ(input_.viewerKeyCount, 7);
}

TEST_F(WindowEvents, ClosingTheWindowQuits) {
  for (uint32_t type : {uint32_t{SDL_QUIT}, uint32_t{SDL_WINDOWEVENT}}) {
    // Without a fresh state, the quit flag set by the first event type would let the second pass
    // unnoticed.
    input_ = InputState{};
    SDL_Event event{};
    event.type = type;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    Send(event);
    EXPECT_TRUE(input_.quit) << type;
  }
}

struct PlaceCase {
  const char* name;
  int32_t width, height, x, y;
  int32_t areaX, areaY;
};

class Positions : public WindowEvents, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Positions, MappedThroughTheLetterboxIntoTheDrawingArea) {
  const PlaceCase& c = GetParam();
  Send(Press(SDL_BUTTON_LEFT, c.x, c.y), c.width, c.height);
  EXPECT_EQ(input_.clickX, c.areaX);
  EXPECT_EQ(input_.clickY, c.areaY);
}

// A 1600 x 768 window shows the 1024 x 768 picture between bars of (1600 - 1024) / 2 = 288 pixels,
// so x 1056 becomes 768. Points outside the picture are not clamped: negative ones wrap to 16
// bits, as 20 - 288 = -268 becomes 65268, and y 900 stays 900.
INSTANTIATE_TEST_SUITE_P(
    Windows, Positions,
    ::testing::Values(PlaceCase{"AsMade", 1024, 768, 256, 128, 256, 128},
                      PlaceCase{"Doubled", 2048, 1536, 1024, 768, 512, 384},
                      PlaceCase{"WideBars", 1600, 768, 288 + 768, 640, 768, 640},
                      PlaceCase{"InTheBar", 1600, 768, 20, 300, 0x10000 - 268, 300},
                      PlaceCase{"CapturedOutside", 1024, 768, -5, 900, 0x10000 - 5, 900}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
  const char* name;
  uint32_t now;
  uint32_t deadline;
  bool due;
};

class FrameClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FrameClock, DeadlineSurvivesTheClocksWrapAround) {
  const ClockCase& c = GetParam();
  EXPECT_EQ(FrameIsDue(c.now, c.deadline), c.due);
}

// The last two cases are those a plain now >= deadline gets wrong. From 0xFFFFFFF8 to 8 there are
// still 16 ticks to wait, and at 2 the deadline 0xFFFFFFF8 is already 10 ticks past, so the
// wrapped difference has to decide.
INSTANTIATE_TEST_SUITE_P(
    Times, FrameClock,
    ::testing::Values(ClockCase{"FirstFrame", 7, 0, true}, ClockCase{"Early", 100, 116, false},
                      ClockCase{"OnTime", 116, 116, true}, ClockCase{"Late", 140, 116, true},
                      ClockCase{"DeadlinePastTheWrap", 0xFFFFFFF8u, 0x00000008u, false},
                      ClockCase{"ClockPastTheWrap", 0x00000002u, 0xFFFFFFF8u, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tolv
