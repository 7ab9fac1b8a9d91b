#pragma once
// Demo level 1 on a display clock of the test's own, settled, its move
// analysis stopped: the checkers are asked on the board copy directly.
#include <memory>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace hintstest {

struct StoppedHintsLevel {
  StoppedHintsLevel() : level(playtest::demoLevel(1)) {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    game = std::make_unique<playtest::PlayedLevel>(*level, 1, 7);
    hints = game->injector->getInstance<vantrel::game::unitTest::behaviorPatterns::HintsManager>().get();
    hints->stopAnalyzeCombinations();
    game->settle();
    copy = hints->getCloneGameBulder()->getField();
  }
  ~StoppedHintsLevel() {
    game.reset();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  lumen::animation::Juggler juggler;
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<playtest::PlayedLevel> game;
  vantrel::game::unitTest::behaviorPatterns::HintsManager* hints = nullptr;
  vantrel::game::GameField* copy = nullptr;
};

}  // namespace hintstest
