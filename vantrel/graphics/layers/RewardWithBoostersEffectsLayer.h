#pragma once
#include <array>
#include <memory>
#include <vector>

#include "vantrel/graphics/layers/RewardEffectsLayer.h"

namespace lumen::display {
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display

namespace vantrel::graphics::layers {

class RewardBoosterButton;

// The reward overlay with seven booster buttons of its own: a won booster
// flies to its button, shown in one of the four booster places for the
// time of the flight.
class RewardWithBoostersEffectsLayer : public RewardEffectsLayer {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_BOOSTER_FIRE = "ResourcesFireButton.json";
  static constexpr const char* TEMPLATE_BOOSTER_SWORD = "ResourcesSwordButton.json";
  static constexpr const char* TEMPLATE_BOOSTER_GHOST = "ResourcesGhostButton.json";
  static constexpr const char* TEMPLATE_BOOSTER_CANDY = "ResourcesCandyButton.json";
  static constexpr const char* TEMPLATE_BOOSTER_SUPER = "ResourcesSuperButton.json";
  static constexpr const char* TEMPLATE_BOOSTER_CREAM = "ResourcesCreamButton.json";
  static constexpr const char* TEMPLATE_BOOSTER_SQUARE = "ResourcesSquareButton.json";
  // The boosters in the order of the buttons: fire, sword, ghost, candy,
  // super, ice cream, square.
  static const std::array<const char*, 7> BOOSTER_NAMES;

  RewardWithBoostersEffectsLayer();
  ~RewardWithBoostersEffectsLayer() override;

  virtual void createBoosterButtons();
  // None for a name that is no booster of the table.
  virtual RewardBoosterButton* getButtonForBooster(const std::string& name) const;

  void onUIInitialized() override;
  void hideAll() override;
  void updateBoostersWithReward(const Rewards* rewardParams) override;
  void disableBoostersButtons() override;
  void updateBooster(const domain::RewardAnimationData& reward) override;
  void showRewards(const Rewards& rewardParams, bool completeIfEmpty = true, bool boostersUpdated = true,
                   const std::string& place = {}) override;
  IRewardPanel* getTarget(const std::string& name) override;

  // The place a button stands in now: 1 to 4, or 0 in the hidden holder.
  int containerOf(const RewardBoosterButton* button) const;

  // Bound from the template.
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerBooster1;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerBooster2;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerBooster3;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerBooster4;
  std::shared_ptr<lumen::display::DisplayObject> _boosterBlock;

  std::shared_ptr<RewardBoosterButton> _fireButton;
  std::shared_ptr<RewardBoosterButton> _swordButton;
  std::shared_ptr<RewardBoosterButton> _ghostButton;
  std::shared_ptr<RewardBoosterButton> _candyButton;
  std::shared_ptr<RewardBoosterButton> _superButton;
  std::shared_ptr<RewardBoosterButton> _iceCreamButton;
  std::shared_ptr<RewardBoosterButton> _squareButton;

 protected:
  std::vector<std::shared_ptr<RewardBoosterButton>> _allItems;
  std::vector<std::shared_ptr<lumen::display::DisplayObjectContainer>> _idxToContainer;
  std::vector<std::shared_ptr<RewardBoosterButton>> _buttonsToContainer;
  std::shared_ptr<lumen::display::Sprite> _tempContainer;
};

}  // namespace vantrel::graphics::layers
