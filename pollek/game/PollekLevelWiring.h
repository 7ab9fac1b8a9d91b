#pragma once
#include "vantrel/LevelWiring.h"

namespace pollek::game {

// A level's services as the title wires them: its match finder, bonus
// collector, score prices and stone generator over the engine's defaults.
struct PollekLevelWiring : vantrel::LevelWiring {
  PollekLevelWiring();
};

}  // namespace pollek::game
