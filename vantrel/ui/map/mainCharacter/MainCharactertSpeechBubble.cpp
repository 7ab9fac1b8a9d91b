/*
 * Shows a message in a bubble that pops open and shrinks away. The constructor builds it from a
 * template, the owner calls start to open it and end to close it, and when the closing tween
 * finishes the bubble takes itself off its parent and disposes itself.
 */
#include "vantrel/ui/map/mainCharacter/MainCharactertSpeechBubble.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTarget.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Back.h"
#include "foundation/Cc.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace vantrel::ui::map::mainCharacter {

namespace {
constexpr float POP_TIME = 0.3f;
}

// The text is stored before the build, so onUIInitialized can already write it into the message
// field.
MainCharactertSpeechBubble::MainCharactertSpeechBubble(std::string messageText) : _messageText(std::move(messageText)) {
  name("mainCharactertSpeechBubble");
  // A bubble whose template cannot be had stays empty: the figure goes on without its words.
  try {
    _template = getTemplateData(loader::CoreLoaderBase::DIALOGS, TEMPLATE_NAME);
    setAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS);
    buildOrUpdateUI(_template);
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Speech bubble not built: ") + e.what());
  }
  initTouch(false);
}

MainCharactertSpeechBubble::~MainCharactertSpeechBubble() = default;

void MainCharactertSpeechBubble::onUIInitialized() {
  if (auto* message = getTextField("tfMessage")) message->text(_messageText);
}

void MainCharactertSpeechBubble::start() {
  // Read before the scale is zeroed, so a bubble mirrored with scaleX -1 opens mirrored. The
  // height does not keep its earlier scale and goes to 1.
  const float kept = scaleX();
  scaleX(0);
  scaleY(0);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", kept).prop("scaleY", 1).ease(tween::easing::Back::easeOut);
  tween::Tween::to(tween::TweenTarget(this), POP_TIME, vars);
}

void MainCharactertSpeechBubble::end() {
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", 0).prop("scaleY", 0).ease(tween::easing::Back::easeIn);
  // Guards the plain this in the callback: if the bubble is gone before the tween ends, remove is
  // not called.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  vars->onComplete(tween::core::TweenCallback::lambda([this, self] {
    if (auto alive = self.lock()) remove();
  }));
  tween::Tween::to(tween::TweenTarget(this), POP_TIME, vars);
}

void MainCharactertSpeechBubble::remove() {
  if (auto* holder = parent()) {
    // Removal from the holder may drop the last owner; this reference keeps the object alive until
    // dispose has run.
    auto keep = sharedFromThis<MainCharactertSpeechBubble>();
    holder->removeChild(this);
    dispose();
    return;
  }
  // Without a parent there is nothing to leave, and a bubble already destroyed is not disposed a
  // second time.
  if (!destroyed()) dispose();
}

void MainCharactertSpeechBubble::dispose() {
  // Stops an opening or closing tween that would otherwise go on scaling a disposed bubble.
  tween::Tween::killTweensOf(tween::TweenTarget(this));
  UIConstructor::dispose();
}

}  // namespace vantrel::ui::map::mainCharacter
