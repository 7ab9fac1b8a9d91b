/*
 * Shows dialogs drawn wholly by a template. The general one picks its layout files by base name,
 * fills in title and message, and closes on a button press or the back key, remembering which
 * button it was. The goal preview loads one given file and runs its callback on disposal.
 */
#include "pollek/windows/PollekTemplateDialog.h"

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/windows/dialogManager/DialogWindowParams.h"
#include "pollek/windows/PollekLevelDialog.h"

namespace pollek::windows {

PollekTemplateDialog::PollekTemplateDialog(const std::string& templateBase) {
  auto* templates = vantrel::ui::UITemplateManager::getInstance();
  // The landscape file decides: with only "<base>_portrait.json" present, the plain "<base>.json"
  // is loaded and the portrait file is not looked at.
  const bool variants = templates->hasLib(DIALOGS_LIB) && templates->hasTemplateJson(DIALOGS_LIB, templateBase + "_landscape.json");
  loadTemplate(variants ? templateBase + "_landscape.json" : templateBase + ".json");
  if (variants && templates->hasTemplateJson(DIALOGS_LIB, templateBase + "_portrait.json"))
    _portrait = templates->getTemplateData(DIALOGS_LIB, templateBase + "_portrait.json");
  build();
  addEventListener("triggered", lumen::events::EventListener(this, &PollekTemplateDialog::onTriggered));
}

std::shared_ptr<vantrel::ui::constructor::TemplateData> PollekTemplateDialog::getTemplateSocialPortrait() {
  // Without a portrait file both orientations use the landscape data.
  return _portrait ? _portrait : getTemplateSocialLandscape();
}

void PollekTemplateDialog::initialize() {
  // Texts the template has a field for; the others are left out.
  auto* p = params();
  if (!p) return;
  // Looks under the canvas first, then by the bare name, as templates may nest the field or not.
  // An empty parameter leaves the template's own text standing.
  auto field = [this](const std::string& name) {
    auto* text = getTextField(std::string(CANVAS) + "." + name);
    return text ? text : getTextField(name);
  };
  if (auto* title = field("tfTitle"); title && !p->title.empty()) title->text(p->title);
  if (auto* message = field("tfMessage"); message && !p->message.empty()) message->text(p->message);
}

void PollekTemplateDialog::onTriggered(lumen::events::Event* event) {
  if (closed()) return;
  auto* target = dynamic_cast<lumen::display::DisplayObject*>(event->target());
  // Stored before close(), so code run by the closing can already read pressed(). The check above
  // keeps a later press from overwriting it.
  _pressed = target ? target->name() : std::string();
  close();
}

bool PollekTemplateDialog::onEscapeButtonClicked() {
  close();
  return true;
}

void PollekTemplateDialog::dispose() {
  removeEventListener("triggered", lumen::events::EventListener(this, &PollekTemplateDialog::onTriggered));
  DialogWindowLumen::dispose();
}

PollekGoalPreviewDialog::PollekGoalPreviewDialog(const std::string& templateFile) {
  loadTemplate(templateFile);
  build();
}

void PollekGoalPreviewDialog::dispose() {
  // The parameters are fetched before the base disposal and the callback runs after it, so the
  // caller hears once the base part is done.
  auto* p = params();
  DialogWindowClickAreaClose::dispose();
  runDialogCallback(p, _called);
}

}  // namespace pollek::windows
