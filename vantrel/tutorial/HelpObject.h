#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vantrel::tutorial {

// An entry of the fixed catalogue of mechanic previews that the level help
// dialog shows, named by its id in level data. Holds no tutorial logic.
class HelpObject {
 public:
  static constexpr int SIZE_3 = 3;
  static constexpr int SIZE_5 = 5;
  static constexpr std::size_t COUNT = 52;

  static const HelpObject* const NONE;
  static const HelpObject* const MATCH_3;
  static const HelpObject* const MATCH_4;
  static const HelpObject* const MATCH_5;
  static const HelpObject* const BOMB_T;
  static const HelpObject* const SWIPE_L;
  static const HelpObject* const DIAGONAL;
  static const HelpObject* const SQUARE;
  static const HelpObject* const NET;
  static const HelpObject* const INK_INK_ELEMENT;
  static const HelpObject* const MEGAPHONE;
  static const HelpObject* const RUNE;
  static const HelpObject* const MARK;
  static const HelpObject* const POSTER;
  static const HelpObject* const FRIEND;
  static const HelpObject* const WEB;
  static const HelpObject* const CHAIN_KEY_LOCK;
  static const HelpObject* const CLOUD;
  static const HelpObject* const AMBER;
  static const HelpObject* const LEAVES;
  static const HelpObject* const SUPER_LINE;
  static const HelpObject* const SWIPE_LINE;
  static const HelpObject* const LINE_LINE;
  static const HelpObject* const LINE_BOMB;
  static const HelpObject* const LINE_SQUARE;
  static const HelpObject* const LINE_DIAGONAL;
  static const HelpObject* const BOMB_BOMB;
  static const HelpObject* const SUPER_BOMB;
  static const HelpObject* const SUPER_SUPER;
  static const HelpObject* const SUPER_SQUARE;
  static const HelpObject* const SWIPE_SUPER;
  static const HelpObject* const SQUARE_SQUARE;
  static const HelpObject* const ICE_DIAGONAL;
  static const HelpObject* const ICE_SQUARE;
  static const HelpObject* const ICE_STONE;
  static const HelpObject* const LIGHT;
  static const HelpObject* const LIGHT_AI;
  static const HelpObject* const CRAFT_1;
  static const HelpObject* const CRAFT_2;
  static const HelpObject* const PORTAL;
  static const HelpObject* const BOOSTER_PETARD;
  static const HelpObject* const BOOSTER_SWORD;
  static const HelpObject* const BOOSTER_GHOST;
  static const HelpObject* const BOOSTER_PAW;
  static const HelpObject* const BOOSTER_LOLLIPOP;
  static const HelpObject* const MOTION_FINISH;
  static const HelpObject* const MOTION_PORTAL;
  static const HelpObject* const MOTION_BLOCKER;
  static const HelpObject* const BUTTON_PLATFORM;
  static const HelpObject* const LEVER_PLATFORM;
  static const HelpObject* const FLOWER_RANDOM;
  static const HelpObject* const FLOWER_REGULAR;
  // Every entry, in catalogue order.
  static const std::array<const HelpObject*, COUNT> ALL;

  HelpObject(int id, int fieldSize, std::string label, std::string gfxAnimation,
             std::optional<std::string> commonAnimation = std::nullopt);
  HelpObject(const HelpObject&) = delete;

  // The first catalogue entry of that id; else an extra one added under that
  // id; else NONE.
  static const HelpObject* getStartingHelpObjectById(int id);
  // Extra previews beside the catalogue (demo and test clips) under ids the
  // catalogue leaves free; a catalogue id keeps its entry. None empties them.
  static void addStartingHelpObject(std::shared_ptr<const HelpObject> item);
  static void clearStartingHelpObjects();

  HelpObject& operator=(const HelpObject&) = delete;

  const int id;
  const int fieldSize;
  const std::string label;
  const std::string gfxAnimation;
  const std::string gfxAramature;
  const std::optional<std::string> commonAnimation;
  const std::optional<std::string> commonArmature;
};

}  // namespace vantrel::tutorial
