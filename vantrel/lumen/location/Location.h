/*
 * Puts one group of locations behind the ILocation interface, while a subclass changes single
 * steps by overriding the virtual methods. The object is made in two stages: the constructor takes
 * the parts, then init() runs the building steps and has to come before other use. The result is
 * kept in shared pointers, and the find methods and most accessors lend raw pointers or references
 * into that state. The road points in _levelPoints are the link to LocationContainer, which reads
 * them on resize and on scroll changes to hide the labels out of view. Chests and fireworks are
 * played on request and report back through callbacks.
 */
#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/lumen/location/ILocation.h"

namespace vantrel::domain {
class M3Repository;
class UserLevel;
}  // namespace vantrel::domain
namespace vantrel::loader {
class AssetsLibrary;
}
namespace vantrel::location {
class LevelsManager;
}

namespace vantrel::lumen::location {

// A forward declaration is enough here, because a shared_ptr member may hold an incomplete type:
// its deleter is fixed where the object is created. Code that calls a method on the wrapper needs
// the full header.
class LocationBonusWrapper;

// The view of one location group: its UI from the group's bundle, a road
// point in every level holder set from the player's progress, the holders'
// centre and a fireworks layer. The base makes no labels: a title's
// subclass builds them in initLevelHolder and initLevelEventHolder.
class Location : public ILocation {
 public:
  // Compare these names with a std::string. Between two const char* values, == compares addresses
  // and not text.
  static constexpr const char* DEFAULT_HOLDER = "levelLabelMc";
  static constexpr const char* BONUS_HOLDER = "levelLabelBonus";
  static constexpr const char* HARD_HOLDER = "levelLabelHard";
  static constexpr const char* BOSS_HOLDER = "levelLabelBoss";
  static constexpr const char* BOSS_AI_HOLDER = "levelLabelBonusBoss";
  // Label bounds reach this far above the label, so that a label just
  // below the view's top edge is still drawn.
  static constexpr float LABEL_TOP_REACH = 50;
  static constexpr const char* BONUS_CHEST = "bonusChest";
  static constexpr const char* BONUS_CHEST_ANIM = "animation_BonusChest";
  static constexpr const char* CHEST_CONTAINER = "chestConteiner";
  static constexpr const char* FIREWORK = "salute";
  static constexpr int FIREWORKS_AMOUNT = 7;
  static constexpr float FIREWORKS_AREA_PADDING = 160;
  // Fireworks running, one count for every view.
  static inline int _countFireworks = 0;

  // The graphics and the configuration are shared with the caller, but levelsManager is a raw
  // pointer: the view does not keep it alive, so it has to outlive the view.
  Location(std::shared_ptr<loader::AssetsLibrary> graphics,
           std::shared_ptr<vantrel::location::LocationConfiguration> config, LocationList locations,
           vantrel::location::LevelsManager* levelsManager);
  ~Location() override;

  // The building steps; separate from the constructor so that a subclass's
  // hooks take part. The factory runs it once.
  void init();

