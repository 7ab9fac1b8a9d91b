/*
 * Starts the title's bonus state on a bare event dispatcher and listens to what comes out: the
 * hero event sent at the start, and the sound ids sent to a recording sound manager. The state
 * finds that manager through the repository, so the recorder is installed before the state runs
 * and removed at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/GlobalRandom.h"
#include "pollek/graphics/states/PollekBonusState.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/sound/SoundManager.h"

namespace {

// Overriding playSound keeps the ids in call order, duplicates included.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

TEST(TitleBonusState, TheHeroCheersFirstAndEachBonusPlaysOneOfFourChords) {
  auto sounds = std::make_shared<HeardSounds>();
  vantrel::domain::M3Repository::getInstance()->soundManager(sounds);
  auto ed = std::make_shared<foundation::events::EventDispatcher>();
  std::vector<const void*> states;
  ed->addEventListener(vantrel::game::events::HeroEvent::PLAY,
                       foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
                         states.push_back(static_cast<vantrel::game::events::HeroEvent&>(e).stateDescription());
                       }));
  pollek::graphics::states::PollekBonusState state;
  // The state gets a plain pointer, so the shared dispatcher must outlive it.
  state._ed = ed.get();
  state.start();
  EXPECT_EQ(states, std::vector<const void*>{vantrel::game::hero::HeroState::LAST_ACTION_TO_WIN_REPEAT});

  // The fixed seed makes the 64 draws the same in each run. With four equally likely chords, a run
  // missing one would be very rare anyway, about 4 * 0.75^64.
  vantrel::misc::GlobalRandom::instance().seed(11);
  for (int i = 0; i < 64; ++i) state.playSoundBonusAppear();
  const std::set<std::string> heard(sounds->played.begin(), sounds->played.end());
  EXPECT_EQ(heard, (std::set<std::string>{"bonus_appear_1", "bonus_appear_2", "bonus_appear_3", "bonus_appear_4"}));
  EXPECT_EQ(sounds->played.size(), 64u);
  state.dispose();
  // The repository outlives the test, so the recorder is taken out again.
  vantrel::domain::M3Repository::getInstance()->soundManager(nullptr);
}

}  // namespace
