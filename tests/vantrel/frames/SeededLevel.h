#pragma once
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/StepStonePathFinder.h"

namespace playtest {

// A demo level from seed 7 at its first rest, with its fall step and the
// seeded choice of moves.
struct SeededLevel {
  explicit SeededLevel(int number) : level(demoLevel(number)), game(*level, number, 7) {
    finder = dynamic_cast<vantrel::game::StepStonePathFinder*>(game.factory->fallController);
    choice.initSeed(7);
    game.settle();
  }
  decltype(demoLevel(0)) level;
  PlayedLevel game;
  vantrel::game::StepStonePathFinder* finder = nullptr;
  vantrel::game::generators::RandomGenerator choice;
};

}  // namespace playtest
