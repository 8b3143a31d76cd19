#pragma once

#include <cstdint>

namespace tolv {

// The page's canvas, where the browser backend shows its pictures and reads the pointer.

constexpr const char kCanvasSelector[] = "#canvas";
// The page's pause button, which the space bar's press is.
constexpr const char kPauseButtonSelector[] = "#pause";

// The canvas's size on the page, in CSS pixels: the units of the pointer's positions.
void CanvasCssSize(int32_t* width, int32_t* height);

// Shows a failure on the page and in the console.
void ShowFailureOnPage(const char* text);

// Keeps "what: why" for PlatformFailure(); returns false.
bool FailWith(const char* what, const char* why);

}  // namespace tolv
