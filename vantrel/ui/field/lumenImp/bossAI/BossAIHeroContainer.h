#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/field/lumenImp/HeroContainer.h"

namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::ui::field::lumenImp::bossAI {

// One of the two heroes of a level against the computer opponent. It plays
// only the requests meant for its side (or for no side), and while it is its
// side's turn it shows a glow behind it and stands larger. No clicks, no
// idle timer.
class BossAIHeroContainer : public HeroContainer {
 public:
  INJECT_DECLARE();
  static constexpr float SCALE_NORMAL = 1;
  static constexpr float SCALE_ACTIVE = 1.2f;
  static constexpr float SCALE_TIME = 0.3f;
  static constexpr const char* GLOW = "FightGlow";

  BossAIHeroContainer();
  ~BossAIHeroContainer() override;

  // The turn has passed to that side; the hero stays.
  void changeHero(const std::string& side) override;
  void postConstruct() override;
  void onPlayHeroAnimation(foundation::events::Event& event) override;
  std::shared_ptr<graphics::hero::CharacterAnimationView> createHero(const std::string& side) override;
  std::shared_ptr<game::hero::Hero> createProtagonistHero(
      const std::shared_ptr<graphics::hero::CharacterAnimationView>& view) override;
  std::shared_ptr<game::hero::Hero> createAntagonistHero(
      const std::shared_ptr<graphics::hero::CharacterAnimationView>& view) override;
  void onDesrtoying() override;

  virtual void initGlow();
  // Makes this holder's hero, for that side.
  virtual void setHero(const std::string& side);
  virtual void updateActiveState();
  virtual void active(bool value);
  virtual bool active() const { return _active; }

  const std::string& currentCharacter() const { return _currentCharacter; }
  loader::RigAnimationClip* glow() const { return _glow.get(); }

 protected:
  std::string _currentCharacter;
  bool _active = false;
  std::shared_ptr<loader::RigAnimationClip> _glow;
};

}  // namespace vantrel::ui::field::lumenImp::bossAI
