#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <memory>
#include <string>

#include "foundation/geom/Rectangle.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace vantrel::loader {
class AssetsLibrary;
}
namespace vantrel::ui::components::scroll {
class UIScrollController;
}

namespace vantrel::lumen::location {

class Location;
class LocationMailBox;

// The display tree of one location, built from the template "ui.json" of
// the location's own bundle with the bundle's textures and armatures.
class LocationUI : public ui::constructor::UIConstructor {
 public:
  static constexpr const char* BONUS_CHARACTER_AREA_PREFIX = "bonusCharacterClick";
  static constexpr const char* ANIMATION_PREFIX = "animation_";
  static constexpr const char* BONUS_CLICK_AREA_PREFIX = "bonusClick";
  static constexpr const char* STORY_CLICK_AREA_PREFIX = "storyClick";
  static constexpr const char* BONUS_UI_CONTAINER_PREFIX = "Container_Stars_";
  static constexpr const char* BONUS_UI_MAILBOX = "locationAnimMailbox";

  explicit LocationUI(Location* location);
  ~LocationUI() override;

  // Reads and builds the template; a separate step so that a subclass's
  // hooks take part. False (logged, the UI left empty) when the bundle has
  // no template or the template does not build.
  virtual bool build();

  void onUIInitialized() override;
  std::shared_ptr<::lumen::textures::LumenTexture> getExtraTexture(const std::string& instanceName,
                                                                  const std::string& textureName) override;
  DisplayObjectPtr processAnimation(const ui::constructor::TemplateLayer& layer, DisplayObjectPtr existing) override;

  virtual std::string getFileUIJson();
  virtual ::lumen::display::DisplayObjectContainer* getContainerForBonusUI(int /*locationId*/) { return nullptr; }
  virtual foundation::geom::Rectangle getBackBounds(::lumen::display::DisplayObject* targetSpace);
  virtual void setScrollController(ui::components::scroll::UIScrollController* controller) {
    _scrollController = controller;
  }
  virtual ::lumen::display::DisplayObject* child(const std::string& name) const;
  virtual ::lumen::display::Sprite* childSprite(const std::string& name) const;
  virtual float getHeight();
  virtual float getWidth();
  virtual void createClickArea(const std::string& name);
  virtual DisplayObjectPtr createQuadForShape(const ui::constructor::TemplateLayer* layer);
  virtual void bonusLocationClickAreas(::lumen::display::DisplayObjectContainer& parent);
  virtual Location* location() const { return _location; }
  virtual LocationMailBox* getMailBox(int /*locationIndex*/) { return nullptr; }
  virtual LocationMailBox* getFirstMailBox() { return nullptr; }

  ui::components::scroll::UIScrollController* scrollController() const { return _scrollController; }

 protected:
  std::shared_ptr<loader::AssetsLibrary> _locationGraphics;
  ui::components::scroll::UIScrollController* _scrollController = nullptr;
  // The owning view; it outlives its UI's use.
  Location* _location = nullptr;
};

}  // namespace vantrel::lumen::location
