// What the map plays back after a level on the demo map: unlock, stars,
// jingle, avatar walk, chest and fireworks, with clicks locked and the wait
// screen up until the dialogs come.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "pollek/map/MapVisitFixture.h"
#include "vantrel/lumen/location/Location.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/map/AvatarHolder.h"

namespace maptest {
namespace {

using vantrel::domain::LevelResultDO;

// Records what the map plays instead of sounding it. Ids stay in call order, and music is ignored,
// so heard holds just sounds and jingles.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { heard.push_back(id); }
  // The prefix tells a jingle from a sound with the same id: playJingle("star") leaves "jingle
  // star". The callback is dropped, so nothing that waits for it gets called from here.
  void playJingle(const std::string& id, Callback0 = nullptr) override { heard.push_back("jingle " + id); }
  void playMusic(const std::string&, bool = false) override {}
  void stopMusic(const std::string&, bool) override {}
  std::vector<std::string> heard;
};

class AvatarMap : public VisitedMap {
 public:
  std::shared_ptr<vantrel::ui::map::AvatarHolder> avatar;
  // Puts the avatar on level 3's point whatever the player's levels say, so each case measures the
  // walk from one known place. Without an avatar or its layer it does nothing.
  void updateAvatar() override {
    if (!avatar || !_avatarsLayer) return;
    avatar->name(userId());
    _avatarsLayer->addChild(avatar);
    if (auto point = getHolderPoint(3, true)) {
      avatar->x(point->x);
      avatar->y(point->y);
    }
  }
};

struct MapPlaybackTest : MapVisit {
  std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();

  // The listener added in SetUp lives through the whole table of cases, so each case sets this
  // back to 0 before its visit and expects exactly 1 at the end.
  int passes = 0;

  void SetUp() override {
    MapVisit::SetUp();
    levels->present = {1, 2, 3, 4, 5, 6, 7, 8};
    repository->soundManager(sounds);
    appEvents->addEventListener(vantrel::state::MapStateDialogsHelper::MAP_WINDOWS_ADDED,
                                foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++passes; }));
  }
  void TearDown() override {
    repository->soundManager(nullptr);
    MapVisit::TearDown();
  }
  // The visit with the title's map holding an avatar.
  AvatarMap& visitWithAvatar() {
    // The avatar and the sounds must be in place before visit() runs the state, because the
    // playback begins during the visit. The cast relies on visit() handing back the state it was
    // given.
    auto state = std::make_shared<AvatarMap>();
    state->avatar = std::make_shared<vantrel::ui::map::AvatarHolder>();
    state->sounds(sounds);
    return static_cast<AvatarMap&>(visit(1, state));
  }
  // Fills the repository's one result object, cleaned first because the cases share it. A 0 sets
  // nothing: (LOSE_RESULT, 4, 0) gives the kind and ended level 4 only. Call it after the player's
  // levels are parsed, since findLevel looks them up.
  void result(const char* kind, int ended, int opened) {
    auto& r = repository->levelResult();
    r.clean();
    r.result(std::string(kind));
    if (ended) r.endedLevel(repository->user()->findLevel(ended));
    if (opened) r.openedLevel(repository->user()->findLevel(opened));
  }
};

Value completedOnce(int n, int stars) {
  return Value::map({{"level", Value(n)}, {"star", Value(stars)}, {"completed", Value(1)}});
}
// Two completions mark a level won before. With three stars on level 3 that turns the expected
// "jingle star" into "jingle win" and leaves no unlock to play.
Value completedTwice(int n, int stars) {
  return Value::map({{"level", Value(n)}, {"star", Value(stars)}, {"completed", Value(2)}});
}
Value open(int n) { return Value::map({{"level", Value(n)}, {"star", Value(0)}, {"completed", Value(0)}}); }

