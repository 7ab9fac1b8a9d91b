#pragma once
#include <memory>

#include "vantrel/ui/field/lumenImp/HeroContainer.h"

namespace pollek::ui::field {

// The title's hero beside the board: the engine's holder with the title's
// heroes, so a state machine runs on the clip.
class PollekHeroContainer : public vantrel::ui::field::lumenImp::HeroContainer {
 public:
  INJECT_DECLARE();
  PollekHeroContainer();
  ~PollekHeroContainer() override;

  std::shared_ptr<vantrel::game::hero::Hero> createProtagonistHero(
      const std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView>& view) override;
  std::shared_ptr<vantrel::game::hero::Hero> createAntagonistHero(
      const std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView>& view) override;
};

}  // namespace pollek::ui::field
