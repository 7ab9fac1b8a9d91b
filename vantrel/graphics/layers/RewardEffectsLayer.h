#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/ui/constructor/UIOrientation.h"

namespace vantrel::domain {
class RewardAnimationData;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::ui {
class AtlasArray;
}
namespace vantrel::ui::map {
class CoinsPanelLumen;
class LifesPanelLumen;
}  // namespace vantrel::ui::map
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}

namespace vantrel::graphics::layers {

class IRewardPanel;

// The screen-wide layer that shows what a dialog has just given: icons fly
// from the dialog's reward items to the lives and coins panels (or to what a
// subclass adds), trailed by coin particles. The panels are frozen while the
// icons fly and let go as each lands, so the numbers change on arrival. It
// can also keep both panels shown above a dialog. One instance serves the
// whole run; it sits on the top dialog layer only while in use.
class RewardEffectsLayer : public ui::constructor::UIOrientation {
 public:
  INJECT_DECLARE();
  using RewardPtr = std::shared_ptr<domain::RewardAnimationData>;
  using Rewards = std::vector<RewardPtr>;
  using AnimatorPtr = std::shared_ptr<wrapperAnimators::BezierAnimator>;

  static constexpr const char* COMPLETE = "complete_reward";
  static constexpr const char* TEMPLATE_LANDSCAPE = "templateResources_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "templateResources_portrait.json";
  static constexpr const char* TEMPLATE_LIBRARY = "lumenLibs/gameFieldUI.zip";
  static constexpr const char* LOG_CHANNEL = "RewardLayer";
  static constexpr const char* PARTICLE_CLIP = "CoinPartikl";
  static constexpr float PANEL_FADE_TIME = 0.5f;
  static constexpr float NEXT_REWARD_DELAY = 0.6f;
  static constexpr float NEXT_ICON_DELAY = 0.13f;
  static constexpr float ICON_FLY_SPEED = 500;
  static constexpr float NEXT_PARTICLE_DELAY = 0.06f;
  static constexpr int MAX_ICONS = 5;
  static constexpr int PARTICLES = 6;

  RewardEffectsLayer();
  ~RewardEffectsLayer() override;

  // Atlases, templates and the first layout: run once the dynamic class is
  // known (after injection, or by whoever makes one by hand).
  virtual void postConstruct();

  virtual void initTemplates();
  virtual void hideAll();
  // Null: no rewards.
  virtual void updatePanels(const Rewards* rewardParams);
  virtual void updateBoostersWithReward(const Rewards* rewardParams);
  virtual void disableBoostersButtons();
  virtual void updateBooster(const domain::RewardAnimationData& reward);
  virtual void showCoinsAndLifes(bool isShow, bool isShowLifes, bool isShowCoins,
                                 std::optional<bool> hideAddButtons = std::nullopt, const std::string& place = {});
  virtual void disableManualCorrection(bool isDisable);
  virtual void showRewards(const Rewards& rewardParams, bool completeIfEmpty = true, bool boostersUpdated = true,
                           const std::string& place = {});
  virtual void completeParticleTween(const AnimatorPtr& animator, const std::shared_ptr<loader::RigAnimationClip>& clip);
  virtual void strartTween(const RewardPtr& reward);
  virtual void completeTween(const AnimatorPtr& animator, const RewardPtr& reward);
  virtual std::string getOneName(const std::string& name) const;
  virtual void forceComplete();
  virtual void complete();
  // What icons of that name fly to; none for a name without a panel.
  virtual IRewardPanel* getTarget(const std::string& name);
  virtual void playStartSound(const std::string& name);
  virtual void playEndSound(const std::string& name);
  // The icon that flies for one reward of that name; the missing-texture
  // icon when no atlas has it.
  std::shared_ptr<lumen::textures::LumenTexture> iconTexture(const std::string& name) const;

  void onUIInitialized() override;
  void onResize(foundation::events::Event* event) override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateLandscape; }
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override { return _templatePortrait; }
  void dispose() override;

  // Icon and particle flights running now.
  std::size_t flyingIcons() const { return _animations.size(); }
  std::size_t flyingParticles() const { return _particleAnimations.size(); }
  bool isShowPanelAlways() const { return _isShowPanelAlways; }
  bool isManualCorrectionDisabled() const { return _isManualCorrectionDisabled; }

  // Bound from the template.
  std::shared_ptr<ui::map::LifesPanelLumen> _lifesPanel;
  std::shared_ptr<ui::map::CoinsPanelLumen> _coinsPanel;
  // Injected; the repository's when nobody injected one.
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;

 protected:
  windows::dialogManager::DialogManager* dialogManager() const;
  // The layout for the current screen, without the checks of onResize.
  void relayout();
  void removeFromTopLayer();
  bool isVisibleTarget(const lumen::display::DisplayObject* target) const;
  // One reward's icons and particles; false when it has nowhere to fly.
  bool flyReward(const RewardPtr& reward, int insertAt, float& completeDelay,
                 std::vector<std::shared_ptr<lumen::display::DisplayObject>>& fadedIn);

  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<ui::constructor::TemplateData> _templatePortrait;
  std::shared_ptr<ui::AtlasArray> _iconsAtlases;
  // Icon flights with the image each moves.
  std::vector<std::pair<AnimatorPtr, std::shared_ptr<lumen::display::DisplayObject>>> _animations;
  std::vector<std::pair<AnimatorPtr, std::shared_ptr<loader::RigAnimationClip>>> _particleAnimations;
  // Only ever appended to; weak, as a layout may drop a panel.
  std::vector<std::weak_ptr<lumen::display::DisplayObject>> _visibleTargets;
  bool _isShowPanelAlways = false;
  std::vector<std::shared_ptr<lumen::display::DisplayObject>> _variableAlphaUIItems;
  bool _isManualCorrectionDisabled = false;
  bool _constructed = false;
};

}  // namespace vantrel::graphics::layers
