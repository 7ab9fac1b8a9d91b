#pragma once
#include <functional>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/field/interfaces/ITutorialSkipBtn.h"

namespace pollek::ui::field {

// Stands in for the tutorial's skip button until the tutorial is built: it
// shows while a skip is offered and runs the offered callback once on a press.
class TutorialSkipBtn : public vantrel::ui::constructor::elements::UIButton,
                        public vantrel::ui::field::interfaces::ITutorialSkipBtn {
 public:
  INJECT_DECLARE();

  TutorialSkipBtn();
  ~TutorialSkipBtn() override;

  void onUIInitialized() override;
  lumen::display::DisplayObjectContainer* getBtnParent() const override;
  void showSkip(std::function<void()> callback) override;
  void hide() override;
  void triggered() override;
  bool offered() const { return static_cast<bool>(_callback); }

 private:
  std::function<void()> _callback;
};

}  // namespace pollek::ui::field
