/*
 * Fills a GameVessel by hand so that it can be drawn without running physics or rules. Clear the
 * vessel first: each placed rock appends its points and area ends to arrays shared by all rocks,
 * at running counts that the clearing sets to zero.
 */
#include "tests/render/vessel_fixture.h"

#include <cstring>

namespace tolv {

void ClearTestVessel(GameVessel* vessel, int32_t frame, int32_t score, int32_t gameOver) {
  std::memset(static_cast<void*>(vessel), 0, sizeof *vessel);
  for (int32_t i = 0; i < kMaxRocks; ++i) {
    Rock& rock = vessel->rock[i];
    rock.areaStart = rock.vertexStart = rock.vertexWStart = kNoBlock;
    rock.fadeLength = -1.0f;
    rock.index = i;
    rock.tag = &vessel->tag[i];
    vessel->tag[i].rock = &rock;
  }
  vessel->frame = frame;
  vessel->score = score;
  vessel->gameOver = gameOver;
}

void PlaceTestRock(GameVessel* vessel, int32_t index, uint32_t kind,
                   std::initializer_list<std::initializer_list<Vec2>> areas) {
  Rock& rock = vessel->rock[index];
  rock.state = kStateInPlay;
  rock.areaStart = static_cast<int16_t>(vessel->nAreaVertex);
  rock.vertexWStart = static_cast<int16_t>(vessel->nVertexW);
  int32_t count = 0;
  for (const auto& area : areas) {
    for (Vec2 point : area) vessel->vertexW[vessel->nVertexW++] = point;
    count += static_cast<int32_t>(area.size());
    // Each entry is the end of an area, counted from the rock's own first point: two squares store
    // 4, 8 and then the closing 0.
    vessel->areaVertex[vessel->nAreaVertex++] = static_cast<int8_t>(count);
  }
  vessel->areaVertex[vessel->nAreaVertex++] = 0;
  rock.nRockVertex = static_cast<int8_t>(count);
  rock.nArea = static_cast<int8_t>(areas.size());
  vessel->tag[index].kind = kind;
}

}  // namespace tolv
