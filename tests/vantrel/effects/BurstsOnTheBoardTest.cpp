// A demo level on screen (headless engine, demo graphics): the matched
// stones burst in their colours at their cells, the match sound rises with
// the cascade, and a swipe chain's stones burst one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/sound/SoundManager.h"

namespace {

using vantrel::game::GameStone;
using vantrel::graphics::layers::EffectsLayer;
using vantrel::graphics::pools::EffectAnimation;

// Every sound asked for, in order, with the clock's time.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { heard.push_back(id); }
  std::vector<std::string> heard;
};

struct Burst {
  int x, y;
  std::string colour;
};

// The bursts on the stone effects, by cell.
std::vector<Burst> bursts(EffectsLayer& effects) {
  std::vector<Burst> found;
  lumen::display::BaseLayer& layer = *effects.stoneEffects();
  const std::string prefix = "jewelExplosion_";
  for (int i = 0; i < layer.numChildren(); ++i) {
    auto* clip = dynamic_cast<EffectAnimation*>(layer.getChildAt(i));
    if (!clip || clip->id().rfind(prefix, 0) != 0) continue;
    EXPECT_EQ(static_cast<int>(clip->x()) % 64, 32) << "a burst stands at a cell's centre";
    EXPECT_EQ(static_cast<int>(clip->y()) % 64, 32);
    found.push_back({static_cast<int>(clip->x()) / 64, static_cast<int>(clip->y()) / 64, clip->id().substr(prefix.size())});
  }
  return found;
}

// The kinds on the board, before a move changes it.
std::map<std::pair<int, int>, std::string> kinds(const vantrel::game::GameField& field) {
  std::map<std::pair<int, int>, std::string> out;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x)
      if (const auto& stone = field.getStone(x, y)) out[{x, y}] = std::string(stone->stoneType()->name());
  return out;
}

class BurstsOnTheBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    repository = vantrel::domain::M3Repository::getInstance();
    repository->soundManager(sounds);
  }
  void TearDown() override { repository->soundManager(nullptr); }
  vantrel::domain::M3Repository* repository = nullptr;
  std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
};

TEST_F(BurstsOnTheBoard, EachMatchedStoneBurstsInItsColourAtItsCell) {
  demoboard::Level level(3, 5);
  ASSERT_TRUE(level.settle());
  ASSERT_TRUE(level.game->playRandomMove(level.random));
  auto effects = level.get<EffectsLayer>();
  std::vector<Burst> seen;
  // The bursts of the move's match show within the swap's time; the kinds
  // are read a frame before, with the swap made.
  auto before = kinds(*level.game->field);
  for (int frame = 0; frame < 40 && seen.empty(); ++frame) {
    before = kinds(*level.game->field);
    level.game->displayFrame();
    seen = bursts(*effects);
  }
  ASSERT_GE(seen.size(), 3u) << "a match takes three stones at least";
  for (const Burst& b : seen) EXPECT_EQ(b.colour, before.at({b.x, b.y})) << b.x << "," << b.y;
  // The clips go back to their pool once played.
  level.settle();
  EXPECT_TRUE(bursts(*effects).empty());
}

TEST_F(BurstsOnTheBoard, TheMatchSoundRisesWithTheCascade) {
  demoboard::Level level(3, 3);
  ASSERT_TRUE(level.settle());
  int highest = 0;
  for (int move = 0; move < 10 && level.move(); ++move) {
    // Within one move the steps only climb: single blow, then 01, 02 ...
    int step = 0;
    for (const std::string& id : sounds->heard) {
      if (id.rfind("combination_0", 0) != 0) continue;
      const int now = id.back() - '0';
      EXPECT_GE(now, step) << "move " << move << ": " << id;
      step = now;
    }
    highest = std::max(highest, step);
    sounds->heard.clear();
  }
  EXPECT_GE(highest, 2) << "no cascade reached its second step";
}

