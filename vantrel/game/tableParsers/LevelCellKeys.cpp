/*
 * Fills the map that leads from the text of a level cell key to the parser that handles it. The
 * namespace-scope constant below runs the registration during static initialisation, for its side
 * effect alone: the comma expression drops the call's result and yields true. Field keys come from
 * FieldTable constants, while effect and stone keys come from the names of the StoneEffect and
 * StoneType objects, so those must exist before the registration runs. A second list holds the
 * known texts that have no parser.
 */
#include "vantrel/game/tableParsers/LevelCellKeys.h"

#include <string>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/tableParsers/AllowedMoveParser.h"
#include "vantrel/game/tableParsers/AmberParser.h"
#include "vantrel/game/tableParsers/BlockEmptyFallParser.h"
#include "vantrel/game/tableParsers/BorderTypeParser.h"
#include "vantrel/game/tableParsers/CellColorParser.h"
#include "vantrel/game/tableParsers/ChestDataParser.h"
#include "vantrel/game/tableParsers/ClimbDataParser.h"
#include "vantrel/game/tableParsers/ClinchParser.h"
#include "vantrel/game/tableParsers/ColumnDataParser.h"
#include "vantrel/game/tableParsers/ConveyorDataParser.h"
#include "vantrel/game/tableParsers/ConveyorEmptyParser.h"
#include "vantrel/game/tableParsers/DirectionParser.h"
#include "vantrel/game/tableParsers/DropArrowParser.h"
#include "vantrel/game/tableParsers/FlowerColorsDataParser.h"
#include "vantrel/game/tableParsers/GhostSpawnParser.h"
#include "vantrel/game/tableParsers/IceParser.h"
#include "vantrel/game/tableParsers/InkElementParser.h"
#include "vantrel/game/tableParsers/InkParser.h"
#include "vantrel/game/tableParsers/IsNulCelllParser.h"
#include "vantrel/game/tableParsers/MarkParser.h"
#include "vantrel/game/tableParsers/MirrorParser.h"
#include "vantrel/game/tableParsers/MotionDataParser.h"
#include "vantrel/game/tableParsers/NetParser.h"
#include "vantrel/game/tableParsers/NullParser.h"
#include "vantrel/game/tableParsers/PlatformDataParser.h"
#include "vantrel/game/tableParsers/PlatformEmptyParser.h"
#include "vantrel/game/tableParsers/PlatformTriggerDataParser.h"
#include "vantrel/game/tableParsers/PosterParser.h"
#include "vantrel/game/tableParsers/PuddleParser.h"
#include "vantrel/game/tableParsers/RoadTypeParser.h"
#include "vantrel/game/tableParsers/RuneEscapeParser.h"
#include "vantrel/game/tableParsers/RuneParser.h"
#include "vantrel/game/tableParsers/SandParser.h"
#include "vantrel/game/tableParsers/StoneEffectParser.h"
#include "vantrel/game/tableParsers/StoneTypeParser.h"
#include "vantrel/game/tableParsers/SwapblockDataContainerParser.h"
#include "vantrel/game/tableParsers/TeleportParser.h"
#include "vantrel/game/tableParsers/UnusedParser.h"
#include "vantrel/game/tableParsers/WithoutStoneParser.h"

