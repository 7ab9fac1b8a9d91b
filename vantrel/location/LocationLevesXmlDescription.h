/*
 * Declares a source of level kinds that holds a bundle and a manager and reads levels through the
 * manager on each question.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/location/ILocationLevesDescription.h"

namespace vantrel::loader {
class IAssetWrapper;
}

namespace vantrel::location {

class LevelsManager;

// Level kinds read from the level texts themselves, for bundles without a
// table of kinds.
class LocationLevesXmlDescription : public foundation::Object, public ILocationLevesDescription {
 public:
  // Matched character for character, so a space inside the tag or another value leaves the level
  // not hard.
  static constexpr const char* HARD_LEVEL_TAG = "<hardLevel>1</hardLevel>";

  // The lib may be null, since LevelsManager also builds this class when no bundle was found.
  LocationLevesXmlDescription(LevelsManager* manager, std::shared_ptr<loader::IAssetWrapper> lib);
  ~LocationLevesXmlDescription() override;

  bool isBossLevel(std::int32_t level) override;
  bool isBossAILevel(std::int32_t level) override;
  bool isHardLevel(std::int32_t level) override;

 private:
  bool hasGoal(std::int32_t level, const char* type);

  [[maybe_unused]] foundation::Value _levelsDescription;
  std::shared_ptr<loader::IAssetWrapper> _lib;
  // Not owned; the manager has to outlive this object.
  LevelsManager* _manager;
};

}  // namespace vantrel::location
