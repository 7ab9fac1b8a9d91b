/*
 * Fills a short popup and makes sure it gives way to the next dialog exactly one time. The
 * constructor builds the layout, then initialize() checks the parameters, writes the texts and
 * arms two exits, a delayed close and a press listener. Both of them, and the escape button, end
 * in close(), which requests the next dialog before taking this window down.
 */
#include "vantrel/windows/LooseLifeDialog.h"

#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/resources/T.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

// Makes one JSON entry tying a field to a dotted path in the layout. The field name must match a
// .field() registration below.
#define LIFE_IG(field, path) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":"lumen.text.TextField"})"

INJECT_CLASS(LooseLifeDialog, "com.tramlo.vantrel.windows.LooseLifeDialog",
             "com.tramlo.vantrel.windows.base.DialogWindowLumen",
             R"({"vars":[)" LIFE_IG("_tfLifeCount", "PopupCanvas.tfLifeCount.tfLifeCount")
             "," LIFE_IG("_tfDescription", "PopupCanvas.tfDescr.tfDescr") "]}")
    .ctor<>()
    .field("_tfLifeCount", &LooseLifeDialog::_tfLifeCount)
    .field("_tfDescription", &LooseLifeDialog::_tfDescription);

#undef LIFE_IG

using vantrel::game::Delayed;
using dialogManager::dialogWindowParams::LooseLifeWindowParams;

namespace {
// Scheduling and cancelling both take their callback from here, so they name the same target and
// method. close is virtual, so the base pointer still reaches this class's override.
Delayed::Callback0 scheduledClose(LooseLifeDialog* dialog) {
  return Delayed::Callback0(static_cast<base::DialogWindowLumen*>(dialog), &base::DialogWindowLumen::close);
}
lumen::events::EventListener pressListener(LooseLifeDialog* dialog) {
  return lumen::events::EventListener(dialog, &LooseLifeDialog::onCloseClick);
}
}  // namespace

LooseLifeDialog::LooseLifeDialog() {
  loadTemplate(TEMPLATE);
  build();
}

LooseLifeDialog::~LooseLifeDialog() { cancelScheduledClose(); }

// The pending call holds a raw pointer to the dialog, so it must not outlive it; hence the
// destructor cancels too.
void LooseLifeDialog::cancelScheduledClose() { Delayed::killCallsTo(scheduledClose(this)); }

void LooseLifeDialog::listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  if (on)
    addEventListener("triggered", pressListener(this));
  else
    removeEventListener("triggered", pressListener(this));
}

void LooseLifeDialog::initialize() {
  // A null record fails this cast as well. The throw comes before the timer and the listener are
  // set, so a refused window leaves neither behind.
  if (!dynamic_cast<LooseLifeWindowParams*>(_params.get()))
    throw foundation::errors::Error(getName() + " needs a LooseLifeWindowParams record");
  initTouch(true);
  if (_tfLifeCount) _tfLifeCount->text("-1");
  if (_tfDescription) _tfDescription->text(resources::T::domainText(TRANSLATION_DOMAIN, "description"));
  Delayed::call0(DELAY_CLOSE, scheduledClose(this));
  listen(true);
}

void LooseLifeDialog::onCloseClick(lumen::events::Event*) {
  if (!closed()) close();
}

bool LooseLifeDialog::onEscapeButtonClicked() {
  onCloseClick(nullptr);
  return true;
}

void LooseLifeDialog::close() {
  // The lost-level dialog is asked for once, whichever comes first.
  if (!_handedOver) {
    // Set before createWindow, so a close() re-entered from there cannot ask for a second dialog.
    _handedOver = true;
    auto* record = dynamic_cast<LooseLifeWindowParams*>(_params.get());
    if (record && _dialogManager && !record->dialogLevelLose.empty())
      _dialogManager->createWindow(record->dialogLevelLose, record->dataLevelLose);
    else if (!record || record->dialogLevelLose.empty())
      Cc::errorch("Dailog", getName() + ": no lost-level dialog to open next");
  }
  listen(false);
  // A press after 0.5 s leaves 1 s of the 1.5 s delay pending; without this the timer would call
  // close() again.
  cancelScheduledClose();
  DialogWindowLumen::close();
}

void LooseLifeDialog::dispose() {
  listen(false);
  cancelScheduledClose();
  DialogWindowLumen::dispose();
}

}  // namespace vantrel::windows
