// Friends' avatars along the score bar: heights, separation, drops, the
// pictures the network knows, and a bar without a maximum.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "support/SimulatedSocialNetwork.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/field/AvatarController.h"
#include "vantrel/ui/map/AvatarHolder.h"

namespace {

using vantrel::social::SocialUser;
using vantrel::ui::field::AvatarController;

std::shared_ptr<SocialUser> friendOf(const std::string& id, int scores, const std::string& photo = "") {
  auto user = std::make_shared<SocialUser>();
  user->id = id;
  user->scores = scores;
  user->photo = photo;
  return user;
}

// A network that knows newer photos of some users.
class PhotoNetwork : public socialtest::SimulatedSocialNetwork {
 public:
  // Gives the same prepared list whatever is asked, and keeps the ids so that a test can check the
  // request itself.
  std::vector<std::shared_ptr<SocialUser>> getUsersInfo(const std::vector<std::string>& ids) override {
    asked = ids;
    return known;
  }
  std::vector<std::string> asked;
  std::vector<std::shared_ptr<SocialUser>> known;
};

struct AvatarControllerTest : uitest::UiTest {
  void SetUp() override {
    // Tweens are static state shared between tests. They are cleared at both ends so that a slide
    // left over from one test can't move holders in the next.
    UiTest::SetUp();
    tween::Tween::destroy();
  }
  void TearDown() override {
    tween::Tween::destroy();
    vantrel::social::SocialApi::setInstance(nullptr);
    UiTest::TearDown();
  }
  static void run(float seconds) { lumen::animation::Juggler::current()->advanceTime(seconds); }
  // Reads the heights in holder order, which follows the order of the top list, so index i belongs
  // to the i-th friend.
  static std::vector<float> ys(const AvatarController& c) {
    std::vector<float> out;
    for (const auto& a : c.avatars()) out.push_back(a->y());
    return out;
  }
  // The bar of the examples: bottom 700, length 300, top 400.
  std::shared_ptr<AvatarController> bar(int maxScores = 10000) {
    auto c = std::make_shared<AvatarController>(400, 300);
    c->setMaxScores(maxScores);
    return c;
  }
};

// The final height is truncated, not the offset: 3333 of 10000 gives 300 * 0.3333 = 99.99, and 700
// - 99.99 = 600.01 becomes 600, where truncating the offset first would give 601. Only the top is
// clamped, so -1000 lands below the bar at 730.
TEST_F(AvatarControllerTest, AScoreStandsAtItsShareOfTheBarTruncatedAndNeverAboveTheTop) {
  auto c = bar();
  EXPECT_EQ(c->minY(), 700);
  struct Case {
    int scores, y;
  } cases[] = {{5000, 550}, {20000, 400}, {10000, 400}, {0, 700}, {3333, 600}, {-1000, 730}};
  for (const Case& k : cases) EXPECT_EQ(c->getY(k.scores), k.y) << k.scores;
}

TEST_F(AvatarControllerTest, WithoutAMaximumEveryScoreStandsAtTheBottomInsteadOfDividingByZero) {
  auto c = bar(0);
  for (int scores : {0, 1, 5000}) EXPECT_EQ(c->getY(scores), 700) << scores;
  c->setTopList({friendOf("a", 0), friendOf("b", 1200)});
  // A lower bound and not an exact 700, because both friends start at the bottom and the
  // separation then pushes holders further down.
  for (float y : ys(*c)) EXPECT_GE(y, 700);
}

// There are three holders whatever the list's length. Without a collision the height is the plain
// share: 9000 gives 700 - 270 = 430. A holder that would share a height moves down by 5, and again
// if that place is taken, so three equal scores end at 550, 555 and 560.
TEST_F(AvatarControllerTest, FriendsStandByScoreAndEqualOnesArePushedApartFiveAtATime) {
  struct Case {
    std::vector<int> scores;
    std::vector<float> y;
  } cases[] = {
      {{5000, 2000, 9000}, {550, 640, 430}},
      {{5000, 5000, 9000}, {550, 555, 430}},     // the later one moves, once
      {{5000, 5000, 5000}, {550, 555, 560}},     // the first one stays
      {{5000}, {550, 700, 705}},                 // hidden holders at the bottom take part too
  };
  for (const Case& k : cases) {
    auto c = bar();
    AvatarController::Friends top;
    for (std::size_t i = 0; i < k.scores.size(); ++i) top.push_back(friendOf("f" + std::to_string(i), k.scores[i]));
    c->setTopList(top);
    EXPECT_EQ(ys(*c), k.y) << k.scores.size();
    for (std::size_t i = 0; i < c->avatars().size(); ++i) EXPECT_EQ(c->avatars()[i]->visible(), i < k.scores.size());
  }
}

TEST_F(AvatarControllerTest, ABeatenFriendFadesToTheBottomInASecondAndStaysThere) {
  auto c = bar();
  c->setTopList({friendOf("low", 1000), friendOf("high", 1500)});
  // With 1200 points the player has passed "low" (1000, at 670) but not "high" (1500, at 655), so
  // only the first one drops.
  c->dropAvatars(1200);
  auto* low = c->findAvatar("low");
  auto* high = c->findAvatar("high");
  ASSERT_TRUE(low && high);
  run(0.5f);
  EXPECT_GT(low->y(), 670);
  EXPECT_LT(low->y(), 700);
  // The total is now 1.05 s, just past the one-second drop.
  run(0.55f);
  EXPECT_FLOAT_EQ(low->y(), 700);
  EXPECT_FLOAT_EQ(low->alpha(), 0);
  EXPECT_FLOAT_EQ(high->y(), 655);
  c->setMaxScores(5000);
  EXPECT_FLOAT_EQ(low->y(), 700) << "kept at the bottom when re-placed";
  // The new maximum places 1500 at 700 - 90 = 610. By its score "low" would return to 640, but a
  // dropped friend is left out of the placing.
  EXPECT_FLOAT_EQ(high->y(), 610);
}

TEST_F(AvatarControllerTest, AnEmptyListOrAMaximumBeforeAnyListChangesNoHolder) {
  auto c = std::make_shared<AvatarController>(400, 300);
  c->setMaxScores(10000);
  // Three equal heights show that no placing has run: it would have spread the holders to 700, 705
  // and 710.
  EXPECT_EQ(ys(*c), (std::vector<float>{700, 700, 700})) << "only stored";
  c->setTopList({friendOf("a", 5000)});
  c->setAvatarsVisible(false);
  // The holder keeps its friend and height, and the empty list doesn't undo the hiding either.
  c->setTopList({});
  EXPECT_EQ(c->avatars()[0]->id(), "a");
  EXPECT_FLOAT_EQ(c->avatars()[0]->y(), 550);
  EXPECT_FALSE(c->avatars()[0]->visible());
}

TEST_F(AvatarControllerTest, ThePicturesAreTheOnesTheNetworkKnows) {
  auto network = std::make_shared<PhotoNetwork>();
  network->known = {friendOf("b", 0, "https://photos.example/b.png")};
  vantrel::social::SocialApi::setInstance(network);
  auto c = bar();
  auto b = friendOf("b", 100, "old.png");
  // The network knows only "b", so "a" keeps its own picture. The new address is written into the
  // SocialUser that was passed in, not just into its holder, which is why b itself is checked.
  c->setTopList({friendOf("a", 200, "a.png"), friendOf("", 50), b});
  EXPECT_EQ(network->asked, (std::vector<std::string>{"a", "b"})) << "entries without an id are not asked for";
  EXPECT_EQ(b->photo, "https://photos.example/b.png");
  EXPECT_EQ(c->avatars()[2]->url(), "https://photos.example/b.png");
  EXPECT_EQ(c->avatars()[0]->url(), "a.png");
}

}  // namespace
