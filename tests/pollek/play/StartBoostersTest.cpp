// The chosen start boosters land on the board once their first move is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "foundation/Value.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/game/timeline/actions/view/StartBoostersAnimation.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace playtest {
namespace {

using foundation::Value;

struct Chosen {
  explicit Chosen(std::initializer_list<const char*> names) {
    Value map = Value::map();
    for (const char* name : names) map.set(name, true);
    vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = map;
  }
  ~Chosen() { vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = Value::map(); }
};

std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> boosters(int firstMove, int squares) {
  return std::make_shared<vantrel::dataSourcesObjs::StartBoosterDataSource>(Value::map(
      {{"firstMove", firstMove},
       {"startBoosters", Value::array({Value::map({{"type", "makeSuper"}, {"count", 1}}),
                                       Value::map({{"type", "makeIceCream"}, {"count", 1}}),
                                       Value::map({{"type", "explodeSquare"}, {"count", squares}})})}}));
}

std::vector<GameStone*> withEffect(const GameField& field, const StoneEffect* effect) {
  std::vector<GameStone*> found;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x)
      if (const GameStonePtr& s = field.getStone(x, y); s && s->effect() == effect) found.push_back(s.get());
  return found;
}

TEST(StartBoostersController, TheBonusBoostersLandAtGameStartApartFromEachOther) {
  Chosen chosen({"makeSuper", "makeIceCream"});
  auto level = demoLevel(4);
  PlayedLevel played(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
  played.settle();
  const auto supers = withEffect(*played.field, StoneEffect::SUPER);
  const auto iceCreams = withEffect(*played.field, StoneEffect::ICE_CREAM);
  ASSERT_EQ(supers.size(), 1u);
  ASSERT_EQ(iceCreams.size(), 1u);
  EXPECT_FALSE(std::abs(supers[0]->posX() - iceCreams[0]->posX()) <= 1 &&
               std::abs(supers[0]->posY() - iceCreams[0]->posY()) <= 1)
      << "the ice cream is not placed next to the super";
  EXPECT_EQ(played.counter->getValue(LevelCounter::MOVE_COUNT), 0);
  EXPECT_FALSE(played.factory->interactionController->isLocked("BOOSTER"));
  auto controller = played.injector->getInstance<controllers::StartBoostersController>();
  EXPECT_FALSE(controller->canExecute()) << "placed once for the level";
}

TEST(StartBoostersController, ALaterFirstMoveWaitsForTheCycleThatReachesIt) {
  Chosen chosen({"makeSuper", "explodeSquare"});
  auto level = demoLevel(6);
  PlayedLevel played(*level, 6, 4, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(2, 2); });
  // A booster chosen on the board screen and not yet applied.
  struct InUse : vantrel::booster::BoosterController {
    bool isHandler() const override { return inUse; }
    void useCancel() override {
      if (!inUse) return;
      inUse = false;
      ++cancels;
    }
    void useStartBoosters() override { ++startBoostersUsed; }
    bool inUse = true;
    int cancels = 0;
    int startBoostersUsed = 0;
  };
  auto screen = std::make_shared<InUse>();
  played.injector->map<vantrel::booster::BoosterController>().toValue(
      Value(std::static_pointer_cast<foundation::Object>(screen)));
  played.settle();
  generators::RandomGenerator choice;
  choice.initSeed(3);
  ASSERT_TRUE(withEffect(*played.field, StoneEffect::SUPER).empty());
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_TRUE(withEffect(*played.field, StoneEffect::SUPER).empty()) << "one move made, two needed";
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_EQ(played.counter->getValue(LevelCounter::MOVE_COUNT), 2);
  EXPECT_EQ(withEffect(*played.field, StoneEffect::SUPER).size(), 1u);
  EXPECT_FALSE(played.factory->interactionController->isLocked());
  EXPECT_EQ(screen->cancels, 1) << "the booster in use gave way to the drop";
  EXPECT_EQ(screen->startBoostersUsed, 0);
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_EQ(screen->startBoostersUsed, 1) << "spent with the next move";
}

TEST(StartBoostersController, ABonusBoosterCountOtherThanOneNeverMatchesItsNeed) {
  Chosen chosen({"makeSuper"});
  auto level = demoLevel(4);
  auto data = boosters(0, 2);
  data->getData("makeSuper")->count = 2;
  PlayedLevel played(*level, 4, 9, [&](vantrel::FieldBuilderDO& input) { input.boosters = data; });
  played.settle();
  EXPECT_TRUE(withEffect(*played.field, StoneEffect::SUPER).empty());
  EXPECT_TRUE(played.injector->getInstance<controllers::StartBoostersController>()->canExecute());
}

