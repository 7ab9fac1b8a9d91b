#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
}
namespace vantrel::game::data {
class Poster;
}

namespace vantrel::game::controllers {

// The posters placed on the board, as the goals and the near-miss checks
// read them. Without the poster mechanic there are none.
class PosterController : public foundation::Object {
 public:
  using PosterList = std::vector<std::shared_ptr<data::Poster>>;

  PosterController();
  ~PosterController() override;

  virtual const PosterList& allPosters() const { return _posters; }
  // Placed posters not yet cleaned.
  virtual int getCountDirtyPosters() const { return 0; }
  // Hits every poster with health left that covers the cell.
  virtual void hitPostersAtCell(GameCell* /*cell*/) {}
  // Places the posters of a "poster" goal on the board as placed.
  virtual void setupSource() {}

 protected:
  PosterList _posters;
};

}  // namespace vantrel::game::controllers
