/*
 * Exercises two sources of board graphics: a static pool of score texts looked up by text and font
 * size, and a manager that hands out friend pictures until they run out and default ones after
 * that. Both the pool and the font registry are static, so the first fixture resets them around a
 * test and installs a small demo registry in between. The picture tests build plain textures and
 * tell them apart by pointer. The last one goes through the avatar cache and the repository
 * singletons, which it has to clear again when it is done.
 */
#include <gtest/gtest.h>

#include <set>

#include "display/text/BitmapFont.h"
#include "foundation/misc/GlobalRandom.h"
#include "support/ErrorText.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/StoneFriendManager.h"
#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Texture.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "tests/support/DemoFonts.h"
#include "vantrel/ui/constructor/elements/UITextField.h"
#include "vantrel/support/GraphicsFixture.h"

using vantrel::graphics::ScoreTextPool;
using vantrel::graphics::StoneFriendManager;

namespace {

using testsupport::MiniFonts;

class ScoreTextPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pool outlives a test, so a field left behind by an earlier one would be counted by
    // idleCount or handed out by get.
    ScoreTextPool::reset();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<MiniFonts>());
  }
  void TearDown() override {
    ScoreTextPool::reset();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  }
  host::headless::HeadlessEngine engine;
};

TEST_F(ScoreTextPoolTest, TheEnginesRegistryKnowsNoScoreFont) {
  // Undoes the registry SetUp installed, so warming up has to ask the default one, which answers
  // with an error.
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  EXPECT_EQ(testsupport::errorText([] { ScoreTextPool::warmUp({{"60", 1}}); }), "Override me");
}

TEST_F(ScoreTextPoolTest, WarmUpFillsSubPoolsAtSize24AndGetEmptiesThemFirst) {
  ScoreTextPool::warmUp({{"60", 1}, {"1000", 3}});
  // One "60" and three "1000" make four idle fields. The config names no size; they land under 24.
  EXPECT_EQ(ScoreTextPool::idleCount(), 4u);
  EXPECT_EQ(ScoreTextPool::getSubPool("1000", 24).size(), 3u);
  // Looked up before get removes it, so the comparison below shows that get took the pooled field
  // and did not build another.
  auto pooled = ScoreTextPool::getSubPool("60", 24).back();
  auto first = ScoreTextPool::get("60", 24);
  EXPECT_EQ(first, pooled);
  EXPECT_EQ(first->text(), "60");
  EXPECT_EQ(first->fontSize(), 24);
  EXPECT_EQ(first->color(), 0x21A1DFu);
  EXPECT_FALSE(first->kerning());
  ASSERT_NE(first->style(), nullptr);
  EXPECT_EQ(first->style()->type, "glow");
  // The "60" sub-pool held a single field and is empty now, so this call has to make a new one.
  auto second = ScoreTextPool::get("60", 24);
  EXPECT_NE(second, first);
}

TEST_F(ScoreTextPoolTest, AFieldComesBackCleanAndSizesKeepApart) {
  // Nothing is made ahead here; get has to create the field, at a size the warm-up does not use.
  ScoreTextPool::warmUp({});
  auto field = ScoreTextPool::get("120", 30);
  field->scaleX(1.5f);
  field->scaleY(1.5f);
  field->alpha(0);
  ScoreTextPool::put("120", 30, field);
  EXPECT_TRUE(ScoreTextPool::getSubPool("120", 24).empty());
  auto again = ScoreTextPool::get("120", 30);
  EXPECT_EQ(again, field);
  EXPECT_EQ(again->scaleX(), 1);
  EXPECT_EQ(again->scaleY(), 1);
  EXPECT_EQ(again->alpha(), 1);
  ScoreTextPool::put("120", 30, again);
  ScoreTextPool::reset();
  // The field was put back just before the reset, so getting it again would mean that reset kept
  // the old sub-pools.
  EXPECT_NE(ScoreTextPool::get("120", 30), field);
}

// The title installs its own registry after the engine's pools were warmed:
// texts made later must use the registry in place, not the one that is gone.
TEST_F(ScoreTextPoolTest, TextsMadeAfterTheRegistryIsReplacedUseTheNewOne) {
  ScoreTextPool::warmUp({{"60", 1}});
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<MiniFonts>());
  // "250" was not warmed, so this text is created now and needs a living registry.
  auto field = ScoreTextPool::get("250", 24);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "250");
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  EXPECT_EQ(testsupport::errorText([] { ScoreTextPool::get("500", 24); }), "Override me");
}