// When the board's "BOOSTER" lock came and went, and when the level heard
// "startBoosterFinished", in timeline frames (0.01 s); -1 for never.
struct BoosterFrames {
  explicit BoosterFrames(PlayedLevel& played) : played(played) {
    heard = foundation::events::EventListener::lambda(
        [this](foundation::events::Event&) { finished = this->played.timeline->currentFrame(); });
    played.dispatcher->addEventListener(vantrel::graphics::M3GameEvent::START_BOOSTER_FINISHED, heard);
    look();
  }
  ~BoosterFrames() { played.dispatcher->removeEventListener(vantrel::graphics::M3GameEvent::START_BOOSTER_FINISHED, heard); }
  void look() {
    const bool now = played.factory->interactionController->isLocked("BOOSTER");
    if (now && locked < 0) locked = played.timeline->currentFrame();
    if (!now && locked >= 0 && unlocked < 0) unlocked = played.timeline->currentFrame();
  }
  PlayedLevel& played;
  foundation::events::EventListener heard;
  int locked = -1, unlocked = -1, finished = -1;
};

// The boosters' times are the model's own: the clip leaves after the
// character (1.1 s), plays its start and its show for the number of kinds,
// then 1.5 s per kind until the board unlocks; the finish follows 0.1 s later.
TEST(StartBoostersController, TheBoardUnlocksAndTheFinishComesAtFixedTimes) {
  struct Case {
    std::initializer_list<const char*> names;
    int unlockAfter;  // frames from the lock
  };
  const Case cases[] = {{{"makeSuper"}, 110 + 80 + 60 + 150}, {{"makeSuper", "makeIceCream", "explodeSquare"}, 110 + 80 + 80 + 450}};
  for (const Case& c : cases) {
    Chosen chosen(c.names);
    auto level = demoLevel(4);
    PlayedLevel played(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
    BoosterFrames frames(played);
    played.stepEach([&] { frames.look(); });
    ASSERT_GE(frames.locked, 0) << c.names.size() << " kinds";
    EXPECT_NEAR(frames.unlocked - frames.locked, c.unlockAfter, 2) << c.names.size() << " kinds";
    EXPECT_NEAR(frames.finished - frames.unlocked, 10, 2) << c.names.size() << " kinds";
  }
}

// A board that shows nothing (the hints' board copy, a replay without a
// window) plays the start boosters as the shown board does.
TEST(StartBoostersController, ABoardWithoutViewsPlaysThemTheSameWay) {
  Chosen chosen({"makeSuper", "makeIceCream", "explodeSquare"});
  auto level = demoLevel(4);
  PlayedLevel shown(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
  PlayedLevel bare(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
  bare.field->unitTest = true;
  // Both levels run on the one display clock.
  BoosterFrames a(shown), b(bare);
  while (shown.busy() || bare.busy()) shown.step();
  EXPECT_EQ(withEffect(*bare.field, StoneEffect::SUPER).size(), withEffect(*shown.field, StoneEffect::SUPER).size());
  EXPECT_EQ(withEffect(*bare.field, StoneEffect::ICE_CREAM).size(), 1u);
  EXPECT_EQ(b.finished, a.finished) << "\"startBoosterFinished\" comes at the same frame";
  EXPECT_EQ(bare.hash(), shown.hash());
  EXPECT_EQ(bare.cascadeHashes, shown.cascadeHashes);
}

// The booster clip's animations, each with the frame it was asked at.
// The board character's steps land among them.
struct ClipSteps {
  using Data = vantrel::game::timeline::actions::view::StartBoostersAnimationData;
  explicit ClipSteps(PlayedLevel& played) : played(played) {
    Data::onPlay() = [this, &played](const std::string& name) { steps.emplace_back(name, played.timeline->currentFrame()); };
    hero = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
      steps.emplace_back(static_cast<vantrel::game::events::HeroEvent&>(e).stateDescription()->animationToPlay, this->played.timeline->currentFrame());
    });
    played.dispatcher->addEventListener(vantrel::game::events::HeroEvent::PLAY, hero);
  }
  ~ClipSteps() {
    Data::onPlay() = nullptr;
    played.dispatcher->removeEventListener(vantrel::game::events::HeroEvent::PLAY, hero);
  }
  PlayedLevel& played;
  foundation::events::EventListener hero;
  std::vector<std::pair<std::string, int>> steps;
};

// The clip keeps the model's times: start after the character (1.1 s), the
// show after "start" (0.8 s), the cycles on the first cycle's rhythm
// (0.5 s in, 0.4 s out) whatever the number of kinds, the end 1.5 s a kind
// after the rhythm starts, which is where the board unlocks. The character
// comes back as the cycles begin.
TEST(StartBoostersController, TheClipsStepsStartAtTheFixedTimes) {
  using Steps = std::vector<std::pair<std::string, int>>;
  struct Case {
    std::initializer_list<const char*> names;
    Steps expected;  // frames from the lock
  };
  const Case cases[] = {
      {{"makeSuper"},
       {{"start", 110}, {"show1", 190}, {"cycleIn1", 250}, {"characterIn", 250},
        {"cycleOut1", 300}, {"end", 400}}},
      {{"makeSuper", "makeIceCream", "explodeSquare"},
       {{"start", 110}, {"show3", 190}, {"cycleIn3", 270}, {"characterIn", 270},
        {"cycleIn3", 360}, {"cycleOut3", 320},
        {"cycleIn3", 450}, {"cycleOut3", 410}, {"cycleOut3", 500}, {"end", 720}}},
  };
  for (const Case& c : cases) {
    Chosen chosen(c.names);
    auto level = demoLevel(4);
    PlayedLevel played(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
    BoosterFrames frames(played);
    ClipSteps clip(played);
    played.stepEach([&] { frames.look(); });
    ASSERT_GE(frames.locked, 0);
    Steps seen;
    for (const auto& [name, frame] : clip.steps) seen.emplace_back(name, frame - frames.locked);
    auto byFrame = [](const auto& a, const auto& b) { return a.second < b.second; };
    Steps expected = c.expected;
    std::stable_sort(expected.begin(), expected.end(), byFrame);
    std::string listed;
    for (const auto& [name, frame] : seen) listed += name + "@" + std::to_string(frame) + " ";
    ASSERT_EQ(seen.size(), expected.size()) << c.names.size() << " kinds: " << listed;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].first, expected[i].first) << c.names.size() << " kinds, step " << i;
      EXPECT_NEAR(seen[i].second, expected[i].second, 2) << seen[i].first;
    }
    EXPECT_NEAR(clip.steps.back().second, frames.unlocked, 2) << "the clip ends as the board unlocks";
  }
}

