/*
 * Registers the level start dialogs with the injector and runs their booster row. The registration
 * ties three template paths to the tile fields, and setStartBoosters() then hands those tiles to a
 * new chooser. The chooser reports selection changes back to the dialog, answers tile lookups and
 * is disposed with it. Hard and boss dialogs differ only in topKind().
 */
#include "pollek/windows/PollekLevelStartDialog.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/field/items/PollekStartBooosterUI.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace pollek::windows {

// Joins string literals at compile time, so both arguments must be literals.
// TILE_IG("_boosterTile1", "PopupCanvas.StartBooster_1") gives one JSON record that names the
// field, the template path and the tile type.
#define TILE_IG(field, path) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":"com.tramlo.pollek.ui.field.items.PollekStartBoosterTile"})"

// Each field name appears twice, in the JSON and in a .field() call; the two spellings must stay
// the same.
INJECT_CLASS(PollekLevelStartDialog, "com.tramlo.pollek.windows.PollekLevelStartDialog",
             "com.tramlo.vantrel.windows.LevelStartDialog",
             R"({"vars":[)" TILE_IG("_boosterTile1", "PopupCanvas.StartBooster_1")
             "," TILE_IG("_boosterTile2", "PopupCanvas.StartBooster_2")
             "," TILE_IG("_boosterTile3", "PopupCanvas.StartBooster_3") "]}")
    .ctor<>()
    .field("_boosterTile1", &PollekLevelStartDialog::_boosterTile1)
    .field("_boosterTile2", &PollekLevelStartDialog::_boosterTile2)
    .field("_boosterTile3", &PollekLevelStartDialog::_boosterTile3);
INJECT_CLASS(PollekLevelStartHardDialog, "com.tramlo.pollek.windows.PollekLevelStartHardDialog",
             "com.tramlo.pollek.windows.PollekLevelStartDialog", "{}")
    .ctor<>();
INJECT_CLASS(PollekLevelStartBossDialog, "com.tramlo.pollek.windows.PollekLevelStartBossDialog",
             "com.tramlo.pollek.windows.PollekLevelStartDialog", "{}")
    .ctor<>();

#undef TILE_IG

using vantrel::windows::FriendsTopPanel;

PollekLevelStartDialog::PollekLevelStartDialog() = default;
PollekLevelStartDialog::~PollekLevelStartDialog() = default;

int PollekLevelStartDialog::topKind() const { return FriendsTopPanel::TYPE_DEFAULT; }
int PollekLevelStartHardDialog::topKind() const { return FriendsTopPanel::TYPE_HARD; }
int PollekLevelStartBossDialog::topKind() const { return FriendsTopPanel::TYPE_BOSS; }

// Asks the virtual topKind(), so a variant overrides the number alone and not this method.
std::shared_ptr<FriendsTopPanel> PollekLevelStartDialog::createFriendsTop() {
  return std::make_shared<FriendsTopPanel>(topKind());
}

void PollekLevelStartDialog::setStartBoosters() {
  // A repeated call replaces the chooser. The old one is disposed first because both work on the
  // same three tiles.
  if (_chooser) _chooser->dispose();
  ui::field::items::PollekStartBooosterUI::Tiles tiles{_boosterTile1, _boosterTile2, _boosterTile3};
  // The callback holds a bare this, so the chooser must not report after the dialog is gone.
  // Without a dialog manager the last argument is null.
  _chooser = std::make_shared<ui::field::items::PollekStartBooosterUI>(
      tiles, _startBoosters,
      [this](vantrel::ui::field::lumenImp::items::StartBoosterTile* tile) { onBoosterSelectionChanged(tile); },
      _dialogManager, _dialogManager ? _dialogManager->ed : nullptr);
}

// Null until setStartBoosters() has made a chooser.
vantrel::ui::field::lumenImp::items::StartBoosterTile* PollekLevelStartDialog::getBoosterTile(const std::string& booster) {
  return _chooser ? _chooser->getBoosterTile(booster) : nullptr;
}

void PollekLevelStartDialog::dispose() {
  // Goes before the base disposal, while the dialog that the chooser reports to is still whole.
  if (_chooser) _chooser->dispose();
  LevelStartDialog::dispose();
}

}  // namespace pollek::windows
