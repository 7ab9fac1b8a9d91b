// The characters beside a boss demo level, played by a seeded player on the
// production wiring: the boss goes through its stages as its goal counter
// passes the thirds, its labels follow its stage, and the player's
// character plays its own plain labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "animation/support/RigBundle.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/hero/Hero.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/field/PollekHeroContainer.h"

namespace {

using vantrel::game::hero::HeroState;
using pollek::ui::field::PollekHeroContainer;

// Every label a character may play, 0.3 s each; the opponent's with each stage.
std::string heroesKit() {
  const std::vector<std::string> plain = {"characterPassiveIdle", "characterIdle", "last5MovesIdle", "last5MovesLastActionToWin",
                                          "last5Moves", "lastActionToWin", "collectingItemIdle", "collectingItem",
                                          "collectingItemFinished", "successfulMove", "collectingPoster",
                                          "collectingPosterFinished", "idleSpawnBooster", "prepareSpawnBooster",
                                          "spawnBooster"};
  // These nine get a stage suffix in the loop below, which makes 27 labels; with the four
  // unsuffixed ones the boss has 31 animations.
  const std::vector<std::string> staged = {"characterPassiveIdle", "characterIdle", "last5Moves", "last5MovesIdle",
                                           "prepareSpawnBlocker", "characterBlockerIdle", "spawnBlocker",
                                           "abortSpawnBlocker", "playerLoser"};
  std::string text = "skeleton heroes frameRate=10 version=1.0 transforms=local\n"
                     "image body shape=circle color=#ffffff w=8 h=8\n";
  // Appends to text by reference, so the armatures follow the skeleton and image lines they depend
  // on. The pivot of 4, 4 is the middle of the 8 by 8 body.
  const auto armature = [&](const char* name, const char* bone, const std::vector<std::string>& labels) {
    text += std::string("armature ") + name + "\nbone root\nbone " + bone + " parent=root\nskin default\nslot " + bone +
            " parent=" + bone + " z=0\ndisplay body type=image pX=4 pY=4\n";
    // Durations are in frames: 3 frames at frameRate=10 last 0.3 s.
    for (const std::string& label : labels) text += "animation " + label + " duration=3 loop=1\n";
  };
  // The two characters name their inner bone differently: "stone_container" here, "container" for
  // the boss.
  armature("MainCharacter", "stone_container", plain);
  std::vector<std::string> boss = {"lastActionToWin", "last5MovesLastActionToWin", "changeSTG12", "changeSTG23"};
  for (const char* stage : {HeroState::STG1, HeroState::STG2, HeroState::STG3})
    for (const std::string& label : staged) boss.push_back(label + stage);
  armature("AntagonistCharacter", "container", boss);
  return text;
}

// Keeps every label its state machine asks for.
struct RecordingView : vantrel::graphics::hero::CharacterAnimationView {
  void playStateAnimation(const std::string& name, std::optional<bool> doRepeat, Callback callback) override {
    // Noted before the call is passed on, so that a label requested from inside it lands after
    // this one and the list keeps the order of the requests.
    played.push_back(name);
    // Passing the call on keeps the real animation running and hands over the callback; recording
    // alone would drop it.
    CharacterAnimationView::playStateAnimation(name, doRepeat, std::move(callback));
  }
  std::vector<std::string> played;
};

}  // namespace

namespace heroestest {

// Replaces only the creation of the view, so the hero logic under test stays that of
// PollekHeroContainer.
struct RecordingContainer : PollekHeroContainer {
  INJECT_DECLARE();
  std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> newCharacterView() override {
    return std::make_shared<RecordingView>();
  }
  const std::vector<std::string>& played() const {
    // The cast holds because newCharacterView above makes nothing but RecordingView. A view must
    // exist by now, and the list belongs to the current view, so it has to be fetched again after
    // changeHero.
    return static_cast<RecordingView*>(getCharacterAnimationView())->played;
  }
  vantrel::game::hero::Hero* hero() const { return heroController(); }
};

INJECT_CLASS(RecordingContainer, "test.heroes.RecordingContainer", "com.tramlo.pollek.ui.field.PollekHeroContainer", "{}")
    .ctor<>();

}  // namespace heroestest

