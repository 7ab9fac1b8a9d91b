/*
 * Declares the widget that fills one slot of the friends' ranking. FriendsTopPanel creates it with
 * its own kind, runs the injector over it when it has one, then calls setContent with the record's
 * id, score and place, and finally hangs it in a numbered container. On a rebuild the panel takes
 * it off its parent and calls dispose. The two layout pointers stand in for each other, and the
 * accessors lend out state that the entry keeps.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vantrel/ui/constructor/UIOrientation.h"

namespace lumen::events {
// Forward declarations are enough here: shared_ptr members and the inline get() calls compile with
// incomplete types. Code that calls into these classes has to include their headers.
class Event;
}
namespace lumen::text {
class TextField;
}
namespace tween {
class RepeatTween;
}
namespace vantrel::gifts {
class GiftHelper;
}
namespace vantrel::social {
class SocialRequest;
class SocialUser;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
}
namespace vantrel::ui::map {
class AvatarLoader;
}

namespace vantrel::windows {

// One entry of the friends' top: avatar, name, best score, medal or place,
// and for a friend who plays, the pulsing button that sends a life.
class FriendTopItem : public ui::constructor::UIOrientation {
 public:
  INJECT_DECLARE();
  static const std::map<int, std::string> TEMPLATE_PORTRAIT;
  static const std::map<int, std::string> TEMPLATES_LANDSCAPE;
  static constexpr const char* LIVES_BUTTON = "ButtonLifesIcon";
  static constexpr const char* DESTROYED = "sorry guys, i'm destroyed";
  static constexpr float AVATAR_SIZE = 100;
  static constexpr float PULSE_TIME = 0.7f;

  explicit FriendTopItem(int type);
  ~FriendTopItem() override;

  // An absent score or place counts as 0.
  virtual void setContent(const std::string& socialId, std::optional<int> score = std::nullopt,
                          std::optional<int> place = std::nullopt);
  virtual void onLiveButtonClick(lumen::events::Event* event);
  virtual void onConfirmSend(std::shared_ptr<social::SocialRequest> request);
  virtual void lifeSendCallback();
  virtual void setGiftVisible(bool visible);
  virtual void playMailAnimation();
  virtual void scaleDownAnimation();
  virtual std::string getTemplateLandscape() const;
  virtual std::string getTemplatePortrait() const;
  virtual bool isOnlyDefaultFriendTopItemTemplate() const { return true; }

  void dispose() override;
  void onUIInitialized() override;
  // Each shape falls back to the other when the library lacks it.
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override {
    // The result is null only when neither layout is set; the portrait getter below mirrors this
    // choice.
    return _templateLandscape ? _templateLandscape : _templatePortrait;
  }
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override {
    return _templatePortrait ? _templatePortrait : _templateLandscape;
  }

  const std::string& socialId() const { return _socialId; }
  // A borrowed pointer: the entry keeps its share of the user, so callers must not delete it. It
  // is null while no user is held.
  social::SocialUser* curUser() const { return _curUser.get(); }
  ui::map::AvatarLoader* avatar() const { return _avatar.get(); }
  int type() const { return _type; }
  // Hands out the member itself by reference, so the caller sees later changes to it. Copy the
  // shared_ptr to keep one particular tween alive.
  const std::shared_ptr<tween::RepeatTween>& pulse() const { return mailTween; }

  // Injected; the repository's when not.
  gifts::GiftHelper* _giftHelper = nullptr;

  std::shared_ptr<lumen::text::TextField> _tfPlayerName;
  std::shared_ptr<lumen::text::TextField> _tfScore;
  std::shared_ptr<ui::constructor::elements::UIButton> _livesButton;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _avatarPlace;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerAvatar;
  std::shared_ptr<lumen::display::DisplayObject> _playerFrame;
  std::shared_ptr<lumen::display::DisplayObject> _friendFrame;
  std::shared_ptr<lumen::display::DisplayObject> _place1;
  std::shared_ptr<lumen::display::DisplayObject> _place2;
  std::shared_ptr<lumen::display::DisplayObject> _place3;
  std::shared_ptr<lumen::display::DisplayObject> _placeDefault;
  std::shared_ptr<lumen::text::TextField> _tfPlace;
  std::shared_ptr<lumen::display::DisplayObject> _mePlayerSelection;

 protected:
  gifts::GiftHelper* giftHelper() const;

  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<ui::constructor::TemplateData> _templatePortrait;
  std::string _socialId;
  std::shared_ptr<ui::map::AvatarLoader> _avatar;
  // A scale of 1 means unscaled, so both axes are neutral until a real starting scale is stored.
  double _iconStartScaleX = 1;
  double _iconStartScaleY = 1;
  std::shared_ptr<social::SocialUser> _myUser;
  std::shared_ptr<social::SocialUser> _curUser;
  // 0 equals FriendsTopPanel::TYPE_DEFAULT. The panel passes its own kind on, for example 1 for
  // TYPE_BOSS.
  int _type = 0;
  std::shared_ptr<tween::RepeatTween> mailTween;
};

}  // namespace vantrel::windows
