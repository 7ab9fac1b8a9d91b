#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/UIConstructor.h"

namespace vantrel::ui::constructor {
class TemplateData;
}

namespace vantrel::ui::map::mainCharacter {

// The map character's speech bubble: the dialog library's "SpeechBuble.json"
// with the message in "tfMessage"; it pops up, shrinks away and triggers
// when tapped.
class MainCharactertSpeechBubble : public constructor::UIConstructor {
 public:
  static constexpr const char* TEMPLATE_NAME = "SpeechBuble.json";

  explicit MainCharactertSpeechBubble(std::string messageText);
  ~MainCharactertSpeechBubble() override;

  void dispose() override;
  void onUIInitialized() override;
  virtual void start();
  virtual void end();
  virtual void remove();

  const std::string& messageText() const { return _messageText; }

 protected:
  std::shared_ptr<constructor::TemplateData> _template;
  std::string _messageText;
};

}  // namespace vantrel::ui::map::mainCharacter
