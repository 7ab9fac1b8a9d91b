#pragma once
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace vantrel::game::hero {
class Hero;
}
namespace vantrel::graphics::hero {
class CharacterAnimationView;
}

namespace vantrel::ui::field {

// Holds one character beside the board: builds its clip from the "COMMON"
// library and its state machine, and hands it the "play" requests of the
// level's dispatcher (on a computer-opponent level only those without a
// side or for its own side). It never waits for a request to be honoured:
// a character may ignore any of them.
class HeroContainer : public lumen::display::Sprite, public interfaces::IHeroContainer {
 public:
  enum class Character { PROTAGONIST, ANTAGONIST, BOSS_AI_PROTAGONIST, BOSS_AI_ANTAGONIST };

  // side: "PROTAGONIST" or "ANTAGONIST" on a computer-opponent level, else none.
  explicit HeroContainer(foundation::events::IEventDispatcher* ed, std::optional<std::string> side = std::nullopt);
  ~HeroContainer() override;

  // Replaces the character shown; false (and none shown) when the library lacks its skeleton.
  virtual bool showCharacter(Character character);
  virtual void clearCharacter();
  lumen::display::DisplayObject* stonesContainer() const override;
  void dispose() override;

  game::hero::Hero* hero() const { return _hero.get(); }
  graphics::hero::CharacterAnimationView* heroView() const { return _view.get(); }

 protected:
  virtual std::shared_ptr<graphics::hero::CharacterAnimationView> createView();

 private:
  void onPlay(foundation::events::Event& event);
  void listen(bool on);

  foundation::events::IEventDispatcher* _ed;
  std::optional<std::string> _side;
  bool _listening = false;
  foundation::events::EventListener _onPlay;
  std::shared_ptr<graphics::hero::CharacterAnimationView> _view;
  std::shared_ptr<game::hero::Hero> _hero;
};

}  // namespace vantrel::ui::field
