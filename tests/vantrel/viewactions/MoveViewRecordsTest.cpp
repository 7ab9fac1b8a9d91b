// A demo level with its board on screen (headless engine), played a step of
// the timeline at a time with the timeline recording the view actions that
// run: each view shows what the model did, at the step the model did it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"
#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/ShowStoneExploisionAction.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameStone;
using vantrel::game::GameStonePtr;
using vantrel::game::timeline::GameTimeline;
namespace view = vantrel::game::timeline::actions::view;
using Records = std::vector<GameTimeline::ViewRecord>;
using Stones = std::set<const GameStone*>;

// What the model did in one display frame of one timeline step (two, when
// the clock's rounding plays two), and the views recorded meanwhile.
struct Step {
  int from = 0;
  int to = 0;
  Stones moved;
  Stones destroyed;
  Stones fallViews;
  int explosionViews = 0;
};

struct RecordedMove {
  explicit RecordedMove(demoboard::Level& level) : level(level), timeline(*level.game->timeline) {
    timeline.recordViews(&records);
    look();
  }
  ~RecordedMove() { timeline.recordViews(nullptr); }

  // Every stone's place; stones seen are kept so that none is taken for another.
  void look() {
    places.clear();
    const auto& field = *level.game->field;
    for (int y = 0; y < field.height(); ++y)
      for (int x = 0; x < field.width(); ++x)
        if (field.getCell(x, y))
          if (const GameStonePtr& stone = field.getStone(x, y)) {
            places[stone.get()] = {x, y};
            seen.insert(stone);
          }
  }

  // Steps until the level rests.
  std::vector<Step> play() {
    std::vector<Step> steps;
    for (int n = 0; n < 5000 && (level.game->busy() || level.game->analysing()); ++n) {
      Step step;
      step.from = timeline.currentFrame();
      const std::size_t recorded = records.size();
      const auto before = places;
      Stones destroyedBefore;
      for (const GameStonePtr& stone : seen)
        if (stone->isDestroyed()) destroyedBefore.insert(stone.get());
      level.game->displayFrame(0.01f);
      step.to = timeline.currentFrame();
      look();
      for (const auto& [stone, at] : places) {
        const auto was = before.find(stone);
        if (was == before.end() || was->second != at) step.moved.insert(stone);
      }
      for (const GameStonePtr& stone : seen)
        if (stone->isDestroyed() && !destroyedBefore.count(stone.get())) step.destroyed.insert(stone.get());
      for (std::size_t i = recorded; i < records.size(); ++i) {
        const GameTimeline::ViewRecord& record = records[i];
        // The each-frame members (the fall step) run once the frame is played.
        EXPECT_TRUE(record.frame >= step.from && record.frame <= step.to)
            << "a view of frame " << record.frame << " ran in the step of frames " << step.from << " to " << step.to;
        if (*record.type == typeid(view::FallStoneViewAction)) step.fallViews.insert(record.stone);
        if (*record.type == typeid(view::ShowStoneExploisionAction)) ++step.explosionViews;
      }
      steps.push_back(std::move(step));
    }
    EXPECT_FALSE(level.game->busy());
    return steps;
  }

  demoboard::Level& level;
  GameTimeline& timeline;
  Records records;
  std::map<const GameStone*, std::pair<int, int>> places;
  std::set<GameStonePtr> seen;
};

std::size_t countOf(const Records& records, const std::type_info& type) {
  std::size_t n = 0;
  for (const auto& record : records) n += *record.type == type ? 1 : 0;
  return n;
}

// Two plain stones of one colour side by side: swapping them makes no match.
std::pair<GameStonePtr, GameStonePtr> twins(const vantrel::game::GameField& field) {
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x + 1 < field.width(); ++x) {
      const GameStonePtr& a = field.getStone(x, y);
      const GameStonePtr& b = field.getStone(x + 1, y);
      if (a && b && a->isMovable() && b->isMovable() && a->stoneType() == b->stoneType() &&
          a->effect() == vantrel::game::StoneEffect::NONE && b->effect() == vantrel::game::StoneEffect::NONE &&
          a->getBlockersLevel() == 0 && b->getBlockersLevel() == 0)
        return {a, b};
    }
  return {};
}

TEST(MoveViewRecords, ASwapWithoutAMatchShowsTheSwapAndBackAndNothingElse) {
  demoboard::Level level(1, 7);
  ASSERT_TRUE(level.settle());
  const auto [one, two] = twins(*level.game->field);
  ASSERT_TRUE(one);
  const std::uint64_t before = level.game->hash();
  RecordedMove move(level);
  const int frame = move.timeline.currentFrame();
  level.game->drag(one, Direction::RIGHT);
  ASSERT_EQ(countOf(move.records, typeid(view::DummySwapViewAction)), 1u);
  for (const auto& record : move.records) EXPECT_EQ(record.frame, frame) << "the swap's views start with the drag";
  for (const Step& step : move.play()) {
    EXPECT_TRUE(step.moved.empty() && step.destroyed.empty());
    EXPECT_TRUE(step.fallViews.empty());
    EXPECT_EQ(step.explosionViews, 0);
  }
  EXPECT_EQ(countOf(move.records, typeid(view::DummySwapViewAction)), 1u);
  EXPECT_EQ(level.game->hash(), before);
}

