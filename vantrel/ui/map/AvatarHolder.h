#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/display/Sprite.h"
#include "foundation/Value.h"

namespace tween {
class Tween;
}

namespace vantrel::ui::map {

// A friend's avatar frame: the id and address last set, the picture loaded
// through the avatar cache at the frame's avatar size, and a move tween.
// The least form the board screen's avatars need: no template of its own.
class AvatarHolder : public lumen::display::Sprite {
 public:
  using Callback = std::function<void(const foundation::Value&)>;
  using Properties = std::vector<std::pair<std::string, float>>;
  static constexpr float AVATAR_SIZE = 34;

  AvatarHolder();
  ~AvatarHolder() override;

  void dispose() override;
  const std::string& id() const { return _id; }
  const std::string& url() const { return _url; }
  // Clears the picture container and loads the picture at url into it.
  virtual void setAvatar(const std::string& id, const std::string& url);
  // Stops the running move and tweens x, y and the extra properties over
  // the duration, then calls back with the parameter.
  virtual void moveTo(float x, float y, float duration, Callback callback = nullptr,
                      foundation::Value parameter = foundation::Value(), const Properties& extra = {});
  lumen::display::Sprite* pictureContainer() const { return _pictureContainer.get(); }

 protected:
  std::string _id;
  std::string _url;
  std::shared_ptr<lumen::display::Sprite> _pictureContainer;
  std::shared_ptr<tween::Tween> _move;
  // Follows the frame's loads so that a picture arriving late for an old
  // address, or for a disposed frame, is dropped.
  std::shared_ptr<int> _loads = std::make_shared<int>(0);
};

// The frame with the horizontal template.
class AvatarHolderH : public AvatarHolder {
 public:
  AvatarHolderH() = default;
};

}  // namespace vantrel::ui::map