namespace {

using heroestest::RecordingContainer;

bool endsWith(const std::string& s, const std::string& tail) {
  // The length test comes first because the subtraction is unsigned and would wrap for a short
  // label. "characterIdleSTG2" has 17 characters, so its last 4 are compared from index 13.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(BossLevelHeroes, TheBossPlaysItsStagesAndThePlayerHisOwnLabels) {
  auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
  factory->readGfxObkect(animtest::bundleFromSource(heroesKit()));
  auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
  library->setFactory(factory);
  vantrel::loader::AssetManager::addLibrary("COMMON", library);
  int stagesSeen = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The game is built on *level, so the level is declared first and destroyed last.
    auto level = playtest::demoLevel(37);
    playtest::PlayedLevel game(*level, 37, seed);
    // The board screen's holder of a boss level shows the boss; a second one is turned to the player.
    auto player = std::make_shared<RecordingContainer>();
    auto boss = std::make_shared<RecordingContainer>();
    game.injector->injectInto(player);
    game.injector->injectInto(boss);
    // The view exists once the container has been injected, and on this level it starts out as the
    // boss.
    ASSERT_EQ(boss->getCharacterAnimationView()->heroClassName(), "AntagonistCharacter");
    player->changeHero("PROTAGONIST");
    ASSERT_EQ(player->getCharacterAnimationView()->heroClassName(), "MainCharacter");
    EXPECT_EQ(player->stonesContainer(), player->getCharacterAnimationView()->getStoneContainer());
    game.settle();
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(seed);
    // Stops after 14 moves, when the level is decided or when no move can be played. Settling
    // after a move lets its cascades and animations finish before the next one.
    for (int n = 0; n < 14 && game.status() == 0 && game.playRandomMove(choice); ++n) game.settle();

    const std::vector<std::string>& bossPlayed = boss->played();
    ASSERT_FALSE(bossPlayed.empty());
    EXPECT_EQ(bossPlayed.front(), "characterPassiveIdleSTG1");
    // Each label carries the stage the boss is in when it plays.
    std::string stage = HeroState::STG1;
    // Replays the labels while tracking the expected stage. For characterPassiveIdleSTG1,
    // changeSTG12, characterPassiveIdleSTG2 the stage turns to STG2 at the second label, and the
    // third has to end with it.
    for (std::size_t i = 0; i < bossPlayed.size(); ++i) {
      const std::string& label = bossPlayed[i];
      if (label == "changeSTG12" || label == "changeSTG23") {
        stage = label == "changeSTG12" ? HeroState::STG2 : HeroState::STG3;
        // The change ends, and the boss idles in its new stage (unless the next change replaced it).
        if (i + 1 < bossPlayed.size() && bossPlayed[i + 1] != "changeSTG23") {
          EXPECT_EQ(bossPlayed[i + 1], "characterPassiveIdle" + stage);
        }
      } else if (label != "lastActionToWin" && label != "last5MovesLastActionToWin") {
        EXPECT_TRUE(endsWith(label, stage)) << label << " in " << stage;
      }
    }
    const int bossStage = game.factory->bossFightController->bossStage();
    EXPECT_EQ(boss->hero()->curStage(), "STG" + std::to_string(bossStage));
    const auto count = [&](const char* label) { return std::count(bossPlayed.begin(), bossPlayed.end(), label); };
    // A boss that ends in stage 2 has made the first change once and the second not at all; in
    // stage 3 both were made once, with no repeats.
    EXPECT_EQ(count("changeSTG12"), bossStage >= 2 ? 1 : 0);
    EXPECT_EQ(count("changeSTG23"), bossStage >= 3 ? 1 : 0);
    // Adds the number of changes of this seed: 0, 1 or 2.
    stagesSeen += bossStage - 1;
    // rfind at position 0 is a prefix test, so the label counts whatever stage suffix it has.
    EXPECT_GT(std::count_if(bossPlayed.begin(), bossPlayed.end(),
                            [](const std::string& l) { return l.rfind("prepareSpawnBlocker", 0) == 0; }),
              0)
        << "the boss gets ready to throw";
    for (const std::string& label : player->played())
      EXPECT_FALSE(endsWith(label, "STG1") || endsWith(label, "STG2") || endsWith(label, "STG3")) << label;
    EXPECT_EQ(player->played().front(), "characterPassiveIdle");
    // The containers are let go while the game whose injector filled them still exists.
    player->dispose();
    boss->dispose();
  }
  // Checked over the three seeds together, since a single one may end before the first third is
  // passed.
  EXPECT_GT(stagesSeen, 0) << "some seed passes a third of the boss";
  // Libraries are registered by name in static state; left in place, this one would answer for
  // "COMMON" in later tests.
  vantrel::loader::AssetManager::removeLibrary("COMMON");
}

}  // namespace
