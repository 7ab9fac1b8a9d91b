/*
 * Holds the fixed table of help objects and finds them by id. Each entry is one constant object,
 * reached through a named pointer and through ALL, so entries can be compared by address. Lookups
 * go through ALL first and then through a map of extra objects added at run time. An id found in
 * neither gives NONE, so callers need no null check.
 */
#include "vantrel/tutorial/HelpObject.h"

#include <map>
#include <utility>

namespace vantrel::tutorial {

namespace {

// The arguments are id, field size, label and animation; the armature name is made from the
// animation, so "match3" gives "_match3". Ids are unique in this table but neither sorted nor
// gapless: 7, 8, 10 and 35 are free. A new entry needs a free id, since a lookup stops at the
// first match.
const HelpObject kNONE(0, HelpObject::SIZE_3, "None", "none");
const HelpObject kMATCH_3(1, HelpObject::SIZE_3, "Match 3", "match3");
const HelpObject kMATCH_4(2, HelpObject::SIZE_5, "Match 4", "4InLine");
const HelpObject kMATCH_5(3, HelpObject::SIZE_5, "Match 5", "5InLine");
const HelpObject kBOMB_T(4, HelpObject::SIZE_5, "Bomb t", "bombT");
// The animation string is used exactly as spelled, and the armature name is built from it, so
// changing it changes both names.
const HelpObject kSWIPE_L(5, HelpObject::SIZE_5, "Swipe l", "swypeL");
// Id 50 stands between 5 and 6: the position in the table says nothing about the id.
const HelpObject kDIAGONAL(50, HelpObject::SIZE_5, "Diagonal", "diagonalCrossL");
const HelpObject kSQUARE(52, HelpObject::SIZE_3, "Square", "catSquare");
const HelpObject kNET(6, HelpObject::SIZE_3, "Net", "destructionThorns");
const HelpObject kINK_INK_ELEMENT(36, HelpObject::SIZE_3, "Ink ink element", "inkAndInkElement");
const HelpObject kMEGAPHONE(9, HelpObject::SIZE_5, "Megaphone", "megaphone");
const HelpObject kRUNE(11, HelpObject::SIZE_5, "Rune", "runes");
const HelpObject kMARK(12, HelpObject::SIZE_3, "Mark", "collectPiecesOfText");
const HelpObject kPOSTER(13, HelpObject::SIZE_3, "Poster", "poster");
const HelpObject kFRIEND(14, HelpObject::SIZE_3, "Friend", "saveFriends");
const HelpObject kWEB(16, HelpObject::SIZE_3, "Web", "destructionWeb");
const HelpObject kCHAIN_KEY_LOCK(17, HelpObject::SIZE_5, "Chain key lock", "chainLockKey");
const HelpObject kCLOUD(19, HelpObject::SIZE_3, "Cloud", "cloud");
const HelpObject kAMBER(20, HelpObject::SIZE_5, "Amber", "amberWithCrown");
const HelpObject kLEAVES(21, HelpObject::SIZE_3, "Leaves", "leaves");
const HelpObject kSUPER_LINE(18, HelpObject::SIZE_5, "Super line", "5InLineAnd4InLine");
const HelpObject kSWIPE_LINE(22, HelpObject::SIZE_5, "Swipe line", "swypeLPlus4InLine");
const HelpObject kLINE_LINE(23, HelpObject::SIZE_3, "Line line", "4InLinePlus4InLine");
const HelpObject kLINE_BOMB(24, HelpObject::SIZE_3, "Line bomb", "4InLinePlusBombT");
// The animation names its parts in another order than the constant does, so it cannot be worked
// out from the constant's name.
const HelpObject kLINE_SQUARE(48, HelpObject::SIZE_5, "Line square", "catSquarePlus4InLine");
const HelpObject kLINE_DIAGONAL(53, HelpObject::SIZE_5, "Line diagonal", "4InLinePlusDiagonalCrossL");
const HelpObject kBOMB_BOMB(25, HelpObject::SIZE_5, "Bomb bomb", "bombTPlusBombT");
const HelpObject kSUPER_BOMB(26, HelpObject::SIZE_5, "Super bomb", "5InLinePlusBombT");
const HelpObject kSUPER_SUPER(27, HelpObject::SIZE_5, "Super super", "5InLinePlus5InLine");
const HelpObject kSUPER_SQUARE(54, HelpObject::SIZE_5, "Super square", "5InLinePlusCatSquare");
const HelpObject kSWIPE_SUPER(30, HelpObject::SIZE_5, "Swipe super", "swypeLPlus5InLinePlusSwypeL");
const HelpObject kSQUARE_SQUARE(49, HelpObject::SIZE_5, "Square square", "catSquarePlusCatSquare");
const HelpObject kICE_DIAGONAL(46, HelpObject::SIZE_5, "Ice diagonal", "5Plus1StoneAndDiagonalCrossL");
const HelpObject kICE_SQUARE(47, HelpObject::SIZE_5, "Ice square", "5Plus1StoneAndCatSquare");
const HelpObject kICE_STONE(51, HelpObject::SIZE_5, "Ice stone", "5Plus1Stone");
const HelpObject kLIGHT(28, HelpObject::SIZE_5, "Light", "colorCellLight");
const HelpObject kLIGHT_AI(29, HelpObject::SIZE_5, "Light ai", "colorCell1PlusColorCell2");
const HelpObject kCRAFT_1(31, HelpObject::SIZE_3, "Craft 1", "craftLvl1Lvl2");
const HelpObject kCRAFT_2(32, HelpObject::SIZE_3, "Craft 2", "craftLvl1Lvl2Lvl3");
const HelpObject kPORTAL(55, HelpObject::SIZE_5, "Portal", "teleporAndCloud");
// The booster entries also give a common animation, and so get a common armature: here both
// armature names are "_boosterPetard". The other entries leave that argument at its default.
const HelpObject kBOOSTER_PETARD(15, HelpObject::SIZE_3, "Booster petard", "boosterPetard", "boosterPetard");
const HelpObject kBOOSTER_SWORD(33, HelpObject::SIZE_5, "Booster sword", "boosterSward", "boosterSward");
const HelpObject kBOOSTER_GHOST(34, HelpObject::SIZE_5, "Booster ghost", "boosterGhost", "boosterGhost");
const HelpObject kBOOSTER_PAW(44, HelpObject::SIZE_5, "Booster paw", "boosterPaw", "boosterPaw");
const HelpObject kBOOSTER_LOLLIPOP(45, HelpObject::SIZE_5, "Booster lollipop", "boosterLollipop", "boosterLollipop");
const HelpObject kMOTION_FINISH(37, HelpObject::SIZE_5, "Motion finish", "motionStoneFinish");
const HelpObject kMOTION_PORTAL(38, HelpObject::SIZE_5, "Motion portal", "motionStonePortalIn");
const HelpObject kMOTION_BLOCKER(39, HelpObject::SIZE_5, "Motion blocker", "motionStoneAndBlocker");
const HelpObject kBUTTON_PLATFORM(40, HelpObject::SIZE_5, "Button platform", "buttonAndPlatform");
const HelpObject kLEVER_PLATFORM(41, HelpObject::SIZE_5, "Lever platform", "leverAndPlatform");
const HelpObject kFLOWER_RANDOM(42, HelpObject::SIZE_3, "Flower random", "flowerRandomTypeColor");
const HelpObject kFLOWER_REGULAR(43, HelpObject::SIZE_3, "Flower regular", "flowerOrangeAndPurpleColor");

// Built on first use, so that an object can be added even from another file's static initialiser,
// whatever the order in which files are initialised.
std::map<int, std::shared_ptr<const HelpObject>>& extras() {
  static std::map<int, std::shared_ptr<const HelpObject>> items;
  return items;
}

}  // namespace

// Address constants: set before any static initialiser runs.
const HelpObject* const HelpObject::NONE = &kNONE;
// Only the addresses are ready that early. The objects hold strings and are built during static
// initialisation, so an initialiser in another file may copy or compare these pointers but must
// not count on reading through them.
const HelpObject* const HelpObject::MATCH_3 = &kMATCH_3;
const HelpObject* const HelpObject::MATCH_4 = &kMATCH_4;
const HelpObject* const HelpObject::MATCH_5 = &kMATCH_5;
const HelpObject* const HelpObject::BOMB_T = &kBOMB_T;
const HelpObject* const HelpObject::SWIPE_L = &kSWIPE_L;
const HelpObject* const HelpObject::DIAGONAL = &kDIAGONAL;
const HelpObject* const HelpObject::SQUARE = &kSQUARE;
const HelpObject* const HelpObject::NET = &kNET;
const HelpObject* const HelpObject::INK_INK_ELEMENT = &kINK_INK_ELEMENT;
const HelpObject* const HelpObject::MEGAPHONE = &kMEGAPHONE;
const HelpObject* const HelpObject::RUNE = &kRUNE;
const HelpObject* const HelpObject::MARK = &kMARK;
const HelpObject* const HelpObject::POSTER = &kPOSTER;
const HelpObject* const HelpObject::FRIEND = &kFRIEND;
const HelpObject* const HelpObject::WEB = &kWEB;
const HelpObject* const HelpObject::CHAIN_KEY_LOCK = &kCHAIN_KEY_LOCK;
const HelpObject* const HelpObject::CLOUD = &kCLOUD;
const HelpObject* const HelpObject::AMBER = &kAMBER;
const HelpObject* const HelpObject::LEAVES = &kLEAVES;
const HelpObject* const HelpObject::SUPER_LINE = &kSUPER_LINE;
const HelpObject* const HelpObject::SWIPE_LINE = &kSWIPE_LINE;
const HelpObject* const HelpObject::LINE_LINE = &kLINE_LINE;
const HelpObject* const HelpObject::LINE_BOMB = &kLINE_BOMB;
const HelpObject* const HelpObject::LINE_SQUARE = &kLINE_SQUARE;
const HelpObject* const HelpObject::LINE_DIAGONAL = &kLINE_DIAGONAL;
const HelpObject* const HelpObject::BOMB_BOMB = &kBOMB_BOMB;
const HelpObject* const HelpObject::SUPER_BOMB = &kSUPER_BOMB;
const HelpObject* const HelpObject::SUPER_SUPER = &kSUPER_SUPER;
const HelpObject* const HelpObject::SUPER_SQUARE = &kSUPER_SQUARE;
const HelpObject* const HelpObject::SWIPE_SUPER = &kSWIPE_SUPER;
const HelpObject* const HelpObject::SQUARE_SQUARE = &kSQUARE_SQUARE;
const HelpObject* const HelpObject::ICE_DIAGONAL = &kICE_DIAGONAL;
const HelpObject* const HelpObject::ICE_SQUARE = &kICE_SQUARE;
const HelpObject* const HelpObject::ICE_STONE = &kICE_STONE;
const HelpObject* const HelpObject::LIGHT = &kLIGHT;
const HelpObject* const HelpObject::LIGHT_AI = &kLIGHT_AI;
const HelpObject* const HelpObject::CRAFT_1 = &kCRAFT_1;
const HelpObject* const HelpObject::CRAFT_2 = &kCRAFT_2;
const HelpObject* const HelpObject::PORTAL = &kPORTAL;
const HelpObject* const HelpObject::BOOSTER_PETARD = &kBOOSTER_PETARD;
const HelpObject* const HelpObject::BOOSTER_SWORD = &kBOOSTER_SWORD;
const HelpObject* const HelpObject::BOOSTER_GHOST = &kBOOSTER_GHOST;
const HelpObject* const HelpObject::BOOSTER_PAW = &kBOOSTER_PAW;
const HelpObject* const HelpObject::BOOSTER_LOLLIPOP = &kBOOSTER_LOLLIPOP;
const HelpObject* const HelpObject::MOTION_FINISH = &kMOTION_FINISH;
const HelpObject* const HelpObject::MOTION_PORTAL = &kMOTION_PORTAL;
const HelpObject* const HelpObject::MOTION_BLOCKER = &kMOTION_BLOCKER;
const HelpObject* const HelpObject::BUTTON_PLATFORM = &kBUTTON_PLATFORM;
const HelpObject* const HelpObject::LEVER_PLATFORM = &kLEVER_PLATFORM;
const HelpObject* const HelpObject::FLOWER_RANDOM = &kFLOWER_RANDOM;
const HelpObject* const HelpObject::FLOWER_REGULAR = &kFLOWER_REGULAR;

// Must list each object above, or a lookup by its id misses it. COUNT has to match the number of
// entries: too many do not compile, and too few leave null pointers at the end, which the lookup
// would dereference.
const std::array<const HelpObject*, HelpObject::COUNT> HelpObject::ALL = {
    &kNONE,
    &kMATCH_3,
    &kMATCH_4,
    &kMATCH_5,
    &kBOMB_T,
    &kSWIPE_L,
    &kDIAGONAL,
    &kSQUARE,
    &kNET,
    &kINK_INK_ELEMENT,
    &kMEGAPHONE,
    &kRUNE,
    &kMARK,
    &kPOSTER,
    &kFRIEND,
    &kWEB,
    &kCHAIN_KEY_LOCK,
    &kCLOUD,
    &kAMBER,
    &kLEAVES,
    &kSUPER_LINE,
    &kSWIPE_LINE,
    &kLINE_LINE,
    &kLINE_BOMB,
    &kLINE_SQUARE,
    &kLINE_DIAGONAL,
    &kBOMB_BOMB,
    &kSUPER_BOMB,
    &kSUPER_SUPER,
    &kSUPER_SQUARE,
    &kSWIPE_SUPER,
    &kSQUARE_SQUARE,
    &kICE_DIAGONAL,
    &kICE_SQUARE,
    &kICE_STONE,
    &kLIGHT,
    &kLIGHT_AI,
    &kCRAFT_1,
    &kCRAFT_2,
    &kPORTAL,
    &kBOOSTER_PETARD,
    &kBOOSTER_SWORD,
    &kBOOSTER_GHOST,
    &kBOOSTER_PAW,
    &kBOOSTER_LOLLIPOP,
    &kMOTION_FINISH,
    &kMOTION_PORTAL,
    &kMOTION_BLOCKER,
    &kBUTTON_PLATFORM,
    &kLEVER_PLATFORM,
    &kFLOWER_RANDOM,
    &kFLOWER_REGULAR};

// The parameters hide the members of the same name and have been moved from by the time the
// armature names are made, hence this->. Members are initialised in the order of their
// declaration, so each animation must be declared before its armature. Without a common animation
// there is no common armature, rather than a lone "_".
HelpObject::HelpObject(int id, int fieldSize, std::string label, std::string gfxAnimation,
                       std::optional<std::string> commonAnimation)
    : id(id), fieldSize(fieldSize), label(std::move(label)), gfxAnimation(std::move(gfxAnimation)),
      gfxAramature("_" + this->gfxAnimation), commonAnimation(std::move(commonAnimation)),
      commonArmature(this->commonAnimation ? std::optional<std::string>("_" + *this->commonAnimation)
                                           : std::nullopt) {}

// The fixed table wins: 52 gives SQUARE even if an extra has that id, while 7 gives an extra with
// that id or else NONE.
const HelpObject* HelpObject::getStartingHelpObjectById(int id) {
  for (const HelpObject* item : ALL)
    if (item->id == id) return item;
  auto found = extras().find(id);
  // The caller gets a plain pointer and no share in the extra, so it is valid only while the map
  // or another owner still holds the object.
  return found == extras().end() ? NONE : found->second.get();
}

void HelpObject::addStartingHelpObject(std::shared_ptr<const HelpObject> item) {
  // Null is a request to empty the map. It also means that no null is ever stored, which the
  // lookup relies on.
  if (!item) {
    clearStartingHelpObjects();
    return;
  }
  // An extra with the same id is replaced. std::move is only a cast here, so the id is still read
  // before the assignment takes the pointer.
  extras()[item->id] = std::move(item);
}

// Affects only the extras; the fixed table stays. Pointers to extras got from earlier lookups
// should be dropped first, since this may free the objects.
void HelpObject::clearStartingHelpObjects() { extras().clear(); }

}  // namespace vantrel::tutorial
