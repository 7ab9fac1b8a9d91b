/*
 * The button keeps a booster's name and count and turns them, with the locked and selected states,
 * into the visibility of its template parts. Setup runs through postConstruct, called directly or
 * by the first onUIInitialized. Each template part may be absent, and the methods test for it
 * before use. The glow clip exists only while the button is selected and is created and released
 * through setSelected and removeAnimation.
 */
#include "vantrel/booster/BoosterButton.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::booster {

// Builds the JSON for one template part by joining adjacent string literals, so each argument must
// itself be a literal. For "glow", "BoosterGlow" and BUTTON_DO it gives an entry named glow, whose
// IG value is BoosterGlow and whose type is lumen.display.DisplayObject.
#define BUTTON_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define BUTTON_DO "lumen.display.DisplayObject"
#define BUTTON_DOC "lumen.display.DisplayObjectContainer"

// Each name in the JSON is repeated in a field call below, which ties it to the C++ member. A new
// part needs an entry in both, and the commas between entries are written by hand.
INJECT_CLASS(BoosterButton, "com.tramlo.vantrel.booster.BoosterButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" BUTTON_IG("boosterCount", "BoosterContent.BoosterCount", BUTTON_DO)
             "," BUTTON_IG("tfCount", "BoosterContent.BoosterCount.tfCount", "lumen.text.TextField")
             "," BUTTON_IG("content", "BoosterContent", BUTTON_DOC)
             "," BUTTON_IG("addButton", "BoosterContent.BoosterBtnAdd", BUTTON_DO)
             "," BUTTON_IG("glow", "BoosterGlow", BUTTON_DO)
             "," BUTTON_IG("animGlow", "ContainerAnimBoosterGlow", BUTTON_DOC) R"(],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("boosterCount", &BoosterButton::boosterCount)
    .field("tfCount", &BoosterButton::tfCount)
    .field("content", &BoosterButton::content)
    .field("addButton", &BoosterButton::addButton)
    .field("glow", &BoosterButton::glow)
    .field("animGlow", &BoosterButton::animGlow)
    .method("postConstruct", &BoosterButton::postConstruct);

#undef BUTTON_IG
#undef BUTTON_DO
#undef BUTTON_DOC

BoosterButton::BoosterButton() = default;

BoosterButton::~BoosterButton() = default;

void BoosterButton::postConstruct() {
  // Set first, so that a later onUIInitialized does not repeat the setup.
  _constructed = true;
  addHints();
  setSelected(false);
}

void BoosterButton::onUIInitialized() {
  UIButton::onUIInitialized();
  if (!_constructed) postConstruct();
}

void BoosterButton::setText(const std::string& boosterName, int count) {
  _boosterName = boosterName;
  // Stored before updateAddButton, which reads the member and not the argument.
  _count = count;
  if (tfCount) tfCount->text(std::to_string(count));
  updateAddButton();
}

void BoosterButton::updateAddButton() {
  if (!addButton) return;
  // The two badges exclude each other: count 0 shows the add badge, count 3 the number, and a
  // negative count neither. Without an add badge the number's visibility is left alone too.
  addButton->visible(_count == 0);
  if (boosterCount) boosterCount->visible(_count > 0);
}

void BoosterButton::setLocked(bool locked) {
  enabled(!locked);
  if (content) content->visible(!locked);
  // The glow goes off on unlocking as well; only setSelected(true) shows it again.
  if (glow) glow->visible(false);
}

void BoosterButton::setVisible(bool value) {
  _visible = value;
  visible(value);
  if (glow) glow->visible(false);
  updateAddButton();
}

void BoosterButton::setSelected(bool value) {
  if (glow) glow->visible(value);
  if (!animGlow) return;
  if (!value) {
    removeAnimation();
    return;
  }
  // Selecting a selected button keeps the running clip instead of stacking a second one.
  if (_animation) return;
  auto library = loader::AssetManager::getByName(ANIMATION_LIBRARY);
  auto clip = library ? library->createRigAnimationClip(ANIMATION_NAME) : nullptr;
  if (!clip) {
    // The glow is decoration: the button works without it.
    Cc::warnch("BoosterButton", std::string("No animation ") + ANIMATION_NAME + " in " + ANIMATION_LIBRARY);
    return;
  }
  clip->gotoAndPlay(ANIMATION_NAME);
  _animation = clip;
  animGlow->addChild(clip);
}

void BoosterButton::removeAnimation() {
  if (!_animation) return;
  // The local pointer keeps the clip alive through removeChild and dispose, while the member is
  // already empty. A second call therefore finds nothing to do.
  auto clip = std::move(_animation);
  _animation.reset();
  if (clip->parent()) clip->parent()->removeChild(clip.get());
  clip->dispose();
}

// Never returns null: without content the button itself is the target. The name may hold
// "BoosterIcon" at any position, and the first match in child order wins. The caller gets a bare
// pointer and no ownership.
lumen::display::DisplayObject* BoosterButton::getTargetIcon() {
  if (!content) return this;
  for (int i = 0; i < content->numChildren(); ++i) {
    lumen::display::DisplayObject* child = content->getChildAt(i);
    if (child && child->name().find("BoosterIcon") != std::string::npos) return child;
  }
  return content.get();
}

void BoosterButton::dispose() {
  // The clip is detached and disposed before the base class takes the button apart.
  removeAnimation();
  UIButton::dispose();
}

}  // namespace vantrel::booster
