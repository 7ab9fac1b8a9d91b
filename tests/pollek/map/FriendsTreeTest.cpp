// The records of a friends' tree: a location's lists and its marker, drawn
// by the tests' armature "treeFriend" (no screen of the game makes one).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "pollek/map/MapFixture.h"
#include "support/DemoFonts.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/map/AvatarLoader.h"
#include "vantrel/ui/tree/TileLocationData.h"
#include "vantrel/ui/tree/TreeFriendItem.h"

namespace maptest {
namespace {

using vantrel::social::SocialUser;
using vantrel::ui::tree::TileLocationData;
using vantrel::ui::tree::TreeFriendItem;

// Checks a location's friend lists and the marker that shows a friend's caption and picture, using
// an armature built in memory from a rig source. The factory function lays out and paints the
// atlas, uploads it as a texture, and encodes the skeleton and atlas for the loader to parse. The
// fixture initialises one marker from that factory for each test and puts it on the stage. Tests
// then reach the marker's parts by bone name and compare them with what its setters should have
// changed.
std::shared_ptr<vantrel::loader::ExtLumenFactory> markerFactory() {
  const auto source = contenttools::readRigSourceFile(std::string(M3_TEST_MAP_SOURCES) + "/treeFriend.rig");
  const auto layout = contenttools::layoutAtlas(source);
  const auto atlas = contenttools::paintAtlas(layout);
  // The painted pixels start with the top row, and the upload has to be told so or the picture
  // would be upside down.
  auto native = host::engine::Texture::fromPixels(layout.width, layout.height, atlas,
                                                  host::engine::Texture::RowOrder::TopRowFirst);
  auto texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
  // The atlas description is encoded from the same layout that was painted, so its regions match
  // the pixels in the texture.
  factory->gfxParseFiles(contenttools::encodeSkeleton(source), contenttools::encodeAtlas(source, layout), texture);
  return factory;
}

struct FriendsTree : MapScene {
  std::shared_ptr<TreeFriendItem> marker = std::make_shared<TreeFriendItem>();
  void SetUp() override {
    MapScene::SetUp();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    // Throwing here stops the test before its body uses a marker that has no armature.
    if (!marker->initialize(markerFactory(), "treeFriend")) throw std::runtime_error("no armature treeFriend");
    scene.root->addChild(marker);
  }
  void TearDown() override {
    marker->removeFromParent();
    // One test disposes the marker itself, so dispose() has to tolerate this second call.
    marker->dispose();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    MapScene::TearDown();
  }
  // Returns a non-owning pointer to what the bone's slot displays, or null when the bone, its slot
  // or the display is absent. The armature itself is not checked, so the marker must be
  // initialised first.
  lumen::display::DisplayObject* look(const char* bone) {
    auto* found = marker->armature()->getBone(bone);
    return found && found->slot() ? found->slot()->display() : nullptr;
  }
};

TEST_F(FriendsTree, ALocationKeepsItsFriendsAndTheirLivesUntilCleared) {
  TileLocationData tile(3, {10, 20}, {30, 40});
  EXPECT_EQ(tile.location(), 3);
  EXPECT_FLOAT_EQ(tile.pComplete().y, 20);
  EXPECT_FLOAT_EQ(tile.pLock().x, 30);
  EXPECT_TRUE(tile.friends().empty());
  EXPECT_TRUE(tile.live().empty());
  auto ann = std::make_shared<SocialUser>(7), bob = std::make_shared<SocialUser>(9);
  tile.addFriend(ann);
  tile.addFriend(bob);
  tile.addLive(bob);
  ASSERT_EQ(tile.friends().size(), 2u);
  EXPECT_EQ(tile.friends()[1], bob) << "in the order added";
  ASSERT_EQ(tile.live().size(), 1u);
  // Plain auto makes a copy even if friends() returns a reference, so clearing the lists cannot
  // empty it.
  const auto before = tile.friends();
  tile.clearLists();
  EXPECT_TRUE(tile.friends().empty());
  EXPECT_TRUE(tile.live().empty());
  EXPECT_EQ(before.size(), 2u) << "a copy read before stays whole";
  EXPECT_FALSE(tile.movie());
  tile.movie(marker);
  EXPECT_EQ(tile.movie(), marker);
}

TEST_F(FriendsTree, TheMarkerIdlesShowsItsBacksCaptionAndPictureAndEndsItsLoader) {
  EXPECT_TRUE(marker->useHandCursor());
  marker->setStateIdle();
  EXPECT_EQ(marker->lastAnimationPlayed(), TreeFriendItem::STATE_IDLE);

  // The life flag is only stored.
  EXPECT_FALSE(marker->getBtnLifeVisible());
  marker->toggleButtonLifeVisible(true);
  EXPECT_TRUE(marker->getBtnLifeVisible());
  ASSERT_TRUE(look(TreeFriendItem::BONE_LIFE));
  EXPECT_TRUE(look(TreeFriendItem::BONE_LIFE)->visible()) << "the flag leaves the drop alone";

  ASSERT_TRUE(look(TreeFriendItem::BONE_BCG_MULTI));
  // Only the multi-friend back reacts to this flag; the single back stays visible.
  marker->toggleMultiFriendsVisible(false);
  EXPECT_FALSE(look(TreeFriendItem::BONE_BCG_MULTI)->visible());
  EXPECT_TRUE(look(TreeFriendItem::BONE_BCG_SINGLE)->visible());
  marker->toggleMultiFriendsVisible(true);
  EXPECT_TRUE(look(TreeFriendItem::BONE_BCG_MULTI)->visible());

  // The caption: made once in the caption's slot, by the marker's size.
  const float markerWidth = look(TreeFriendItem::BONE_TEXT_CONAINER)->parent()->width();
  marker->toggleTextFieldVisible(false);  // before it exists: the bone only
  EXPECT_FALSE(marker->txtFriend);
  // Hiding came before the text field was made, so the bone is shown again before the caption is
  // created by the first setTextFieldValue().
  marker->toggleTextFieldVisible(true);
  marker->setTextFieldValue("Ann");
  ASSERT_TRUE(marker->txtFriend);
  // Holding the first caption lets the second setTextFieldValue() be checked for reusing the same
  // object rather than adding another.
  auto caption = marker->txtFriend;
  EXPECT_EQ(caption->text(), "Ann");
  EXPECT_NEAR(caption->width(), markerWidth / 1.6f, 1.0f);
  EXPECT_EQ(caption->parent(), marker->getBoneSlot(TreeFriendItem::BONE_TEXT_CONAINER));
  ASSERT_TRUE(caption->style());
  EXPECT_EQ(caption->style()->type, lumen::text::TextStyle::STYLE_GLOW);
  EXPECT_EQ(caption->style()->color, TreeFriendItem::GLOW_COLOR);
  marker->setTextFieldValue("Bob");
  EXPECT_EQ(marker->txtFriend, caption) << "one caption";
  EXPECT_EQ(caption->text(), "Bob");
  marker->toggleTextFieldVisible(false);
  EXPECT_FALSE(caption->visible());

  auto picture = std::make_shared<vantrel::ui::map::AvatarLoader>("", 40, 40);
  marker->setUserAvatarView(picture);
  EXPECT_EQ(picture->parent(), marker->getBoneSlot(TreeFriendItem::BONE_IMAGE_CONTAINER));
  // The local pointer keeps the picture alive after the marker lets go of it, so its missing
  // parent and disposed state can still be read.
  marker->dispose();
  EXPECT_FALSE(picture->parent());
  EXPECT_TRUE(picture->disposed()) << "the marker ends its loader";
}

// A marker that was never initialised has no bones, so each of these calls must return without
// touching one, and no text field may be left behind.
TEST_F(FriendsTree, AMarkerWithoutArmatureMakesNoCaption) {
  TreeFriendItem bare;
  bare.setTextFieldValue("Ann");
  bare.toggleMultiFriendsVisible(false);
  bare.toggleTextFieldVisible(false);
  EXPECT_FALSE(bare.txtFriend);
}

}  // namespace
}  // namespace maptest
