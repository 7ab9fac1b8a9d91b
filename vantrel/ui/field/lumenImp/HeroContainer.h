#pragma once
#include <memory>
#include <string>

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace lumen::display {
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace lumen::events {
class Event;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::game::hero {
class Hero;
}
namespace vantrel::graphics::hero {
class CharacterAnimationView;
}

namespace vantrel::ui::field::lumenImp {

// The hero beside the board of an ordinary or boss level. It makes the
// hero's clip from the "COMMON" library, hands the level's "play" requests
// to the hero's state machine, answers clicks with escalating click
// animations and plays an idle action after a quiet spell. The engine makes
// no state machine (the title's holder does). A character may ignore any
// request, so nothing here waits for one to be honoured.
class HeroContainer : public constructor::elements::UIElement, public interfaces::IHeroContainer {
 public:
  INJECT_DECLARE();
  static constexpr int MAX_CLICK_COUNT = 3;
  static constexpr float CLICK_RESET_TIMEOUT = 3;
  static constexpr float ACTIVE_IDLE_TIMEOUT = 15;
  static constexpr const char* CONTAINER_PERSON = "ContainerPerson";
  static constexpr const char* COMMON_LIBRARY = "COMMON";

  HeroContainer();
  ~HeroContainer() override;

  void show() override;
  void hide() override;
  void changeHero(const std::string& heroClassName) override;
  lumen::display::DisplayObject* stonesContainer() const override;
  lumen::display::DisplayObject* posterContainer() const override;
  virtual graphics::hero::CharacterAnimationView* getCharacterAnimationView() const { return _heroView.get(); }
  virtual void postConstruct();
  virtual void onCharacterClicked(lumen::events::Event* event);
  virtual void resetClicks();
  virtual void resetActiveIdle();
  virtual void activeIdle();
  virtual void onPlayHeroAnimation(foundation::events::Event& event);
  virtual void onPlayerActive(foundation::events::Event& event);
  virtual void updateHeroPosition() {}
  virtual std::shared_ptr<graphics::hero::CharacterAnimationView> createHero(const std::string& heroType);
  // None when the library is not registered or lacks the skeleton.
  virtual std::shared_ptr<graphics::hero::CharacterAnimationView> createAnimation(const std::string& skeletonName);
  // The engine makes no state machine; the title's holder does.
  virtual std::shared_ptr<game::hero::Hero> createProtagonistHero(
      const std::shared_ptr<graphics::hero::CharacterAnimationView>& view);
  virtual std::shared_ptr<game::hero::Hero> createAntagonistHero(
      const std::shared_ptr<graphics::hero::CharacterAnimationView>& view);
  virtual void clear();
  void onDesrtoying() override;
  void dispose() override;

  game::hero::Hero* heroController() const { return _heroController.get(); }
  const std::string& heroType() const { return _heroType; }
  int clickCount() const { return _clickCount; }

 protected:
  // The clip object the library fills (a test's recording view, say).
  virtual std::shared_ptr<graphics::hero::CharacterAnimationView> newCharacterView();
  // Where the hero's clip goes: the template's "ContainerPerson", else the holder.
  lumen::display::DisplayObjectContainer* containerPerson();
  void listenLevel(bool on);

  FieldBuilderDO* _pBuilderDO = nullptr;
  game::LevelCounter* _levelCounter = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  std::shared_ptr<lumen::display::Sprite> _containerPerson;
  std::shared_ptr<graphics::hero::CharacterAnimationView> _heroView;
  std::shared_ptr<game::hero::Hero> _heroController;
  std::string _heroType;
  int _clickCount = 0;

 private:
  bool _listeningPlay = false;
  bool _listeningActive = false;
  bool _listeningClicks = false;
};

}  // namespace vantrel::ui::field::lumenImp
