#pragma once
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::ui::hint {

// Hint captions ("<id>_c") and descriptions ("<id>_d") of the text domain
// "hintsTexts".
class HintsTexts {
 public:
  static constexpr const char* TRANSLATION_DOMAIN = "hintsTexts";
  static const std::vector<std::string>& MEDAL_TAGS();

  HintsTexts() = delete;

  // Empty when the language has no such text.
  static std::string captionWithDefault(const std::string& id);
  static std::string caption(const std::string& id) { return captionWithDefault(id); }
  static std::string descriptionWithDefault(const std::string& id);
  static std::string description(const std::string& id) { return descriptionWithDefault(id); }
  // The caption and, on the next line, the description; with parameters the
  // "$1"-style places are filled in turn.
  static std::string getHintText(const std::string& id, const foundation::ValueArray& params = {});
};

}  // namespace vantrel::ui::hint