class StoneFriendManagerTest : public graphicstest::GraphicsTest {
 protected:
  // The pictures have identical pixels; only their pointers tell them apart.
  static std::vector<StoneFriendManager::TexturePtr> textures(int n) {
    std::vector<StoneFriendManager::TexturePtr> list;
    for (int i = 0; i < n; ++i) list.push_back(animtest::textureOf(1, 1, {255, 255, 255, 255}));
    return list;
  }
};

TEST_F(StoneFriendManagerTest, FriendsGoFirstOncePerLevelThenDistinctDefaults) {
  vantrel::misc::GlobalRandom::instance().seed(7);
  StoneFriendManager manager;
  const auto friends = textures(3);
  manager.friends() = friends;
  manager.defaults() = textures(8);
  // Starts a level once both lists are filled.
  manager.reset();
  std::set<StoneFriendManager::TexturePtr> seen;
  for (int i = 0; i < 3; ++i) {
    auto picture = manager.generateFriend();
    EXPECT_FALSE(manager.isDefault(picture));
    seen.insert(picture);
  }
  // Three draws that give the same set as the three friends leave no room for a repeat or an
  // omission, whatever the order.
  EXPECT_EQ(seen, std::set<StoneFriendManager::TexturePtr>(friends.begin(), friends.end()));
  auto d1 = manager.generateFriend();
  auto d2 = manager.generateFriend();
  EXPECT_TRUE(manager.isDefault(d1) && manager.isDefault(d2));
  EXPECT_NE(d1, d2);
}

TEST_F(StoneFriendManagerTest, DefaultsCycleWithoutRepeatsAndNothingGivesNone) {
  StoneFriendManager empty;
  EXPECT_EQ(empty.generateFriend(), nullptr);
  StoneFriendManager manager;
  manager.defaults() = textures(8);
  manager.reset();
  std::set<StoneFriendManager::TexturePtr> cycle;
  // A repeat within the first eight draws would leave fewer than eight entries in the set.
  for (int i = 0; i < 8; ++i) cycle.insert(manager.generateFriend());
  EXPECT_EQ(cycle.size(), 8u);
  // The second round begins here. The ninth picture may equal one of the first round, so it is
  // compared with the tenth only.
  auto ninth = manager.generateFriend();
  auto tenth = manager.generateFriend();
  EXPECT_TRUE(ninth && tenth);
  EXPECT_NE(ninth, tenth);
}

TEST_F(StoneFriendManagerTest, DefaultPicturesComeFromTheAtlasAndAvatarsFromTheCache) {
  readyKit();
  StoneFriendManager manager;
  manager.initializeDefaultFriends();  // the kit's atlas holds none of them
  EXPECT_TRUE(manager.defaults().empty());

  // Cached in this order: the player's own photo, the network's default
  // avatar, then ten friends.
  auto* avatars = vantrel::loader::AvatarCacheLoader::getInstance();
  vantrel::domain::M3Repository::getInstance();
  auto player = std::make_shared<vantrel::social::SocialUser>();
  player->photo = "http://photos.test/player.png";
  vantrel::app::Repository::getInstance()->setSocialUser(player);
  std::vector<std::string> urls = {player->photo, vantrel::social::SocialApi::getInstance()->defaultAvatar()};
  for (int i = 0; i < 10; ++i) urls.push_back("http://photos.test/" + std::to_string(i) + ".png");
  const std::vector<std::uint8_t> white = {255, 255, 255, 255};
  for (const std::string& url : urls) {
    auto native = host::engine::Texture::fromPixels(1, 1, white, host::engine::Texture::RowOrder::TopRowFirst);
    avatars->decode(foundation::Value(lumen::textures::NativeTextureWrapper::getTextureWrapper(native)), url);
  }
  manager.initializeGameFriends();
  EXPECT_TRUE(manager.hasGameFriends());
  // Twelve avatars are cached and ten come back: the player's photo and the default avatar are
  // left out, which makes urls[2] the first friend.
  EXPECT_EQ(manager.friends().size(), 10u);
  EXPECT_EQ(manager.friends().front(), avatars->getCached(urls[2]));
  manager.resetGameFriends();
  EXPECT_FALSE(manager.hasGameFriends());
  // The cache and the repository are reached through getInstance, so what this test put there
  // would be visible to later ones.
  avatars->destroy();
  vantrel::app::Repository::getInstance()->setSocialUser(nullptr);
}

}  // namespace
