#pragma once
// A demo level on m3's wiring with its own display clock and the hints
// manager's board copy taken over by the test.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/cloneField/CloneGame.h"
#include "vantrel/game/cloneField/GameTimelineClone.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "tests/vantrel/support/BoardCopy.h"

namespace clonetest {

using namespace vantrel::game;
using unitTest::CloneGameBuilder;
using unitTest::behaviorPatterns::CombinationData;
using unitTest::behaviorPatterns::HintsManager;

struct Clock {
  Clock() {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
  }
  ~Clock() {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  lumen::animation::Juggler juggler;
};

// The level with its hints manager idle, so the test alone drives the copy.
struct CopiedLevel {
  explicit CopiedLevel(int number, std::int32_t seed = 7)
      : level(playtest::demoLevel(number)), game(*level, number, seed) {
    hints = game.injector->getInstance<HintsManager>().get();
    hints->stopAnalyzeCombinations();
    // The candidate already filed reaches the idle builder and is ignored.
    game.settle();
    builder = hints->getCloneGameBulder();
    builder->setCallback(CloneGameBuilder::CompleteCallback::lambda([this](std::shared_ptr<CombinationData> data) {
      results.push_back(std::move(data));
    }));
    builder->activate();
  }

  // Plays the move on the copy and advances the display clock until the
  // copy hands the result back (at most `limit` frames).
  std::shared_ptr<CombinationData> trial(const std::shared_ptr<Combination>& move, int limit = 120) {
    const std::size_t before = results.size();
    builder->startCreateCombinationData(move);
    for (int n = 0; n < limit && results.size() == before; ++n) clock.juggler.advanceTime(1.0f / 60.0f);
    return results.size() > before ? results.back() : nullptr;
  }
  GameField& real() { return *game.field; }
  GameField& copy() { return *builder->getField(); }

  Clock clock;
  std::shared_ptr<vantrel::DataSources> level;
  playtest::PlayedLevel game;
  HintsManager* hints = nullptr;
  CloneGameBuilder* builder = nullptr;
  std::vector<std::shared_ptr<CombinationData>> results;
};

}  // namespace clonetest
