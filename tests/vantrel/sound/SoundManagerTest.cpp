#include <functional>
#include <map>

#include "host/audio/AudioSource.h"
#include "host/system/PreferencesStore.h"
#include "pollek/sound/PollekSoundManager.h"
#include "support/CountingAllocator.h"
#include "tests/vantrel/sound/SoundFixture.h"
#include "vantrel/sound/ChanellWrapper.h"
#include "vantrel/sound/SoundPlayback.h"
#include "vantrel/sound/Sounds.h"

using host::system::PreferencesStore;
using vantrel::sound::SoundManager;
using namespace soundtest;

namespace {

class SoundManagerTest : public SoundTest {
 protected:
  // The base fixture has to be up before clips are added. init() is left to the tests, because
  // some of them change preferences or the platform first.
  void SetUp() override {
    SoundTest::SetUp();
    add("a");
    add("b");
    add("theme", 4);
    add("other", 4);
    // Lengths are in seconds, and the jingle test times its callbacks against exactly these: 1.0
    // for win and 0.5 for star.
    add("win", 1.0);
    add("star", 0.5);
  }
  // Counts the one-shot events by clip. Callers compare the whole map, so a clip nobody asked for
  // fails a test just as a missing one does.
  std::map<std::string, int> played() const {
    std::map<std::string, int> counts;
    for (const auto& e : events(AudioEvent::Kind::OneShot)) ++counts[e.clip];
    return counts;
  }
  // Null when no channel was made for the id, which the tests use to tell a refused or failed
  // start from a silent one.
  vantrel::sound::ChanellWrapper* channel(const std::string& id) const {
    return sounds.soundPlayblack()->chanell(id);
  }
  SoundManager sounds;
};

}  // namespace