  // The base returns null, so the caller has to cope with getting no UI from this hook. A subclass
  // that builds its own overrides it.
  virtual std::shared_ptr<LocationUI> createLocationUI() { return nullptr; }
  virtual void calculateCenterPoint();
  // An empty hook: a subclass that overrides it has no base work to call.
  virtual void preInitLocation() {}
  virtual void initDefaultLabelsState();
  virtual void createBonusChest();
  virtual void createChest();
  virtual void disableBonusChestClick();
  virtual void disableChestClick();
  void playBonusChestIdleAnimation() override;
  // A default argument on a virtual method is taken from the static type of the call, not from the
  // override that runs. An override should therefore repeat false here, or the same call would
  // behave differently through ILocation and through a subclass.
  void playFinishLocationAnimation(Callback callback, bool bonusLocation = false) override;
  void playBonusChestOpenAnimation(Callback callback = nullptr) override;
  virtual void playBonusChestEmptyAnimation();
  void playChestOpenAnimation(Callback callback) override;
  virtual void playChestEmptyAnimation();
  // The callback may be left out, so an override has to accept an empty one and test it before
  // calling it.
  void playFireworks(Callback callback = nullptr) override;
  virtual void startOneFirework();
  virtual void endFireworks();
  std::map<std::string, RewardMapItem> getRewards() override;
  void showReward(const std::string& id, bool visible, bool animate) override;
  ::lumen::display::DisplayObject* getRewardClip(const std::string& name) override;
  std::shared_ptr<domain::LocationData> getCenteredLocation(float x, float y) override;
  virtual void showRewardClip(::lumen::display::DisplayObject& element, bool animated);
  virtual void hideRewardClip(::lumen::display::DisplayObject& element, bool animated);
  virtual void completeScale(::lumen::display::DisplayObject* element);
  virtual int getLevelType(std::int32_t level);
  // The result can be none, so test it before use; a kind need not have a skeleton.
  virtual std::optional<std::string> getSkeletonName(int kind);
  virtual void initLevelHolder(::lumen::display::Sprite& /*holder*/, bool /*flag*/ = false) {}
  virtual void initLevelEventHolder(::lumen::display::Sprite& /*holder*/, int /*stage*/,
                                    const std::string& /*eventType*/) {}
  virtual void initHolderParams(const std::shared_ptr<LocationRoadPoint>& label, const std::string& labelName,
                                ::lumen::display::Sprite& holder);
  virtual void initLevelLabelsByUserLevels();
  ::lumen::display::Sprite* findHolder(std::int32_t level) const override;
  // The pointer is borrowed from the view: do not delete it, and do not keep it past the life of
  // the road point.
  LocationRoadPoint* findLabel(std::int32_t level) const override;
  EventRoadPoint* findLabelEvent(std::int32_t level) const override;
  LocationRoadPoint* findLabelOrEvent(std::int32_t level) const override;
  void removeRewardEventLabel(std::int32_t level, bool force = false) override;
  ::lumen::display::Sprite* findMainCharacterCheckpointHolder(std::int32_t level) const override;
  std::optional<foundation::geom::Point> pivot() override;
  float getHeight() override;
  void destroy() override;
  // Borrowed, and null as long as _locationMc is empty. LocationUI is only declared by name at
  // this point, so a caller needs its header to do more than test the pointer.
  LocationUI* locationMc() const override { return _locationMc.get(); }
  const std::shared_ptr<vantrel::location::LocationConfiguration>& locationConfig() const override {
    return _locationConfig;
  }
  std::shared_ptr<domain::LocationData> location() const override;
  const LocationList& locations() const override { return _locations; }
  virtual const std::shared_ptr<loader::AssetsLibrary>& locationGraphics() const { return _locationGraphics; }
  // This is a reference to the member, so a caller that keeps it sees a later change of the
  // centre. Copy the point if it has to stay fixed.
  const foundation::geom::Point& center() const override { return _center; }
  void setLocationMcTouchable(bool mouseEnabled, bool mouseChildren) override;
  // The bubble methods do nothing here, so code can call them on a view that has no bubbles; a
  // subclass with bubbles overrides them together.
  virtual void setBubbleContainer(::lumen::display::DisplayObjectContainer*) {}
  virtual void showBubble(const std::string&) {}
  void addBubbleTouchHandler(::lumen::display::DisplayObject*) override {}
  void showStarsHint(const std::shared_ptr<domain::LocationData>& location,
                     ::lumen::display::DisplayObjectContainer& hintLayer) override;
  virtual foundation::geom::Point getArrowPosition(const LocationRoadPoint& label,
                                                   const std::shared_ptr<domain::UserLevel>& userLevel);
  // LocationContainer calls each entry without a null check, so the list must not contain an empty
  // pointer. It also reads locationBounds of each entry, which therefore has to be up to date
  // before the map is resized or scrolled.
  virtual const std::vector<std::shared_ptr<LocationRoadPoint>>& levelPoints() const { return _levelPoints; }

  static bool isLevelHolder(const ::lumen::display::DisplayObject& sprite);
  // The level number after the first three characters of a name; none when
  // they are not a number.
  static std::optional<std::int32_t> levelFromName(const std::string& name);
  int getCurrentStarsByLocation(const domain::LocationData& location) const;
  const std::vector<foundation::geom::Point>& levelPointHeights() const { return _levelPointHeights; }
  ::lumen::display::Sprite* fireworksLayer() const { return _fireworksLayer.get(); }
  // Null while there is no such chest, and the same goes for chest() below; a view can have one,
  // both or neither.
  LocationBonusWrapper* bonusChest() const { return _bonusWrapper.get(); }
  LocationBonusWrapper* chest() const { return _chestWrapper.get(); }

 protected:
  std::shared_ptr<loader::AssetsLibrary> _locationGraphics;
  std::shared_ptr<LocationUI> _locationMc;
  LocationList _locations;
  std::shared_ptr<vantrel::location::LocationConfiguration> _locationConfig;
  std::vector<foundation::geom::Point> _levelPointHeights;
  foundation::geom::Point _center;
  std::shared_ptr<LocationBonusWrapper> _bonusWrapper;
  std::shared_ptr<LocationBonusWrapper> _chestWrapper;
  std::shared_ptr<::lumen::display::Sprite> _fireworksLayer;
  // Raw and not owned, like _levelsManager below. Both start as null, so they can be tested before
  // they are set.
  domain::M3Repository* _repository = nullptr;
  vantrel::location::LevelsManager* _levelsManager = nullptr;
  // Kept as a member so that it outlives the call that passed it in. There is one slot, so storing
  // a second callback replaces the first, and whatever the callback captured is held until then.
  Callback _endingPlayChestOpenAnimation;
  Callback _fireworksCallback;
  std::vector<std::shared_ptr<LocationRoadPoint>> _levelPoints;
};

}  // namespace vantrel::lumen::location
