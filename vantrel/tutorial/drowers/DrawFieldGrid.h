#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/tutorial/TutorialCellData.h"
#include "vantrel/tutorial/drowers/DrowerBase.h"

namespace vantrel::graphics::layers {
class CellsLayer;
}

namespace vantrel::tutorial::drowers {

// Board cells as square holes; every other square of the screen, laid on
// the board's cell grid at its scale, is dimmed.
class DrawFieldGrid : public DrowerBase {
 public:
  using Points = std::vector<std::shared_ptr<TutorialCellData>>;

  DrawFieldGrid(const Points& points, graphics::layers::CellsLayer* grid);
  void render() override;
  virtual std::map<std::string, bool> convertToMap(const Points& points) const;
  virtual std::string key(int x, int y) const;

 private:
  std::shared_ptr<TutorialCellData> _startCell;
  std::map<std::string, bool> _pointsM;
  graphics::layers::CellsLayer* _grid;
  foundation::geom::Point _globalHelp;
};

}  // namespace vantrel::tutorial::drowers
