#pragma once
#include <memory>
#include <string>

#include "vantrel/windows/LevelStartDialog.h"

namespace pollek::ui::field::items {
class PollekStartBoosterTile;
class PollekStartBooosterUI;
}  // namespace pollek::ui::field::items

namespace pollek::windows {

// The title's level start dialog: the friends' top of its kind and the row
// of three start booster tiles ("PopupCanvas.StartBooster_1" to "_3").
class PollekLevelStartDialog : public vantrel::windows::LevelStartDialog {
 public:
  INJECT_DECLARE();
  PollekLevelStartDialog();
  ~PollekLevelStartDialog() override;

  std::shared_ptr<vantrel::windows::FriendsTopPanel> createFriendsTop() override;
  void setStartBoosters() override;
  vantrel::ui::field::lumenImp::items::StartBoosterTile* getBoosterTile(const std::string& booster) override;
  void dispose() override;
  // The chooser's word after each change of the selection; nothing here.
  virtual void onBoosterSelectionChanged(vantrel::ui::field::lumenImp::items::StartBoosterTile*) {}

  ui::field::items::PollekStartBooosterUI* chooser() const { return _chooser.get(); }
  // The kind of friends' top this dialog makes.
  virtual int topKind() const;

  // Bound from the template.
  std::shared_ptr<ui::field::items::PollekStartBoosterTile> _boosterTile1, _boosterTile2, _boosterTile3;

 protected:

  std::shared_ptr<ui::field::items::PollekStartBooosterUI> _chooser;
};

class PollekLevelStartHardDialog : public PollekLevelStartDialog {
 public:
  INJECT_DECLARE();
  int topKind() const override;
};

class PollekLevelStartBossDialog : public PollekLevelStartDialog {
 public:
  INJECT_DECLARE();
  int topKind() const override;
};

}  // namespace pollek::windows
