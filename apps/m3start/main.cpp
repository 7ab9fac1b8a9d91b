// m3start: starts the game through the host component, in a window (SDL2 and
// OpenGL) or on the headless back-end, up to its first state.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "StartBoardGraphics.h"
#include "StartDialogScript.h"
#include "MapPlayScript.h"
#include "BoardModesScript.h"
#include "LevelEndScript.h"
#include "apps/m3/ContentPack.h"
#include "StartTitle.h"
#include "StartPollekTitle.h"
#include "StartTutorialPointers.h"
#include "StartLessonPlay.h"
#include "MapLessonScript.h"
#include "GrannyRoadScript.h"
#include "display/tween/Tween.h"
#include "foundation/errors/Error.h"
#include "host/audio/AudioDevice.h"
#include "host/engine/Application.h"
#include "host/engine/Camera.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Png.h"
#include "pollek/states/PollekGrannyState.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/SpeakData.h"
#include "host/engine/Screenshot.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/BuiltinResources.h"
#include "foundation/Cc.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "display/display/Stage.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/state/MapState.h"
#include "host/system/DataFolder.h"
#include "host/system/SupportLogArchive.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "host/engine/Input.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/tutorial/TutorialLevelState.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/leaderboard/GameTopHelper.h"
#include "vantrel/social/SocialUser.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#if defined(M3_WITH_WINDOW)
#include "host/gl/GlEngine.h"
#endif