// Boosters dropped after a move: the board character leaves as they drop,
// the clip starts the 1.1 s it takes later, and it is back as the cycles
// begin. On a boss level nobody leaves and the clip starts at once.
TEST(StartBoostersController, TheBoardCharacterStepsOutForTheDropAndBackForTheCycles) {
  struct Case {
    int level, seed;
    bool boss;
  };
  for (const Case c : {Case{6, 4, false}, Case{6, 4, true}}) {
    SCOPED_TRACE(c.boss ? "boss" : "no boss");
    Chosen chosen({"makeSuper"});
    auto level = demoLevel(c.level);
    PlayedLevel played(*level, c.level, c.seed, [&](vantrel::FieldBuilderDO& input) {
      input.boosters = boosters(1, 0);
      input.gameModeBossFight = c.boss;
    });
    played.settle();
    ClipSteps clip(played);
    generators::RandomGenerator choice;
    choice.initSeed(3);
    ASSERT_TRUE(played.playRandomMove(choice));
    played.settle();
    std::map<std::string, int> at;
    std::vector<std::string> order;
    for (const auto& [name, frame] : clip.steps) {
      if (!at.count(name)) at[name] = frame;
      order.push_back(name);
    }
    ASSERT_TRUE(at.count("start") && at.count("cycleIn1")) << "the clip played";
    if (c.boss) {
      EXPECT_FALSE(at.count("characterOut") || at.count("characterIn"));
      continue;
    }
    ASSERT_TRUE(at.count("characterOut") && at.count("characterIn"));
    EXPECT_NEAR(at["start"] - at["characterOut"], 110, 2);
    EXPECT_NEAR(at["characterIn"], at["cycleIn1"], 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "characterOut"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "characterIn"), 1);
  }
}

// A headless board plays none of the clip and ends as the shown one.
TEST(StartBoostersController, AHeadlessBoardSkipsTheClip) {
  Chosen chosen({"makeSuper", "explodeSquare"});
  auto level = demoLevel(4);
  PlayedLevel bare(*level, 4, 9, [](vantrel::FieldBuilderDO& input) { input.boosters = boosters(0, 2); });
  bare.field->unitTest = true;
  ClipSteps clip(bare);
  bare.settle();
  EXPECT_TRUE(clip.steps.empty());
  EXPECT_EQ(withEffect(*bare.field, StoneEffect::SUPER).size(), 1u);
}

}  // namespace
}  // namespace playtest
