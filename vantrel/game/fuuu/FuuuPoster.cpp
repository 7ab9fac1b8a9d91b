/*
 * Checks the poster goal through a controller that must be set after construction; until then both
 * counts are 0.
 */
#include "vantrel/game/fuuu/FuuuPoster.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"

namespace vantrel::game::fuuu {

FuuuPoster::FuuuPoster(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuPoster::~FuuuPoster() = default;

bool FuuuPoster::isFuuu() { return checkFuuu(0, 4); }

std::int32_t FuuuPoster::count() {
  if (!_posterController) return 0;
  std::int32_t sum = 0;
  for (const auto& poster : _posterController->allPosters()) {
    // Posters with no health left are already freed and add nothing.
    if (!poster || poster->health() < 1) continue;
    for (const auto& [cell, iced] : poster->cells())
      if (iced && cell) sum += cell->iceLevel;
  }
  // Layers, not posters: two posters under 2 and 1 layers give 3, while countByRequirements() may
  // give 2.
  return sum;
}

std::int32_t FuuuPoster::countByRequirements() {
  return _posterController ? _posterController->getCountDirtyPosters() : 0;
}

}  // namespace vantrel::game::fuuu
