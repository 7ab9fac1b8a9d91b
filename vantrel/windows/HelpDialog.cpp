/*
 * Shows a tutorial animation with a message and a continue button. The constructor loads the
 * layout, and initialize reads the help item, picks one of two text blocks and starts one or two
 * clips. The dialog ends when the main clip finishes, on the button or on the escape key; each
 * route reports its kind, then calls close(), which runs the record's callback. Clips and the
 * button listener are released in dispose, and the destructor destroys clips that are still there.
 */
#include "vantrel/windows/HelpDialog.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/AmplitudeTracker.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/HelpObject.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

// The arguments are pasted between string literals, so they must be literals themselves. The field
// name has to equal the one given to .field further down.
#define HELP_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define HELP_BUTTON "com.tramlo.vantrel.ui.constructor.elements.UIButton"

INJECT_CLASS(HelpDialog, "com.tramlo.vantrel.windows.HelpDialog", "com.tramlo.vantrel.windows.base.DialogWindowLumen",
             R"({"vars":[)" HELP_IG("_block3", "PopupCanvas.Block_3", "lumen.display.DisplayObject")
             "," HELP_IG("_tfText3", "PopupCanvas.Block_3.tfText", "lumen.text.TextField")
             "," HELP_IG("_continue3", "PopupCanvas.Block_3.ButtonContinue", HELP_BUTTON)
             "," HELP_IG("_continueLabel3", "PopupCanvas.Block_3.ButtonContinue.tfLabel", "lumen.text.TextField")
             "," HELP_IG("_block5", "PopupCanvas.Block_5", "lumen.display.DisplayObject")
             "," HELP_IG("_tfText5", "PopupCanvas.Block_5.tfText", "lumen.text.TextField")
             "," HELP_IG("_continue5", "PopupCanvas.Block_5.ButtonContinue", HELP_BUTTON)
             "," HELP_IG("_continueLabel5", "PopupCanvas.Block_5.ButtonContinue.tfLabel", "lumen.text.TextField")
             "," HELP_IG("_container", "PopupCanvas.ContainerTutorial", "lumen.display.DisplayObjectContainer") "]}")
    .ctor<>()
    .field("_block3", &HelpDialog::_block3)
    .field("_tfText3", &HelpDialog::_tfText3)
    .field("_continue3", &HelpDialog::_continue3)
    .field("_continueLabel3", &HelpDialog::_continueLabel3)
    .field("_block5", &HelpDialog::_block5)
    .field("_tfText5", &HelpDialog::_tfText5)
    .field("_continue5", &HelpDialog::_continue5)
    .field("_continueLabel5", &HelpDialog::_continueLabel5)
    .field("_container", &HelpDialog::_container);

#undef HELP_BUTTON
#undef HELP_IG

using resources::T;
using tutorial::HelpObject;

namespace {
// Adding and removing both build their listener here, so the two name the same target and method.
lumen::events::EventListener continueListener(HelpDialog* dialog) {
  return lumen::events::EventListener(dialog, &HelpDialog::onContinueClick);
}
}  // namespace

HelpDialog::HelpDialog() {
  loadTemplate(TEMPLATE);
  build();
}

// The main clip's end callback captures a bare this, so the clips are torn down together with the
// dialog. After dispose the pointers are already empty and this does nothing.
HelpDialog::~HelpDialog() { destroyClips(); }

