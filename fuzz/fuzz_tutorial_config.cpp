// Parses arbitrary JSON text as the "tutorialConfig" array and walks every
// record it built.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/domain/tutorial/TutorialActionHelpData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/TutorialCellData.h"

// Decodes the input, builds a TutorialConfig from whatever value results, and adds fields from its
// steps' actions into one number. Text that does not decode ends the run early. Only decoding is
// guarded, so an exception from building or walking the config counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  foundation::Value value;
  try {
    value = vantrel::misc::JsonCodec::jsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  vantrel::domain::tutorial::TutorialConfig config(value);
  int sum = config.lastLevelWithTutorial();
  for (const auto& entry : config.listData()) {
    for (const auto& action : entry->stepData->actions) {
      // Dialog, help and hand point are each optional, so each is tested before its fields are
      // read.
      if (action->dialogData) sum += action->dialogData->moves;
      if (action->helpData) sum += action->helpData->stone->x + static_cast<int>(action->helpData->stones.size());
      if (auto hand = action->handPoint()) sum += hand->x;
    }
  }
  // Writing the sum to a volatile keeps the compiler from dropping the reads above as unused.
  static volatile int sink = 0;
  sink = sink + sum;
  return 0;
}
