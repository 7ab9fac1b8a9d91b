// The win celebrations before the win dialog: each closes by itself after
// its time or at a touch once it has opened, and hands the level state its
// parameter back once.
#include <gtest/gtest.h>

#include "LevelDialogsFixture.h"
#include "pollek/windows/PollekWinAnimationDialogs.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/sound/SoundManager.h"

namespace leveldialogs {
namespace {

class HeardJingles : public vantrel::sound::SoundManager {
 public:
  // Only the id is kept and the callback is dropped, so nothing passed to run at the jingle's end
  // is called here.
  void playJingle(const std::string& id, Callback0) override { played.push_back(id); }
  std::vector<std::string> played;
};

struct Celebration {
  const char* name;
  double showed;
  // The exact ids expected by the time open() returns; an empty list means that no jingle may
  // play.
  std::vector<std::string> jingles;
};
const Celebration CELEBRATIONS[] = {
    {"GameWinBossAnimationTemplate", 2.5, {}},
    {"PopupAnimationTripleStar", 5, {"win"}},
};

class WinAnimation : public LevelDialogs {
 protected:
  void SetUp() override {
    LevelDialogs::SetUp();
    vantrel::domain::M3Repository::getInstance()->soundManager(jingles);
  }
  void TearDown() override {
    // The repository is reached through getInstance(), so the recorder is taken out of it before
    // the base fixture is torn down.
    vantrel::domain::M3Repository::getInstance()->soundManager(nullptr);
    LevelDialogs::TearDown();
  }
  vantrel::windows::base::DialogWindowLumen* open(const char* name) {
    // Values from the previous window go first, so each row counts only what its own window hands
    // back.
    handed.clear();
    manager->createWindow(name, std::make_shared<P::AnimationDialogParams>(
                                    [this](const Value& value) { handed.push_back(value.toInt()); }, Value(7)));
    run(0.05);
    return current();
  }
  std::shared_ptr<HeardJingles> jingles = std::make_shared<HeardJingles>();
  std::vector<int> handed;
};

TEST_F(WinAnimation, EachClosesAfterItsTimeAndHandsItsParameterBackOnce) {
  for (const auto& c : CELEBRATIONS) {
    SCOPED_TRACE(c.name);
    jingles->played.clear();
    auto* window = open(c.name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), c.name);
    EXPECT_EQ(jingles->played, c.jingles);
    // With open()'s 0.05, a time of 2.5 is checked at 2.25, still open, and at 2.65, handed back.
    run(c.showed - 0.3);
    EXPECT_FALSE(window->closed());
    EXPECT_TRUE(handed.empty());
    run(0.4);
    EXPECT_EQ(handed, std::vector<int>{7});
    // A second full period would expose a repeated callback, and lets the window leave the
    // manager.
    run(c.showed);
    EXPECT_EQ(handed, std::vector<int>{7});
    EXPECT_EQ(manager->currentWindow(), nullptr);
  }
}

TEST_F(WinAnimation, ATouchClosesItOnlyOnceItHasOpenedAndTheTimerThenStaysQuiet) {
  for (const auto& c : CELEBRATIONS) {
    SCOPED_TRACE(c.name);
    auto* window = open(c.name);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->opened());
    tap(window->canvas());
    EXPECT_FALSE(window->closed()) << "a touch during the opening";
    // This reaches 1.25, past the opening but short of the smaller time of 2.5, so the touch
    // closes the window and not the timer.
    run(1.2);
    ASSERT_TRUE(window->opened());
    tap(window->canvas());
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(handed, std::vector<int>{7});
    // From 1.25 this runs past the moment the timer was due, 3.75 against 2.5.
    run(c.showed);
    EXPECT_EQ(handed, std::vector<int>{7}) << "the timer fires no second time";
    EXPECT_EQ(manager->currentWindow(), nullptr);
  }
}

}  // namespace
}  // namespace leveldialogs
