#pragma once
#include <memory>

#include "vantrel/state/GameState.h"

namespace lumen::display {
class Image;
class Sprite;
}  // namespace lumen::display

namespace vantrel::state {

// The engine's main menu: a background that covers the stage and the menu
// screen, both on the UI layer. The title supplies both.
class MainMenuState : public GameState {
 public:
  static constexpr const char* POLICY_DIALOG = "PolicyChangeDialog";
  MainMenuState();
  ~MainMenuState() override;

  std::string stateName() const override;
  void initialize() override;
  lumen::display::DisplayObjectContainer* container() const override;
  void start() override;
  void resize() override;
  void stop() override;
  bool onEscapeButtonClicked() override;
  virtual void initUI();
  virtual void initBack();
  virtual void centerBack();

 protected:
  lumen::display::DisplayObjectContainer* _lumenContainer = nullptr;
  // The menu screen (the map's main-menu screen once it exists).
  std::shared_ptr<lumen::display::Sprite> _menu;
  std::shared_ptr<lumen::display::Image> _back;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state
