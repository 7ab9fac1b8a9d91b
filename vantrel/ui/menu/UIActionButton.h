/*
 * Declares a button that ties one billing action to a pair of pictures, a title and a countdown.
 * User updates come in through onUserUpdated(), which hands them to updateUserHandler(), while
 * _secondListener is the callback kept for the ticker. The action and image loaders are shared,
 * but the repository is held weakly, so it has to be locked before use. Handlers are virtual, so a
 * subclass can replace one step at a time.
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
class BillingAction;
class M3Repository;
}  // namespace vantrel::domain
namespace vantrel::ui {
class ImageLoader;
}

namespace vantrel::ui::menu {

// The map menu's sale button: the player's current offer with its own
// pictures and the time left; a press opens the offer's window.
class UIActionButton : public constructor::elements::UIButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* IMAGES_ROOT = "misc/actionsResources/Actions/";
  static constexpr const char* BUTTON_NAME = "btnHoliday";

  UIActionButton();
  ~UIActionButton() override;

  virtual void updateUserHandler(foundation::events::Event* event = nullptr);
  virtual void update();
  virtual void updateTime(float elapsed = 0);
  virtual std::string getFomatedTime(int seconds);
  virtual bool checkSaleVisible();
  virtual std::string getImagesPath();
  virtual void loadImages();
  virtual void onLoadImageUp(bool loaded);
  virtual void onLoadImageOver(bool loaded);

  void onLangChanged() override;
  void onUIInitialized() override;
  void onDesrtoying() override;
  void triggered() override;

  bool ticking() const { return _ticking; }
  // Lends the loader without ownership; the result is null while no loader is held.
  ImageLoader* imageUp() const { return _imageLoaderUp.get(); }

  // Bound from the template.
  std::shared_ptr<lumen::text::TextField> tfTitle;
  std::shared_ptr<lumen::text::TextField> tfTimer;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerSaleIconUp;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerSaleIconOver;

 protected:
  // Adapts the event reference to the pointer that updateUserHandler() takes, whose null default
  // allows a call with no event.
  void onUserUpdated(foundation::events::Event& event) { updateUserHandler(&event); }
  void tick(bool on);

  std::weak_ptr<domain::M3Repository> _repository;
  std::shared_ptr<domain::BillingAction> _action;
  std::shared_ptr<ImageLoader> _imageLoaderUp;
  std::shared_ptr<ImageLoader> _imageLoaderOver;
  Ticker::Callback _secondListener;
  bool _ticking = false;
};

}  // namespace vantrel::ui::menu
