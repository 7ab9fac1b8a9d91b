/*
 * Declares the effects layer with its flight speeds, its overrides of the engine's flights and the
 * state shared between launch and landing. Each showEffect method has a matching completion
 * method, virtual so that a subclass can change what a landing does. The freeze count and the
 * engine's map of frozen goals must change together: a launch adds to them, and the last landing
 * clears both.
 */
#pragma once
#include <memory>
#include <vector>

#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}
namespace vantrel::sound {
class SoundManager;
}
namespace tween {
class TweenTimeline;
}

namespace pollek::graphics::layers {

// The title's flights of collected items: to the goal panel, to the hero on
// a boss level (its goal held out of the level-complete check until the
// last item lands) and to the computer opponent's panel.
class PollekEffectsLayer : public vantrel::graphics::layers::EffectsLayer {
 public:
  using FlyData = std::shared_ptr<vantrel::graphics::FlyToPanelData>;

  // Used with the curve's length to work out the flight time; the two boss speeds below go to
  // createStarTween instead.
  static constexpr double PANEL_SPEED = 0.9;
  static constexpr double BOSS_PANEL_SPEED = 2.0;
  static constexpr double BOSS_AI_PANEL_SPEED = 1.0;
  static constexpr double BOSS_AI_SCALE = 0.7;
  // Added after the flight, so a goal's counter drops this much later than the clip's arrival.
  static constexpr float FADE_TIME = 0.25f;

  PollekEffectsLayer();
  ~PollekEffectsLayer() override;

  void initialise() override;
  void preDestroy() override;
  void createComboPointTween(const foundation::geom::Point& startPoint, const foundation::geom::Point& targetPoint,
                             const StarCallback& callback) override;
  foundation::geom::Point getCeterPoint(lumen::display::DisplayObject* effect, const foundation::geom::Point& startPoint,
                                        const foundation::geom::Point& targetPoint) override;
  void showEffectToPanel(const FlyData& data) override;
  void showEffectToBossPanel(const FlyData& data) override;
  void showEffectToBossAIPanel(const FlyData& data) override;
  DisplayPtr getFlyForRequirements(const vantrel::graphics::FlyToPanelData& data,
                                   const vantrel::game::Direction* direction = nullptr) override;
  foundation::geom::Point getPointForRequirements(const vantrel::graphics::FlyToPanelData& data) const override;
  void showDamageEffect(const foundation::geom::Point& point) override;
  void playBlinkEffect(const foundation::geom::Point& point) override;

  virtual void playBossClapSound();
  virtual void onEffectToPanelComplete(const RequirementPtr& requirement);
  virtual void flyToBossPanelComplete(const RequirementPtr& requirement, const foundation::geom::Point& target);
  virtual void flyToBossAIPanelComplete(const RequirementPtr& requirement);

  int freezeCount() const { return _freezeCount; }
  // True from a goal's first boss flight until no boss flight is left, including flights for other
  // goals.
  bool frozen(const RequirementPtr& requirement) const { return _frozenRequirements.count(requirement) > 0; }

  INJECT_DECLARE();

 protected:
  // Set by injection and not owned; null when the level has no such object.
  vantrel::game::core::controllers::bossFight::BossAIController* _bossFightAI = nullptr;
  vantrel::sound::SoundManager* _soundManager = nullptr;
  // Boss items in the air, over all goals together.
  int _freezeCount = 0;

 private:
  void listenHero(bool on);
  // Goal panel timelines, kept so that they can be killed with the layer; finished ones stay until
  // the next flight is added.
  std::vector<std::shared_ptr<tween::TweenTimeline>> _panelFlights;
};

}  // namespace pollek::graphics::layers
