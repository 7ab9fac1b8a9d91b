#include "pollek/states/PollekMapState.h"

#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"

namespace pollek::states {

void PollekMapState::initUI() {
  _menu = std::make_shared<::lumen::display::Sprite>();
  _menu->name("MapMenu");
  if (_lumenContainer) _lumenContainer->addChild(_menu);
  MapState::initUI();
}

INJECT_CLASS(PollekMapState, "com.tramlo.pollek.states.PollekMapState", "com.tramlo.vantrel.state.MapState", nullptr)
    .ctor<>();

}  // namespace pollek::states
