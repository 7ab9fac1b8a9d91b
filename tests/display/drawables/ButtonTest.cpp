/*
 * Checks a button in two ways: by setting its state directly and by sending pointer input through
 * a test scene that counts how often the button triggers. The scene owns the textures and hands
 * out buttons placed at (100, 100), and the tests read the result back from the button's contents
 * and body. The label test needs a font adapter in a registry shared by the whole process, so its
 * registration, use and removal must keep their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Button.h"
#include "display/display/ButtonState.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/IBitmapFont.h"
#include "display/text/TextField.h"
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

// Makes an opaque white texture with four bytes a pixel, so 40 by 20 takes 3200 bytes of 255.
std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

// The destructor disposes the textures before the base scene is torn down, since a derived
// destructor runs first. The trigger listener keeps a pointer to the scene, so a button must not
// trigger after its scene is gone.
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
  // The contents shrink about their centre: at 0.9 a tenth of the size is lost, half of it on each
  // side, which moves the origin by 2 across and 1 down for a 40 by 20 button.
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
  // A down texture takes the place of the shrink, so the scale stays 1; a disabled texture
  // likewise takes the place of the fade below.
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

  // The unknown name is kept even though the setter throws, so the next line reads it back.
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
  // Each row continues from the state the one before left, so their order matters, and the trigger
  // count is a running total. A frame runs between the pointer call and the checks.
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

namespace {

// The built-in font under the empty name, which a button's label asks for.
class UnnamedFont : public lumen::text::IBitmapFont {
 public:
  explicit UnnamedFont(lumen::text::IBitmapFont* font) : _font(font) {}
  const std::string& name() const override { return _name; }
  // The wrapped font belongs to the registry entry it came from, so disposing this adapter must
  // leave it alone.
  void dispose() override {}
  bool hasChars(std::string_view text) override { return _font->hasChars(text); }
  void updateMaterialForTextfield(lumen::text::TextField& field) override { _font->updateMaterialForTextfield(field); }
  void addManagedTextfield(lumen::text::TextField* field) override { _font->addManagedTextfield(field); }
  void removeManagedTextfield(lumen::text::TextField* field) override { _font->removeManagedTextfield(field); }
  void fillTextField(lumen::text::TextField& field, float width, float height, float xAlign, float yAlign,
                     std::string_view text, float fontSize, std::string_view hAlign, std::string_view vAlign,
                     bool autoScale, bool kerning, float leading, float lineHeight) override {
    _font->fillTextField(field, width, height, xAlign, yAlign, text, fontSize, hAlign, vAlign, autoScale, kerning,
                         leading, lineHeight);
  }

 private:
  lumen::text::IBitmapFont* _font;  // kept alive by the font registry
  std::string _name;
};

TEST(Button, TheLabelIsMadeOnFirstNeedFittedToItsBoundsAndKeptWhenEmptied) {
  ButtonScene scene;
  auto withoutFont = std::make_shared<Button>(scene.up);
  // A button built without text needs no font; the lookup happens when text is first set. This
  // must run before the registration below, or no error would come.
  EXPECT_EQ(testsupport::errorText([&] { withoutFont->text("Play"); }), "Bitmap font not registered: ");

  lumen::text::TextField probe(10, 10, "", "mini");  // registers the built-in font
  lumen::text::TextField::registerBitmapFont(
      std::make_shared<UnnamedFont>(lumen::text::TextField::getBitmapFont("mini")));
  auto button = scene.add<Button>(*scene.root, scene.up, std::string("Play"));
  ASSERT_NE(button->textField(), nullptr);
  EXPECT_EQ(button->text(), "Play");
  // Sitting inside the contents, the label shrinks and fades with the button.
  EXPECT_EQ(button->textField()->parent(), &button->contents());
  EXPECT_FLOAT_EQ(button->textField()->width(), 40);
  EXPECT_EQ(button->textHAlign(), "center");
  EXPECT_FALSE(button->textField()->touchable);

  button->textBounds(foundation::geom::Rectangle(4, 2, 30, 16));
  EXPECT_FLOAT_EQ(button->textField()->x(), 4);
  EXPECT_FLOAT_EQ(button->textField()->height(), 16);
  button->fontSize(20);
  EXPECT_FLOAT_EQ(button->fontSize(), 20);

  lumen::text::TextField* label = button->textField();
  button->text("");
  // Emptying the text only takes the label out of the display tree; the same object stays with the
  // button.
  EXPECT_EQ(button->textField(), label);
  EXPECT_EQ(label->parent(), nullptr);
  EXPECT_EQ(button->text(), "");
  button->dispose();
  // The registry outlives the test, so the adapter is taken out again; otherwise the missing-font
  // check above would fail on a repeated run. The button goes first, while its font is still
  // registered.
  lumen::text::TextField::unregisterBitmapFont("", false);
}

}  // namespace
