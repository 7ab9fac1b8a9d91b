/*
 * Builds ten poster types once, each a name with a width and height, and finds them by name. The
 * table in instances() owns them; the public constants and the name map hold pointers into it, so
 * a type found by name is the same object as its constant. Table and map are function-local
 * statics: the first lookup builds the map, which builds the table if nothing has yet.
 */
#include "vantrel/game/PosterType.h"

#include <array>
#include <map>

namespace vantrel::game {

namespace {

// Built on first use so that other files' static initialisers may ask too.
const std::array<PosterType, 10>& instances() {
  static const std::array<PosterType, 10> items{{
      {"poster1x2", data::Size(1, 2)},
      {"poster2x3", data::Size(2, 3)},
      {"poster2x4", data::Size(2, 4)},
      {"poster3x5", data::Size(3, 5)},
      {"poster3x6", data::Size(3, 6)},
      {"poster2x1", data::Size(2, 1)},
      {"poster3x2", data::Size(3, 2)},
      {"poster4x2", data::Size(4, 2)},
      {"poster5x3", data::Size(5, 3)},
      {"poster6x3", data::Size(6, 3)},
  }};
  return items;
}

const std::map<std::string, const PosterType*, std::less<>>& all() {
  static const std::map<std::string, const PosterType*, std::less<>> byName = [] {
    std::map<std::string, const PosterType*, std::less<>> m;
    for (const PosterType& type : instances()) m.emplace(type.name(), &type);
    return m;
  }();
  return byName;
}

}  // namespace

// Each index must match the row order in instances(): moving a row without its index would bind a
// constant to another size.
const PosterType* const PosterType::POSTER1x2 = &instances()[0];
const PosterType* const PosterType::POSTER2x3 = &instances()[1];
const PosterType* const PosterType::POSTER2x4 = &instances()[2];
const PosterType* const PosterType::POSTER3x5 = &instances()[3];
const PosterType* const PosterType::POSTER3x6 = &instances()[4];
const PosterType* const PosterType::POSTER2x1 = &instances()[5];
const PosterType* const PosterType::POSTER3x2 = &instances()[6];
const PosterType* const PosterType::POSTER4x2 = &instances()[7];
const PosterType* const PosterType::POSTER5x3 = &instances()[8];
const PosterType* const PosterType::POSTER6x3 = &instances()[9];

PosterType::PosterType(std::string name, const data::Size& size) : _name(std::move(name)), _size(size) {}

const PosterType* PosterType::getPosterType(std::string_view name) {
  const auto& byName = all();
  // The map's std::less<> lets a string_view be searched for without making a std::string.
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

void PosterType::setSizeByItemName(std::string_view name, data::Size& size) {
  size.width = -1;
  size.height = -1;
  if (const PosterType* type = getPosterType(name)) {
    size.width = type->size().width;
    size.height = type->size().height;
  }
}

}  // namespace vantrel::game
