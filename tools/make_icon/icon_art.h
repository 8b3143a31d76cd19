#pragma once

#include <cstdint>
#include <cstdio>

namespace tolv {

// The game's icon: one vessel's panel, its fence, the triangle, a target and a rock, with
// the game's colours and glowing outlines. Drawn in a square of kIconUnits units, either
// into pixels of any size or as SVG, from the same list of shapes.

constexpr float kIconUnits = 256.0f;

// side x side pixels, 0xAARRGGBB, rows top-down, with straight (not premultiplied) alpha.
void DrawIcon(int side, uint32_t* pixels);

// The same drawing as a standalone SVG document. false when writing failed.
bool WriteIconSvg(std::FILE* out);

}  // namespace tolv