namespace {

// Goes to standard output with exit code 0 for --help, and to standard error with exit code 2
// after a bad argument or a refused combination of options.
const char* USAGE =
    "usage: m3start [--headless] [--width W] [--height H] [--frames N] [--shot-frame K]\n"
    "               [--screenshot PNG] [--draws TXT] [--content DIR] [--data DIR]\n"
    "               [--ping-url URL] [--api-url URL] [--shot-after-start K]\n"
    "               [--switch-after N] [--shot-curtain] [--map-after N] [--map-location ID]\n"
    "               [--map-stars S,S,..] [--resize-after N WxH] [--map-drag N DY]\n"
    "               [--map-tap N LEVEL] [--map-dialogs] [--map-won]\n"
    "               [--level N] [--drag-move] [--restarts N] [--step-shot S]...\n"
    "               [--start-dialog BOOSTER] [--map-friends L,L,..] [--lesson]\n"
    "               [--map-play LEVEL] [--tutorial-pointers PNG]\n"
    "               [--level-end PLAN] [--level-moves N] [--coins N]\n"
    "               [--location-rewards LIST] [--dialog-shot K]\n"
    "               [--menu-screen] [--lesson-play]\n"
    "               [--title-views curtain|slide] [--slide-frames K]\n"
    "               [--board-shots] [--level-goals N] [--level-location ID:FIRST:LAST]\n"
    "               [--title] [--title-shots PNG]\n"
    "  --frames N        stop after N frames (0: until the window closes)\n"
    "  --shot-frame K    the frame to save (--screenshot in a window; --draws lists\n"
    "                    its draw calls, in a window too)\n"
    "  --content DIR     the demo pack (default: the build's)\n"
    "  --data DIR        the data folder for saved replies and settings (default:\n"
    "                    $XDG_DATA_HOME/m3, else $HOME/.local/share/m3)\n"
    "  --ping-url URL    the internet check's address instead of the configuration's\n"
    "  --api-url URL     the game server's address instead of the configuration's\n"
    "  --shot-after-start K  save the frame K frames after the first state started\n"
    "                    instead of --shot-frame\n"
    "  --switch-after N  N frames after the first state started, request it again\n"
    "                    (a switch behind the curtain)\n"
    "  --map-after N     N frames after the first state started, open the map\n"
    "                    (--shot-after-start then counts from the map's start)\n"
    "  --map-location ID the location the map opens on (default 1)\n"
    "  --map-stars LIST  the map opens on a player who won levels 1.. with these\n"
    "                    stars (0..3 each, in memory only)\n"
    "  --resize-after N WxH  N frames after the map started, resize the window\n"
    "  --map-drag N DY   N frames after the map started, drag the pointer from the\n"
    "                    middle DY pixels down over 10 frames; the map's scroll\n"
    "                    position is printed with the shot\n"
    "  --map-tap N LEVEL N frames after the map started, tap the label of LEVEL;\n"
    "                    the level the map selected is printed with the shot\n"
    "  --map-dialogs     the map runs its dialog order and opens the start dialog\n"
    "                    of a tapped level (and, 3 s after its dialogs, the next)\n"
    "  --shot-curtain    save the first frame drawn with the curtain closed instead\n"
    "                    of --shot-frame\n"
    "  --level N         once the first state has started, open level N; then\n"
    "                    --shot-after-start counts from the level's start, and\n"
    "                    the level's board is printed when it starts and when shot\n"
    "  --drag-move       with --level: 20 frames after the level started a click\n"
    "                    in the window's corner (the goal dialog closes on a touch),\n"
    "                    60 frames later a drag of the first possible move; the\n"
    "                    shot is taken once the move has settled (a second of\n"
    "                    quiet frames with no score or praise shown, no sooner\n"
    "                    than --shot-after-start)\n"
    "  --step-shot S     with --drag-move: also save a shot (beside --screenshot,\n"
    "                    \"-stepS\" added to its name) and print the board at the\n"
    "                    first frame S timeline steps after the move's cycle began;\n"
    "                    repeatable, in rising order\n"
    "  --restarts N      with --level: restart the level N times (30 frames after\n"
    "                    each start) before anything else\n"
    "  --start-dialog BOOSTER  with --level: open the level through its start\n"
    "                    dialog as the map does, with one BOOSTER in hand: tap its\n"
    "                    tile, save the dialog beside --screenshot (\"-dialog\"\n"
    "                    added), tap Play; the run ends once the level's start\n"
    "                    boosters have flown in (positions are printed);\n"
    "                    --map-stars sets the player's stars first\n"
    "  --map-friends LIST  the friends' top list the map shows: friend1, friend2 ..\n"
    "                    on these levels, in this order (no photos: the built-in\n"
    "                    picture)\n"
    "  --lesson          with --level: 20 frames after the level started a click\n"
    "                    in the window's corner closes the goal dialog and the\n"
    "                    level's lesson begins; the shot (--shot-after-start) is\n"
    "                    saved headless too, with the lesson's state printed\n"
    "  --map-play LEVEL  a round through the map: it opens on location 1\n"
    "                    (--map-stars first), a tap on LEVEL's point opens its start\n"
    "                    dialog, Play starts the level, its first possible move is\n"
    "                    dragged until the level is won, the win dialog is closed\n"
    "                    and the map plays the result back; --screenshot saves the\n"
    "                    frame 20 frames after the playback and the run ends (each\n"
    "                    step is printed; a window runs on fixed frames and\n"
    "                    draws every tenth)\n"
    "  --map-won         with --map-stars: the map opens as after the win of the\n"
    "                    last of those levels (its stars new, the next one opened)\n"
    "  --tutorial-pointers PNG  with --level: a click closes the goal dialog 20\n"
    "                    frames after the level started; 90 frames after it the\n"
    "                    tutorial's arrow over a cell and its hand tapping\n"
    "                    another; the next frame is saved to PNG by the current\n"
    "                    back-end (the headless one too); positions are printed\n"
    "  --level-end PLAN  with --level: play the level by scripted moves (the first\n"
    "                    possible move whenever the board is quiet) and answer its\n"
    "                    end dialogs by PLAN, a comma list: each out-of-moves offer\n"
    "                    takes the next word, \"coins\" (a tap on its first lot) or\n"
    "                    \"decline\" (its close button); after a decline the life-\n"
    "                    lost dialog hands over to the retry dialog, which ends the\n"
    "                    run; \"win\" plays for the win: the panels' counts and the\n"
    "                    icons in flight are printed each frame after the win\n"
    "                    dialog opened, until a second after the last lands; a\n"
    "                    boss level's celebration is tapped away first. A run that\n"
    "                    cannot reach its end (the level does not start within\n"
    "                    3600 frames, no move is left, a level played for the win\n"
    "                    is lost, no end within 36000 frames of the start, or the\n"
    "                    run stops first) says why and exits with 4\n"
    "  --level-moves N   with --level-end: the level's moves budget at its start\n"
    "  --coins N         with --level-end: the player's coins at the level's start\n"
    "                    (also in the data folder's local store)\n"
    "  --location-rewards LIST  with --level-end: what the level's location gives\n"
    "                    when its last level is won, \"coins:50,Life:1\" (in memory;\n"
    "                    the location is opened for the player in the local store)\n"
    "  --dialog-shot K   with --level-end: save each end dialog K frames after it\n"
    "                    opened (default 40), beside --screenshot with \"-NAME-N\"\n"
    "                    added (NAME the dialog's, N its count)\n"
    "  --granny LOC      the granny room after the first state: the speech of\n"
    "                    location LOC (0: the tenth level's) or \"comic\"; the\n"
    "                    shot counts from the room's start\n"
    "  --menu-screen     the main menu is the title's menu screen (play, connect,\n"
    "                    settings over its panel) instead of the plain panel\n"
    "  --lesson-play     with --level: --lesson, then the lesson answered as a\n"
    "                    player would, each action 200 frames after it began:\n"
    "                    its move dragged (a possible move when it names none),\n"
    "                    its booster pressed and applied, its message's button\n"
    "                    pressed; each action's start and end is printed and the\n"
    "                    run ends 30 frames after the last (a window runs on\n"
    "                    fixed frames and draws every fourth)\n"
    "  --fixed-frames    the window's clock steps one frame's time a frame, as the\n"
    "                    headless one does, so a frame number is one moment in\n"
    "                    both; the map's frames count from its start (its loads\n"
    "                    over, which take wall time) instead of its first build;\n"
    "                    the headless run saves --screenshot at the shot too\n"
    "  --title-views MODE  the title's state manager picks the loading views (its\n"
    "                    clouds curtain, vehicles and map-to-level slide); \"curtain\":\n"
    "                    10 frames after the first state started it is asked for\n"
    "                    again and the first frame with the curtain closed is saved\n"
    "                    to --screenshot; \"slide\": the map opens then, level 1 20\n"
    "                    frames after it, and the frame --slide-frames (default 45)\n"
    "                    into the slide is saved; both back-ends save it, and a\n"
    "                    window runs on fixed frames\n"
    "  --board-shots     with --level: the board screen's template, mode and panels\n"
    "                    printed, and frames saved beside --screenshot with \"-start\"\n"
    "                    (60 frames after the level started), \"-cascade\" (40\n"
    "                    frames into the first move) and \"-win\" (40 frames after\n"
    "                    the win animation or dialog opened) added; the run ends\n"
    "                    20 frames after the last\n"
    "  --level-goals N   with --level: every goal but the moves and the score cut\n"
    "                    to N at the start\n"
    "  --level-location ID:FIRST:LAST  with --level: the pack's location ID, holding\n"
    "                    levels FIRST to LAST, opened when the configuration lists\n"
    "                    no location of the level\n"
    "  --title           start as the title: its entry component, preloader screen\n"
    "                    and application (the demo's main menu and state manager\n"
    "                    where the title has none yet); the first state is printed\n"
    "                    (headless, with no shot to wait for, the run ends 60\n"
    "                    frames after it started)\n"
    "  --title-shots PNG with --title: the preloader held at 0 %, 50 % and 100 %,\n"
    "                    each saved beside PNG (\"-0\", \"-50\", \"-100\" added;\n"
    "                    headless runs save the back-end's picture), then the\n"
    "                    start goes on (a window runs on fixed frames); the run\n"
    "                    ends 30 frames after the first state started\n"
    "  --map-lesson PNG  with --level: the level's start dialog opened on the map\n"
    "                    for a player holding makeSuper, new to the level, so that\n"
    "                    the start-booster lesson plays over it; the frame 20\n"
    "                    frames after its hand shows goes to PNG\n"
    "  --map-lesson-leaderboard  with --map-lesson, --map-dialogs and --map-stars\n"
    "                    winning --level once: the leaderboard lesson instead (no\n"
    "                    server answers here: its step takes the connection as\n"
    "                    up); the map menu's\n"
    "                    rating button is tapped once the lesson circles it, and\n"
    "                    the frame 40 frames after the world top's reward row is\n"
    "                    highlighted in the map menu dialog goes to PNG (a window\n"
    "                    runs on fixed frames for either lesson)\n"
    "  --granny-road LOC[:console]  the road through the granny room with the\n"
    "                    title's state manager: the map of location LOC for a\n"
    "                    player who has just completed it (the next location\n"
    "                    opened), its location-complete dialog closed (with\n"
    "                    \":console\": the room asked for with LOC's speech, as the\n"
    "                    debug console does), the room behind the clouds, then\n"
    "                    the next map; each state, view, curtain animation and\n"
    "                    vehicle is printed; the frame 60 frames after a vehicle\n"
    "                    appeared goes to --screenshot (both back-ends; a window\n"
    "                    runs on fixed frames); the run ends 30 frames after the\n"
    "                    second map opened\n"
    "  A run that waits for its shot ends once it is saved and no switch is under\n"
    "  way. Headless runs list the sounds played (the recording back-end).\n";

// Filled once by main and then only read. The defaults carry meaning: an empty string or -1 stands
// for an option that was not given, so that 0 stays a usable value for frame counts and limits
// (--switch-after 0, --coins 0, --level-goals 0). Shot and the map round's callback keep
// references to this object, so it has to outlive both; main declares it before either.
struct Options {
  bool headless = false;
  int width = 1024;
  int height = 768;
  long frames = 0;
  // Frames are numbered from 0 when they are drawn, so -1 never matches and no fixed frame is
  // saved.
  long shotFrame = -1;
  std::string screenshot;
  std::string draws;
  std::string content;
  std::string pingUrl;
  std::string apiUrl;
  std::string data;
  long shotAfterStart = -1;
  long switchAfter = -1;
  long mapAfter = -1;
  // Looked up by LocationManager::getLocationById when the map is requested, so it has no effect
  // without --map-after.
  int mapLocation = 1;
  // Stars of the levels won from level 1 on, "3,1,2": the player the map
  // opens on (in memory only; nothing is saved).
  std::string mapStars;
  long resizeAfter = -1;
  int resizeWidth = 0, resizeHeight = 0;
  long mapDragAfter = -1;
  long mapDragBy = 0;
  bool mapDialogs = false;
  long mapTapAfter = -1;
  int mapTapLevel = 0;
  bool shotCurtain = false;
  // Decides which half of the loop runs. Below 0 the run stays with the first state and the map
  // options; otherwise the loop asks for this level as soon as the game has started, and startedAt
  // then means the level's start. The parser accepts only numbers above 0.
  long level = -1;
  bool dragMove = false;
  long restarts = 0;
  // Timeline steps after the dragged move's cycle began, in rising order.
  std::vector<long> stepShots;
  bool menuScreen = false;
  // --title: the title's own start; --title-shots: its preloader's pictures.
  bool title = false;
  // Takes effect together with title only: both the preloader's hold and the script that takes the
  // pictures are set up under that condition.
  std::string titleShots;
  // With --level: the start booster chosen in the level's start dialog.
  std::string startDialog;
  // The friends' levels of the top list the map shows, "3,5".
  std::vector<int> mapFriends;
  // With --level: the goal dialog closed by a click, the lesson shot headless too.
  bool lesson = false;
  // --map-play: the level a round through the map opens and wins.
  int mapPlay = 0;
  // With --map-stars: the map plays back the win of the last of its levels.
  bool mapWon = false;
  // --granny: the granny room after the first state, with the speech of this
  // location of the game configuration (0: the tenth level's), or the
  // opening comic (-1); -2 when not asked for.
  int granny = -2;
  // With --level: where the frame with the tutorial's arrow and hand goes.
  std::string tutorialPointers;
  // With --level: the level played to its end and its end dialogs' answers.
  std::string levelEnd;
  long levelMoves = -1;
  long coins = -1;
  std::string locationRewards;
  long dialogShot = 40;
  // With --level: the lesson played to its end by scripted touches.
  bool lessonPlay = false;
  // The window's clock on fixed frames; the headless shot saved as a picture.
  bool fixedFrames = false;
  // --title-views: "curtain" or "slide"; --slide-frames.
  std::string titleViews;
  long slideFrames = 45;
  // With --level: the board screen described and shot, the goals cut, a
  // location of the pack opened.
  bool boardShots = false;
  // 0 is a real request here, so the code tests for >= 0 and not for > 0.
  long levelGoals = -1;
  std::string levelLocation;
  // With --level: where the frame of the start-booster lesson over the start dialog goes.
  std::string mapLesson;
  // With --map-lesson: the leaderboard lesson over the map menu instead.
  bool mapLessonLeaderboard = false;
  // --granny-road: the location completed (-1: no road), and whether the
  // room is asked for as the debug console does.
  int grannyRoad = -1;
  bool grannyRoadConsole = false;
};

// The window back-end keeps its SDL window to itself; a scripted resize
// reaches it through the library it opened. False without a window.
bool resizeWindow(int w, int h) {
  // RTLD_NOLOAD hands back a handle only when the library is already in the process. A headless
  // run that never loaded SDL gets null here and the function answers false, without pulling the
  // library in.
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (!sdl) return false;
  // dlsym returns untyped addresses, so the casts must match the signatures of the SDL functions
  // exactly. The window is found as the one whose OpenGL context is current on the calling thread,
  // which is why no window handle has to be passed in.
  auto current = reinterpret_cast<void* (*)()>(dlsym(sdl, "SDL_GL_GetCurrentWindow"));
  auto setSize = reinterpret_cast<void (*)(void*, int, int)>(dlsym(sdl, "SDL_SetWindowSize"));
  void* window = current ? current() : nullptr;
  // Both lookups can fail on their own: a null current leaves window null, and a null setSize must
  // not be called.
  if (!window || !setSize) return false;
  setSize(window, w, h);
  return true;
}

// "--map-stars": digits 0..3 separated by commas.
bool validStars(const std::string& list) {
  // True while the last character read was a digit, which makes digits and commas alternate. "3,1"
  // ends on a digit and passes; "3," ends on a comma, "31" has two digits in a row and "" has
  // none, so they fail. wonLevels and wonLastLevel count on this strict form, one character a
  // level and one a comma.
  bool digit = false;
  for (char c : list) {
    if (c >= '0' && c <= '3' && !digit) digit = true;
    else if (c == ',' && digit) digit = false;
    else return false;
  }
  return digit;
}

// The friends' top list: "friend1" on the first level given, and so on.
void friendsTop(const std::vector<int>& levels) {
  // The list is built whole and then moved into the helper, replacing what it held. With levels 3
  // and 5 the first user is made with 3 and gets the id "friend1", the second is made with 5 and
  // gets "friend2"; the order of the option is kept and nothing is sorted here.
  vantrel::leaderboard::GameTopHelper::FriendList friends;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    auto user = std::make_shared<vantrel::social::SocialUser>(levels[i]);
    user->id = "friend" + std::to_string(i + 1);
    friends.push_back(user);
  }
  vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(std::move(friends));
}

// Levels 1.. won with the stars given, the next one open and not yet won.
void wonLevels(const std::string& stars) {
  // Without a user there is nothing to fill, and the call leaves quietly. Callers run it just
  // before they open the map, the dialog or the lesson, so that the screen is built on the changed
  // levels.
  auto* user = vantrel::domain::M3Repository::getInstance()->user();
  if (!user) return;
  foundation::Value levels = foundation::Value::array();
  // Shared with the lambda by reference and raised by each add, so the calls must come in level
  // order.
  int level = 1;
  auto add = [&](int star, bool completed) {
    // A won level has been played at least once: its start-booster lesson is over.
    levels.asArray().push_back(foundation::Value::map({{"level", foundation::Value(level++)},
                                                       {"star", foundation::Value(star)},
                                                       {"completed", foundation::Value(completed ? 1 : 0)},
                                                       {"attempts", foundation::Value(completed ? 1 : 0)}}));
  };
  // A step of two jumps over the commas. "3,1,2" is read at positions 0, 2 and 4 and gives levels
  // 1, 2 and 3 with 3, 1 and 2 stars; the add after the loop then appends level 4 with no star,
  // not completed and with no attempts.
  for (std::size_t i = 0; i < stars.size(); i += 2) add(stars[i] - '0', true);
  add(0, false);
  user->parseLevels(levels);
}

