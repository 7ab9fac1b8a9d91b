/*
 * Declares a location screen that is also an animatable, so one object both owns the mailboxes and
 * is ticked to move its layers. onUIInitialized fills the state below and dispose or the
 * destructor ends the ticking. The layer lists and the first-mailbox pointer only borrow what the
 * display tree and the mailbox map own.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "vantrel/lumen/location/LocationUI.h"

namespace lumen::animation {
class Juggler;
}

namespace pollek::location {

class PollekLocationMailBox;

// The screen of a location group: parallax layers that follow the
// horizontal scroll, the title's backgrounds, touch-group click areas for
// bonus locations, stories and mailboxes, and the mailboxes themselves.
class PollekLocationUI : public vantrel::lumen::location::LocationUI, public ::lumen::animation::IAnimatable {
 public:
  using LocationUI::LocationUI;
  ~PollekLocationUI() override;

  void dispose() override;
  void onUIInitialized() override;
  std::shared_ptr<::lumen::textures::LumenTexture> getExtraTexture(const std::string& instanceName,
                                                                  const std::string& textureName) override;
  ::lumen::display::DisplayObjectContainer* getContainerForBonusUI(int locationId) override;
  float getHeight() override;
  void createClickArea(const std::string& name) override;
  vantrel::lumen::location::LocationMailBox* getMailBox(int locationIndex) override;
  vantrel::lumen::location::LocationMailBox* getFirstMailBox() override;

  // Ignores the elapsed time: positions come from the scroll alone.
  void advanceTime(float time) override;
  virtual void initParallaxes();
  virtual void createBonusClickAreas();
  virtual void createMailBoxClickArea();
  virtual void storyClickAreas(::lumen::display::DisplayObjectContainer& parent);

  const std::vector<::lumen::display::DisplayObject*>& parallaxes() const { return _parallaxes; }
  const std::vector<float>& parallaxesWidths() const { return _parallaxesWidths; }
  bool onClock() const { return _juggler != nullptr; }

 protected:
  // May be called repeatedly; only the first call after joining has an effect.
  void leaveClock();

  // Borrowed from the display tree, valid only while those children live.
  std::vector<::lumen::display::DisplayObject*> _parallaxes;
  // Runs parallel to _parallaxes, index by index.
  std::vector<float> _parallaxesWidths;
  // Keyed by location id.
  std::map<int, std::shared_ptr<PollekLocationMailBox>> _mailBoxes;
  PollekLocationMailBox* _mailBoxFirst = nullptr;
  ::lumen::animation::Juggler* _juggler = nullptr;
};

}  // namespace pollek::location
