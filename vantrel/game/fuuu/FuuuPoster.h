#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::fuuu {

// The poster goal: the ice still over the posters not yet freed; what is
// left is the number of posters not yet cleaned.
class FuuuPoster : public FuuuBase {
 public:
  FuuuPoster(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuPoster() override;

  bool isFuuu() override;
  std::int32_t count() override;
  std::int32_t countByRequirements() override;

  void posterController(std::shared_ptr<controllers::PosterController> value) { _posterController = std::move(value); }

 private:
  std::shared_ptr<controllers::PosterController> _posterController;
};

}  // namespace vantrel::game::fuuu