void HelpDialog::initialize() {
  auto* record = dynamic_cast<dialogManager::dialogWindowParams::HelpDialogParams*>(_params.get());
  if (!record) throw foundation::errors::Error(getName() + " needs a HelpDialogParams record");
  _level = record->level;
  _helpItem = HelpObject::getStartingHelpObjectById(record->tutorialId);
  if (_level <= STARTING_HELP_TRACK_LEVELS)
    analytics::AmplitudeTracker::trackAmplitude(STARTING_HELP_SHOW_TRACKER_EVENT, foundation::Value::map({{"Level", _level}}));

  // Only SIZE_3 selects Block_3; every other size falls to Block_5. The block not chosen is
  // hidden, and the references below keep the rest of the method free of the distinction.
  const bool small = _helpItem->fieldSize == HelpObject::SIZE_3;
  if (_block3) _block3->visible(small);
  if (_block5) _block5->visible(!small);
  auto& text = small ? _tfText3 : _tfText5;
  auto& button = small ? _continue3 : _continue5;
  auto& label = small ? _continueLabel3 : _continueLabel5;
  // The message key comes from the animation's name: an animation called "swap" would look up
  // txtMessage_swap.
  if (text) text->text(T::domainText(TRANSLATION_DOMAIN, "txtMessage_" + _helpItem->gfxAnimation));
  if (label) label->text(T::domainText(TRANSLATION_DOMAIN, "btnOk"));
  if (button) {
    button->addEventListener("triggered", continueListener(this));
    // Remembers which of the two buttons was given the listener, so dispose can remove it without
    // working out the block again.
    _continueListened = button;
  } else {
    Cc::errorch("Dailog", getName() + " without PopupCanvas.Block_" + std::to_string(_helpItem->fieldSize) +
                              ".ButtonContinue: it closes at the end of the animation");
  }

  if (!_container) {
    // Without the animation the player still has the button.
    Cc::errorch("Dailog", getName() + " without PopupCanvas.ContainerTutorial: no animation");
    return;
  }
  _gfxArmatureObj = makeClip(GFX_LIBRARY, _helpItem->gfxAramature, _helpItem->gfxAnimation);
  if (_gfxArmatureObj) {
    _container->addChild(_gfxArmatureObj);
    // Only this clip carries the end callback. The common clip below plays the same number of
    // times but does not close the dialog, so one clip alone decides the end.
    _gfxArmatureObj->gotoAndPlay(_helpItem->gfxAnimation, STARTING_HELP_REPEAT_TIMES, [this] { onPlayComplete(); });
  }
  // Both optional names must be present, since the clip needs an armature to build and an
  // animation to play.
  if (_helpItem->commonAnimation && _helpItem->commonArmature) {
    _commonArmatureObj = makeClip(COMMON_LIBRARY, *_helpItem->commonArmature, *_helpItem->commonAnimation);
    if (_commonArmatureObj) {
      _container->addChild(_commonArmatureObj);
      _commonArmatureObj->gotoAndPlay(*_helpItem->commonAnimation, STARTING_HELP_REPEAT_TIMES);
    }
  }
}

// Returns null, with one log line, both when the library is not found and when it cannot build the
// clip. Callers test the result and go on without that clip.
std::shared_ptr<loader::RigAnimationClip> HelpDialog::makeClip(const char* library, const std::string& armature,
                                                               const std::string& animation) {
  std::shared_ptr<loader::RigAnimationClip> clip;
  if (auto assets = loader::AssetManager::getByName(library)) clip = assets->createRigAnimationClip(armature, {}, {}, {animation});
  if (!clip) Cc::errorch("Dailog", "Can't create animation " + armature + " of " + library);
  return clip;
}

void HelpDialog::trackCompleted(const char* type) {
  analytics::AmplitudeTracker::trackAmplitude(STARTING_HELP_CLOSE_TRACKER_EVENT,
                                              foundation::Value::map({{"Level", _level}, {"Type", type}}));
}

void HelpDialog::onPlayComplete() {
  // A clip may finish after the player has already closed the dialog; returning here keeps a
  // second completion event from being sent.
  if (closed()) return;
  trackCompleted("auto");
  close();
}

// The event is not used, which lets onEscapeButtonClicked pass null. The closed() test comes first
// so that a repeated press is not tracked twice.
void HelpDialog::onContinueClick(lumen::events::Event*) {
  if (closed()) return;
  analytics::CategoryInterface::buttonClickDialog(CONTINUE_BUTTON, analytics::M3Analytics::areaLevel(_level));
  trackCompleted("user");
  close();
}

// Escape counts as pressing continue, including its tracking with type "user".
bool HelpDialog::onEscapeButtonClicked() {
  onContinueClick(nullptr);
  return true;
}

void HelpDialog::close() {
  if (closed()) return;
  // The window closes before the callback runs, so code in the callback already sees it closed,
  // and a nested close() returns at the first line.
  DialogWindowLumen::close();
  if (auto* record = params(); record && record->callback) {
    auto callback = record->callback;
    // Cleared in the shared record before the call, so the callback runs once even if the record
    // is reached again from inside it.
    record->callback = nullptr;
    callback();
  }
}

void HelpDialog::destroyClips() {
  // Loops over the addresses of the members so that reset empties the members themselves and not
  // copies. That makes the method repeatable: a second run finds null and skips both.
  for (auto* clip : {&_gfxArmatureObj, &_commonArmatureObj}) {
    if (!*clip) continue;
    (*clip)->destroy();
    (*clip)->removeFromParent();
    clip->reset();
  }
}

void HelpDialog::dispose() {
  // The listener goes first, while the button is still held; then the clips, and the base class
  // last, as it disposes of the rest of the window.
  if (_continueListened) _continueListened->removeEventListener("triggered", continueListener(this));
  _continueListened.reset();
  destroyClips();
  DialogWindowLumen::dispose();
}

}  // namespace vantrel::windows