// --map-play's round, on the player --map-stars gives.
std::unique_ptr<m3start::MapPlayScript> mapPlayScript(const Options& options) {
  // The callback holds options by reference and runs later, from inside the script, so the options
  // must still be there while the round plays.
  return std::make_unique<m3start::MapPlayScript>(options.mapPlay, options.screenshot, [&options] {
    if (!options.mapStars.empty()) wonLevels(options.mapStars);
  });
}

// The level result of a win of the last level wonLevels gave stars: all its
// stars new, the level after it opened.
void wonLastLevel(const std::string& stars) {
  // Must run after wonLevels, because the levels it looks up by number are the ones that call has
  // put into the user. An empty list has no last level, so nothing is touched then.
  auto* repository = vantrel::domain::M3Repository::getInstance();
  auto* user = repository->user();
  if (!user || stars.empty()) return;
  // A valid list of n stars is 2n - 1 characters long, so adding one and halving gives n: "3,1,2"
  // has 5 characters, and (5 + 1) / 2 is level 3. Level 4 is then the one reported as opened.
  const int last = static_cast<int>(stars.size() + 1) / 2;
  auto& result = repository->levelResult();
  // Cleared first, so that no field of an earlier result mixes with the ones set below.
  result.clean();
  result.result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
  result.endedLevel(user->findLevel(last));
  result.openedLevel(user->findLevel(last + 1));
  // With 0 as the count before the win, every star the level holds now counts as gained.
  result.previousStar(0);
}

// The file a shot at a timeline step goes to: beside the settled one.
std::string stepShotPath(const std::string& screenshot, long step) {
  // Only the stem changes, folder and extension stay: "out/a.png" at step 3 becomes
  // "out/a-step3.png". The number is the step asked for, not the timeline step the frame was
  // really taken at.
  const std::filesystem::path path(screenshot);
  return (path.parent_path() / (path.stem().string() + "-step" + std::to_string(step) + path.extension().string()))
      .string();
}

// The dialog's shot of --start-dialog: beside --screenshot, "-dialog" added.
std::string dialogShotPath(const std::string& screenshot) {
  // An empty path has to stay empty, because the frame steps read an empty shotPath as "save
  // nothing"; building on would turn it into a file named "-dialog".
  if (screenshot.empty()) return "";
  const std::filesystem::path path(screenshot);
  return (path.parent_path() / (path.stem().string() + "-dialog" + path.extension().string())).string();
}

// The content pack the run reads: the given one, else the build's.
std::string contentFolder(const Options& options) {
#if defined(M3_CONTENT_DIR)
  // A build with M3_CONTENT_DIR has a default folder to fall back on. Without it, an empty option
  // is passed on as it is.
  return options.content.empty() ? std::string(M3_CONTENT_DIR) : options.content;
#else
  return options.content;
#endif
}

using m3start::startedLevel;

// A frame saved as PNG; a file that cannot be written is told, and the run goes on.
void writeShot(const std::string& path, const host::engine::Png::Image& image) {
  std::string error;
  if (!host::engine::Png::write(path, image, &error)) std::cerr << "m3start: screenshot not written: " << error << "\n";
}

// One step of a finger's path: down, moves, up.
struct PointerStep {
  // The loop turns the kind into the matching queuePointer call; LessonPlay::Touch is filled with
  // the same three values in the same order.
  int kind;  // 0 down, 1 move, 2 up
  float x, y;
};

// The pointer's path of one drag from the first possible move's stone onto
// its neighbour, a step every other frame as a finger makes it.
std::vector<PointerStep> dragFirstMove(vantrel::state::LevelState& level) {
  // Returns an empty path when the level has no field or view yet, or when no usable move is
  // found. Callers read empty as "nothing to drag". Nothing is sent to the input here: the path is
  // only computed, and the caller plays it out over the following frames.
  const auto& field = level.field();
  auto* view = level.getGameField();
  if (!field || !view) return {};
  auto moves = field->findPossibleCombination(vantrel::game::directionRules::RULE_EQUAL_TYPE::instance);
  for (const auto& move : moves) {
    // The first entry that has both a stone and a direction and is not marked as a swipe is taken;
    // the others are passed over.
    if (!move || !move->stone() || !move->direction() || move->swipe()) continue;
    const int x = move->stone()->posX(), y = move->stone()->posY();
    const auto* d = move->direction();
    // Cells are 64 units wide in the field's own space, with the centre 32 in: cell (2, 3) has its
    // centre at (160, 224). localToGlobal then applies the field's place and scale on the stage,
    // since the pointer queue works in stage points.
    const auto from = view->localToGlobal(foundation::geom::Point(64.0f * x + 32, 64.0f * y + 32));
    const auto to = view->localToGlobal(foundation::geom::Point(64.0f * (x + d->x()) + 32, 64.0f * (y + d->y()) + 32));
    std::cout << "drag: " << x << " " << y << " " << d->x() << " " << d->y() << "\n";
    // Down on the stone, then a quarter, half and the whole of the way, then up at the end. From
    // (160, 224) to the right-hand neighbour at (224, 224), on a field that is neither moved nor
    // scaled, the moves are at x = 176, 192 and 224.
    return {{0, from.x, from.y},
            {1, from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4},
            {1, (from.x + to.x) / 2, (from.y + to.y) / 2},
            {1, to.x, to.y},
            {2, to.x, to.y}};
  }
  std::cout << "drag: none\n";
  return {};
}

// Whether a stone's picture sits whole and still in its own cell: not
// exploding, faded, scaled, on its way (a swap, a fall) or under a flare.
bool restsInItsCell(vantrel::graphics::FieldWrapper& view, const vantrel::game::GameStone& stone) {
  // Works from the view only and compares it with the model's cell, so it tells whether the
  // animation has caught up with the board. A stone without a wrapper, or with one that is
  // disposed, hidden or about to explode, counts as not at rest.
  auto* layer = view.stoneLayer();
  auto* wrapper = layer ? layer->getStoneWrapper(&stone) : nullptr;
  if (!wrapper || wrapper->isDisposed() || wrapper->explodePending() || !wrapper->visible()) return false;
  // Half a unit of a 64-unit cell: enough to absorb rounding, too little to accept a stone that is
  // still moving between cells.
  auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
  // A blink of the idle flares lies over it.
  if (auto* flares = view.flareLayer())
    for (int i = 0; i < flares->numChildren(); ++i)
      if (auto* flare = flares->getChildAt(i);
          flare && near(flare->x(), 64.0f * stone.posX() + 32) && near(flare->y(), 64.0f * stone.posY() + 32))
        return false;
  // Scale and rotation are multiplied by 64 to fit the same half-unit tolerance. A scale therefore
  // has to lie within 0.5 / 64, about 0.008, of 1, and a rotation equally close to 0.
  return near(wrapper->x(), 64.0f * stone.posX() + 32) && near(wrapper->y(), 64.0f * stone.posY() + 32) &&
         wrapper->alpha() > 0.99f && near(wrapper->scaleX() * 64, 64) && near(wrapper->scaleY() * 64, 64) &&
         near(wrapper->rotation() * 64, 0);
}

// The model's board, a row a line: the kind's name of each stone ("." for
// none, "#" for no cell) and, per cell, where its centre is on the screen.
void printBoard(vantrel::state::LevelState& level, const char* when) {
  // Prints nothing when the level has no field or no view. The lines are plain words and numbers
  // in a fixed order, so that two runs can be compared as text.
  const auto& field = level.field();
  auto* view = level.getGameField();
  if (!field || !view) return;
  std::cout << "board " << when << ": " << field->width() << "x" << field->height() << "\n";
  // Only the interactive layer knows a selected stone. For another kind of layer, or none, the
  // cast gives null and the line is left out.
  if (auto* layer = dynamic_cast<vantrel::graphics::layers::InteractiveStoneLayer*>(view->stoneLayer()))
    if (auto* selected = layer->selected()) std::cout << "selected " << selected->posX() << " " << selected->posY() << "\n";
  for (int y = 0; y < field->height(); ++y) {
    for (int x = 0; x < field->width(); ++x) {
      // The model is asked for a stone only where a real cell exists. A missing cell and one
      // flagged isNull are treated alike and end up as "#", while a real cell with no stone is
      // ".".
      auto* cell = field->getCell(x, y);
      const auto& stone = cell && !cell->isNull ? field->getStone(x, y) : nullptr;
      const auto centre = view->localToGlobal(foundation::geom::Point(64.0f * x + 32, 64.0f * y + 32));
      // A stone with an effect is drawn with it: "kind+effect".
      std::string kind = !cell || cell->isNull ? "#" : stone ? std::string(stone->stoneType()->name()) : ".";
      if (stone && stone->effect() && stone->effect() != vantrel::game::StoneEffect::NONE)
        kind += "+" + std::string(stone->effect()->name());
      // Column, row, kind, the centre's screen x and y cut to whole numbers, and last 1 for a
      // stone at rest, else 0. An empty cell (2, 3) on a field that is neither moved nor scaled
      // prints "cell 2 3 . 160 224 0".
      std::cout << "cell " << x << " " << y << " " << kind << " " << static_cast<int>(centre.x) << " " << static_cast<int>(centre.y) << " "
                << (stone && restsInItsCell(*view, *stone) ? 1 : 0) << "\n";
    }
  }
}

// One run of the host component: made on the scene, started, and torn down
// with every singleton for a reload.
struct Run {
  std::shared_ptr<host::engine::SceneObject> object;
  // Borrowed: the component belongs to the scene object, so the pointer is cleared as soon as that
  // object is destroyed.
  vantrel::app::BasePreloader* preloader = nullptr;

  std::unique_ptr<m3start::StartBoardGraphics> graphics;
  // Stays null when the level packs cannot be read. The loop checks it before handing it to the
  // start dialog or the lesson.
  std::unique_ptr<m3::ContentPack> pack;

