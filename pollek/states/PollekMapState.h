#pragma once
#include <functional>
#include <map>
#include <memory>

#include "vantrel/state/MapState.h"

namespace foundation::events {
class Event;
}
namespace vantrel::lumen::location {
class LocationMailBox;
}
namespace vantrel::ui::map {
class StarsFromLevelToBonusLayer;
class StarsToLevelLayer;
class UIBonusLocationMapPanel;
}  // namespace vantrel::ui::map

namespace pollek::states {

// The title's map: the title's location frame and menu, a bonus location
// panel beside every location that has a bonus location, two star flights
// after a won level, taps on bonus, story and mailbox areas, the mailbox
// tutorial, a firework one second after the location is decided and the way
// on to the granny room or the next map. The menu hides while any dialog
// but the map menu dialog is in front.
class PollekMapState : public vantrel::state::MapState {
 public:
  using BonusPanels = std::map<std::int32_t, std::shared_ptr<vantrel::ui::map::UIBonusLocationMapPanel>>;
  static constexpr float FIREWORK_DELAY = 1;
  static constexpr const char* MAP_MENU_DIALOG = "MAP_MENU_DIALOG";

  PollekMapState();
  ~PollekMapState() override;

  bool getAnimation(vantrel::state::GameState* oldState) override;
  void start() override;
  void resize() override;
  void stop() override;
  std::shared_ptr<vantrel::lumen::location::LocationContainer> createLocationContainer() override;
  void initUI() override;
  void startShowLocation() override;
  void showDialogs() override;
  void fireworkPlay(Callback callback, bool bonusLocation) override;
  void locationCompleteDialogCloseCallback() override;
  void completeFirstLocationCallback() override;
  void initLocation() override;
  void showLevelUpdate(const std::shared_ptr<vantrel::domain::UserLevel>& level, Callback callback) override;
  void processLocationClick(::lumen::display::DisplayObject* target) override;
  void showStroryOnClick(std::int32_t locationId) override;
  std::int32_t storyLineLocation() const override;

  // The stars at the level's point, then the flight to the bonus panel;
  // each one skipped counts as done.
  virtual void playStarsAnimations();
  virtual void onStarsToLevelComplete();
  virtual void onStarsFromLevelComplete();
  // Kept for callers of the earlier name.
  virtual void onStarsToBonusComplete() { onStarsFromLevelComplete(); }
  virtual void initBonusLocationPanels();
  virtual void createBonusPanelForLocation(const std::shared_ptr<vantrel::domain::LocationData>& record);
  virtual bool bonusLocationOpened() const;
  virtual void tutorialMailboxUdpateView();
  virtual void mailBoxClicked(::lumen::display::DisplayObject* target);
  virtual void onDialogEvent(foundation::events::Event& event);
  virtual void bonusLocationClick(std::int32_t locationId);
  virtual void checkoutToLocation(std::int32_t locationId);
  virtual void openGrannyState();
  // Runs the firework decided a second ago.
  virtual void delayedFireworkPlay();

  // The location to show next: the last opened, stepping down past ids
  // this run has no location for, never below 1.
  static std::int32_t nextLocationId();
  // The map of the next location, or level 1 for a player still on it; the
  // granny room calls it at its end.
  static void openNextMap();

  const BonusPanels& bonusPanels() const { return _bonusPanels; }
  vantrel::ui::map::StarsToLevelLayer* starsToLevel() const { return _starsToLevel.get(); }
  vantrel::ui::map::StarsFromLevelToBonusLayer* starsToBonus() const { return _starsToBonus.get(); }
  bool fireworkPending() const { return static_cast<bool>(_fireworkCallback) || _fireworkPending; }

 protected:
  vantrel::lumen::location::LocationMailBox* firstMailBox() const;
  void listenDialogs(bool on);

  BonusPanels _bonusPanels;
  std::shared_ptr<vantrel::ui::map::StarsToLevelLayer> _starsToLevel;
  std::shared_ptr<vantrel::ui::map::StarsFromLevelToBonusLayer> _starsToBonus;
  Callback _fireworkCallback;
  bool _fireworkBonus = false;
  bool _fireworkPending = false;
  bool _listeningDialogs = false;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
