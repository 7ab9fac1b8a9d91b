/*
 * Controls a friend's marker by finding named bones in its armature and changing what hangs on
 * them. Visibility calls go through boneVisible(), which covers both the bone and the looks in its
 * slots. The caption field is made on the first setTextFieldValue() call that finds the bone's
 * look, and later calls just replace its text. The avatar is attached to its own bone's slot and
 * is disposed along with the marker.
 */
#include "vantrel/ui/tree/TreeFriendItem.h"

#include <algorithm>
#include <exception>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/text/TextStyle.h"
#include "foundation/Cc.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/hint/HintEX.h"
#include "vantrel/ui/map/AvatarLoader.h"

namespace vantrel::ui::tree {

namespace {
// A title without a default font still gets a caption, in the built-in one.
std::string defaultFont() {
  try {
    if (auto* fonts = BitmapFontsManager::getInstance()) return fonts->defaultFont();
  } catch (const std::exception& error) {
    Cc::warn(std::string("No default font: ") + error.what());
  }
  return lumen::text::BitmapFont::MINI;
}
}  // namespace

TreeFriendItem::TreeFriendItem() { useHandCursor(true); }

TreeFriendItem::~TreeFriendItem() = default;

void TreeFriendItem::setStateIdle() { gotoAndPlay(STATE_IDLE); }

// A missing armature or an unknown bone name is ignored, so callers needn't check that the
// animation is ready.
void TreeFriendItem::boneVisible(const char* name, bool value) {
  auto* bone = armature() ? armature()->getBone(name) : nullptr;
  if (!bone) return;
  bone->setVisible(value);
  // The display slots leave their looks' visibility alone: set it here.
  for (auto* slot : bone->getSlots())
    if (auto* look = slot->display()) look->visible(value);
}

void TreeFriendItem::toggleMultiFriendsVisible(bool value) { boneVisible(BONE_BCG_MULTI, value); }

void TreeFriendItem::toggleTextFieldVisible(bool value) {
  boneVisible(BONE_TEXT_CONAINER, value);
  // The caption is a separate object from the looks handled above, so its own flag is set too.
  // Before the caption exists, the call affects just the bone.
  if (txtFriend) txtFriend->visible(value);
}

void TreeFriendItem::setTextFieldValue(const std::string& value) {
  if (!txtFriend) {
    auto* bone = armature() ? armature()->getBone(BONE_TEXT_CONAINER) : nullptr;
    auto* slot = bone ? bone->slot() : nullptr;
    auto* placeholder = slot ? slot->display() : nullptr;
    // Without a look there is no size to work from, so the value is dropped; txtFriend stays null
    // and a later call tries again.
    if (!placeholder) return;
    // Sized by what the slot's look stands in, read before the look is
    // replaced by the text's container.
    auto* parent = placeholder->parent();
    const float width = parent ? parent->width() : placeholder->width();
    const float height = parent ? parent->height() : placeholder->height();
    auto* container = getBoneSlot(BONE_TEXT_CONAINER);
    if (!container) return;
    // The text box is narrower than the measured area: a width of 160 gives 100. The lower bound
    // of 1 keeps a tiny or empty look from making a box of zero size.
    txtFriend = std::make_shared<lumen::text::TextField>(std::max(1, static_cast<int>(width / 1.6f)),
                                                         std::max(1, static_cast<int>(height)), "", defaultFont(),
                                                         TEXT_SIZE, TEXT_COLOR);
    lumen::text::TextStyle glow;
    glow.type = lumen::text::TextStyle::STYLE_GLOW;
    glow.blur = 4;
    glow.strength = 2000;
    glow.color = GLOW_COLOR;
    txtFriend->style(glow);
    txtFriend->vAlign("top");
    txtFriend->hAlign("center");
    container->addChild(txtFriend);
  }
  txtFriend->text(value);
}

void TreeFriendItem::setUserAvatarView(std::shared_ptr<map::AvatarLoader> loader) {
  _avatarLoader = std::move(loader);
  // A null loader ends here, leaving the marker without a current avatar.
  if (!_avatarLoader) return;
  if (auto* container = getBoneSlot(BONE_IMAGE_CONTAINER)) container->addChild(_avatarLoader);
}

void TreeFriendItem::dispose() {
  // The loader is taken out of its member and off the display list before it is disposed, and the
  // base class is torn down last.
  if (auto loader = std::move(_avatarLoader)) {
    loader->removeFromParent();
    loader->dispose();
  }
  RigAnimationClip::dispose();
}

}  // namespace vantrel::ui::tree