namespace vantrel::game::tableParsers {

namespace {

// Gives the key a parser instance of its own. Keys that share one parser object are assigned
// directly in registerParsers instead.
template <class P>
void put(LevelCellKeys::ParserMap& parsers, std::string_view key) {
  // The map's operator[] needs a real std::string, so the view is copied here. It also replaces an
  // entry already stored under the same text.
  parsers[std::string(key)] = std::make_shared<P>();
}

// Built before any level is read; the table is only looked up afterwards.
const bool registered = (LevelCellKeys::registerParsers(FieldTable::configParsers()), true);

}  // namespace

// Works in groups: 37 field keys, 16 effects, 29 stone kinds, the any-rune key and 3 ignored
// kinds, which makes 86 as long as the texts all differ. Where two groups shared a text, the later
// assignment would win, so the order of the groups matters. The shared pointers below may go out
// of scope, since the map holds its own references.
void LevelCellKeys::registerParsers(ParserMap& parsers) {
  // One shared instance per parser class: parsers are stateless.
  auto teleport = std::make_shared<TeleportParser>();
  // Serves the keys that must be recognised but need no work of their own; its parse does nothing.
  auto none = std::make_shared<NullParser>();
  // This parser and the next read the key text to find out which effect or kind is meant, so one
  // object can serve a whole group.
  auto effects = std::make_shared<StoneEffectParser>();
  auto kinds = std::make_shared<StoneTypeParser>();

  put<IceParser>(parsers, FieldTable::ICE);
  put<PuddleParser>(parsers, FieldTable::PUDDLE);
  put<CellColorParser>(parsers, FieldTable::CELL_COLOR);
  put<PosterParser>(parsers, FieldTable::POSTER);
  put<MarkParser>(parsers, FieldTable::MARK);
  put<NetParser>(parsers, FieldTable::NET_LEVEL);
  put<AmberParser>(parsers, FieldTable::AMBER_LEVEL);
  put<UnusedParser>(parsers, FieldTable::UNUSED);
  put<RuneEscapeParser>(parsers, FieldTable::RUNE_ESCAPE);
  put<DropArrowParser>(parsers, FieldTable::DROP_ARROW);
  // Both directions go to the same object, which tells them apart by comparing the key with
  // TELEPORT_IN.
  parsers[FieldTable::TELEPORT_IN] = teleport;
  parsers[FieldTable::TELEPORT_OUT] = teleport;
  put<ClinchParser>(parsers, FieldTable::CLINCH_ID);
  put<ChestDataParser>(parsers, FieldTable::CHEST_DATA);
  put<MotionDataParser>(parsers, FieldTable::MOTION_DATA);
  put<ClimbDataParser>(parsers, FieldTable::CLIMB_DATA);
  put<FlowerColorsDataParser>(parsers, FieldTable::FLOWER_COLORS_DATA);
  put<WithoutStoneParser>(parsers, FieldTable::WITHOUT_STONE);
  put<DirectionParser>(parsers, FieldTable::DIRECTION);
  // The pattern has no step of its own because StoneTypeParser reads it from the cell's
  // configuration while it handles a colour key.
  parsers[FieldTable::PATTERN] = none;
  put<SandParser>(parsers, FieldTable::SAND_LEVEL);
  put<InkParser>(parsers, FieldTable::INK);
  put<InkElementParser>(parsers, FieldTable::INK_ELEMENT_LEVEL);
  put<RoadTypeParser>(parsers, FieldTable::ROAD_TYPE);
  put<AllowedMoveParser>(parsers, FieldTable::ALLOWED_MOVE);
  put<PlatformDataParser>(parsers, FieldTable::PLATFORM_DATA);
  put<ConveyorDataParser>(parsers, FieldTable::CONVEYOR_DATA);
  put<ColumnDataParser>(parsers, FieldTable::COLUMN_DATA);
  put<SwapblockDataContainerParser>(parsers, FieldTable::SWAPBLOCKS_DATA);
  put<ConveyorEmptyParser>(parsers, FieldTable::CONVEYOR_EMPTY);
  put<PlatformEmptyParser>(parsers, FieldTable::PLATFORM_EMPTY);
  put<PlatformTriggerDataParser>(parsers, FieldTable::PLATFORM_TRIGGER);
  put<GhostSpawnParser>(parsers, FieldTable::GHOST_SPAWN);
  put<MirrorParser>(parsers, FieldTable::MIRROR);
  put<BlockEmptyFallParser>(parsers, FieldTable::BLOCK_EMPTY_FALL);
  put<BorderTypeParser>(parsers, FieldTable::BORDER_TYPE);
  put<IsNulCelllParser>(parsers, FieldTable::IS_NULL_CELL);

  // The key is the effect's own name, the same text StoneEffectParser later hands to getEffect. A
  // new effect has to be added to this list to be accepted as a key.
  for (const StoneEffect* effect :
       {StoneEffect::SUPER, StoneEffect::ICE_CREAM, StoneEffect::BOMB, StoneEffect::HORIZONTAL,
        StoneEffect::VERTICAL, StoneEffect::DIAGONAL, StoneEffect::SQUARE, StoneEffect::SWIPE, StoneEffect::KEY,
        StoneEffect::MILK_2, StoneEffect::MILK_3, StoneEffect::ENERGY, StoneEffect::CLIMB, StoneEffect::FLOWER_1,
        StoneEffect::FLOWER_2, StoneEffect::FLOWER_3}) {
    parsers[std::string(effect->name())] = effects;
  }

  // Colours, RANDOM, EMPTY and the special kinds all go through StoneTypeParser, which branches on
  // the kind. The four named runes are here too, since their key already says which rune to use.
  for (const StoneType* kind :
       {StoneType::EMPTY, StoneType::RED, StoneType::BLUE, StoneType::GREEN, StoneType::ORANGE, StoneType::YELLOW,
        StoneType::PURPLE, StoneType::PINK, StoneType::RANDOM, StoneType::RUNE_EYE, StoneType::RUNE_PAW,
        StoneType::RUNE_BALL, StoneType::RUNE_CLAW, StoneType::SWIRL, StoneType::EMPTY_NET, StoneType::WATER,
        StoneType::PLATE, StoneType::FISH, StoneType::CRAFT, StoneType::BLOCKER_MOVED, StoneType::GLASS,
        StoneType::CHEST, StoneType::HORN, StoneType::LOCK, StoneType::INKWELL, StoneType::MOTION,
        StoneType::PLATFORM_BTN, StoneType::PLATFORM_LEVER, StoneType::GHOST}) {
    parsers[std::string(kind->name())] = kinds;
  }
  // The any-rune key needs a parser of its own because the concrete rune is chosen by the
  // generator, not by the key.
  put<RuneParser>(parsers, StoneType::RUNE_ANY->name());
  // These kinds are ignored as keys. For flowers and milk, StoneEffectParser sets the stone type
  // itself when it meets one of their effects.
  for (const StoneType* kind : {StoneType::FLOWER, StoneType::MILK, StoneType::SWIPE}) {
    parsers[std::string(kind->name())] = none;
  }
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Nothing ties it to registerParsers: a text that gains a parser there has to be taken
// out here by hand.
const std::vector<std::string>& LevelCellKeys::withoutParser() {
  static const std::vector<std::string> keys{FieldTable::SUPER,
                                             FieldTable::BOMB,
                                             FieldTable::HORIZONTAL,
                                             FieldTable::VERTICAL,
                                             std::string(StoneType::REGULAR_ANY->name()),
                                             std::string(StoneType::EMPTY_COLUMN->name()),
                                             std::string(StoneType::SUPER->name()),
                                             std::string(StoneType::ICE_CREAM->name()),
                                             std::string(StoneType::CRAFT_DESTROYED->name())};
  return keys;
}

}  // namespace vantrel::game::tableParsers
