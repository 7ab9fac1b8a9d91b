#pragma once
#include "vantrel/ui/constructor/UIConstructor.h"

namespace vantrel::ui::field {

// The "-N" label the climb-bonus explosion flies over the board when it
// takes moves away.
class ClimbTextEffect : public constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "ClimbTextEffect.json";
  static constexpr const char* LABEL_PATH = "ClimbTextEffect.txtLabel";
  // Red 255, green 82, blue 82.
  static constexpr std::uint32_t LABEL_COLOR = 16732754;

  // Built at once; without its atlas or template it is logged and stays empty.
  explicit ClimbTextEffect(int count);
};

}  // namespace vantrel::ui::field
