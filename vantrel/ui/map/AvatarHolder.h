#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Value.h"
#include "foundation/geom/Point.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace foundation::events {
class Event;
class EventDispatcher;
}  // namespace foundation::events
namespace tween {
class Tween;
}
namespace vantrel::ui::constructor {
class TemplateData;
}

namespace vantrel::ui::map {

class AvatarLoader;

// A framed picture of a player or friend, built from its kind's template of
// the dialog library: the picture goes into "ContainerAvatar" at the size of
// "avatarSize". The frame is a touch group, so a touch on any part of it
// names the frame. A bare base frame (no template) keeps its picture in a
// container of its own.
class AvatarHolder : public constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  using Callback = std::function<void(const foundation::Value&)>;
  using Properties = std::vector<std::pair<std::string, float>>;
  static constexpr float AVATAR_SIZE = 34;
  static constexpr const char* OVERRIDE_ME = "Override me";

  AvatarHolder();
  ~AvatarHolder() override;

  virtual std::string getTemplateName() const;
  virtual void clearContainer();
  virtual lumen::display::DisplayObjectContainer* getAvatarContainer() const;
  const std::string& id() const { return _id; }
  const std::string& url() const { return _url; }
  // The frame's place in its parent, in stage coordinates.
  virtual foundation::geom::Point globalPosition() const;
  // Replaces the picture with the one at url, at the picture box's size.
  virtual void setAvatar(const std::string& id, const std::string& url);
  // Stops the running move and tweens x, y and the extra properties over
  // the duration (0 places the frame at the next step), then calls back
  // with the parameter.
  virtual void moveTo(float x, float y, float duration, Callback callback = nullptr,
                      foundation::Value parameter = foundation::Value(), const Properties& extra = {});
  virtual void onMoved(Callback callback, const foundation::Value& parameter);
  // Stops the move without its callback.
  virtual void removeTween();
  virtual void toggleButtonLife(bool visible);
  virtual bool canSendLife() const { return false; }
  // Follows the player's photo across logins.
  virtual void listenSocialUserChange();
  virtual void unListenSocialUserChange();
  virtual void socialApi_changedHandler(foundation::events::Event& event);

  void dispose() override;
  void onUIInitialized() override;

  lumen::display::DisplayObjectContainer* pictureContainer() const { return getAvatarContainer(); }
  AvatarLoader* avatar() const { return _avatar.get(); }
  float pictureWidth() const { return _width; }
  float pictureHeight() const { return _height; }
  bool moving() const { return _tween != nullptr; }
  const std::shared_ptr<constructor::TemplateData>& templateLandscape() const { return _templateLandscape; }

  // Bound from the template.
  std::shared_ptr<lumen::display::DisplayObjectContainer> _avatarContainer;
  std::shared_ptr<lumen::display::DisplayObject> _avatarSize;

 protected:
  // Builds the kind's template; each kind calls it from its constructor,
  // once its template name can be asked.
  void build();

  std::string _id;
  std::string _url;
  std::shared_ptr<tween::Tween> _tween;
  std::shared_ptr<AvatarLoader> _avatar;
  float _width = 0;
  float _height = 0;
  std::shared_ptr<constructor::TemplateData> _templateLandscape;
  // Where a frame without its template keeps the picture.
  std::shared_ptr<lumen::display::Sprite> _ownContainer;
  foundation::events::EventDispatcher* _socialEvents = nullptr;
};

// The vertical frame ("avatarHolderV.json").
class AvatarHolderV : public AvatarHolder {
 public:
  INJECT_DECLARE();
  AvatarHolderV();
  std::string getTemplateName() const override;
};

// The horizontal frame ("avatarHolderH.json").
class AvatarHolderH : public AvatarHolder {
 public:
  INJECT_DECLARE();
  AvatarHolderH();
  std::string getTemplateName() const override;
};

// A friend's frame with the send-life button ("avatarHolderF.json",
// element "SendLifesBtnBg").
class AvatarHolderF : public AvatarHolder {
 public:
  INJECT_DECLARE();
  AvatarHolderF();
  std::string getTemplateName() const override;
  void onUIInitialized() override;
  void toggleButtonLife(bool visible) override;
  bool canSendLife() const override;

  std::shared_ptr<lumen::display::DisplayObject> _sendLifeButton;
};

}  // namespace vantrel::ui::map
