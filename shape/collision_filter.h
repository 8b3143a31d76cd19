#pragma once

#include <cstdint>

namespace tolv {

// Which rocks meet. A rock belongs to a category (one bit, or none); its ignoreMask names
// the categories it passes through and its reportMask those whose contacts are recorded
// for the rules. Either rock's mask holding the other's category is enough, so this one
// test serves both masks.
constexpr bool FilterMatches(uint32_t categoryA, uint32_t maskA, uint32_t categoryB,
                             uint32_t maskB) {
  return (categoryA & maskB) != 0 || (categoryB & maskA) != 0;
}

}  // namespace tolv
