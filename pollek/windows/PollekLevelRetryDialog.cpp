/*
 * Extends the engine's retry dialog with start boosters, a view of the goals left, and a centred
 * retry button. The registration binds the template's elements to fields, onUIInitialized fills in
 * texts and the listener, and initialize then decides what is shown. Selecting a booster tile
 * calls updateVisible, which swaps the goals or the plain text for the booster's description. The
 * hard and boss variants change only the kind of friends panel. The booster chooser calls back
 * into the dialog, so it is released on both close and dispose.
 */
#include "pollek/windows/PollekLevelRetryDialog.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/field/items/PollekStartBooosterUI.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/constructor/elements/UISecurityButton.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/prefailDialog/prefailItems/AnimatedRequirementCount.h"

namespace pollek::windows {

// One field binding: member name, element path and type name, joined from string literals at
// compile time.
#define RETRY_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
// A pair of paths for one element: the first as the engine's dialog names it, the second as this
// layout does.
#define RETRY_OIG(from, to) \
  R"({"name":"OIG","params":[{"key":"name","value":")" from R"("},{"key":"name","value":")" to R"("}]})"
#define RETRY_TILE "com.tramlo.pollek.ui.field.items.PollekStartBoosterTile"
#define RETRY_TEXT "lumen.text.TextField"
#define RETRY_BOX "lumen.display.DisplayObjectContainer"

// The meta part moves two inherited elements under MainBgPopup; the vars part binds this class's
// own. Every name in vars needs a field call of the same name below, so a renamed member changes
// in both.
INJECT_CLASS(PollekLevelRetryDialog, "com.tramlo.pollek.windows.PollekLevelRetryDialog",
             "com.tramlo.vantrel.windows.LevelRetryDialog",
             R"({"meta":[)" RETRY_OIG("PopupCanvas.tfTitle", "PopupCanvas.MainBgPopup.tfTitle")
             "," RETRY_OIG("PopupCanvas.tfSelectBooster", "PopupCanvas.MainBgPopup.tfSelectBooster")
             R"(],"vars":[)" RETRY_IG("_boosterDescription", "PopupCanvas.BoosterInfoBlock", RETRY_BOX)
             "," RETRY_IG("_tfBoosterDescription", "PopupCanvas.BoosterInfoBlock.tfDescr", RETRY_TEXT)
             "," RETRY_IG("_btnBooster1", "PopupCanvas.LevelBoosterButton_1", RETRY_TILE)
             "," RETRY_IG("_btnBooster2", "PopupCanvas.LevelBoosterButton_2", RETRY_TILE)
             "," RETRY_IG("_btnBooster3", "PopupCanvas.LevelBoosterButton_3", RETRY_TILE)
             "," RETRY_IG("_containerGoalsItems", "PopupCanvas.ContainerGoalsItems", RETRY_BOX)
             "," RETRY_IG("_tfDescrGoals", "PopupCanvas.tfDescrGoals.tfDescrGoals", RETRY_TEXT)
             "," RETRY_IG("_tfDescr", "PopupCanvas.tfDescr.tfDescr", RETRY_TEXT)
             "," RETRY_IG("_buttonRetryCenter", "PopupCanvas.ButtonRetry_center",
                          "com.tramlo.vantrel.ui.constructor.elements.UIButton") "]}")
    .ctor<>()
    .field("_boosterDescription", &PollekLevelRetryDialog::_boosterDescription)
    .field("_tfBoosterDescription", &PollekLevelRetryDialog::_tfBoosterDescription)
    .field("_btnBooster1", &PollekLevelRetryDialog::_btnBooster1)
    .field("_btnBooster2", &PollekLevelRetryDialog::_btnBooster2)
    .field("_btnBooster3", &PollekLevelRetryDialog::_btnBooster3)
    .field("_containerGoalsItems", &PollekLevelRetryDialog::_containerGoalsItems)
    .field("_tfDescrGoals", &PollekLevelRetryDialog::_tfDescrGoals)
    .field("_tfDescr", &PollekLevelRetryDialog::_tfDescr)
    .field("_buttonRetryCenter", &PollekLevelRetryDialog::_buttonRetryCenter);
// Parented to the retry dialog above rather than to the engine's, and with no bindings of its own.
INJECT_CLASS(PollekLevelRetryHardDialog, "com.tramlo.pollek.windows.PollekLevelRetryHardDialog",
             "com.tramlo.pollek.windows.PollekLevelRetryDialog", "{}")
    .ctor<>();
INJECT_CLASS(PollekLevelRetryBossDialog, "com.tramlo.pollek.windows.PollekLevelRetryBossDialog",
             "com.tramlo.pollek.windows.PollekLevelRetryDialog", "{}")
    .ctor<>();

#undef RETRY_IG
#undef RETRY_OIG
#undef RETRY_TILE
#undef RETRY_TEXT
#undef RETRY_BOX

using vantrel::resources::T;
using vantrel::ui::constructor::elements::UIElement;
using vantrel::ui::field::lumenImp::items::StartBoosterTile;
using vantrel::windows::FriendsTopPanel;
namespace prefailItems = vantrel::windows::prefailDialog::prefailItems;

namespace {
// Builds the listener from the same object and method each time, so that dispose can name the one
// added in onUIInitialized. The cast gives the pointer the class that declares the handler.
lumen::events::EventListener centreRetry(PollekLevelRetryDialog* dialog) {
  return lumen::events::EventListener(static_cast<vantrel::windows::LevelRetryDialog*>(dialog),
                                      &vantrel::windows::LevelRetryDialog::onRetryClick);
}
// A button the template lacks counts as hidden.
bool shown(const std::shared_ptr<lumen::display::DisplayObject>& object) { return object && object->visible(); }
}  // namespace

PollekLevelRetryDialog::PollekLevelRetryDialog() = default;
PollekLevelRetryDialog::~PollekLevelRetryDialog() = default;
// Called in this constructor because virtual calls made during a base constructor would not reach
// this class's overrides, topKind among them.
PollekLevelRetryHardDialog::PollekLevelRetryHardDialog() { loadTemplates(); }
PollekLevelRetryBossDialog::PollekLevelRetryBossDialog() { loadTemplates(); }

int PollekLevelRetryDialog::topKind() const { return FriendsTopPanel::TYPE_DEFAULT; }
int PollekLevelRetryHardDialog::topKind() const { return FriendsTopPanel::TYPE_HARD; }
int PollekLevelRetryBossDialog::topKind() const { return FriendsTopPanel::TYPE_BOSS; }

// The virtual topKind picks the panel, so the variants need not override this method.
std::shared_ptr<FriendsTopPanel> PollekLevelRetryDialog::getTopFriendsPanel() {
  return std::make_shared<FriendsTopPanel>(topKind());
}

void PollekLevelRetryDialog::onTemplateChanged() {
  LevelRetryDialog::onTemplateChanged();
  // The visibility of the side buttons is read after the base has done its part; the same order
  // holds in the other callers.
  updateCenterButtonVisible();
}

void PollekLevelRetryDialog::onUIInitialized() {
  LevelRetryDialog::onUIInitialized();
  if (_tfDescrGoals) _tfDescrGoals->text(T::domainText(TRANSLATION_DOMAIN, "descrGoals"));
  if (_tfDescr) _tfDescr->text(T::domainText(TRANSLATION_DOMAIN, "txtDescr"));
  if (_buttonRetryCenter) {
    if (auto* label = _buttonRetryCenter->getTextField("tfLabel")) label->text(T::domainText(TRANSLATION_DOMAIN, "btnReplay"));
    // The centred button leads to the same handler as the engine's retry click.
    _buttonRetryCenter->addEventListener(UIElement::TRIGGERED, centreRetry(this));
  }
}

void PollekLevelRetryDialog::initialize() {
  LevelRetryDialog::initialize();
  // Set before updateVisible, which chooses between goals and plain text by it; without a checker
  // it is false.
  _isFuuu = _fuuuChecker && _fuuuChecker->isFuuu();
  if (_isFuuu) setFuuuIcons();
  // No tile is selected yet, so the view starts without a booster description.
  updateVisible(nullptr);
  setStartBoosters();
  updateCenterButtonVisible();
}

void PollekLevelRetryDialog::updateUIForMobileFacebook() {
  LevelRetryDialog::updateUIForMobileFacebook();
  updateCenterButtonVisible();
}

void PollekLevelRetryDialog::updateUI() {
  LevelRetryDialog::updateUI();
  updateCenterButtonVisible();
}

// Shows the centred retry button only when the video, ask and unlimited video buttons are all
// hidden; otherwise the ordinary one. With just the ask button visible, centred is false and
// _buttonRetry shows. If the layout has no centred button, the ordinary one is left as it was.
void PollekLevelRetryDialog::updateCenterButtonVisible() {
  if (!_buttonRetryCenter) return;
  const bool centred = !shown(_buttonVideo) && !shown(_buttonAsk) && !shown(_buttonVideoUnlim);
  _buttonRetryCenter->visible(centred);
  if (_buttonRetry) _buttonRetry->visible(!centred);
}

void PollekLevelRetryDialog::setStartBoosters() {
  // An earlier chooser is disposed first, so a repeated call never leaves two on the same tiles.
  releaseBoosters();
  ui::field::items::PollekStartBooosterUI::Tiles tiles{_btnBooster1, _btnBooster2, _btnBooster3};
  // The callback holds a bare pointer to this dialog, so the chooser must not call it once the
  // dialog is gone.
  _boosters = std::make_shared<ui::field::items::PollekStartBooosterUI>(
      tiles, _startBoosters, [this](StartBoosterTile* tile) { updateVisible(tile); }, _dialogManager,
      _dialogManager ? _dialogManager->ed : nullptr);
}

// Returns the first entry whose id matches exactly, skipping null ones, or null when there is
// none.
std::shared_ptr<vantrel::game::fuuu::FuuuLeftData> PollekLevelRetryDialog::getRequirement(const LeftList& list,
                                                                                          const std::string& id) {
  for (const auto& entry : list)
    if (entry && entry->id() == id) return entry;
  return nullptr;
}

void PollekLevelRetryDialog::setFuuuIcons() {
  if (!_containerGoalsItems || !_fuuuChecker) return;
  const LeftList list = _fuuuChecker->fuuuList();
  // The whole id must equal the constant plus an underscore; a longer id with the same beginning
  // is not found.
  const std::string bossId = std::string(vantrel::game::requirements::RequirementTypes::BOSS_FIGHT) + "_";
  // A boss goal stands alone: when there is one, the other entries are not shown.
  if (auto boss = getRequirement(list, bossId)) {
    auto item = std::make_shared<prefailItems::BossAnimatedRequirementCount>();
    item->setContent(boss->count(), boss->id());
    _containerGoalsItems->addChild(item);
  } else {
    // Lays the goals in a row, each starting where the last ended plus the gap. With widths of 50
    // and 60, the third starts at 110 plus two gaps.
    float x = 0;
    for (const auto& entry : list) {
      if (!entry) continue;
      auto item = std::make_shared<prefailItems::AnimatedRequirementCount>();
      item->setContent(entry->count(), entry->id());
      _containerGoalsItems->addChild(item);
      item->x(x);
      x += item->width() + GOALS_GAP;
    }
  }
  // Done once the items are in, since the centre depends on their extent.
  _containerGoalsItems->alignPivot("center", "center");
}

// A selected tile shows only the booster's description. Otherwise the goals and their caption show
// when _isFuuu is set, and the plain text when it is not. Null stands for no tile and counts as
// unselected.
void PollekLevelRetryDialog::updateVisible(StartBoosterTile* tile) {
  const bool selected = tile && tile->selected();
  // The text key ends in the tile's booster name and is looked up in the start dialog's domain,
  // not this one's.
  if (tile && _tfBoosterDescription)
    _tfBoosterDescription->text(T::domainText("gameStartDialog", "startBoosterDescription_" + tile->booster()));
  if (_boosterDescription) _boosterDescription->visible(selected);
  if (_containerGoalsItems) _containerGoalsItems->visible(!selected && _isFuuu);
  if (_tfDescrGoals) _tfDescrGoals->visible(!selected && _isFuuu);
  if (_tfDescr) _tfDescr->visible(!selected && !_isFuuu);
}

// May be called repeatedly: the pointer is cleared after disposal, so when dispose follows close
// the second call does nothing.
void PollekLevelRetryDialog::releaseBoosters() {
  if (_boosters) _boosters->dispose();
  _boosters = nullptr;
}

void PollekLevelRetryDialog::close() {
  releaseBoosters();
  LevelRetryDialog::close();
}

void PollekLevelRetryDialog::dispose() {
  // Repeated here for a dialog that is disposed without having been closed.
  releaseBoosters();
  // Removed before the base's disposal, while the button is still bound.
  if (_buttonRetryCenter) _buttonRetryCenter->removeEventListener(UIElement::TRIGGERED, centreRetry(this));
  LevelRetryDialog::dispose();
}

}  // namespace pollek::windows