// The first plain move the level offers.
std::pair<GameStonePtr, const Direction*> plainMove(demoboard::Level& level) {
  for (const auto& candidate : level.game->possibleMoves())
    if (candidate->stone() && candidate->direction() && !candidate->isSuper())
      return {candidate->stone()->sharedFromThis<GameStone>(), candidate->direction()};
  return {nullptr, nullptr};
}

TEST(MoveViewRecords, AMatchShowsItsSwapItsExplosionsAndEachFallStepAsTheModelTakesThem) {
  demoboard::Level level(1, 7);
  ASSERT_TRUE(level.settle());
  const auto [stone, direction] = plainMove(level);
  ASSERT_TRUE(stone) << "the demo level offers a plain move";
  RecordedMove move(level);
  const int dragged = move.timeline.currentFrame();
  level.game->drag(stone, direction);
  const std::size_t swaps = countOf(move.records, typeid(view::RegularSwapViewAction)) +
                            countOf(move.records, typeid(view::MergeSwapViewAction));
  EXPECT_EQ(swaps, 1u) << "the swap is shown as the drag is made";
  // The swap itself is the model's before any step.
  move.look();
  const std::vector<Step> steps = move.play();
  int firstExplosion = -1;
  int fallSteps = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("frames " + std::to_string(step.from) + " to " + std::to_string(step.to));
    // Explosions are shown in the step the model explodes stones, and only then.
    EXPECT_EQ(step.explosionViews > 0, !step.destroyed.empty());
    if (!step.destroyed.empty() && firstExplosion < 0) firstExplosion = step.from;
    // Every stone the model moves or brings in falls on screen in that step,
    // and no other.
    EXPECT_EQ(step.fallViews, step.moved);
    fallSteps += step.fallViews.empty() ? 0 : 1;
  }
  EXPECT_GT(firstExplosion, dragged) << "the model explodes once the swap view has played";
  EXPECT_GT(fallSteps, 0);
  EXPECT_EQ(countOf(move.records, typeid(view::DummySwapViewAction)), 0u);
}

// A fall step runs in a frame that the display clock has passed by the end of
// its display frame: the view starts as far into its fall as the display is
// past the frames, and keeps the model's time from there to its landing.
TEST(MoveViewRecords, FallViewsStartAsFarIntoTheirFallAsTheDisplayIsAheadAndKeepTheModelsTime) {
  using vantrel::graphics::wrapperAnimators::FallAnimator;
  for (const int seed : {7, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    demoboard::Level level(1, seed);
    ASSERT_TRUE(level.settle());
    const auto [stone, direction] = plainMove(level);
    ASSERT_TRUE(stone);
    RecordedMove move(level);
    level.game->drag(stone, direction);
    // Each fall on screen and the frame its first step ran in.
    std::map<const GameStone*, std::pair<const FallAnimator*, int>> falls;
    auto animatorOf = [&level](const GameStone* stone) {
      vantrel::graphics::StoneWrapper* wrapper = level.scene->stones().getStoneWrapper(stone);
      return wrapper ? dynamic_cast<const FallAnimator*>(wrapper->currentAnimator()) : nullptr;
    };
    int started = 0, advanced = 0, checked = 0;
    for (int n = 0; n < 5000 && (level.game->busy() || level.game->analysing()); ++n) {
      const std::size_t from = move.records.size();
      // Two or three frames a display frame, and a rest carried.
      level.game->displayFrame(0.025f);
      for (std::size_t i = from; i < move.records.size(); ++i) {
        const GameTimeline::ViewRecord& record = move.records[i];
        if (*record.type != typeid(view::FallStoneViewAction)) continue;
        const FallAnimator* animator = animatorOf(record.stone);
        ASSERT_TRUE(animator) << "a fall view falls";
        auto found = falls.find(record.stone);
        if (found != falls.end() && found->second.first == animator) continue;  // a further step
        falls[record.stone] = {animator, record.frame};
        ++started;
        advanced += animator->time() > 0 ? 1 : 0;
      }
      const float ahead = move.timeline.frameTimeAhead();
      for (auto at = falls.begin(); at != falls.end();) {
        const auto& [animator, frame] = at->second;
        if (animatorOf(at->first) != animator) {
          at = falls.erase(at);
          continue;
        }
        // The display's time since the step's frame.
        const float since = ahead + static_cast<float>(move.timeline.currentFrame() - frame) * 0.01f;
        EXPECT_NEAR(animator->time(), since, 1e-4f) << "frame " << move.timeline.currentFrame();
        ++checked;
        ++at;
      }
    }
    EXPECT_GT(started, 0);
    EXPECT_GT(advanced, 0) << "some falls start inside a display frame";
    EXPECT_GT(checked, started);
    // Once the bounces are over, every view stands on its stone's cell.
    for (int i = 0; i < 40; ++i) level.game->displayFrame(0.025f);
    const auto& field = *level.game->field;
    for (int y = 0; y < field.height(); ++y)
      for (int x = 0; x < field.width(); ++x)
        if (const GameStonePtr& stone = field.getCell(x, y) ? field.getStone(x, y) : nullptr)
          if (vantrel::graphics::StoneWrapper* wrapper = level.scene->stones().getStoneWrapper(stone.get())) {
            const auto centre = level.scene->stones().cellCentre(x, y);
            EXPECT_EQ(wrapper->x(), centre.x) << x << "," << y;
            EXPECT_EQ(wrapper->y(), centre.y) << x << "," << y;
          }
  }
}

}  // namespace
