#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::domain {
class M3Repository;
class UserBoosters;
}  // namespace vantrel::domain
namespace vantrel::misc {
class IRandomSource;
}

namespace vantrel::booster {

class BoosterButton;
class BoosterData;

// The logic of a row of booster buttons over the boosters a subclass lists:
// counts that follow the player's record unless the panels are frozen, locks,
// the highlight of the booster in use, presses turned into "booster" requests
// on the level's bus, and the wiggle of a usable booster.
class BoostersPanelLumen : public ui::constructor::elements::UIElement,
                           public ui::field::interfaces::IBoostersPanel {
 public:
  INJECT_DECLARE();
  // In the order the subclass lists them.
  using BoosterMap = std::vector<std::shared_ptr<BoosterData>>;
  static constexpr const char* BOOSTER = "booster";
  static constexpr const char* LOG_CHANNEL = "BoostersPanelLumen";
  // Seconds; the wiggle's swing takes this long, each half-swing half of it.
  static constexpr float TIME_BOOSTER_ANIMATE = 0.3f;
  // Radians.
  static constexpr float AMPLITUDE_BOOSTER_ANIMATE = 0.52f;

  BoostersPanelLumen();
  ~BoostersPanelLumen() override;

  // None here: a subclass supplies its boosters.
  virtual const BoosterMap& boosterMap() const;
  virtual void freeze(foundation::events::Event& event);
  virtual void unfreeze(foundation::events::Event& event);
  virtual void onUserUpdated(foundation::events::Event& event);
  virtual void updateBoosters(const domain::UserBoosters& boosters);
  void enableButtons() override;
  void disableButtons() override;
  virtual void onClickBoosterButton(lumen::events::Event* event);
  // Empty when no booster has a button of that name.
  virtual std::string getBoosterByButtonName(const std::string& buttonName) const;
  virtual void setBoosterVisible(const std::string& boosterName, bool visible);
  virtual void setBoosterLocked(const std::string& boosterName, bool locked);
  void setBoosterSelected(const std::string& boosterName, bool selected) override;
  void setText(const std::string& boosterName, int count) override;
  void setLockedBoosters(const std::vector<std::string>& lockedBoosters, const std::string& nextUnlock) override;
  // In the button's parent's coordinates.
  foundation::geom::Rectangle getButtonRect(const std::string& boosterName) const override;
  BoosterButton* getBoosterButton(const std::string& boosterName) const override;
  void animateBooster() override;
  virtual void playBooster(BoosterButton* button);
  virtual void onComplete();
  virtual void onCompleteSecond();

  void dispose() override;
  void onTemplateChanged() override;
  void onUIInitialized() override;

  const std::vector<std::string>& unlockedBoosters() const { return _unlockedBoosters; }
  BoosterButton* currentBoosterAnimating() const { return _currentBoosterAnimating.lock().get(); }

  // The level's event bus (injected), where presses go.
  foundation::events::IEventDispatcher* _ed = nullptr;
  // Where the wiggle draws its pick; none is the process-wide source.
  misc::IRandomSource* random = nullptr;

 protected:
  // The one place a press becomes a request: an event "booster" carrying the
  // booster's name (empty when the button matches none).
  virtual void sendBoosterEvent(const std::string& boosterName);
  BoosterData* find(const std::string& boosterName) const;
  void listenRepository(const std::string& type, bool on);
  // A rotation tween of the wiggling button, then the next step.
  void swing(float rotation, float duration, void (BoostersPanelLumen::*next)());

  std::vector<std::string> _unlockedBoosters;
  // Not an owner: the repository outlives the screens, but a torn-down
  // application must leave nothing dangling.
  std::weak_ptr<domain::M3Repository> _repository;
  std::string _lastSelectedName;
  bool _lastSelectedValue = false;
  std::weak_ptr<BoosterButton> _currentBoosterAnimating;
};

}  // namespace vantrel::booster
