// The mechanics' demo levels played twice by the seeded player: with the
// board on screen (headless engine, the demo pack's graphics) and as `m3
// play` plays them, with no stone graphics. Both show every step of the
// level's chests, climbers, belts, ghosts, ink, inkwells, flowers or swap
// blocks through its view action, and both play the same game: the waits the
// model takes from those views do not depend on a picture running.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ChestGlowViewAction.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnViewAction.h"
#include "vantrel/game/timeline/actions/view/ClimbMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"
#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"
#include "vantrel/game/timeline/actions/view/InkwellSpawnInkViewAction.h"
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"
#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"

namespace {

using vantrel::game::timeline::GameTimeline;
namespace view = vantrel::game::timeline::actions::view;

// Every move gets at least 10 s of display frames, then more while the
// level is busy (a chest waiting for room); both games take the same frames
// as long as they agree.
constexpr int FRAMES_PER_MOVE = 600;
constexpr int MAX_FRAMES_PER_MOVE = 6000;

struct Played {
  std::vector<std::uint64_t> boards;
  std::vector<int> scores;
  std::string replay;
  std::map<std::type_index, int> shown;
  int unopenedFlowers = 0;
};

int unopenedFlowers(const vantrel::game::GameField& field) {
  int n = 0;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x)
      if (const auto& stone = field.getStone(x, y))
        if (stone->stoneType() == vantrel::game::StoneType::FLOWER && stone->notBlocked())
          n += !(stone->flowerColors && stone->flowerColors->created);
  return n;
}

// `random` picks the moves; `game` is played on the display clock.
Played play(m3::HeadlessGame& game, vantrel::game::generators::RandomGenerator& random, int moves) {
  Played played;
  std::vector<GameTimeline::ViewRecord> records;
  game.timeline->recordViews(&records);
  auto playOut = [&] {
    for (int i = 0; i < MAX_FRAMES_PER_MOVE && (i < FRAMES_PER_MOVE || game.busy()); ++i) game.displayFrame();
  };
  playOut();
  for (int move = 0; move < moves && game.status() == 0 && game.playRandomMove(random); ++move) {
    playOut();
    EXPECT_FALSE(game.busy()) << "move " << move;
    played.boards.push_back(game.hash());
    played.scores.push_back(game.scores());
    played.unopenedFlowers += unopenedFlowers(*game.field);
  }
  game.timeline->recordViews(nullptr);
  for (const auto& record : records) ++played.shown[std::type_index(*record.type)];
  played.replay = m3::HeadlessGame::replayText();
  return played;
}

struct Case {
  int level;
  int seed;
  int moves;
  std::vector<std::type_index> views;
};

TEST(MechanicDemoLevelsView, EveryMechanicStepIsShownAndTheGameIsTheSameWithoutPictures) {
  using T = std::type_index;
  const Case cases[] = {
      {13, 4, 6, {T(typeid(view::ChestGlowViewAction)), T(typeid(view::ChestSpawnViewAction)),
                  T(typeid(view::ChestSpawnEndViewAction))}},
      // The flowers open as the board comes into view; the check below.
      {21, 4, 4, {}},
      {23, 4, 6, {T(typeid(view::GhostSpawnViewAction)), T(typeid(view::GhostHideOldAction))}},
      {46, 4, 6, {T(typeid(view::InkElementCreateAction))}},
      {47, 4, 3, {T(typeid(view::InkwellSpawnInkViewAction))}},
      {55, 4, 6, {T(typeid(view::ClimbMoveViewAction)), T(typeid(view::MoveStoneSwapActionView))}},
      {66, 4, 4, {T(typeid(view::ConveyorMoveViewAction))}},
      {67, 4, 4, {T(typeid(view::SwapblockMoveViewAction))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(c.seed));
    Played bare;
    {
      m3::ContentPack pack(M3_TEST_CONTENT_DIR);
      auto source = pack.load(c.level);
      m3::HeadlessGame::prepare(*source);
      m3::HeadlessGame game(*source, c.level, c.seed);
      vantrel::game::generators::RandomGenerator random;
      random.initSeed(c.seed);
      bare = play(game, random, c.moves);
    }
    demoboard::Level level(c.level, c.seed);
    const Played seen = play(*level.game, level.random, c.moves);
    ASSERT_EQ(seen.boards.size(), static_cast<std::size_t>(c.moves));
    EXPECT_EQ(seen.boards, bare.boards);
    EXPECT_EQ(seen.scores, bare.scores);
    EXPECT_EQ(seen.replay, bare.replay);
    for (const std::type_index& type : c.views) {
      EXPECT_GT(seen.shown.count(type) ? seen.shown.at(type) : 0, 0) << type.name() << " on screen";
      EXPECT_EQ(bare.shown.count(type) ? bare.shown.at(type) : 0, seen.shown.count(type) ? seen.shown.at(type) : 0)
          << type.name() << " without pictures";
    }
    EXPECT_EQ(seen.unopenedFlowers, 0) << "every flower on the board has been shown opening";
  }
}

}  // namespace
