#pragma once
#include <memory>

#include "vantrel/ui/constructor/UIConstructor.h"

namespace vantrel::ui::map {

// A sign announcing further locations; a tap opens the dialog about the
// last location.
class ComingSoonPanel : public constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE = "ComingSoon.json";
  static constexpr const char* DIALOG = "LastLocationTemplate";

  ComingSoonPanel();
  ~ComingSoonPanel() override;

  void onUIInitialized() override;
  void triggered() override;

  std::shared_ptr<lumen::text::TextField> _tfTitle;
};

}  // namespace vantrel::ui::map
