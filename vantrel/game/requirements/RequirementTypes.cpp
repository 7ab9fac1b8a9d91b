/*
 * Holds the list of accepted goal names and searches it.
 */
#include "vantrel/game/requirements/RequirementTypes.h"

#include <algorithm>

namespace vantrel::game::requirements {

// Broad types such as "rune" and "bonus" are left out, while "rune_claw" and "line" are in. A new
// constant is not accepted by isName until it is added here.
const std::vector<std::string_view> RequirementTypes::ALL = {
    MOVES, ICE, PUDDLE, FISH,
    MARK, SCORES, WATER, POSTER,
    BOSS_FIGHT, BOSS_AI, RUNE_AREA, INK_ELEMENT,
    MOTION_IN_PORTAL, MOTION_AREA, FLOWER, MOTION_BY_TYPE,
    COLUMN, CELL_COLOR, RUNE_CLAW, RUNE_BALL,
    RUNE_PAW, RUNE_EYE, RED, ORANGE,
    YELLOW, GREEN, BLUE, PURPLE,
    PINK, PLATE, SWIRL, LOCK,
    HORN, CRAFT, INKWELL, LINE,
    BOMB, DIAGONAL, SUPER, ICE_CREAM,
    SQUARE, SWIPE, KEY, ENERGY,
    CLIMB, LINE_LINE, LINE_SQUARE, LINE_BOMB,
    LINE_SUPER, BOMB_SQUARE, BOMB_BOMB, BOMB_SUPER,
    SQUARE_SQUARE, SQUARE_SUPER, SUPER_SUPER, MILK_2,
    MILK_3, NET, AMBER, SAND,
};

// A linear, case-sensitive search: "lineBomb" passes, "linebomb" does not.
bool RequirementTypes::isName(std::string_view value) {
  return std::find(ALL.begin(), ALL.end(), value) != ALL.end();
}

}  // namespace vantrel::game::requirements
