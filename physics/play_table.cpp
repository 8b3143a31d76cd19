/*
 * Copies the rocks in play into a table without gaps, each entry pointing back to its rock in the
 * base.
 */
#include "physics/play_table.h"

#include "physics/free_interior.h"

namespace tolv {

void GatherInPlay(RockBase* base, PlayTable* table) {
  int count = 0;
  for (Rock& rock : base->rock) {
    if (rock.state != kStateInPlay) continue;
    PlayEntry& e = table->entry[count++];
    e.minX = rock.minX;
    e.minY = rock.minY;
    e.maxX = rock.maxX;
    e.maxY = rock.maxY;
    e.category = rock.category;
    e.ignoreMask = rock.ignoreMask;
    e.reportMask = rock.reportMask;
    e.inverted = (rock.flags & kInverted) != 0;
    // For rocks that are not inverted, kNoBox makes InBox false at every point.
    e.freeBox = e.inverted ? FreeInterior(&rock) : kNoBox;
    e.rock = &rock;
  }
  table->count = count;
}

}  // namespace tolv
