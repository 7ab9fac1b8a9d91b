#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/field/interfaces/ITutorialSkipBtn.h"

namespace lumen::events {
class Event;
}

namespace vantrel::tutorial {

// The skip button of a screen's template ("TutorialSkip"), hidden in its
// panel until a tutorial offers a skip. While offered it sits in the
// tutorial view's skip container at the interface's scale, placed by the
// step's settings for the screen mode (beside the message when one shows),
// and goes back into its panel on hide.
class TutorialSkipBtn : public ui::constructor::elements::UIButton, public ui::field::interfaces::ITutorialSkipBtn {
 public:
  INJECT_DECLARE();
  static constexpr const char* LABEL_ID = "tutorial_btn_skip";

  TutorialSkipBtn();
  ~TutorialSkipBtn() override;

  void onLangChanged() override;
  void onPositionUpdated() override;
  void onUIInitialized() override;

  void setSkipSettings(const std::shared_ptr<SkipSettingsData>& settings) override;
  void setDialog(const std::shared_ptr<TutorialMessage>& message) override;
  void showSkip(std::function<void()> callback) override;
  void hide() override;
  virtual void onButtonClick(lumen::events::Event* event);
  // Where the settings place the button in its parent; none leaves the template's place.
  virtual std::optional<foundation::geom::Point> getPoint();
  void updateScale() override;
  void setUI(ui::constructor::UIOrientation* ui) override { _ui = ui; }
  void setParent(lumen::display::DisplayObjectContainer* parent) override;
  lumen::display::DisplayObjectContainer* getBtnParent() const override { return parent(); }
  virtual void updateSkipParent();
  virtual void dialogChangePosition(lumen::events::Event* event);

  bool offered() const { return static_cast<bool>(_callback); }
  lumen::display::DisplayObjectContainer* parentPanel() const { return _parentPanel; }
  const std::shared_ptr<SkipSettingsData>& settings() const { return _settings; }

 private:
  void listenTriggered(bool on);
  void listenDialog(bool on);

  std::function<void()> _callback;
  ui::constructor::UIOrientation* _ui = nullptr;
  lumen::display::DisplayObjectContainer* _parentPanel = nullptr;
  lumen::display::DisplayObjectContainer* _skipParent = nullptr;
  std::shared_ptr<SkipSettingsData> _settings;
  std::shared_ptr<TutorialMessage> _dialog;
  bool _listeningTriggered = false;
  bool _listeningDialog = false;
};

}  // namespace vantrel::tutorial
