/*
 * Declares the animated marker together with the bone names and text colours its methods use. The
 * visibility and caption setters act on the armature at once, while the life button's setter just
 * stores a flag for others to read. The hint and the user are public handles that travel with the
 * marker.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/loader/RigAnimationClip.h"

namespace lumen::text {
class TextField;
}
namespace vantrel::social {
class SocialUser;
}
namespace vantrel::ui::hint {
class HintEX;
}
namespace vantrel::ui::map {
class AvatarLoader;
}

namespace vantrel::ui::tree {

// A friend's marker on a friends' tree, drawn by a skeletal animation: the
// friend's picture, a caption, and the single or several friends' back.
class TreeFriendItem : public loader::RigAnimationClip {
 public:
  // The name of the animation that setStateIdle() plays; the BONE_ names below have to match bones
  // in the armature, since a name that isn't found makes a change silently do nothing.
  static constexpr const char* STATE_IDLE = "portrait";
  static constexpr const char* BONE_LIFE = "life";
  static constexpr const char* BONE_TEXT_CONAINER = "text";
  static constexpr const char* BONE_IMAGE_CONTAINER = "container";
  static constexpr const char* BONE_BCG_SINGLE = "singleFriend";
  static constexpr const char* BONE_BCG_MULTI = "multiFriends";
  static constexpr float TEXT_SIZE = 14;
  static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
  static constexpr std::uint32_t GLOW_COLOR = 0x724225;

  TreeFriendItem();
  ~TreeFriendItem() override;

  void setStateIdle();
  // Records the wish without touching a bone; whoever handles the life button reads it through
  // getBtnLifeVisible().
  void toggleButtonLifeVisible(bool value) { _isBtnLifeVisible = value; }
  bool getBtnLifeVisible() const { return _isBtnLifeVisible; }
  void toggleMultiFriendsVisible(bool value);
  void toggleTextFieldVisible(bool value);
  void setTextFieldValue(const std::string& value);
  void setUserAvatarView(std::shared_ptr<map::AvatarLoader> loader);
  void dispose() override;

  std::shared_ptr<hint::HintEX> hint;
  std::shared_ptr<social::SocialUser> user;
  // Null until setTextFieldValue() first succeeds in making it, so check it before use.
  std::shared_ptr<lumen::text::TextField> txtFriend;

  map::AvatarLoader* avatarLoader() const { return _avatarLoader.get(); }

 private:
  void boneVisible(const char* bone, bool value);

  bool _isBtnLifeVisible = false;
  // Shared with the caller that supplied it, yet dispose() here also disposes the loader, so it
  // shouldn't be used elsewhere after that.
  std::shared_ptr<map::AvatarLoader> _avatarLoader;
};

}  // namespace vantrel::ui::tree
