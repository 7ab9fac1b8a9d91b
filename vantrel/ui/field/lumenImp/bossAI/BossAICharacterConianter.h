#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/elements/UIElement.h"

namespace inject {
class Injector;
}

namespace vantrel::ui::field::lumenImp::bossAI {

class BossAIHeroContainer;

// The template element that holds one side's hero on a level against the
// computer opponent. The AI panel sets the side before it injects it.
class BossAICharacterConianter : public constructor::elements::UIElement {
 public:
  INJECT_DECLARE();

  BossAICharacterConianter();
  ~BossAICharacterConianter() override;

  virtual void setHeroType(const std::string& side) { _character = side; }
  virtual void postConstruct();
  virtual void updatePanelsInjection();
  virtual void show() {}
  virtual void hide() {}
  virtual void clear() { hide(); }
  virtual BossAIHeroContainer* heroContainer() const { return _heroLumenView.get(); }

 protected:
  inject::Injector* _injector = nullptr;
  std::string _character;
  std::shared_ptr<BossAIHeroContainer> _heroLumenView;
};

}  // namespace vantrel::ui::field::lumenImp::bossAI