  // The switches, the graphics and the level pack are put in place before the preloader starts, so
  // that whatever the component builds from then on finds them. A reload calls this again on the
  // same Run after stop(), which is why everything is assigned anew and nothing is left from the
  // first time.
  void start(const Options& options) {
    m3start::mapDialogs() = options.mapDialogs || options.mapPlay > 0;
    m3start::menuScreen() = options.menuScreen;
    m3start::titleViews() = !options.titleViews.empty() || options.grannyRoad >= 0;
    graphics = std::make_unique<m3start::StartBoardGraphics>();
    graphics->install(contentFolder(options));
    // A missing or broken pack is reported and the start goes on, with pack null and startLevels
    // unset. Scripts that need the pack end the run later, when they are asked to open their
    // level.
    try {
      pack = std::make_unique<m3::ContentPack>(contentFolder(options));
      // A second shared handle on the pack's level manager. stop() therefore releases it before it
      // releases the pack.
      m3start::startLevels() = pack->manager().sharedFromThis<vantrel::location::LevelsManager>();
    } catch (const std::exception& e) {
      std::cerr << "m3start: no level packs: " << e.what() << "\n";
    }
    object = host::engine::SceneObject::create("EntryPoint");
    if (options.title) {
      auto* entry = object->addComponent<m3start::StartTitleEntry>();
      // Set before start(), so that the preloader knows from its first moment whether the picture
      // script will be holding it.
      entry->hold = !options.titleShots.empty();
      m3start::titleEntry() = entry;
      preloader = entry;
    } else {
      preloader = object->addComponent<m3start::StartPreloader>();
    }
    preloader->start();
    // Both addresses are put in after the preloader has started but before the first frame is
    // stepped. They are set again on each reload, since start() runs again then.
    if (!options.pingUrl.empty()) vantrel::app::InternetExtension::PING_URL = options.pingUrl;
    if (!options.apiUrl.empty()) vantrel::ApplicationConfig::getInstance()->updateParameterValue("apiHost", options.apiUrl);
  }
  // A frame error that leaves the loop still tears the run down here, before
  // the engine's scene goes: the scene frees its roots last first, the
  // stage's juggler before the preloader that leaves it.
  ~Run() {
    // A destructor is noexcept by default, so an exception leaving it would end the process; it is
    // caught and printed here. After a regular stop() the object is already null and this does
    // nothing.
    try {
      if (object) stop();
    } catch (const std::exception& e) {
      std::cerr << "m3start: teardown: " << e.what() << "\n";
    }
  }
  // Takes things down in dependency order: the scene object while the singletons its components
  // use still exist, then the singletons, and only then the graphics, the levels and the pack they
  // may have drawn on. The static leftovers (bitmap fonts, root stage, tweens) go last, so that
  // the next start() begins from nothing. It also copes with a start that failed early, when
  // object may still be null.
  void stop() {
    if (object) object->destroy();
    object.reset();
    preloader = nullptr;
    // The frame steps test this pointer before they let the title script touch the entry; left
    // set, it would point at a destroyed component.
    m3start::titleEntry() = nullptr;
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    graphics.reset();
    m3start::startLevels().reset();
    pack.reset();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    vantrel::app::NativePreloader::rootStage.reset();
    tween::Tween::destroy();
  }
};

// One header line with the count, then a line per call in drawing order: shader, renderers,
// vertices and, for a textured call, the texture's size.
void writeDraws(const std::string& path, const std::vector<host::engine::DrawCall>& draws) {
  std::ofstream out(path);
  out << "draws " << draws.size() << "\n";
  for (const auto& d : draws) {
    out << d.shaderName() << " renderers " << d.rendererCount << " vertices " << d.vertexCount;
    if (d.texture) out << " texture " << d.texture->width() << "x" << d.texture->height();
    out << "\n";
  }
}

// Null at each stage where no map can be had: no repository, no state manager, or a current state
// of another type. The pointer is borrowed from the state manager and is good only while that
// state stays current, so callers fetch it anew and do not keep it.
vantrel::state::MapState* currentMap() {
  auto* repository = vantrel::app::Repository::getInstance();
  auto* manager = repository ? repository->stateManager() : nullptr;
  return manager ? dynamic_cast<vantrel::state::MapState*>(manager->currentState().get()) : nullptr;
}

// Where the map's location stands in its container, when the map is on,
// and the level it selected.
void printMapScroll() {
  auto* map = currentMap();
  auto* container = map ? map->locationContainer() : nullptr;
  auto* scroll = container ? container->scrollContainer() : nullptr;
  // The two lines are independent: a map whose container is not built yet still prints the
  // selected level.
  if (scroll) std::cout << "map scroll: " << scroll->x() << " " << scroll->y() << "\n";
  if (map) std::cout << "map selected: " << vantrel::domain::M3Repository::getInstance()->selectedLevel() << "\n";
}

