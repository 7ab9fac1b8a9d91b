#pragma once
#include <memory>
#include <string>
#include <utility>

#include "vantrel/game/hero/state/StateMachine.h"

namespace lumen::display {
class Sprite;
}
namespace vantrel::graphics::hero {
class CharacterAnimationView;
}

namespace vantrel::game::hero {

// A character beside the board: a state machine bound to one animation view.
// Build one with create(), which registers the subclass's states and
// transitions and enters its default state (a constructor cannot reach the
// subclass's overrides).
class Hero : public state::StateMachine {
 public:
  Hero(std::string stage, std::shared_ptr<graphics::hero::CharacterAnimationView> heroView);
  ~Hero() override;

  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto hero = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Hero&>(*hero).start();
    return hero;
  }

  virtual const state::StateDescription* getDefaultState() const;
  virtual const std::string& curStage() const { return _curStage; }
  virtual void curStage(const std::string& value) { _curStage = value; }
  virtual void setupStates();
  virtual void setupTransitions();
  virtual lumen::display::Sprite* stoneContainer();
  virtual lumen::display::Sprite* posterContainer();

  graphics::hero::CharacterAnimationView* heroView() const { return _heroView.get(); }

 protected:
  // States, then transitions, then the default state.
  void start();

  std::shared_ptr<graphics::hero::CharacterAnimationView> _heroView;
  std::string _curStage;
};

}  // namespace vantrel::game::hero
