/*
 * Drives a text input wrapper end to end: a tap on a display text field opens a native editor over
 * it, engine keys and typed text change the editor, and ending the edit writes the text back and
 * calls the owner's callback. The tests share a field inside a scaled panel, so its place and size
 * on the stage differ from its own coordinates. Typed input is followed by a frame before its
 * result is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WidgetsFixture.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "foundation/events/Event.h"
#include "host/engine/Input.h"
#include "host/engine/KeyEvent.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/ui/components/textInput/MyInputField.h"
#include "vantrel/ui/components/textInput/NativeTextInput.h"
#include "vantrel/ui/components/textInput/TextInputWrapper.h"

using vantrel::ui::components::textInput::NativeTextInput;
using vantrel::ui::components::textInput::TextInputWrapper;

namespace {

const char* const PLACEHOLDER = "Search...";

// A 200 x 40 search field at (100, 50) inside a panel at (200, 100) scaled
// by 2, edited through the headless engine's pointer, keys and text entry.
struct TextInputTest : widgetstest::WidgetsTest {
  std::shared_ptr<lumen::display::Sprite> panel = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::text::TextField> field =
      std::make_shared<lumen::text::TextField>(200, 40, PLACEHOLDER, "mini", 12, 0x336699);
  std::shared_ptr<TextInputWrapper> wrapper;
  // Counts calls of the wrapper's callback, which tells one report per edit from one per
  // keystroke.
  int changes = 0;

  void SetUp() override {
    WidgetsTest::SetUp();
    panel->x(200);
    panel->y(100);
    panel->scaleX(2);
    panel->scaleY(2);
    field->x(100);
    field->y(50);
    panel->addChild(field);
    scene.root->addChild(panel);
    // The wrapper gets the same text the field was built with, so it can tell the placeholder from
    // real content. The callback captures this, so it must not be called once the fixture is gone.
    wrapper = std::make_shared<TextInputWrapper>(field, PLACEHOLDER, [this] { ++changes; });
    wrapper->activate();
  }
  void TearDown() override {
    wrapper->dispose();
    wrapper.reset();
    WidgetsTest::TearDown();
  }
  // A press and a release at a stage point, a frame each.
  void click(float x, float y) {
    scene.engine.pointerDown(x, y);
    scene.frame();
    scene.engine.pointerUp(x, y);
    scene.frame();
  }
  // Stage (500, 250) is (50, 25) in the field's own units: (500 - 400) / 2 and (250 - 200) / 2,
  // inside 200 x 40.
  void clickField() { click(500, 250); }
  // Sends down and up with no frame between or after; the caller runs one when it wants to see the
  // effect.
  void key(std::uint32_t code) {
    host::engine::KeyEvent k;
    k.keyCode = code;
    scene.engine.key(k);
    k.down = false;
    scene.engine.key(k);
  }
  // Usable only after a first tap has opened the editor, since nativeInput() is null until then.
  // It stays usable after the edit ends.
  NativeTextInput& native() { return *wrapper->nativeInput(); }
  const host::engine::Input& input() { return scene.engine.input(); }
};

TEST_F(TextInputTest, ATapOpensTheEditorOverTheFieldAndTypedLinesGoBackIntoIt) {
  clickField();
  // An ASSERT, because native() dereferences this pointer in the checks below.
  ASSERT_NE(wrapper->nativeInput(), nullptr);
  // The placeholder is not edited: the editor opens empty, over the field.
  EXPECT_FALSE(field->visible());
  EXPECT_TRUE(native().isOpen());
  EXPECT_EQ(native().text(), "");
  EXPECT_EQ(native().canvas()->parent(), &scene.stage());
  // The last child index puts the editor's canvas above everything else on the stage.
  EXPECT_EQ(scene.stage().getChildIndex(native().canvas()), scene.stage().numChildren() - 1);
  EXPECT_TRUE(native().mainInputField()->isFocused());
  ASSERT_TRUE(input().textEntryActive());
  // The rectangle is in stage units: x = 200 + 100 * 2, y = 100 + 50 * 2, and 200 x 40 doubled.
  const host::engine::Input::TextEntryRect rect = input().textEntryRect();
  EXPECT_EQ(rect.x, 400);
  EXPECT_EQ(rect.y, 200);
  EXPECT_EQ(rect.width, 400);
  EXPECT_EQ(rect.height, 80);
  // Anchored positions count from (512, 384) with y growing upwards, giving -112 and 184 here.
  EXPECT_FLOAT_EQ(native().mainInputField()->anchoredX, 400 - 512);
  EXPECT_FLOAT_EQ(native().mainInputField()->anchoredY, 384 - 200);
  EXPECT_FLOAT_EQ(native().mainInputField()->scaleX, 2);
  EXPECT_EQ(native().mainInputField()->color, 0x336699u);

  scene.engine.typeText("Hi");
  // Enter adds a line break and leaves the edit open.
  key(host::engine::Input::KEY_ENTER);
  scene.engine.typeText("there");
  scene.frame();
  EXPECT_EQ(native().mainTextField()->text(), "Hi\nthere");
  key(host::engine::Input::KEY_BACKSPACE);
  scene.frame();
  EXPECT_EQ(native().text(), "Hi\nther");
  EXPECT_EQ(changes, 0);

  // A press elsewhere takes the focus: the edit ends, reported once.
  click(50, 700);
  EXPECT_TRUE(field->visible());
  EXPECT_EQ(field->text(), "Hi\nther");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(native().isOpen());
  EXPECT_EQ(native().canvas()->parent(), nullptr);
  EXPECT_FALSE(input().textEntryActive());

  // Real text opens as it stands; the same native input serves again.
  NativeTextInput* first = wrapper->nativeInput();
  clickField();
  EXPECT_EQ(wrapper->nativeInput(), first);
  EXPECT_EQ(native().text(), "Hi\nther");
}

TEST_F(TextInputTest, EscapeEndsTheEditAndAnEmptyTextStillReachesTheOwner) {
  field->text("Old");
  clickField();
  EXPECT_EQ(native().text(), "Old");
  // Three presses, one for each letter of "Old".
  for (int i = 0; i < 3; ++i) key(host::engine::Input::KEY_BACKSPACE);
  key(host::engine::Input::KEY_ESCAPE);
  scene.frame();
  EXPECT_TRUE(field->visible());
  // Escape commits what was typed: neither "Old" nor the placeholder comes back.
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changes, 1);
}

TEST_F(TextInputTest, AnInputMethodsCompositionShowsUntilItIsCommitted) {
  clickField();
  scene.engine.typeText("ab");
  // Puts the caret between "a" and "b", so the composition has text on both sides.
  key(host::engine::Input::KEY_LEFT);
  scene.engine.compose("ni");
  scene.frame();
  // The display text includes the unfinished "ni" at the caret; text() leaves it out until the
  // commit.
  EXPECT_EQ(native().mainTextField()->text(), "anib");
  EXPECT_EQ(native().text(), "ab");
  // Keys belong to the input method while it composes.
  key(host::engine::Input::KEY_BACKSPACE);
  scene.engine.typeText("\xe4\xbd\xa0");
  scene.frame();
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xa0 escape.
  EXPECT_EQ(native().text(), "a\xe4\xbd\xa0"
                             "b");
  // One press removes the whole three-byte character, not its last byte.
  key(host::engine::Input::KEY_BACKSPACE);
  scene.frame();
  EXPECT_EQ(native().text(), "ab");
}

TEST_F(TextInputTest, AResizeWhileEditingMovesTheEditorWithTheField) {
  clickField();
  panel->x(100);
  panel->scaleX(1);
  foundation::events::Event resize(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
  repository->resizer()->dispatchEvent(resize);
  // No frame runs first: the resize event itself updates the editor. The new place is 100 + 100 *
  // 1 = 200, and the width 200 * 1.
  EXPECT_EQ(input().textEntryRect().x, 200);
  EXPECT_EQ(input().textEntryRect().width, 200);
  EXPECT_FLOAT_EQ(native().mainInputField()->scaleX, 1);
  EXPECT_FLOAT_EQ(native().mainTextField()->parent()->x(), 200);
  // Switched off, resizes no longer reach it.
  click(50, 700);
  wrapper->deactivate();
  panel->x(300);
  repository->resizer()->dispatchEvent(resize);
  // Had the event been heard, the field's new stage x of 300 + 100 * 1 = 400 would show here.
  EXPECT_FLOAT_EQ(native().mainTextField()->parent()->x(), 200);
}

TEST_F(TextInputTest, ATapThatEndsOutsideTheFieldOpensNothing) {
  scene.engine.pointerDown(500, 250);
  scene.frame();
  // (900, 600) lies outside the field's stage area, 400 to 800 by 200 to 280.
  scene.engine.pointerMove(900, 600);
  scene.frame();
  scene.engine.pointerUp(900, 600);
  scene.frame();
  EXPECT_EQ(wrapper->nativeInput(), nullptr);
  EXPECT_TRUE(field->visible());
  // Switched off, taps are not heard at all.
  wrapper->deactivate();
  clickField();
  EXPECT_EQ(wrapper->nativeInput(), nullptr);
}

}  // namespace
