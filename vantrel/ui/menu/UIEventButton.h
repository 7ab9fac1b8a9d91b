/*
 * Declares a button that shows one reward event with a countdown and a picture for the normal and
 * the hovered look. Updates enter through onUserUpdated() and end in updateUserHandler(), while
 * the ticker reaches updateTime() through _secondListener. The button shares ownership of the
 * event and the loaders but not of the repository.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/Ticker.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace foundation::events {
class Event;
}
namespace vantrel::domain {
class M3Repository;
class UserRewardEvent;
}  // namespace vantrel::domain
namespace vantrel::ui {
class ImageLoader;
}

namespace vantrel::ui::menu {

// The map menu's event button: the player's chest event with its pictures
// and the time left, hidden once every reward can be claimed.
class UIEventButton : public constructor::elements::UIButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* IMAGES_ROOT = "misc/actionsResources/Events/";
  static constexpr const char* BUTTON_NAME = "btnEvent";

  UIEventButton();
  ~UIEventButton() override;

  virtual void updateUserHandler(foundation::events::Event* event = nullptr);
  virtual void update();
  virtual void updateTime(float elapsed = 0);
  virtual std::string getFomatedTime(int seconds);
  virtual bool checkVisible();
  virtual std::string getImagesPath();
  virtual void loadImages();
  virtual void onLoadImageUp(bool loaded);
  virtual void onLoadImageOver(bool loaded);

  void onUIInitialized() override;
  void onDesrtoying() override;
  void triggered() override;

  bool ticking() const { return _ticking; }
  // Null until loadImages() has made the loader, and again after onDesrtoying().
  ImageLoader* imageUp() const { return _imageLoaderUp.get(); }

  // Bound from the template.
  std::shared_ptr<lumen::text::TextField> tfTimer;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerEventIconUp;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerEventIconOver;

 protected:
  void onUserUpdated(foundation::events::Event& event) { updateUserHandler(&event); }
  void tick(bool on);
  void takeEvent();

  // Weak, so the button doesn't keep the repository alive; each use locks it and copes with null.
  std::weak_ptr<domain::M3Repository> _repository;
  // Null when there is no user or no event; the visibility checks treat that as hidden.
  std::shared_ptr<domain::UserRewardEvent> _event;
  std::shared_ptr<ImageLoader> _imageLoaderUp;
  std::shared_ptr<ImageLoader> _imageLoaderOver;
  // Kept as a member because tick() has to pass the same callback when adding and when removing
  // it.
  Ticker::Callback _secondListener;
  bool _ticking = false;
};

}  // namespace vantrel::ui::menu
