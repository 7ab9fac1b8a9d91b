#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Button.h"
#include "display/display/ButtonState.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/support/LumenScene.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "support/ErrorText.h"

using lumen::display::Button;
using lumen::display::ButtonState;

namespace {

std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

struct ButtonScene : displaytest::LumenScene {
  std::shared_ptr<lumen::textures::SubTexture> up = pixels(40, 20), down = pixels(40, 20), disabled = pixels(40, 20);
  int triggered = 0;
  ~ButtonScene() {
    up->dispose();
    down->dispose();
    disabled->dispose();
  }
  std::shared_ptr<Button> make(bool ownTextures) {
    auto button = ownTextures ? std::make_shared<Button>(up, "", down, nullptr, disabled) : std::make_shared<Button>(up);
    button->x(100);
    button->y(100);
    root->addChild(button);
    button->addEventListener(lumen::events::Event::TRIGGERED,
                             lumen::events::EventListener::lambda([this](lumen::events::Event*) { ++triggered; }));
    return button;
  }
};

}  // namespace

TEST(Button, PressLookWithAndWithoutStateTextures) {
  ButtonScene scene;
  auto plain = scene.make(false);
  plain->state(ButtonState::DOWN);
  EXPECT_FLOAT_EQ(plain->contents().scaleX(), 0.9f);
  EXPECT_FLOAT_EQ(plain->contents().x(), 0.05f * 40);
  EXPECT_FLOAT_EQ(plain->contents().y(), 0.05f * 20);
  EXPECT_EQ(plain->body().texture(), scene.up.get());
  plain->enabled(false);
  EXPECT_EQ(plain->state(), "disabled");
  EXPECT_FLOAT_EQ(plain->contents().alpha(), 0.5f);
  EXPECT_FLOAT_EQ(plain->contents().scaleX(), 1);
  plain->enabled(true);
  EXPECT_EQ(plain->state(), "up");

  auto own = scene.make(true);
  own->state(ButtonState::DOWN);
  EXPECT_FLOAT_EQ(own->contents().scaleX(), 1);
  EXPECT_EQ(own->body().texture(), scene.down.get());
  own->enabled(false);
  EXPECT_FLOAT_EQ(own->contents().alpha(), 1);
  EXPECT_EQ(own->body().texture(), scene.disabled.get());

  // Changing the down look while up shows nothing until the next press.
  own->enabled(true);
  own->scaleWhenDown(0.5f);
  EXPECT_FLOAT_EQ(own->contents().scaleX(), 1);
  own->state(ButtonState::DOWN);
  EXPECT_FLOAT_EQ(own->contents().scaleX(), 0.5f);

  EXPECT_EQ(testsupport::errorText([&] { own->state("pressed"); }), "Invalid button state: pressed");
  EXPECT_EQ(own->state(), "pressed");
  EXPECT_EQ(testsupport::errorText([&] { Button b(nullptr); }), "Texture 'upState' cannot be null");
  EXPECT_EQ(testsupport::errorText([&] { own->upState(nullptr); }), "Texture 'upState' cannot be null");
  EXPECT_EQ(own->fontName(), "Verdana");
  EXPECT_EQ(own->text(), "");
}

TEST(Button, TouchesDriveTheStatesAndAPressEndingDownTriggers) {
  ButtonScene scene;
  auto button = scene.make(false);
  scene.frame();
  // The button covers (100, 100) to (140, 120); a press stays down within 50 of that.
  const struct {
    const char* step;
    char action;  // d down, m move, u up
    float x, y;
    const char* state;
    int triggered;
  } steps[] = {
      {"press on the button", 'd', 110, 110, "down", 0},
      {"40 outside stays down", 'm', 180, 110, "down", 0},
      {"60 outside goes up", 'm', 200, 110, "up", 0},
      {"back inside is down again", 'm', 120, 115, "down", 0},
      {"release while down triggers", 'u', 120, 115, "up", 1},
      {"press again", 'd', 105, 105, "down", 1},
      {"drag far away", 'm', 400, 400, "up", 1},
      {"release outside does not trigger", 'u', 400, 400, "up", 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    if (s.action == 'd') scene.engine.pointerDown(s.x, s.y);
    if (s.action == 'm') scene.engine.pointerMove(s.x, s.y);
    if (s.action == 'u') scene.engine.pointerUp(s.x, s.y);
    scene.frame();
    EXPECT_EQ(button->state(), s.state);
    EXPECT_EQ(scene.triggered, s.triggered);
  }

  // Disabled during a press: the disabled look, touches ignored until enabled.
  scene.engine.pointerDown(110, 110);
  scene.frame();
  button->enabled(false);
  scene.engine.pointerUp(110, 110);
  scene.frame();
  EXPECT_EQ(button->state(), "disabled");
  EXPECT_EQ(scene.triggered, 1);

  // An event without a touch of the button lifts it.
  button->enabled(true);
  button->state(ButtonState::DOWN);
  lumen::events::TouchEvent none(lumen::events::TouchEvent::TOUCH);
  button->onTouch(&none);
  EXPECT_EQ(button->state(), "up");
}
