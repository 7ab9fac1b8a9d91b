/*
 * Declares the room's overlay in three layers: a base with the template parts, texts and skip
 * button, a dialogue version that owns a SpeakAnimator, and a comic version without speech. The
 * stage can hold any of them through the base, ask wantSpeak and call startSpeak, since the base
 * gives harmless defaults for both. Listener flags shared between setup and removeListeners keep
 * each hookup single and make the removal repeatable.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "vantrel/domain/SpeakData.h"
#include "vantrel/ui/constructor/UIOrientation.h"

namespace foundation::events {
class Event;
}
namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
}

namespace pollek::grannyRoom {

class SpeakAnimator;
class SpeakBubble;

// The room's overlay: title plate, bottom caption, skip button, a click area
// over the whole screen and the two speech bubbles.
class GrannyStageUIBase : public vantrel::ui::constructor::UIOrientation {
 public:
  INJECT_DECLARE();
  static constexpr const char* NAME = "GrannyUI";
  static constexpr const char* TEMPLATE_LANDSCAPE = "templateHouse_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "templateHouse_portrait.json";
  static constexpr const char* TRANSLATION_DOMAIN = "grannyStage";
  // Must stay equal to SpeakAnimator::COMPLETE, and SHOW_BUBBLE likewise: the overlay forwards the
  // animator's event type unchanged, so a listener using these names hears nothing if the texts
  // drift apart.
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* SHOW_BUBBLE = "showBubble";

  GrannyStageUIBase();
  ~GrannyStageUIBase() override;

  void dispose() override;
  void onUIInitialized() override;
  void onPostResize(int width, int height) override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  // An empty function is allowed; a skip then only removes the listeners.
  virtual void initialise(std::function<void()> skipCallback);
  virtual bool wantSpeak(std::int32_t subType);
  // The containers are the places the bubbles attach to, cat first and granny second. Swapping
  // them puts each speaker's words over the other.
  virtual void startSpeak(std::shared_ptr<lumen::display::DisplayObjectContainer> catContainer,
                          std::shared_ptr<lumen::display::DisplayObjectContainer> grannyContainer,
                          std::int32_t subType);
  // Overrides must call the base version, or the skip button keeps its listener. It runs on a skip
  // as well as in dispose, so it must tolerate repeated calls.
  virtual void removeListeners();
  virtual void skipClickHandler(lumen::events::Event* event);

  // This bubble is handed to the animator as the cat's and _bubble2 as the granny's. Like the
  // other injected parts it may be null, and the code checks before use.
  std::shared_ptr<SpeakBubble> _bubble1;
  std::shared_ptr<SpeakBubble> _bubble2;
  std::shared_ptr<vantrel::ui::constructor::elements::UIButton> _buttonSkip;
  std::shared_ptr<lumen::display::Sprite> _clickArea;
  std::shared_ptr<lumen::text::TextField> _tfLabel;
  std::shared_ptr<lumen::text::TextField> _tfTitle;
  std::shared_ptr<lumen::text::TextField> _tfBottom;
  std::shared_ptr<lumen::display::DisplayObject> _spBottom;

 protected:
  vantrel::domain::M3Repository* _repository = nullptr;
  // Set in the base constructor and returned by the template getters of all three classes.
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templatePortrait;
  std::function<void()> _skipCallback;
  // True exactly while skipClickHandler is attached to _buttonSkip.
  bool _skipListening = false;
};

// The dialogue overlay: plays the speech sets in the bubbles and tells the
// stage when a bubble shows and when a set is over.
class GrannyStageUI : public GrannyStageUIBase {
 public:
  INJECT_DECLARE();

  explicit GrannyStageUI(vantrel::domain::SpeakDataPtr speakData);
  ~GrannyStageUI() override;

  void dispose() override;
  void onUIInitialized() override;
  bool wantSpeak(std::int32_t subType) override;
  void startSpeak(std::shared_ptr<lumen::display::DisplayObjectContainer> catContainer,
                  std::shared_ptr<lumen::display::DisplayObjectContainer> grannyContainer,
                  std::int32_t subType) override;
  void removeListeners() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  virtual void completeSpeakHandler(foundation::events::Event& event);
  virtual void showBubbleHandler(foundation::events::Event& event);
  virtual void tapHandler(lumen::events::Event* event);

  // Gives a borrowed pointer; the overlay keeps the ownership, so do not delete it or keep it
  // beyond the overlay's life.
  SpeakAnimator* speak() const { return _speak.get(); }

 protected:
  std::shared_ptr<SpeakAnimator> _speak;
  // Timestamp of the last touch that advanced a line. It starts at -1, so a first touch stamped 0
  // still counts.
  double _lastTime = -1;
  bool _tapListening = false;
};

// The opening comic's overlay: the skip button without the bottom caption.
class GrannyStageComixUI : public GrannyStageUIBase {
 public:
  INJECT_DECLARE();

  GrannyStageComixUI();
  ~GrannyStageComixUI() override;

  void onUIInitialized() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;
};

}  // namespace pollek::grannyRoom