TEST_F(MapPlaybackTest, AfterALevelTheMapPlaysBackWhatChangedBeforeItsDialogs) {
  struct Case {
    const char* what;
    Value levels;
    Value extra;
    const char* kind;
    int ended, opened;
    // Expected.
    bool lockedAtFirst;       // still playing right after the visit began
    std::string lastLabelState;  // the ended level's label at the end
    // Distinct ids in the order first heard, without the clicks.
    std::vector<std::string> heard;
    bool nextUnlocks;          // the opened level's point plays its unlock
    bool avatarWalks;
    int fireworks;
    std::vector<std::string> designs;
    // Whether the bad params warning is logged. Both won cases with opened 0 expect it, and the
    // rest of their playback still runs.
    bool badParams;
  };
  const Value firstWin = Value::array({completedOnce(1, 3), completedOnce(2, 1), completedOnce(3, 3), open(4)});
  const Value replay = Value::array({completedOnce(1, 3), completedOnce(2, 1), completedTwice(3, 3), open(4)});
  Value allWon = Value::array({});
  // Levels 1 to 7 were won twice and level 8 just once, so the win on 8 is the one that completes
  // the location.
  for (int n = 1; n <= 7; ++n) allWon.asArray().push_back(completedTwice(n, 2));
  allWon.asArray().push_back(completedOnce(8, 1));
  const Value none = Value::map({});
  const std::vector<Case> cases = {
      {"a first win with three stars", firstWin, none, LevelResultDO::WIN_RESULT, 3, 4, true, "goldStarEnd",
       {"jingle star"}, true, true, 0, {"Progress:OpenLevelsPerSession"}, false},
      {"a replayed level won again", replay, none, LevelResultDO::WIN_RESULT, 3, 3, true, "goldStarEnd",
       {"jingle win"}, false, true, 0, {}, false},
      {"a lost level goes straight to the dialogs", firstWin, none, LevelResultDO::LOSE_RESULT, 4, 0, false,
       "noneStar", {}, false, false, 0, {}, false},
      {"a quit level too", firstWin, none, LevelResultDO::QUIT_RESULT, 4, 0, false, "noneStar", {}, false, false, 0,
       {}, false},
      {"a won result without its opened level", firstWin, none, LevelResultDO::WIN_RESULT, 3, 0, true, "goldStarEnd",
       {"jingle star"}, false, true, 0, {}, true},
      {"the first completion of the location plays the fireworks", allWon, none, LevelResultDO::WIN_RESULT, 8, 0,
       true, "bronzeStarEnd", {"jingle win", "firework"}, false, false, 7, {"Progress:Location:Open"}, true},
      {"a level-1000 offer opens the chest first", firstWin,
       Value::map({{"specialOffer", Value::array({Value::map({{"actionType", Value("Level1000Completed")},
                                                              {"isSpecialOffer", Value(false)}})})}}),
       LevelResultDO::LOSE_RESULT, 4, 0, true, "noneStar", {}, false, false, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    livingPlayer(c.levels, 5, c.extra);
    result(c.kind, c.ended, c.opened);
    sounds->heard.clear();
    dialogs->requests.clear();
    // A new helper for each case, so nothing it remembers from one visit reaches the next.
    helper = std::make_shared<TestDialogsHelper>();
    helper->_dialogManager = dialogs;
    helper->_levelsManager = levels;
    testsupport::RecordingAnalytics analytics;
    // A static counter, which would otherwise carry over from the case before.
    vantrel::lumen::location::Location::_countFireworks = 0;
    const auto mark = scene.logMark();
    passes = 0;
    auto& state = visitWithAvatar();
    const auto start = state.avatar ? foundation::geom::Point(state.avatar->x(), state.avatar->y())
                                    : foundation::geom::Point();
    // Read before any frame runs, because the playback itself unlocks the point. With opened 0
    // there is no label to ask, and the && skips the lookup.
    const bool openedLockedAtFirst = c.opened && state.locationView()->findLabel(c.opened)->isLocked();
    EXPECT_EQ(state.clicksLocked(), c.lockedAtFirst);
    EXPECT_EQ(dialogs->waitScreenVisible, c.lockedAtFirst);
    // With nothing to play, the dialogs' pass has already happened when the visit returns.
    // Otherwise it has to wait for the playback.
    EXPECT_EQ(passes, c.lockedAtFirst ? 0 : 1);
    // The playback never opens the map for taps before the dialogs.
    for (float t = 0; t < 6 && state.clicksLocked(); t += 0.1f) {
      EXPECT_TRUE(dialogs->waitScreenVisible);
      EXPECT_EQ(passes, 0);
      scene.frame(0.1);
    }
    // The loop gives up after about 6 seconds of frames, so a playback that hangs fails here
    // instead of running on.
    EXPECT_FALSE(state.clicksLocked());
    EXPECT_FALSE(dialogs->waitScreenVisible);
    EXPECT_EQ(passes, 1);
    run(0.6f);
    EXPECT_EQ(state.locationView()->findLabel(c.ended)->lastAnimationPlayed(), c.lastLabelState);
    // Repeats and clicks are left out: "jingle win", "click", "firework", "firework" compares as
    // "jingle win", "firework".
    std::vector<std::string> heard;
    for (const auto& s : sounds->heard)
      if (s != "click" && std::find(heard.begin(), heard.end(), s) == heard.end()) heard.push_back(s);
    EXPECT_EQ(heard, c.heard);
    if (c.nextUnlocks) {
      EXPECT_TRUE(openedLockedAtFirst);
      EXPECT_FALSE(state.locationView()->findLabel(c.opened)->isLocked());
    }
    const auto walkedTo = state.getHolderPoint(4, true);
    ASSERT_TRUE(walkedTo);
    // Arrival means less than 1 unit off level 4's point on both axes. The check on the next line
    // that it moved rules out an avatar that stood there from the start.
    const bool atNext = std::fabs(state.avatar->x() - walkedTo->x) < 1 && std::fabs(state.avatar->y() - walkedTo->y) < 1;
    const bool moved = std::fabs(state.avatar->x() - start.x) > 1 || std::fabs(state.avatar->y() - start.y) > 1;
    EXPECT_EQ(atNext && moved, c.avatarWalks);
    // Each firework starts after its own random delay (up to 0.4 s times its
    // place in the row): wait out the last one before counting.
    auto* fireworks = dynamic_cast<vantrel::lumen::location::Location*>(state.locationView())->fireworksLayer();
    // With 0 expected the condition fails at once and no frame runs. With 7 the wait ends at the
    // seventh child or after about 3 seconds.
    for (float t = 0; t < 3 && fireworks->numChildren() < c.fireworks; t += 0.1f) scene.frame(0.1);
    EXPECT_EQ(fireworks->numChildren(), c.fireworks);
    std::vector<std::string> designs;
    for (const auto& d : analytics.designs)
      if (d.event.rfind("Progress:", 0) == 0) designs.push_back(d.event);
    EXPECT_EQ(designs, c.designs);
    if (!c.designs.empty() && c.designs.front() == "Progress:Location:Open") {
      // This reads the unfiltered list, so the location event must also be the first design event
      // of any kind.
      EXPECT_EQ(analytics.designs.front().value, 2);
      EXPECT_EQ(analytics.designs.front().area, "Location_002");
    }
    EXPECT_EQ(scene.logged(mark, "ACHTUNG!!! levelResult has bad params!"), c.badParams);
    dialogs->requests.clear();
    // Assets are unlocked before the stop, and the fixture lets go of the state last. Don't use
    // the state reference after the reset.
    map->unlockStateAssets();
    map->stop();
    states->currentState(nullptr);
    map.reset();
  }
}

}  // namespace
}  // namespace maptest
