// "--tutorial-pointers PNG": on a started level (its goal dialog closed), the tutorial view's arrow
// over a board cell and the hand tapping another, drawn over the board one
// frame later and saved as seen by the current back-end (the window's or the
// headless one), with their stage positions printed for the checks.
#pragma once
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/geom/Point.h"
#include "host/engine/Png.h"
#include "host/engine/Screenshot.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/tutorial/TutorialArrow.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"

namespace m3start {

struct TutorialPointers {
  static constexpr long AFTER_START = 90;
  static constexpr int ARROW_CELL_X = 3, ARROW_CELL_Y = 2;
  static constexpr int HAND_CELL_X = 1, HAND_CELL_Y = 4;

  std::shared_ptr<vantrel::tutorial::TutorialView> view;
  long shownAt = -1;
  bool saved = false;

  // The arrow stands above its cell; the hand taps the other.
  bool show(vantrel::state::LevelState& level, long drawn, std::ostream& out) {
    auto* field = level.getGameField();
    auto* cells = field ? field->cells() : nullptr;
    if (!cells) {
      out << "tutorial pointers: no board\n";
      return false;
    }
    view = std::make_shared<vantrel::tutorial::TutorialView>();
    view->postConstruct();
    auto data = std::make_shared<vantrel::domain::tutorial::TutorialActionArrowData>();
    data->direction = "TOP";
    data->pX = ARROW_CELL_X;
    data->pY = ARROW_CELL_Y;
    data->cellPivot = true;
    view->showArrow({std::make_shared<vantrel::tutorial::blockerData::ShowArrowData>(data, nullptr)});
    const auto hand = cells->getPoint(HAND_CELL_X, HAND_CELL_Y);
    view->helpersHand()->updateScale(field->scaleX());
    view->helpersHand()->setState(vantrel::tutorial::HelpersHand::TAP, cells, hand);
    const auto arrowAt = cells->localToGlobal(cells->getPoint(ARROW_CELL_X, ARROW_CELL_Y));
    const auto handAt = cells->localToGlobal(hand);
    out << "tutorial pointers: arrow " << std::lround(arrowAt.x) << "," << std::lround(arrowAt.y) << " scale "
        << view->getArrow(0)->uiScale() << " hand " << std::lround(handAt.x) << "," << std::lround(handAt.y)
        << " scale " << view->helpersHand()->scale() << "\n";
    shownAt = drawn;
    return true;
  }

  // The frame after the one they were shown in.
  void saveIfDue(long drawn, const std::string& path, std::ostream& out) {
    if (saved || shownAt < 0 || drawn != shownAt + 1) return;
    saved = true;
    std::string error;
    if (!host::engine::Png::write(path, host::engine::screenshotImage(), &error))
      out << "tutorial pointers: not saved: " << error << "\n";
    else
      out << "tutorial pointers: saved\n";
  }

  void hide() {
    if (!view) return;
    view->hideArrow();
    view->helpersHand()->destroy();
    view->removeFromParent(false);
    view = nullptr;
  }
};

}  // namespace m3start
