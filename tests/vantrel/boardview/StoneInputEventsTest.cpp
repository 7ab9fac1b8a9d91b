/*
 * Pins the string values of the stone input event types and checks that a cloned mouse event still
 * carries its type, cell and coordinates. It also checks that the cursor service accepts calls but
 * reports no cursor.
 */
#include <gtest/gtest.h>

#include "vantrel/graphics/CursorManager.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"

namespace boardviewtest {
namespace {

using vantrel::graphics::CursorManager;
using vantrel::graphics::events::DragEvent;
using vantrel::graphics::events::InteractiveStoneMouseEvent;

TEST(StoneInputEvents, TheirTypesKeepTheirNamesAndACloneKeepsCellAndCoordinates) {
  EXPECT_STREQ(DragEvent::DRAG, "dragEvent");
  const char* types[] = {InteractiveStoneMouseEvent::RAW_CLICK, InteractiveStoneMouseEvent::CLICK,
                         InteractiveStoneMouseEvent::OVER, InteractiveStoneMouseEvent::OUT};
  const char* names[] = {"rawClickEvent", "clickEvent", "overEvent", "outEvent"};
  auto* cell = reinterpret_cast<vantrel::game::GameCell*>(0x40);  // carried, never read
  // The two arrays run in parallel, so a type and its expected name must keep the same index.
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(types[i], names[i]);
    InteractiveStoneMouseEvent event(types[i], foundation::geom::Point(96, 160), cell);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    auto copy = std::dynamic_pointer_cast<InteractiveStoneMouseEvent>(event.clone());
    // Stops the test here if the clone is of another class, as the lines below dereference it.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), names[i]);
    EXPECT_EQ(copy->cell, cell);
    EXPECT_FLOAT_EQ(copy->coords().x, 96);
    EXPECT_FLOAT_EQ(copy->coords().y, 160);
  }
}

TEST(StoneInputEvents, TheCursorServiceShowsNothingOnThisPlatform) {
  CursorManager cursors;
  cursors.setCursor(CursorManager::WAND_CURSOR, foundation::geom::Point(1, 2));
  cursors.hideCursor(true);
  cursors.showLastCursor();
  // The name stays empty even after a set, a hide and a show of the last cursor.
  EXPECT_FALSE(cursors.cursorName().has_value());
  EXPECT_STREQ(CursorManager::LOLLIPOP_CURSOR, "CursorLollipop");
  EXPECT_STREQ(CursorManager::EXCALIBUR_CURSOR, "CursorExcalibur");
}

}  // namespace
}  // namespace boardviewtest
