#pragma once
// A whole level (the actions fixture's) under a headless engine with the
// display list on it, so that the level's touch layer hears the stage's
// touches; pointer events go in as window pixels, one frame each. The
// level's clock is taken off the display clock: tests play it themselves.
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "foundation/events/Event.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"

namespace inputtest {

struct Display {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  ~Display() { lumen->dispose(); }
};

// What the board sent on the level's dispatcher, in order.
struct Sent {
  std::string type;
  const vantrel::game::Direction* direction = nullptr;
  foundation::geom::Point point;
  const vantrel::game::GameCell* cell = nullptr;
};

struct TouchBoard : Display {
  explicit TouchBoard(std::initializer_list<std::string> rows) : level(rows) {
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(level.timeline);
    touch = dynamic_cast<vantrel::graphics::layers::InteractiveStoneLayer*>(
        level.wiring.injector->getInstance<vantrel::graphics::layers::StoneLayer>().get());
    for (const char* type : {"dragEvent", "rawClickEvent", "clickEvent", "swipeStart", "swipeNext", "swipeEnd",
                             "activateInteraction", "deactivateInteraction"})
      level.wiring.dispatcher->addEventListener(type, _listener);
    // What the level state does once the start dialogs are closed.
    level.input()->unlock("DEFAULT");
    sent.clear();
  }
  ~TouchBoard() {
    for (const char* type : {"dragEvent", "rawClickEvent", "clickEvent", "swipeStart", "swipeNext", "swipeEnd",
                             "activateInteraction", "deactivateInteraction"})
      level.wiring.dispatcher->removeEventListener(type, _listener);
  }
  static float centre(int cell) { return static_cast<float>(cell * 64 + 32); }
  void down(float x, float y) {
    engine.pointerDown(x, y);
    engine.step(1.0 / 60);
  }
  void move(float x, float y) {
    engine.pointerMove(x, y);
    engine.step(1.0 / 60);
  }
  void up(float x, float y) {
    engine.pointerUp(x, y);
    engine.step(1.0 / 60);
  }
  void tap(int cx, int cy) {
    down(centre(cx), centre(cy));
    up(centre(cx), centre(cy));
  }
  // From the centre of a cell by (dx, dy) stage units.
  void drag(int cx, int cy, float dx, float dy) {
    down(centre(cx), centre(cy));
    move(centre(cx) + dx, centre(cy) + dy);
    up(centre(cx) + dx, centre(cy) + dy);
  }
  std::vector<std::string> types() const {
    std::vector<std::string> out;
    for (const Sent& s : sent) out.push_back(s.type);
    return out;
  }
  int count(const std::string& type) const {
    int n = 0;
    for (const Sent& s : sent) n += s.type == type;
    return n;
  }
  const Sent* first(const std::string& type) const {
    for (const Sent& s : sent)
      if (s.type == type) return &s;
    return nullptr;
  }

  actionstest::Level level;
  vantrel::graphics::layers::InteractiveStoneLayer* touch = nullptr;
  std::vector<Sent> sent;

 private:
  foundation::events::EventListener _listener = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    Sent s;
    s.type = e.type();
    if (auto* drag = dynamic_cast<vantrel::graphics::events::DragEvent*>(&e)) s.direction = drag->direction;
    if (auto* click = dynamic_cast<vantrel::graphics::events::InteractiveStoneMouseEvent*>(&e)) {
      s.point = click->point;
      s.cell = click->cell;
    }
    if (auto* swipe = dynamic_cast<vantrel::graphics::events::SwipeEvent*>(&e)) s.cell = swipe->cell;
    sent.push_back(s);
  });
};

}  // namespace inputtest