// The centre of a level's label on the stage, when the map shows it.
std::optional<foundation::geom::Point> labelOnStage(int level) {
  // A label that exists but hangs on no stage has no position to tap, so it gives no point.
  // Otherwise the bounds are taken in stage space: a label at x = 100 and 40 wide is tapped at x =
  // 120.
  auto* map = currentMap();
  auto* view = map ? map->locationView() : nullptr;
  auto* label = view ? view->findLabelOrEvent(level) : nullptr;
  if (!label || !label->stage()) return std::nullopt;
  const auto bounds = label->getBounds(label->stage());
  return foundation::geom::Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// The lesson on the board at the shot: the tutorial level state and its level.
void printLesson() {
  // Two things must hold: the running level is of the tutorial type, and it says that it is in its
  // tutorial state. The type alone still prints "none".
  auto* level = dynamic_cast<vantrel::tutorial::TutorialLevelState*>(startedLevel());
  if (!level || !level->isTutorialState()) {
    std::cout << "lesson: none\n";
    return;
  }
  std::cout << "lesson: " << level->stateName() << " lvl" << level->getLevel() << "\n";
}

// The loading view in use may be of another type, or there may be none; both count as not closed.
bool curtainClosed() {
  auto* curtain = dynamic_cast<m3start::StartCurtain*>(vantrel::state::loadViews::BaseStateLoadViewAnimation::instance());
  return curtain && curtain->closed();
}

// Which frame is saved: a fixed one, one counted from the first state's
// start, or the first drawn with the curtain closed. A run that waits for
// its shot ends once it is saved and no switch is under way.
struct Shot {
  // A reference, set when main writes Shot shot{options}. The many scripts below stay null unless
  // addScripts makes them, and a null script means its option was not given.
  const Options& options;
  // Without --level, the frame count at which the game had started; with it, the count at which
  // the level was first seen running. A restart puts it back to -1, and with that everything that
  // is timed from it waits for the next start.
  long startedAt = -1;
  // With --map-after, the frame the map started at: the shot counts from it.
  long mapStartedAt = -1;
  // Set once by take(). From then on candidate() refuses every frame, so there is one main shot a
  // run.
  long takenAt = -1;
  // With --level: when the first state started (the level is asked for then).
  long firstStartedAt = -1;

  // --shot-frame is not listed: a run with only that option does not end at its shot but goes on
  // to --frames or the window's close.
  bool waited() const { return options.shotAfterStart >= 0 || options.shotCurtain || options.dragMove; }
  // Before frame `drawn`: whether it may be the one (it is read back then).
  bool candidate(long drawn) const {
    // The first matching option decides: curtain, settled drag, count from the start, fixed frame.
    // The numbers compared are those the frame step receives, counted from 0: with a start noted
    // at 100 and --shot-after-start 5, it is the step called with 105. This changes nothing, so
    // the window back-end can ask before drawing and take() can ask again after it.
    if (takenAt >= 0) return false;
    if (options.shotCurtain) return true;
    // settledAt is noted after a frame was counted, and the step called next gets that same
    // number, so one more frame is drawn before the one that is saved.
    if (options.dragMove) return settledAt >= 0 && drawn == settledAt + 1;
    // When a map or the granny room is asked for, the count begins at that state's start. Until it
    // is known, from is -1 and no frame qualifies.
    const long from = options.mapAfter >= 0 || options.granny > -2 ? mapStartedAt : startedAt;
    if (options.shotAfterStart >= 0) return from >= 0 && drawn == from + options.shotAfterStart;
    return drawn == options.shotFrame;
  }
  // With --drag-move: the frame after which the dragged move has settled.
  long settledAt = -1;
  // Quiet frames in a row; one busy frame puts it back to 0.
  long quietFrames = 0;
  // With --step-shot: once the drag is under way, the timeline step the
  // move's cycle was first seen at and the next shot to take.
  bool dragged = false;
  long cycleFrom = -1;
  // Index into stepShots. It only moves forward, which is why the parser insists on rising steps.
  std::size_t nextStep = 0;
  // The window back-end also reads this before drawing: which frame reaches a step is known only
  // afterwards, so each frame is read back while steps are still wanted.
  bool watchesSteps() const { return dragged && nextStep < options.stepShots.size(); }
  // After a frame: the step of the shot due with it, else -1.
  long stepDue() {
    // Moves on to the next wanted step when it answers, so it may be called once a frame only. The
    // timeline can advance by more than one step in a frame, hence "at least" and not "equal":
    // with the cycle first seen at step 120 and 10 wanted, a frame at step 132 answers 10 and
    // prints 12. Two wanted steps passed in one frame are served on two successive frames.
    if (!watchesSteps()) return -1;
    auto* level = startedLevel();
    auto* timeline = level ? level->timeline() : nullptr;
    if (!timeline) return -1;
    if (cycleFrom < 0) {
      if (!timeline->cycleStarted()) return -1;
      cycleFrom = timeline->currentFrame();
    }
    const long at = timeline->currentFrame() - cycleFrom;
    const long wanted = options.stepShots[nextStep];
    if (at < wanted) return -1;
    ++nextStep;
    std::cout << "step " << wanted << ": timeline step " << at << "\n";
    return wanted;
  }
  // After it is drawn: whether it is the one.
  bool take(long drawn) {
    // The curtain can be judged only once the frame is drawn, so that test sits here and not in
    // candidate(). A true answer marks the shot as taken, so callers test whether they have
    // anything to write first.
    if (!candidate(drawn) || (options.shotCurtain && !curtainClosed())) return false;
    takenAt = drawn;
    return true;
  }
  // With --start-dialog.
  std::unique_ptr<m3start::StartDialogScript> script{};

  // With --map-play.
  std::unique_ptr<m3start::MapPlayScript> play{};

  // With --level-end.
  std::unique_ptr<m3start::LevelEndScript> levelEnd{};
  // With --lesson-play.
  std::unique_ptr<m3start::LessonPlay> lessonPlay{};
  // With --title-views.
  std::unique_ptr<m3start::TitleViewsRun> views{};
  // With --board-shots or --level-goals.
  std::unique_ptr<m3start::BoardModesScript> boardModes{};
  // With --title-shots.
  std::unique_ptr<m3start::TitleShots> titleShots{};
  // With --map-lesson.
  std::unique_ptr<m3start::MapLessonScript> mapLesson{};
  // With --granny-road.
  std::unique_ptr<m3start::GrannyRoadScript> road{};

  // The order is the precedence. A road, lesson, dialog, map or view script decides alone when the
  // run ends; the board script can only add an earlier end to a scripted level. The general rule
  // for a single shot comes last and is reached only when none of these is there.
  bool over(long drawn) const {
    if (road) return road->done(drawn);
    // The title's pictures, then its first state for half a second.
    if (titleShots) return titleShots->done(drawn) && startedAt >= 0 && drawn >= startedAt + 30;
    // A headless title run with nothing to wait for shows its first state a second.
    if (options.title && options.headless && !waited() && !script && !play && !levelEnd && !lessonPlay)
      return startedAt >= 0 && drawn >= startedAt + 60;
    if (lessonPlay) return lessonPlay->over(drawn);
    if (views) return views->done(drawn);
    if (mapLesson) return mapLesson->done();
    if (script) return script->done(drawn);
    if (play) return play->done(drawn);
    if (boardModes && boardModes->done(drawn)) return true;
    if (levelEnd) return levelEnd->done();
    // take() notes the frame number before the loop counts it, so with a shot at 100 the run can
    // end at 102, one further frame having been drawn.
    if (!waited() || takenAt < 0 || drawn < takenAt + 2) return false;
    auto* repository = vantrel::app::Repository::getInstance();
    auto* manager = repository ? repository->stateManager() : nullptr;
    // Holds the run open while a state switch is still going on. Without a manager there is
    // nothing to wait for.
    return !manager || manager->isStateStarted();
  }
};

// --level-end's script; its moves are dragged by the loop.
std::unique_ptr<m3start::LevelEndScript> levelEndScript(const Options& options) {
  // Values that were not given go through as -1 or empty.
  m3start::LevelEndScript::Setup setup;
  setup.plan = options.levelEnd;
  setup.moves = options.levelMoves;
  setup.coins = options.coins;
  setup.rewards = options.locationRewards;
  setup.shotDelay = options.dialogShot;
  setup.shotBase = options.screenshot;
  return std::make_unique<m3start::LevelEndScript>(setup);
}

// --board-shots' and --level-goals' script.
std::unique_ptr<m3start::BoardModesScript> boardModesScript(const Options& options) {
  m3start::BoardModesScript::Setup setup;
  setup.shots = options.boardShots;
  setup.goals = options.levelGoals;
  setup.shotBase = options.screenshot;
  return std::make_unique<m3start::BoardModesScript>(setup);
}

// The scripts the options ask for, on either back-end.
void addScripts(const Options& options, Shot& shot) {
  // Each script is made only when its option was given, and everything later tests the pointer
  // instead of the option. Called once, after the Shot exists and before the loop; the game is not
  // started yet, so the constructors get only option values and no game objects.
  if (!options.startDialog.empty())
    shot.script = std::make_unique<m3start::StartDialogScript>(options.startDialog, dialogShotPath(options.screenshot));
  if (options.mapPlay > 0) shot.play = mapPlayScript(options);
  if (!options.levelEnd.empty()) shot.levelEnd = levelEndScript(options);
  if (options.boardShots || options.levelGoals >= 0) shot.boardModes = boardModesScript(options);
  // The one script that is told the stage height; the width is not passed.
  if (options.lessonPlay) shot.lessonPlay = std::make_unique<m3start::LessonPlay>(static_cast<float>(options.height));
  if (!options.titleViews.empty())
    shot.views = std::make_unique<m3start::TitleViewsRun>(options.titleViews, options.slideFrames);
  if (options.title && !options.titleShots.empty()) shot.titleShots = std::make_unique<m3start::TitleShots>(options.titleShots);
  if (!options.mapLesson.empty())
    shot.mapLesson = std::make_unique<m3start::MapLessonScript>(options.mapLesson, options.mapLessonLeaderboard);
  if (options.grannyRoad >= 0)
    shot.road = std::make_unique<m3start::GrannyRoadScript>(options.grannyRoad, options.grannyRoadConsole);
}

// Shared by both back-ends. step(n) draws frame n and takes its pictures, and returns false to end
// the run; the code after it looks at the state of the game and queues the input that the next
// frame will see. Engine has to offer input() and drawCalls(). The result is the process's exit
// code: 0, 3 when the first start fails, 4 when a scripted level does not reach its end.
template <class Engine, class Step>
int loop(Engine& engine, const Options& options, Shot& shot, Step step) {
  // The callback only raises this flag. It is called from inside the game, and a teardown right
  // there would destroy objects whose code is still running, so the reload waits for the end of
  // the frame.
  bool reload = false;
  vantrel::app::Repository::setApplicationRestart([&reload] { reload = true; });
  // Declared before the frames begin, so that an exception from any of them tears the game down
  // through the destructor while the engine, which belongs to the caller, is still there.
  Run run;
  try {
    run.start(options);
  } catch (const foundation::errors::Error& e) {
    std::cerr << "m3start: cannot start: " << e.what() << "\n";
    run.stop();
    return 3;
  }
  // The number of frames finished. step() gets it before it is raised, so the first frame is 0
  // there, while the code below it first sees 1.
  long drawn = 0;
  // Steps of a drag still to be sent. Not empty means that a drag is under way, and no second one
  // should be started on top of it.
  std::vector<PointerStep> path;
  std::optional<foundation::geom::Point> tapAt;
  long restartsLeft = options.restarts;
  m3start::TutorialPointers pointers;
  bool titleStarted = false;
  // The level state a restart replaces: its successor is the next start.
  const vantrel::state::LevelState* restarted = nullptr;
  while ((options.frames == 0 || drawn < options.frames) && !shot.over(drawn)) {
    // A frame the engine refuses is not counted.
    if (!step(drawn)) break;
    ++drawn;
    // Fetched again in each pass, since a reload destroys the singletons and makes new ones.
    auto* repository = vantrel::app::Repository::getInstance();
    // Headless frames take no time, while a state's loads and calls finish on
    // worker threads in real time: until a state has started, each frame gives
    // them a moment, so that a loaded machine does not use up a run's frames
    // before the first state is in.
    if (options.headless &&
        !(repository && repository->stateManager() && repository->stateManager()->isStateStarted()))
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    if (options.title && !titleStarted && repository && repository->gameStarted() && repository->stateManager() &&
        repository->stateManager()->currentState()) {
      // The line is printed once a run; a reload does not print it again.
      titleStarted = true;
      std::cout << "first state: " << repository->stateManager()->currentState()->stateName() << " (game "
                << vantrel::PlatformInfo::getGame() << ")\n";
    }
    if (options.level < 0) {
      if (shot.startedAt < 0 && repository && repository->gameStarted()) shot.startedAt = drawn;
      // The granny room shares mapStartedAt with the map. The state counts as started when it is
      // current and initialized, and on fixed frames only when the manager reports the switch as
      // finished too.
      if ((options.mapAfter >= 0 || options.granny > -2) && shot.mapStartedAt < 0 && repository &&
          repository->stateManager())
        if (auto* current = repository->stateManager()->currentState().get();
            current &&
            current->stateName() ==
                (options.granny > -2 ? pollek::states::PollekGrannyState::NAME : vantrel::state::M3StatesList::MAP_STATE) &&
            current->initialized() &&
            (!options.fixedFrames || repository->stateManager()->isStateStarted()))
          shot.mapStartedAt = drawn;
      // Compared for equality, so the resize is asked for in one frame only.
      if (options.resizeAfter >= 0 && shot.mapStartedAt >= 0 && drawn == shot.mapStartedAt + options.resizeAfter &&
          !resizeWindow(options.resizeWidth, options.resizeHeight))
        std::cerr << "m3start: the window cannot be resized\n";
      // A tap spans two frames: the press goes out now and tapAt keeps its point, then the next
      // pass takes the other branch, releases at the same point and clears it.
      if (options.mapTapAfter >= 0 && shot.mapStartedAt >= 0 && drawn == shot.mapStartedAt + options.mapTapAfter) {
        // Stage points are window pixels: the stage is the window's size.
        tapAt = labelOnStage(options.mapTapLevel);
        if (tapAt)
          engine.input().queuePointerDown(tapAt->x, tapAt->y);
        else
          std::cerr << "m3start: no label of level " << options.mapTapLevel << " to tap\n";
      } else if (tapAt) {
        engine.input().queuePointerUp(tapAt->x, tapAt->y);
        tapAt.reset();
      }
      // at counts the frames of the gesture and is negative before it. In a window 768 high with
      // DY 100, the pointer goes down at y = 384, moves to 394, 404 and so on up to 484 for at = 1
      // to 10, and is released there at 11. A negative DY drags upwards.
      if (options.mapDragAfter >= 0 && shot.mapStartedAt >= 0) {
        // Down in the middle, ten moves of a tenth each, up where it ended.
        const long at = drawn - (shot.mapStartedAt + options.mapDragAfter);
        const float x = options.width / 2.f, y = options.height / 2.f;
        const float by = static_cast<float>(options.mapDragBy);
        if (at == 0) engine.input().queuePointerDown(x, y);
        if (at >= 1 && at <= 10) engine.input().queuePointerMove(x, y + by * static_cast<float>(at) / 10);
        if (at == 11) engine.input().queuePointerUp(x, y + by);
      }
    } else if (shot.firstStartedAt < 0 && repository && repository->gameStarted()) {
      // Noted at once, so the level is asked for a single time. Its own start is recognised later,
      // when startedLevel() finds it.
      shot.firstStartedAt = drawn;
      // One of three ways in: the lesson opens the map with the dialog, the start dialog opens by
      // itself, or the level state is requested directly. In the first two the player's stars are
      // set before opening, and a script that cannot open ends the run.
      if (shot.mapLesson) {
        if (!options.mapStars.empty()) wonLevels(options.mapStars);
        if (!run.pack || !shot.mapLesson->open(*run.pack, static_cast<int>(options.level), std::cout)) break;
      } else if (shot.script) {
        bool opened = false;
        // The player the dialog shows the level's stars of.
        if (!options.mapStars.empty()) wonLevels(options.mapStars);
        try {
          opened = run.pack && shot.script->open(*run.pack, static_cast<int>(options.level), std::cout);
        } catch (const std::exception& e) {
          std::cout << "start dialog: failed: " << e.what() << std::endl;
        }
        if (!opened) break;
      } else if (auto* manager = repository->stateManager()) {
        if (!options.levelLocation.empty()) m3start::BoardModesScript::openLocation(options.levelLocation, std::cout);
        // The request below carries nothing but the state's name, so the level has to be named in
        // the repository before it is made.
        vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl" + std::to_string(options.level));
        // A level played to its end by script is the same game in every run.
        if (shot.levelEnd || shot.lessonPlay) vantrel::misc::GlobalRandom::instance().seed(m3start::LevelEndScript::SEED);
        manager->manualStateRequest(vantrel::state::M3StatesList::LEVEL_STATE);
      }
    } else if (restartsLeft > 0 && shot.startedAt >= 0 && drawn == shot.startedAt + 30) {
      // Runs 30 frames after each start while restarts are left. Clearing startedAt makes the last
      // branch of this chain look for a start again, and restarted keeps it from taking the level
      // that is just being replaced for the new one. That pointer is only compared, never
      // followed.
      if (auto* level = startedLevel()) {
        restarted = level;
        --restartsLeft;
        shot.startedAt = -1;
        level->replayState();
      }
    } else if (options.dragMove && shot.startedAt >= 0 && drawn == shot.startedAt + 20 && restartsLeft == 0) {
      // The press and the release in the corner are queued in the same frame. It has to wait for
      // the last restart, or the goal dialog it closes would belong to a level about to be
      // replaced.
      engine.input().queuePointerDown(2, 2);
      engine.input().queuePointerUp(2, 2);
    } else if (options.dragMove && shot.startedAt >= 0 && drawn == shot.startedAt + 80 && restartsLeft == 0) {
      if (auto* level = startedLevel()) path = dragFirstMove(*level);
      // Stays false when no move was found. When it is true, the step shots are watched, and the
      // window back-end changes to fixed frames until the shot is taken.
      shot.dragged = !path.empty();
    } else if (options.dragMove && path.empty() && shot.startedAt >= 0 && drawn > shot.startedAt + 90 &&
               shot.settledAt < 0) {
      // Settled: no cycle, nothing filed, no score or praise floating over
      // the board, for a second of frames (the last views land), and no
      // sooner than --shot-after-start frames after the start.
      auto* level = startedLevel();
      // Each lookup may come back null between states. Without a timeline the frame is not quiet,
      // whereas a missing score layer simply has nothing to wait for.
      auto* timeline = level ? level->timeline() : nullptr;
      auto* view = level ? level->getGameField() : nullptr;
      auto* scores = view ? view->scoreLayer() : nullptr;
      const bool quiet = timeline && !timeline->cycleStarted() && timeline->isTimelineEmpty() &&
                         (!scores || scores->numChildren() == 0);
      shot.quietFrames = quiet ? shot.quietFrames + 1 : 0;
      // The first frame looked at is 91 after the start, by which time the five steps of the drag
      // have gone out; with 60 quiet frames in a row, the earliest settling is at 150. max() turns
      // the -1 of an absent option into 0. With a start at 100 and --shot-after-start 300, it does
      // not settle before 400.
      if (shot.quietFrames >= 60 && drawn >= shot.startedAt + std::max(0L, options.shotAfterStart)) shot.settledAt = drawn;
    } else if (!path.empty() && drawn % 2 == 0) {
      // One step every second frame, so five steps take about ten frames and the game sees each
      // position in a frame of its own.
      const PointerStep step = path.front();
      path.erase(path.begin());
      if (step.kind == 0) engine.input().queuePointerDown(step.x, step.y);
      if (step.kind == 1) engine.input().queuePointerMove(step.x, step.y);
      if (step.kind == 2) engine.input().queuePointerUp(step.x, step.y);
    } else if (shot.startedAt < 0 && shot.firstStartedAt >= 0) {
      // The level was requested or restarted and is not seen yet. A level equal to restarted is
      // the old one still being reported, so the search goes on.
      if (auto* level = startedLevel(); level && level != restarted) {
        shot.startedAt = drawn;
        std::cout << "level started: lvl" << level->getLevel() << "\n";
        printBoard(*level, "at start");
      }
    }
    if (options.lesson && shot.startedAt >= 0 && drawn == shot.startedAt + 20) {
      // Stands outside the chain above, so the goal dialog is closed whichever branch this frame
      // took.
      engine.input().queuePointerDown(2, 2);
      engine.input().queuePointerUp(2, 2);
    }
    if (shot.levelEnd) {
      // The script decides whether it is time for a move and calls back for one. The callback
      // fills path and tells whether a move was found, and the chain above then sends the steps in
      // later frames. step() is told whether a drag is still pending.
      shot.levelEnd->playMove([&] {
        auto* level = startedLevel();
        if (level) path = dragFirstMove(*level);
        return !path.empty();
      });
      shot.levelEnd->step(drawn, engine.input(), !path.empty(), std::cout);
    }
    if (shot.boardModes) shot.boardModes->step(drawn, std::cout);
    if (shot.mapLesson) shot.mapLesson->step(drawn, engine.input(), std::cout);
    if (shot.script) {
      try {
        shot.script->step(drawn, engine.input(), std::cout);
      } catch (const std::exception& e) {
        std::cout << "start dialog: failed: " << e.what() << std::endl;
        break;
      }
    }
    if (shot.play) shot.play->step(drawn, engine.input(), std::cout);
    if (shot.views) shot.views->step(drawn, std::cout);
    if (shot.road) shot.road->step(drawn, std::cout);
    // Requests the state that is already current by its own name, which makes the manager go
    // through a full switch.
    if (options.switchAfter >= 0 && shot.startedAt >= 0 && drawn == shot.startedAt + options.switchAfter)
      if (auto* manager = repository->stateManager(); manager && manager->currentState())
        manager->manualStateRequest(manager->currentState()->stateName());
    if (options.mapAfter >= 0 && shot.startedAt >= 0 && drawn == shot.startedAt + options.mapAfter)
      if (auto* manager = repository->stateManager()) {
        auto data = std::make_shared<vantrel::state::GameStateData>();
        data->location = vantrel::location::LocationManager::getLocationById(options.mapLocation);
        // The order matters: the stars make the levels, and the result of the last win then looks
        // two of them up. All of it has to be in place before the map is requested, because the
        // request is what builds the screen.
        if (!options.mapStars.empty()) wonLevels(options.mapStars);
        if (!options.mapFriends.empty()) friendsTop(options.mapFriends);
        if (options.mapWon) wonLastLevel(options.mapStars);
        manager->manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, data);
      }
    // The granny room after the first state, as the map asks for it.
    if (options.granny > -2 && shot.startedAt >= 0 && drawn == shot.startedAt + 1)
      if (auto* manager = repository->stateManager()) {
        // Stays null for the comic. For a location it is made even if no speech matches; that is
        // reported, and the room is opened without speech data. Among several speeches for one
        // location the last in the list is used.
        std::shared_ptr<vantrel::state::GameStateData> data;
        if (options.granny >= 0) {
          data = std::make_shared<vantrel::state::GameStateData>();
          auto* config = vantrel::domain::M3Repository::getInstance()->gameConfig();
          if (config && config->speakConfig())
            for (const auto& speech : config->speakConfig()->listData)
              if (speech && speech->location == options.granny) data->speakData = speech;
          if (!data->speakData) std::cerr << "m3start: no speech for location " << options.granny << "\n";
        }
        manager->manualStateRequest(pollek::states::PollekGrannyState::NAME, data);
      }
    // The lesson script sends its touches itself, so the drag is handed over as a list and path
    // stays empty. The lookup runs only when the script asks for a move.
    if (shot.lessonPlay && shot.startedAt >= 0)
      shot.lessonPlay->step(drawn, startedLevel(), engine.input(), std::cout, [] {
        std::vector<m3start::LessonPlay::Touch> touches;
        if (auto* level = startedLevel())
          for (const auto& step : dragFirstMove(*level)) touches.push_back({step.kind, step.x, step.y});
        return touches;
      });
    if (!options.tutorialPointers.empty() && shot.startedAt >= 0) {
      // The goal dialog closes on a touch, as with --drag-move.
      if (!options.dragMove && drawn == shot.startedAt + 20) {
        engine.input().queuePointerDown(2, 2);
        engine.input().queuePointerUp(2, 2);
      }
      // Comes before show() in the pass. Pointers put up below are first drawn by the next step,
      // so a picture can be due in a later pass at the earliest.
      pointers.saveIfDue(drawn, options.tutorialPointers, std::cout);
      if (pointers.shownAt < 0 && drawn == shot.startedAt + m3start::TutorialPointers::AFTER_START)
        if (auto* level = startedLevel()) pointers.show(*level, drawn, std::cout);
    }
    if (host::engine::Application::quitRequested()) break;
    if (reload) {
      // The first scene again, after every singleton is gone.
      reload = false;
      // The old run is taken down completely before the callback and the start come again. The
      // frame count, the shot and the scripts are not reset and go on from where they were. An
      // error from this start is not turned into exit code 3; it leaves the loop and reaches
      // main's handler.
      run.stop();
      vantrel::app::Repository::setApplicationRestart([&reload] { reload = true; });
      run.start(options);
    }
  }
  // Read before the teardown, while the last frame's draw calls are still those of the running
  // game.
  std::cout << "frames: " << drawn << "\ndraw calls: " << engine.drawCalls().size() << "\n";
  // Taken off before run.stop(), because they sit on a level that the stop destroys.
  pointers.hide();
  run.stop();
  // The callback refers to a variable of this function, so it must not stay registered once the
  // function returns.
  vantrel::app::Repository::setApplicationRestart(nullptr);
  // A scripted level end that did not reach its end is a failed run (the
  // board shots may end the run before it, by design).
  if (shot.levelEnd && !(shot.boardModes && shot.boardModes->done(drawn))) {
    // The script's own reason is preferred. With none given and the script not done, the run was
    // cut short from outside, by --frames or a closed window for example, and the message says
    // after how many frames.
    std::string failure = shot.levelEnd->failure();
    if (failure.empty() && !shot.levelEnd->done()) failure = "the run ended after " + std::to_string(drawn) + " frames, before the level's end";
    if (!failure.empty()) {
      std::cerr << "m3start: level end failed: " << failure << "\n";
      return 4;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, so an option can call it more than once to read
    // several values. The type of the target chooses the reading: text is kept, anything else goes
    // through atol, which gives 0 for text that is no number; "--width abc" is thus refused by the
    // check for > 0. It returns false when the arguments have run out.
    auto value = [&](auto& into) {
      if (i + 1 >= argc) return false;
      const std::string text = argv[++i];
      if constexpr (std::is_same_v<std::decay_t<decltype(into)>, std::string>)
        into = text;
      else
        into = std::atol(text.c_str());
      return true;
    };
    bool ok = true;
    // Answered as soon as it is met, so arguments after it are not looked at.
    if (arg == "-h" || arg == "--help") {
      std::cout << USAGE;
      return 0;
    }
    if (arg == "--headless") options.headless = true;
    else if (arg == "--width") ok = value(options.width) && options.width > 0;
    else if (arg == "--height") ok = value(options.height) && options.height > 0;
    else if (arg == "--frames") ok = value(options.frames) && options.frames >= 0;
    else if (arg == "--shot-frame") ok = value(options.shotFrame);
    else if (arg == "--screenshot") ok = value(options.screenshot);
    else if (arg == "--draws") ok = value(options.draws);
    else if (arg == "--content") ok = value(options.content);
    else if (arg == "--ping-url") ok = value(options.pingUrl);
    else if (arg == "--api-url") ok = value(options.apiUrl);
    else if (arg == "--data") ok = value(options.data) && !options.data.empty();
    else if (arg == "--shot-after-start") ok = value(options.shotAfterStart) && options.shotAfterStart >= 0;
    else if (arg == "--switch-after") ok = value(options.switchAfter) && options.switchAfter >= 0;
    else if (arg == "--shot-curtain") options.shotCurtain = true;
    else if (arg == "--map-after") ok = value(options.mapAfter) && options.mapAfter >= 0;
    else if (arg == "--map-location") ok = value(options.mapLocation);
    else if (arg == "--resize-after") {
      // Two arguments follow, the frame and then the size. sscanf has to fill both numbers, so
      // "800x600" passes and "800" does not.
      std::string size;
      ok = value(options.resizeAfter) && options.resizeAfter >= 0 && value(size) &&
           std::sscanf(size.c_str(), "%dx%d", &options.resizeWidth, &options.resizeHeight) == 2 &&
           options.resizeWidth > 0 && options.resizeHeight > 0;
    } else if (arg == "--map-drag") {
      // DY is not checked for its sign, since a drag may go either way.
      ok = value(options.mapDragAfter) && options.mapDragAfter >= 0 && value(options.mapDragBy);
    } else if (arg == "--map-dialogs") {
      options.mapDialogs = true;
    } else if (arg == "--map-tap") {
      ok = value(options.mapTapAfter) && options.mapTapAfter >= 0 && value(options.mapTapLevel) &&
           options.mapTapLevel > 0;
    } else if (arg == "--map-stars") ok = value(options.mapStars) && validStars(options.mapStars);
    else if (arg == "--level") ok = value(options.level) && options.level > 0;
    else if (arg == "--drag-move") options.dragMove = true;
    else if (arg == "--start-dialog") ok = value(options.startDialog) && !options.startDialog.empty();
    else if (arg == "--restarts") ok = value(options.restarts) && options.restarts >= 0;
    else if (arg == "--tutorial-pointers") ok = value(options.tutorialPointers) && !options.tutorialPointers.empty();
    else if (arg == "--level-end") ok = value(options.levelEnd) && m3start::LevelEndScript::validPlan(options.levelEnd);
    else if (arg == "--level-moves") ok = value(options.levelMoves) && options.levelMoves > 0;
    else if (arg == "--coins") ok = value(options.coins) && options.coins >= 0;
    else if (arg == "--location-rewards")
      ok = value(options.locationRewards) && m3start::LevelEndScript::validRewards(options.locationRewards);
    else if (arg == "--dialog-shot") ok = value(options.dialogShot) && options.dialogShot > 0;
    else if (arg == "--lesson-play") options.lessonPlay = options.lesson = true;
    else if (arg == "--step-shot") {
      long step = -1;
      // Each step must be larger than the one before: 10 and then 10, or 10 and then 5, is
      // refused. stepDue() looks only at the next step in the list and would otherwise answer
      // late.
      ok = value(step) && step >= 0 && (options.stepShots.empty() || step > options.stepShots.back());
      if (ok) options.stepShots.push_back(step);
    }
    else if (arg == "--map-friends") {
      std::string list;
      ok = value(list) && !list.empty();
      // Runs while at <= size, so that the piece after a trailing comma is read too: it is empty,
      // gives 0 and is refused. For "3,5", the first comma at 1 gives 3 and moves at to 2; the
      // next search finds none, stops at the size 3, gives 5, and at becomes 4, which ends the
      // loop.
      for (std::size_t at = 0; ok && at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const int level = std::atoi(list.substr(at, comma - at).c_str());
        ok = level > 0;
        options.mapFriends.push_back(level);
        at = comma + 1;
      }
    }
    else if (arg == "--lesson") options.lesson = true;
    else if (arg == "--map-play") ok = value(options.mapPlay) && options.mapPlay > 0;
    else if (arg == "--map-won") options.mapWon = true;
    else if (arg == "--menu-screen") options.menuScreen = true;
    else if (arg == "--fixed-frames") options.fixedFrames = true;
    else if (arg == "--title-views") ok = value(options.titleViews) && m3start::TitleViewsRun::validMode(options.titleViews);
    else if (arg == "--slide-frames") ok = value(options.slideFrames) && options.slideFrames >= 0;
    else if (arg == "--board-shots") options.boardShots = true;
    else if (arg == "--level-goals") ok = value(options.levelGoals) && options.levelGoals >= 0;
    else if (arg == "--level-location")
      ok = value(options.levelLocation) && m3start::BoardModesScript::validLocation(options.levelLocation);
    else if (arg == "--title") options.title = true;
    else if (arg == "--title-shots") ok = value(options.titleShots) && !options.titleShots.empty();
    else if (arg == "--map-lesson") ok = value(options.mapLesson) && !options.mapLesson.empty();
    else if (arg == "--granny") {
      std::string loc;
      // "comic" becomes -1; anything else must be one to five digits. The length and digit checks
      // come before stoi in the chain, so it is never called with text it would throw on or with a
      // number too large for an int.
      ok = value(loc);
      if (ok && loc == "comic") options.granny = -1;
      else ok = ok && !loc.empty() && loc.size() < 6 &&
                loc.find_first_not_of("0123456789") == std::string::npos &&
                (options.granny = std::stoi(loc)) >= 0;
    }
    else if (arg == "--map-lesson-leaderboard") options.mapLessonLeaderboard = true;
    else if (arg == "--granny-road") {
      std::string road;
      ok = value(road) && m3start::GrannyRoadScript::parse(road, options.grannyRoad, options.grannyRoadConsole);
    }
    else ok = false;
    // Reached after each argument, so the first bad one ends the program before an engine or a log
    // file has been made.
    if (!ok) {
      std::cerr << "m3start: bad argument " << arg << "\n" << USAGE;
      return 2;
    }
  }
  // These checks come after all arguments are read, so the order on the command line makes no
  // difference. Each refuses an option whose script would otherwise wait for a level that is never
  // asked for.
  if (!options.tutorialPointers.empty() && options.level < 0) {
    std::cerr << "m3start: --tutorial-pointers needs --level\n" << USAGE;
    return 2;
  }
  if (options.mapLessonLeaderboard && options.mapLesson.empty()) {
    std::cerr << "m3start: --map-lesson-leaderboard needs --map-lesson\n" << USAGE;
    return 2;
  }
  // Both scripts would open the level's start themselves and the loop can follow one only, so the
  // pair is refused.
  if (!options.mapLesson.empty() && (options.level < 0 || !options.startDialog.empty())) {
    std::cerr << "m3start: --map-lesson needs --level, without --start-dialog\n" << USAGE;
    return 2;
  }
  if (!options.startDialog.empty() && options.level < 0) {
    std::cerr << "m3start: --start-dialog needs --level\n" << USAGE;
    return 2;
  }
  if (!options.levelEnd.empty() && (options.level < 0 || !options.startDialog.empty())) {
    std::cerr << "m3start: --level-end needs --level, without --start-dialog\n" << USAGE;
    return 2;
  }
  // The lesson script and the level-end script each play the moves of the level on their own, so
  // only one may be given.
  if (options.lessonPlay && (options.level < 0 || !options.startDialog.empty() || !options.levelEnd.empty())) {
    std::cerr << "m3start: --lesson-play needs --level, without --start-dialog or --level-end\n" << USAGE;
    return 2;
  }
  if ((options.boardShots || options.levelGoals >= 0 || !options.levelLocation.empty()) && options.level < 0) {
    std::cerr << "m3start: --board-shots, --level-goals and --level-location need --level\n" << USAGE;
    return 2;
  }
  m3start::ConnectedLessonsFactory::enabled() = options.mapLessonLeaderboard;
  if (!options.content.empty()) host::system::BuiltinResources::setFolder(options.content);
  // Made absolute now, against the folder the program was started in, and before the log below
  // asks for the data folder's path.
  if (!options.data.empty()) host::system::DataFolder::setInternalPath(std::filesystem::absolute(options.data).string());
  // The log files of this run and the one before, which the log uploads zip.
  host::system::FileLog fileLog(host::system::DataFolder::internalPath() + "/logs");
  Cc::setLogSink(&fileLog);
  // Declared after fileLog and therefore destroyed before it: the sink is cleared while the log
  // still exists, on every way out of main including the early returns and exceptions.
  struct DetachLog {
    ~DetachLog() { Cc::setLogSink(nullptr); }
  } detachLog;
  // Only the factory is stored here. The application is made when a preloader asks for its main
  // class, so the registration has to come before the loop starts a run.
  vantrel::app::BasePreloader::registerMainClass(
      m3start::MAIN_CLASS, [] { return vantrel::app::AppBase::create<m3start::StartApplication>(); });
  if (options.title)
    vantrel::app::BasePreloader::registerMainClass(
        pollek::PollekPreloader::MAIN_CLASS, [] { return pollek::Pollek::create<m3start::StartTitleApplication>(); });

  try {
    if (options.headless) {
      host::headless::HeadlessEngine::Options engineOptions;
      engineOptions.width = options.width;
      engineOptions.height = options.height;
      // Declared before the Shot and outside the loop, so the run inside the loop is torn down
      // first, then the scripts, then the engine.
      host::headless::HeadlessEngine engine(engineOptions);
      Shot shot{options};
      addScripts(options, shot);
      // A frame headless: let the title script prepare, advance one fixed step, then ask each
      // script whether this frame is wanted. The picture can be made after the step, so nothing
      // has to be announced beforehand as it is in the window.
      const int rc = loop(engine, options, shot, [&](long drawn) {
        if (shot.titleShots && m3start::titleEntry()) shot.titleShots->before(drawn, *m3start::titleEntry());
        // One frame's worth of game time, however long it really takes, so that the same options
        // lead to the same frame numbers.
        engine.step(1.0 / host::engine::Application::targetFrameRate());
        if (shot.road && shot.road->shotDue(drawn, std::cout) && !options.screenshot.empty())
          writeShot(options.screenshot, host::engine::screenshotImage());
        if (shot.views && shot.views->shotDue(drawn, std::cout) && !options.screenshot.empty()) {
          writeShot(options.screenshot, host::engine::screenshotImage());
        }
        if (shot.titleShots && m3start::titleEntry() && shot.titleShots->shotDue(drawn)) {
          writeShot(shot.titleShots->shotPath(drawn), host::engine::screenshotImage());
          shot.titleShots->after(drawn, *m3start::titleEntry());
        }
        // With --lesson the picture is left to the branch further down, which prints the lesson's
        // state with it.
        const bool pictureShot = options.fixedFrames && !options.screenshot.empty() && !options.lesson;
        // take() comes last because a true answer uses up the run's one shot; without a draws file
        // or a picture to write it is not asked.
        if ((!options.draws.empty() || pictureShot) && shot.take(drawn)) {
          if (!options.draws.empty()) writeDraws(options.draws, engine.drawCalls());
          printMapScroll();
          if (auto* level = startedLevel()) printBoard(*level, "at shot");
          if (options.lesson) printLesson();
          if (pictureShot) writeShot(options.screenshot, host::engine::screenshotImage());
        }
        // A played lesson names its own frame; one that is only opened uses the general shot.
        if (options.lesson && !options.screenshot.empty() &&
            (shot.lessonPlay ? shot.lessonPlay->shotDue(drawn) : shot.take(drawn))) {
          if (auto* level = startedLevel()) printBoard(*level, "at shot");
          printLesson();
          writeShot(options.screenshot, host::engine::screenshotImage());
        }
        // Asked once in each frame, because an answer moves on to the next wanted step.
        if (const long step = shot.stepDue(); step >= 0)
          if (auto* level = startedLevel()) printBoard(*level, ("at step " + std::to_string(step)).c_str());
        if (shot.script && shot.script->shotDue(drawn) && !shot.script->shotPath().empty()) {
          writeShot(shot.script->shotPath(), host::engine::screenshotImage());
        }
        if (shot.mapLesson && shot.mapLesson->shotDue(drawn)) {
          writeShot(shot.mapLesson->shotPath(), host::engine::screenshotImage());
        }
        if (shot.play && shot.play->shotDue(drawn) && !shot.play->shotPath().empty()) {
          writeShot(shot.play->shotPath(), host::engine::screenshotImage());
        }
        if (shot.levelEnd && shot.levelEnd->shotDue(drawn)) {
          writeShot(shot.levelEnd->shotPath(), host::engine::screenshotImage());
        }
        if (shot.boardModes && shot.boardModes->shotDue(drawn)) {
          writeShot(shot.boardModes->shotPath(drawn), host::engine::screenshotImage());
        }
        // A headless frame never ends the run by itself; that is left to over(), the frame limit
        // and a quit request.
        return true;
      });
      // The clips in the order they were played, all on one line, printed after the loop has ended
      // whatever its result was.
      std::cout << "sounds:";
      for (const auto& event : host::audio::AudioDevice::recorded()) std::cout << " " << event.clip;
      std::cout << "\n";
      return rc;
    }
#if defined(M3_WITH_WINDOW)
    host::gl::GlEngine::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    // A round through the map draws every tenth frame (and its shot), a
    // scripted level end every eighth: their steps and saved frames are
    // what they are run for.
    if (options.mapPlay > 0) windowOptions.drawEvery = 10;
    else if (!options.levelEnd.empty()) windowOptions.drawEvery = 8;
    else if (options.lessonPlay) windowOptions.drawEvery = 4;
    host::gl::GlEngine engine(windowOptions);
    // Heard where a device opens; otherwise one log line and silence.
    host::audio::AudioDevice::openDefault();
    // Made after the engine, so the device is closed before the engine goes, also when the loop
    // throws.
    struct CloseAudio {
      ~CloseAudio() { host::audio::AudioDevice::close(); }
    } closeAudio;
    Shot shot{options};
    addScripts(options, shot);
    // A frame in the window: find out which pictures are due, ask the engine to keep the frame,
    // draw it, then write the files. The question has to come first because a frame that was not
    // asked for cannot be read back later.
    return loop(engine, options, shot, [&](long drawn) {
      // Kept from before the script's before() call and the drawing, so that the request and the
      // writing below rest on the same answer.
      const bool titleShot = shot.titleShots && m3start::titleEntry() && shot.titleShots->shotDue(drawn);
      if (shot.titleShots && m3start::titleEntry()) shot.titleShots->before(drawn, *m3start::titleEntry());
      if (titleShot) engine.captureNextFrame();
      // Waiting for the curtain, every frame is read back until it shows.
      // From the drag to the settled shot every frame is one step of the
      // clock: a slow display would otherwise skip the steps asked for, and
      // its quiet second would outlast the idle hint's delay.
      // A round through the map, and a level played to its end by script,
      // run on fixed frames throughout, as headless runs do.
      engine.fixedFrame((shot.dragged && shot.takenAt < 0) || shot.play || shot.levelEnd || shot.lessonPlay ||
                                options.fixedFrames || shot.views || shot.titleShots || shot.mapLesson || shot.road
                            ? 1.0 / host::engine::Application::targetFrameRate()
                            : 0);
      // These answers are taken before the frame and reused after it, so that a picture is written
      // exactly when its capture was requested.
      const bool dialogShot = shot.script && shot.script->shotDue(drawn) && !shot.script->shotPath().empty();
      const bool playShot = shot.play && shot.play->shotDue(drawn) && !shot.play->shotPath().empty();
      const bool endShot = shot.levelEnd && shot.levelEnd->shotDue(drawn);
      const bool boardShot = shot.boardModes && shot.boardModes->shotDue(drawn);
      const bool lessonDue = shot.lessonPlay && shot.lessonPlay->shotDue(drawn);
      // The view and road scripts answer in two parts: capture() before drawing says that the
      // frame may be wanted, and shotDue() after it says whether it is.
      const bool viewsCapture = shot.views && shot.views->capture(drawn);
      const bool mapLessonShot = shot.mapLesson && shot.mapLesson->shotDue(drawn);
      const bool roadCapture = shot.road && shot.road->capture(drawn);
      // One request serves all of them: when several pictures fall on the same frame, they are
      // written from the same captured image.
      if (shot.candidate(drawn) || shot.watchesSteps() || lessonDue || dialogShot || playShot || endShot ||
          viewsCapture || boardShot || mapLessonShot || roadCapture)
        engine.captureNextFrame();
      engine.setClearColor(engine.camera().backgroundColor);
      // False ends the loop, with the frame not counted and none of its pictures written.
      if (!engine.frame()) return false;
      if (titleShot) {
        writeShot(shot.titleShots->shotPath(drawn), engine.capturedFrame());
        shot.titleShots->after(drawn, *m3start::titleEntry());
      }
      // With a played lesson, lessonDue decides and take() is not asked. Otherwise take() confirms
      // the candidate that was captured above; for the curtain this is where most captured frames
      // are dropped.
      if ((!options.screenshot.empty() || !options.draws.empty()) && (shot.lessonPlay ? lessonDue : shot.take(drawn))) {
        if (auto* level = startedLevel()) printBoard(*level, "at shot");
        if (options.lesson) printLesson();
        printMapScroll();
        if (!options.draws.empty()) writeDraws(options.draws, engine.drawCalls());
        if (!options.screenshot.empty()) writeShot(options.screenshot, engine.capturedFrame());
      }
      if (dialogShot) {
        writeShot(shot.script->shotPath(), engine.capturedFrame());
      }
      if (mapLessonShot) {
        writeShot(shot.mapLesson->shotPath(), engine.capturedFrame());
      }
      if (playShot) {
        writeShot(shot.play->shotPath(), engine.capturedFrame());
      }
      if (endShot) {
        writeShot(shot.levelEnd->shotPath(), engine.capturedFrame());
      }
      if (viewsCapture && shot.views->shotDue(drawn, std::cout) && !options.screenshot.empty()) {
        writeShot(options.screenshot, engine.capturedFrame());
      }
      if (boardShot) {
        writeShot(shot.boardModes->shotPath(drawn), engine.capturedFrame());
      }
      if (roadCapture && shot.road->shotDue(drawn, std::cout) && !options.screenshot.empty())
        writeShot(options.screenshot, engine.capturedFrame());
      // stepDue() comes first in the condition, so it advances even when there is no path to save
      // to.
      if (const long step = shot.stepDue(); step >= 0 && !options.screenshot.empty()) {
        if (auto* level = startedLevel()) printBoard(*level, ("at step " + std::to_string(step)).c_str());
        writeShot(stepShotPath(options.screenshot, step), engine.capturedFrame());
      }
      return true;
    });
#else
    // The same exit code as for bad arguments, since only the missing --headless keeps such a
    // build from running.
    std::cerr << "m3start: built without the window back-end; use --headless\n";
    return 2;
#endif
  } catch (const std::exception& e) {
    // Reached by what neither the loop nor the run has handled, such as an engine that cannot be
    // made or an error thrown in a frame. The engine, the sound and the game have been taken down
    // by their destructors before the message is printed.
    std::cerr << "m3start: " << e.what() << "\n";
    return 1;
  }
}