TEST_F(SoundManagerTest, RequestsAreCountedAndPlayedOncePerTick) {
  struct Case {
    const char* name;
    std::function<void()> script;
    std::map<std::string, int> played;
  };
  const Case cases[] = {
      {"ten in one frame", [this] { for (int i = 0; i < 10; ++i) sounds.playSound("a"); step(0.05f); },
       {{"a", 1}}},
      {"ten over one window of frames",
       [this] {
         // Ten frames of 4 ms add up to 40 ms, still inside one 50 ms window, so the requests
         // merge although they come in different frames. The run afterwards carries the time over
         // the tick.
         for (int i = 0; i < 10; ++i) {
           sounds.playSound("a");
           step(0.004f);
         }
         run(0.05);
       },
       {{"a", 1}}},
      {"one in each of two ticks",
       [this] {
         sounds.playSound("a");
         step(0.05f);
         sounds.playSound("a");
         step(0.05f);
       },
       {{"a", 2}}},
      {"a long frame ticks once",
       [this] {
         sounds.playSound("a");
         // Half a second is ten windows long, yet it gives one play, and the short frame after it
         // shows that nothing is caught up later.
         step(0.5f);
         step(0.01f);
       },
       {{"a", 1}}},
      {"two ids in a burst",
       [this] {
         for (int i = 0; i < 5; ++i) sounds.playSound("a");
         for (int i = 0; i < 3; ++i) sounds.playSound("b");
         step(0.05f);
       },
       {{"a", 1}, {"b", 1}}},
      {"asked while sounds are off: dropped",
       [this] {
         // The request must not be kept until sounds return: 0.2 s with sounds on again is several
         // ticks, and none of them may play it.
         sounds.soundEnable(false);
         sounds.playSound("a");
         sounds.soundEnable(true);
         run(0.2);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one manager and one recording, so events of the case before would be counted
    // again without this.
    AudioDevice::clearRecorded();
    sounds.init();
    c.script();
    EXPECT_EQ(played(), c.played);
    // Every short sound goes out on the one shared channel.
    for (const auto& e : events(AudioEvent::Kind::OneShot))
      EXPECT_EQ(e.source, sounds.soundPlayblack()->mSoundSource->source->id());
  }
}

TEST_F(SoundManagerTest, AMissingSoundIsLoggedAndDropped) {
  sounds.init();
  sounds.playSound("nowhere");
  // Asked after the missing id within the same tick, to show that a failed lookup does not stop
  // the sounds behind it.
  sounds.playSound("a");
  step(0.05f);
  EXPECT_TRUE(logged("Sound not found: nowhere"));
  EXPECT_EQ(played(), (std::map<std::string, int>{{"a", 1}}));
}

TEST_F(SoundManagerTest, MusicChannelsAreMadeOncePerIdAndSwitchWithAFade) {
  sounds.init();
  sounds.playMusic("theme");
  auto* theme = channel("theme");
  ASSERT_TRUE(theme);
  EXPECT_TRUE(theme->source->isPlaying());
  EXPECT_TRUE(theme->source->loop());
  EXPECT_FLOAT_EQ(theme->volume(), 0.8f);
  sounds.playMusic("theme");
  // Asking for the current track again is a no-op: the count of Play events stays at one.
  EXPECT_EQ(events(AudioEvent::Kind::Play, "theme").size(), 1u);

  sounds.playMusic("other");
  EXPECT_TRUE(channel("other")->source->isPlaying());
  EXPECT_TRUE(theme->source->isPlaying());  // fading out
  // The fade is caught halfway at 0.1 s and is over by 0.25 s. The old track stops and its asset
  // is unloaded at that end, not at the switch.
  run(0.1);
  EXPECT_GT(theme->volume(), 0.0f);
  EXPECT_LT(theme->volume(), 0.8f);
  run(0.15);
  EXPECT_FALSE(theme->source->isPlaying());
  EXPECT_EQ(loader.unloaded, std::vector<std::string>{"theme"});

  sounds.playMusic("theme");
  // Coming back to an id reuses its channel, so pointers stay good across switches. The shared
  // channel of the short sounds is not among the two counted next.
  EXPECT_EQ(channel("theme"), theme);
  EXPECT_EQ(sounds.soundPlayblack()->mChanells.size(), 2u);
  // With muteChange the same track starts again, nothing fades.
  sounds.playMusic("theme", true);
  // Three starts in all: the first, the return from the other track, and the forced restart.
  EXPECT_EQ(events(AudioEvent::Kind::Play, "theme").size(), 3u);
  // Longer than a fade, so a fade-out wrongly begun by the restart would have stopped the track by
  // now.
  run(1);
  EXPECT_TRUE(theme->source->isPlaying());
}

TEST_F(SoundManagerTest, MissingMusicIsLoadedFirst) {
  sounds.init();
  // No time is stepped before the checks, so the load and the start both happen within this call.
  sounds.playMusic("fresh");
  EXPECT_EQ(loader.requested, std::vector<std::string>{"fresh"});
  registered.push_back("fresh");
  ASSERT_TRUE(channel("fresh"));
  EXPECT_TRUE(channel("fresh")->source->isPlaying());
  // Loaded without it: silent, and no channel.
  loader.hasMusic = false;
  sounds.playMusic("absent");
  EXPECT_FALSE(channel("absent"));
  // The id is remembered even though nothing could be played.
  EXPECT_EQ(sounds.lastMusic(), "absent");
}

TEST_F(SoundManagerTest, JinglesDuckTheMusicAndCallBackAfterTheirLength) {
  sounds.init();
  sounds.playMusic("theme");
  std::vector<std::string> done;
  // The callbacks hold the local list by reference, so both have to fire before the body ends; the
  // last check confirms that none is still waiting.
  sounds.playJingle("win", SoundManager::Callback0::lambda([&] { done.push_back("win"); }));
  run(0.2);
  EXPECT_FLOAT_EQ(channel("theme")->volume(), 0.0f);
  EXPECT_FLOAT_EQ(channel("win")->volume(), 0.8f);
  EXPECT_FALSE(channel("win")->source->loop());
  // A second jingle stops and unloads the first; the music stays down until
  // the second has ended, and each callback comes after its own length.
  sounds.playJingle("star", SoundManager::Callback0::lambda([&] { done.push_back("star"); }));
  EXPECT_FALSE(channel("win")->source->isPlaying());
  EXPECT_EQ(loader.unloaded, std::vector<std::string>{"win"});
  // From the first jingle's start, star begins at 0.2 s and is due at 0.7 s, while win is due at
  // 1.0 s although it was cut off. The checks fall at 0.65, 0.75 and 1.05 s, hence star before
  // win.
  run(0.45);
  EXPECT_TRUE(done.empty());
  EXPECT_FLOAT_EQ(channel("theme")->volume(), 0.0f);
  run(0.1);
  EXPECT_EQ(done, std::vector<std::string>{"star"});
  run(0.3);
  EXPECT_EQ(done, (std::vector<std::string>{"star", "win"}));
  run(1);
  EXPECT_FLOAT_EQ(channel("theme")->volume(), 0.8f);
  EXPECT_EQ(sounds.waitingJingles(), 0u);
}

TEST_F(SoundManagerTest, JingleRules) {
  struct Case {
    const char* name;
    bool music, sound, muted;
    const char* id;
    bool plays;
    // Expected theme volume at the end; -1 means music is off, so the theme has no channel to look
    // at.
    float musicAfter;
  };
  const Case cases[] = {
      {"both off: called back at once", false, false, false, "win", false, -1},
      {"sounds off, music on: plays", true, false, false, "win", true, 0.8f},
      {"not registered: called back at once", true, true, false, "unknown", false, 0.8f},
      {"muted: the music stays down after it", true, true, true, "win", true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundManager manager;
    manager.init();
    // Set after init(), which reads the stored switches, so values left by the case before are
    // replaced.
    manager.musicEnable(c.music);
    manager.soundEnable(c.sound);
    if (c.muted) manager.muteMusic();
    manager.playMusic("theme");
    int calls = 0;
    manager.playJingle(c.id, SoundManager::Callback0::lambda([&] { ++calls; }));
    // A refused jingle calls back inside playJingle, before any time passes; an accepted one must
    // not have done so yet.
    EXPECT_EQ(calls, c.plays ? 0 : 1);
    run(2.5);
    EXPECT_EQ(calls, 1);
    auto* jingle = manager.soundPlayblack()->chanell(c.id);
    EXPECT_EQ(jingle != nullptr, c.plays);
    if (c.musicAfter >= 0) {
      EXPECT_FLOAT_EQ(manager.soundPlayblack()->chanell("theme")->volume(), c.musicAfter);
    }
  }
}

TEST_F(SoundManagerTest, SwitchesAreReadFromAndStoredInThePreferences) {
  struct Case {
    int music, sound;
    bool musicOn, soundOn;
  };
  for (const Case& c : {Case{-1, -1, true, true}, Case{1, 0, false, true}, Case{0, 1, true, false}}) {
    SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.sound));
    PreferencesStore::deleteAll();
    // The stored value is inverted: 1 means off, 0 means on. A missing key, written here as -1,
    // counts as on.
    if (c.music >= 0) PreferencesStore::setInt("music_toggle", c.music);
    if (c.sound >= 0) PreferencesStore::setInt("sound_toggle", c.sound);
    SoundManager manager;
    manager.init();
    EXPECT_EQ(manager.musicEnable(), c.musicOn);
    EXPECT_EQ(manager.soundEnable(), c.soundOn);
    // Membership in the juggler follows the sound switch alone: the case 1/0 has music off and is
    // still in it.
    EXPECT_EQ(manager.isInJuggler(), c.soundOn);
    EXPECT_EQ(juggler.contains(&manager), c.soundOn);
  }
  PreferencesStore::deleteAll();
  sounds.init();
  sounds.soundEnable(false);
  EXPECT_EQ(PreferencesStore::getInt("sound_toggle"), 1);
  EXPECT_FALSE(juggler.contains(&sounds));
  sounds.soundEnable(true);
  EXPECT_EQ(PreferencesStore::getInt("sound_toggle"), 0);
  PreferencesStore::reload();
  EXPECT_EQ(PreferencesStore::getInt("sound_toggle"), 0) << "saved to the file";

  // Music off stops and unloads at once; on again starts the remembered track.
  sounds.playMusic("theme");
  sounds.musicEnable(false);
  EXPECT_EQ(PreferencesStore::getInt("music_toggle"), 1);
  EXPECT_FALSE(channel("theme")->source->isPlaying());
  EXPECT_EQ(loader.unloaded, std::vector<std::string>{"theme"});
  // While music is off a request makes no channel but replaces the remembered id, so switching on
  // starts this track and not the theme.
  sounds.playMusic("other");
  EXPECT_FALSE(channel("other"));
  sounds.musicEnable(true);
  EXPECT_TRUE(channel("other")->source->isPlaying());
  // The music track playing right now does not count as a sound here.
  EXPECT_FALSE(sounds.hasPlayingOneOfSoundsNow({"other", "a"}));
}

TEST_F(SoundManagerTest, MobileBuildsMakePackedSoundsAvailableBeforeUse) {
  // The run type is global, so it is put back to canvas further down, before the second manager is
  // made.
  vantrel::PlatformInfo::setGameRunType("mobile");
  SoundManager manager;
  manager.init();
  // A burst within one tick makes the sound available once.
  for (int i = 0; i < 5; ++i) manager.playSound("a");
  manager.playJingle("win");
  // Checked before any step: the loader is asked at the request, not at the tick that plays it.
  EXPECT_EQ(loader.used, (std::vector<std::string>{"a", "win"}));
  step(0.05f);
  // Once the tick has passed, the same id is asked for again, so the merging holds per tick and
  // not for good.
  manager.playSound("a");
  EXPECT_EQ(loader.used, (std::vector<std::string>{"a", "win", "a"}));
  vantrel::PlatformInfo::setGameRunType("canvas");
  SoundManager desktop;
  desktop.init();
  desktop.playSound("a");
  EXPECT_EQ(loader.used.size(), 3u);
}

TEST_F(SoundManagerTest, TheTitlesLevels) {
  pollek::sound::PollekSoundManager title;
  title.init();
  title.playSound("a");
  title.playMusic("theme");
  step(0.05f);
  // This manager has its own levels: 0.34 for music, against 0.8 in the base class.
  EXPECT_FLOAT_EQ(events(AudioEvent::Kind::OneShot, "a").at(0).volume, 0.51f);
  EXPECT_FLOAT_EQ(events(AudioEvent::Kind::Play, "theme").at(0).volume, 0.34f);
  title.playMusic("other");
  run(0.5);
  EXPECT_TRUE(title.soundPlayblack()->chanell("theme")->source->isPlaying()) << "a one-second fade-out";
  run(0.6);
  EXPECT_FALSE(title.soundPlayblack()->chanell("theme")->source->isPlaying());
}

// The game switches its own tracks in the middle of a move (five moves
// left, a won level's play-out); a new headless manager, as a played level
// has, does so without allocating, the first time too. A first manager
// warms the recycled blocks of the fades' callbacks.
TEST(SoundManagerRoom, ANewManagersSwitchesAmongTheGamesOwnTracksAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  using vantrel::sound::Sounds;
  // The strings are built before the counter is read, so their own storage stays out of the
  // measurement.
  const std::string ids[] = {Sounds::GAME_PLAY_THEME, Sounds::LEFT5_MOVES, Sounds::AUTO_GAME_THEME,
                             Sounds::AFTER_BUY_MOVES, Sounds::MAIN_THEME};
  {
    // Destroyed at the end of this block, which lets the second manager take up the blocks it gave
    // back.
    SoundManager warm;
    for (const std::string& id : ids) warm.playMusic(id);
  }
  SoundManager sounds;
  // The counter is a running total for the whole process, so only the difference over the loop
  // means anything.
  const long before = testsupport::allocations.load();
  for (const std::string& id : ids) sounds.playMusic(id);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
}
