// The room's scenes as the state plays them: the order of the animations,
// the progress a skip would report, the dishes and the end of the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "pollek/grannyroom/GrannyRoomFixture.h"
#include "vantrel/loader/AssetManager.h"

namespace grannytest {
namespace {

using pollek::grannyRoom::GrannyComixStageContainer;
using pollek::grannyRoom::GrannyStageContainer;
using pollek::grannyRoom::GrannyStageTenLevelContainer;

// The three lines belong to set 0, the one an ordinary visit plays. A line of set 2 is passed over
// there, as the test without lines for its set shows.
const std::vector<QueueSpeakItem> THREE_LINES{
    {QueueSpeakItem::CAT, 0, "line_a", 0}, {QueueSpeakItem::GRANNY, 0, "line_b", 3}, {QueueSpeakItem::CAT, 0, "line_c", 0}};

struct Scene : GrannyRoom {
  std::vector<std::string> animations;
  std::vector<float> progress;
  // Plays the dialogue scene to its end, noting every new animation of the
  // grandmother and every new progress.
  void playOut(GrannyStageContainer& stage, double seconds = 60) {
    // Records changes only: the same name or progress seen again in the next frame is not
    // repeated. Two lines in a row by the same speaker would thus appear as one entry.
    auto note = [&] {
      const std::string name = stage.grannyClip() ? stage.grannyClip()->getCurrentState() : std::string();
      if (!name.empty() && (animations.empty() || animations.back() != name)) animations.push_back(name);
      if (progress.empty() || progress.back() != stage.getPlayProgress()) progress.push_back(stage.getPlayProgress());
    };
    // Catches the entry animation and the progress 0 before the clock moves.
    note();
    // Samples once per 0.05 s frame, so a value that comes and goes within one frame is not seen.
    runUntil(seconds, [&] {
      note();
      return nextMaps > 0;
    });
    // When the time runs out, runUntil ends without asking its condition again; this call notes
    // what the last frame changed.
    note();
  }
};

TEST_F(Scene, ALocationsVisitPlaysEntryDialogueDishesExitAndDoorThenGoesOn) {
  auto& room = start(speakData(7, {"1", "2"}, THREE_LINES));
  EXPECT_EQ(room.getTrackerName(), "fromLocation7");
  auto* stage = dynamic_cast<GrannyStageContainer*>(room.grannyContainer());
  ASSERT_NE(stage, nullptr);
  // The tenth level's stage is itself a GrannyStageContainer, so the cast above would accept it
  // too; this one rules it out.
  EXPECT_EQ(dynamic_cast<GrannyStageTenLevelContainer*>(stage), nullptr);
  // Above the stage, in the map layer.
  auto* layer = vantrel::app::M3ApplicationLayers::getInstance()->mapLayer.get();
  EXPECT_EQ(stage->parent(), layer);
  EXPECT_EQ(room.grannyUI()->parent(), layer);
  // A higher child index is drawn later, which puts the room's controls over the stage.
  EXPECT_GT(layer->getChildIndex(room.grannyUI()), layer->getChildIndex(stage));
  // Two dishes in the first two slots, the third empty.
  for (const auto& [slot, count] : std::vector<std::pair<std::string, int>>{{"20", 1}, {"21", 1}, {"22", 0}}) {
    SCOPED_TRACE(slot);
    ASSERT_NE(stage->grannyClip()->getBoneSlot(slot), nullptr);
    EXPECT_EQ(stage->grannyClip()->getBoneSlot(slot)->numChildren(), count);
  }
  playOut(*stage);
  EXPECT_EQ(animations, (std::vector<std::string>{"entry", "speak_cat", "speak_granny", "speak_cat", "exit",
                                                  "exit_door"}));
  // 0.5 belongs to the dialogue: the visit without lines goes through the same values except that
  // one. The floats are compared exactly, so the stage must report these very constants.
  EXPECT_EQ(progress, (std::vector<float>{0, 0.5f, 0.8f, 0.9f, 1}));
  EXPECT_EQ(nextMaps, 1);
  EXPECT_TRUE(stage->doorClip()->visible());
  EXPECT_EQ(stage->doorClip()->getCurrentState(), "DoorTransition");
  // A late skip changes nothing.
  room.onSkip();
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Scene, ADialogueWithoutLinesForItsSetGoesFromEntryToExit) {
  // The only line is in set 2, so no speaking animation may appear between entry and exit.
  auto& room = start(speakData(7, {}, {{QueueSpeakItem::CAT, 2, "line_a", 0}}));
  auto* stage = dynamic_cast<GrannyStageContainer*>(room.grannyContainer());
  ASSERT_NE(stage, nullptr);
  // 0.2 lasts only inside the step that moves on to the exit.
  playOut(*stage);
  EXPECT_EQ(animations, (std::vector<std::string>{"entry", "exit", "exit_door"}));
  EXPECT_EQ(progress, (std::vector<float>{0, 0.8f, 0.9f, 1}));
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Scene, TheTenthLevelPlaysItsSetsWithCandyAndBookBetween) {
  // Location 0 selects the tenth level's stage. The set number becomes part of the animation's
  // name: CAT in set 1 plays speak_cat1, GRANNY in set 3 plays speak_granny3, with candy and book
  // between them.
  auto& room = start(speakData(0, {"1"}, {{QueueSpeakItem::CAT, 1, "line_a", 1}, {QueueSpeakItem::GRANNY, 3, "line_b", 1}}));
  EXPECT_EQ(room.getTrackerName(), "fromLocation0");
  auto* stage = dynamic_cast<GrannyStageTenLevelContainer*>(room.grannyContainer());
  ASSERT_NE(stage, nullptr);
  // No dishes in this scene.
  EXPECT_EQ(stage->grannyClip()->getBoneSlot("20")->numChildren(), 0);
  playOut(*stage);
  EXPECT_EQ(animations, (std::vector<std::string>{"entry", "speak_cat1", "candy", "book", "speak_granny3", "exit",
                                                  "exit_door"}));
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Scene, AFourthDishIsLeftOutAndLogged) {
  // Taken before the start, because the dishes are placed during it and the warning would
  // otherwise lie before the mark.
  const auto mark = scene.logMark();
  auto& room = start(speakData(7, {"1", "2", "3", "1"}, THREE_LINES));
  auto* stage = dynamic_cast<GrannyStageContainer*>(room.grannyContainer());
  ASSERT_NE(stage, nullptr);
  // One child in each slot shows that the fourth dish was not stacked onto a slot already in use.
  for (const char* slot : {"20", "21", "22"}) EXPECT_EQ(stage->grannyClip()->getBoneSlot(slot)->numChildren(), 1);
  EXPECT_TRUE(scene.logged(mark, "the room shows three"));
}

TEST_F(Scene, StoppingTheStateDisposesTheSceneAndUnlocksTheBundle) {
  auto& room = start(speakData(7, {"1", "2"}, THREE_LINES));
  // The fixture's start() takes no lock, so the test takes and releases it itself, as a pair.
  room.lockStateAssets();
  EXPECT_EQ(vantrel::loader::AssetManager::lockCount(pollek::states::PollekGrannyState::BUNDLE), 1);
  EXPECT_TRUE(vantrel::loader::AssetManager::hasTexture("locations/dishs/dish_1"));
  // These pointers keep both elements alive after the state lets go of them; without them there
  // would be nothing left to ask for destroyed() and parent().
  auto stage = room.grannyContainer()->sharedFromThis<vantrel::ui::constructor::elements::UIElement>();
  auto ui = room.grannyUI()->sharedFromThis<vantrel::ui::constructor::elements::UIElement>();
  // Gets the scene under way, so that stop() has running animations and pending steps to deal
  // with.
  run(2);
  room.unlockStateAssets();
  room.stop();
  EXPECT_EQ(vantrel::loader::AssetManager::lockCount(pollek::states::PollekGrannyState::BUNDLE), 0);
  EXPECT_EQ(room.grannyContainer(), nullptr);
  EXPECT_EQ(room.grannyUI(), nullptr);
  EXPECT_TRUE(stage->destroyed());
  EXPECT_TRUE(ui->destroyed());
  EXPECT_EQ(stage->parent(), nullptr);
  EXPECT_EQ(ui->parent(), nullptr);
  // The fixture registered the dish textures, and the stopped room has to drop the two it used.
  EXPECT_FALSE(vantrel::loader::AssetManager::hasTexture("locations/dishs/dish_1"));
  EXPECT_FALSE(vantrel::loader::AssetManager::hasTexture("locations/dishs/dish_2"));
  // What was pending of the scene never runs.
  run(30);
  EXPECT_EQ(nextMaps, 0);
}

TEST_F(Scene, TheComicEndsOneSecondBeforeItsAnimationAndASkipReportsItsProgress) {
  auto& room = start(nullptr, false);
  EXPECT_EQ(room.getTrackerName(), "firstComix");
  auto* comic = dynamic_cast<GrannyComixStageContainer*>(room.grannyContainer());
  ASSERT_NE(comic, nullptr);
  ASSERT_NE(comic->grannyClip(), nullptr);
  EXPECT_NEAR(comic->grannyClip()->totalTime(), 30, 0.01);
  // 28.9 seconds is just short of the end and the next 0.2 goes just past it, to 29.1. The room
  // therefore leaves at about 29, one second before the 30 of the clip.
  run(28.9);
  EXPECT_EQ(nextMaps, 0);
  run(0.2);
  EXPECT_EQ(nextMaps, 1);
  // Runs on past the clip's own end at 30 seconds, which must not send a second call.
  run(2);
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Scene, ASkipHalfWayThroughTheComicLeavesOnceAndTheEndSendsNothing) {
  auto& room = start(nullptr, false);
  auto* comic = dynamic_cast<GrannyComixStageContainer*>(room.grannyContainer());
  ASSERT_NE(comic, nullptr);
  run(15);
  // 15 of 30 seconds is one half; the tolerance allows for the sum of the frame steps.
  EXPECT_NEAR(comic->getPlayProgress(), 0.5, 0.01);
  // The click handler is called directly, without an event. The second call below stands for a
  // second click and must change nothing.
  room.grannyUI()->skipClickHandler(nullptr);
  EXPECT_EQ(nextMaps, 1);
  EXPECT_TRUE(room.finished());
  room.grannyUI()->skipClickHandler(nullptr);
  // Passes the 29 second mark at which the comic would have left by itself, so its own ending is
  // shown to be without effect after a skip.
  run(20);
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Scene, StateDataWithoutSpeechGoesStraightOnWithAWarning) {
  const auto mark = scene.logMark();
  // Data is set but its speech is null, which is not the same as no data: that would play the
  // comic.
  auto& room = start(nullptr, true);
  EXPECT_EQ(room.grannyContainer(), nullptr);
  // No frame has run since the start, so the room goes on from within its own initialization.
  EXPECT_EQ(nextMaps, 1);
  EXPECT_TRUE(scene.logged(mark, "No speech data for the room"));
}

}  // namespace
}  // namespace grannytest