TEST_F(BurstsOnTheBoard, ASwipeChainsStonesBurstOneAfterAnother) {
  demoboard::Level level(3, 5);
  ASSERT_TRUE(level.settle());
  auto* swipe = level.game->factory->swipeController;
  auto& field = *level.game->field;
  // A chain of like stones, as a finger draws it.
  std::vector<GameStone*> chain;
  for (int y = 0; y < field.height() && chain.size() < 3; ++y)
    for (int x = 0; x < field.width() && chain.size() < 3; ++x) {
      GameStone* start = field.getStone(x, y).get();
      if (!start || !start->stoneType()->regular) continue;
      swipe->startSwipe(start);
      if (!swipe->swipeStarted()) continue;
      GameStone* last = start;
      for (int step = 0; step < 4; ++step) {
        bool grew = false;
        for (int dy = -1; dy <= 1 && !grew; ++dy)
          for (int dx = -1; dx <= 1 && !grew; ++dx) {
            GameStone* near = field.getStone(last->posX() + dx, last->posY() + dy).get();
            if (!near || near == start || near == last) continue;
            const std::size_t had = swipe->chain().size();
            swipe->nextSwipe(near);
            if (swipe->chain().size() > had && swipe->chain().back() == near) {
              last = near;
              grew = true;
            }
          }
        if (!grew) break;
      }
      if (swipe->chain().size() >= 3) {
        chain.push_back(start);
        for (GameStone* stone : swipe->chain()) chain.push_back(stone);
        break;
      }
      if (!swipe->chain().empty()) swipe->nextSwipe(start);
      swipe->endSwipe();
    }
  ASSERT_GE(chain.size(), 3u) << "no chain on the board";
  std::map<std::pair<int, int>, float> firstSeen;
  std::vector<std::pair<int, int>> cells;
  for (GameStone* stone : chain) cells.push_back({stone->posX(), stone->posY()});
  swipe->endSwipe();
  auto effects = level.get<EffectsLayer>();
  float time = 0;
  for (int frame = 0; frame < 120; ++frame) {
    level.game->displayFrame();
    time += m3::HeadlessGame::DISPLAY_FRAME;
    for (const Burst& b : bursts(*effects)) firstSeen.emplace(std::make_pair(b.x, b.y), time);
  }
  // The chain goes off in steps of 0.1 s (its first child with the chain's
  // own stone, each further one a step later).
  std::vector<float> times;
  for (const auto& cell : cells)
    if (auto found = firstSeen.find(cell); found != firstSeen.end()) times.push_back(found->second);
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  ASSERT_GE(times.size(), 3u) << "the chain's stones did not burst one after another";
  for (std::size_t i = 1; i < times.size(); ++i) {
    const float gap = times[i] - times[i - 1];
    const float steps = std::round(gap / 0.1f);
    EXPECT_GE(steps, 1.0f) << i;
    EXPECT_NEAR(gap, steps * 0.1f, 0.035f) << i;
  }
}

TEST_F(BurstsOnTheBoard, TheCombinedStonesSlideIntoTheNewBonusAndNoOtherDoes) {
  demoboard::Level level(3, 5);
  ASSERT_TRUE(level.settle());
  auto& field = *level.game->field;
  auto stones = level.get<vantrel::graphics::layers::StoneLayer>();
  const auto bonus = field.getStone(2, 2), joined = field.getStone(3, 2), other = field.getStone(4, 2);
  ASSERT_TRUE(bonus && joined && other);
  auto match = std::make_shared<vantrel::game::Explosion>(bonus);
  match->createdBonus(bonus);
  match->addExplosion(bonus, vantrel::game::ExplosionEffect::COMBINE_TWEEN);
  match->addExplosion(joined, vantrel::game::ExplosionEffect::COMBINE_TWEEN);
  match->addExplosion(other, vantrel::game::ExplosionEffect::NONE);
  auto at = [&](const std::shared_ptr<GameStone>& stone) {
    auto* wrapper = stones->getStoneWrapper(stone.get());
    return std::make_pair(wrapper->x(), wrapper->y());
  };
  const auto otherWas = at(other);
  level.get<EffectsLayer>()->combineTween(match);
  level.graphics.step(0.1f);
  EXPECT_GT(at(joined).first, 2 * 64 + 32) << "still on its way at 0.1 s";
  level.graphics.step(0.15f);
  EXPECT_EQ(at(joined), std::make_pair(2.0f * 64 + 32, 2.0f * 64 + 32)) << "in the bonus's cell after 0.2 s";
  EXPECT_EQ(at(bonus), std::make_pair(2.0f * 64 + 32, 2.0f * 64 + 32));
  EXPECT_EQ(at(other), otherWas);
}

}  // namespace
