#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace m3 {

class ContentPack;

// The command line of m3: parses the arguments, runs the command and
// answers the exit code: 0 done; 1 bad content (a pack or level that cannot
// be read or played), a refused replay or a play that cannot end; 2 bad
// arguments, a file or folder named on the command line that cannot be read
// or written, or no replay folder; 3 a replay that played back as recorded
// but holds console cheats. Arguments, the files named and the replay
// file are checked before any play.
class Cli {
 public:
  static constexpr int OK = 0;
  static constexpr int FAILED = 1;
  static constexpr int USAGE = 2;
  static constexpr int CHEATED = 3;
  static constexpr const char* VERSION = "0.1.0";

  // `contentDir` is the pack used unless --content names another.
  Cli(std::string contentDir, std::ostream& out, std::ostream& err);

  int run(const std::vector<std::string>& args);
  // The bound of play time, in timeline frames (tests shorten it).
  void maxPlayFrames(int frames) { _maxPlayFrames = frames; }
  // The program ends after its one command: `play` and `replay` then leave
  // their level standing instead of taking it apart (work no one would see,
  // about 2 % of a short play). Off for callers that run many commands.
  void endsProcess(bool ends) { _endsProcess = ends; }

  // The pack built with m3 when it is there, else "content" next to the
  // executable's folder.
  static std::string defaultContentDir(const char* argv0);
  static void printUsage(std::ostream& out);
  // The help of one command; false for a word that is none.
  static bool printCommandUsage(std::ostream& out, const std::string& command);
  // Play time after which a play that does not end is stopped, in timeline
  // frames of 0.01 s (10 minutes), whatever the display frames' length.
  static constexpr int MAX_PLAY_FRAMES = 60000;
  // The longest replay text and MOVES file read: far above what a game of
  // ten minutes writes or needs.
  static constexpr std::size_t MAX_REPLAY_BYTES = 1u << 20;
  static constexpr std::size_t MAX_MOVES_BYTES = 1u << 20;
  // The range of --frame-time: below it a bounded play spends its time on
  // frames; above it the display would stand still for whole moves.
  static constexpr double MIN_FRAME_TIME = 0.001;
  static constexpr double MAX_FRAME_TIME = 0.1;
  // Where replays go without --out: $XDG_DATA_HOME/m3/replays, else
  // $HOME/.local/share/m3/replays (each only when set to an absolute path);
  // empty when neither is.
  static std::string defaultReplayDir();

  // `m3 play --window`: the level in a window, played by mouse. The window
  // back-end is linked only into the m3 program, which installs the runner;
  // without one the command says so and fails.
  struct WindowOptions {
    std::string contentDir;
    std::int32_t level = 1;
    std::int32_t seed = 1;
    // Stop after this many frames (0: when the window is closed).
    long frames = 0;
    // Save the last frame as PNG.
    std::string screenshot;
    // Hidden, for tests of the chain drag's picture: hold a chain of like
    // stones from the 30th frame on.
    bool holdChain = false;
    // Hidden, for tests of the pictures: the seeded player's moves, as
    // headless auto play makes them, with a screenshot and the board's text
    // after each settled move.
    bool autoMoves = false;
    // Hidden: the picture of the first seeded move's bursts is saved on the
    // burstShot-th frame that shows them (0: none).
    int burstShot = 0;
    // Hidden: with autoMoves, the first line and the first bomb burst are
    // each saved at these two frame steps after they show (empty: none).
    std::vector<int> bonusShots;
    // The window's size in pixels (0: the camera's section with a margin);
    // the board is scaled to fit it and centred.
    int width = 0, height = 0;
    // Start boosters chosen before the level.
    std::vector<std::string> boosters;
    // With autoMoves: the swap booster is used before this move (from 1; 0: never).
    int swapBooster = 0;
    // Hidden, for tests: every frame is 1/60 s of play, drawn without waiting.
    bool fixedFrames = false;
    // Hidden, for tests, with fixedFrames: only every drawEvery-th frame is drawn.
    int drawEvery = 1;
    // Where the game's replay text goes when the window closes (empty: nowhere).
    std::string replayOut;
    // The title's board screen around the board (the window 1280 x 720 unless sized).
    bool boardScreen = false;
    // Hidden, for tests, with boardScreen: once the board rests, the wand
    // button is pressed and a stone tapped by mouse events sent to the window.
    bool wandTap = false;
  };
  using WindowRunner = int (*)(const WindowOptions& options, std::ostream& out, std::ostream& err);
  static void setWindowRunner(WindowRunner runner);

 private:
  static WindowRunner& windowRunner();
  int usageError(const std::string& message);
  int failed(const std::string& message);
  // The pack's unreadable bundles and warnings, on the error stream.
  void reportPack(const ContentPack& pack);
  int levels();
  // `title`: the level under the title's rules (RuleSet::Title).
  int board(const std::string& level, const std::string* seed, bool title);
  struct PlayOptions {
    std::string level = "1";
    const std::string* seed = nullptr;
    std::string moves = "auto";
    const std::string* out = nullptr;
    bool quiet = false;
    bool window = false;
    long frames = 0;
    std::string screenshot;
    bool holdChain = false;
    bool wandTap = false;
    // Start boosters chosen before the level.
    std::vector<std::string> boosters;
    bool autoMoves = false;
    // Hidden: the picture of the first seeded move's bursts is saved on the
    // burstShot-th frame that shows them (0: none).
    int burstShot = 0;
    // Hidden: with autoMoves, the first line and the first bomb burst are
    // each saved at these two frame steps after they show (empty: none).
    std::vector<int> bonusShots;
    int width = 0, height = 0;
    // The swap booster is used before this move (from 1; 0: never).
    int swapBooster = 0;
    bool fixedFrames = false;
    bool boardScreen = false;
    int drawEvery = 1;
    // Headless, under the title's rules; the replay records them.
    bool title = false;
  };
  int play(const PlayOptions& options);
  // `title`: the text must name the title's rules (it is played by the
  // rules it names either way).
  int replay(const std::string& file, bool quiet, bool title);
  // "--frame-time S" (one length) or the hidden "--frame-times A,B,..."
  // (lengths taken in turn, for tests of irregular frames); false when a
  // length is not a number from MIN_FRAME_TIME to MAX_FRAME_TIME.
  bool parseFrameTimes(const std::string& text);
  // The play time bound in seconds.
  double maxPlaySeconds() const { return _maxPlayFrames * 0.01; }
  // An argument whose fault shows only once read: the message alone, exit 2.
  int badInput(const std::string& message);

  std::string _contentDir;
  int _maxPlayFrames = MAX_PLAY_FRAMES;
  bool _endsProcess = false;
  // The display frames of headless play, in seconds.
  std::vector<float> _frameTimes{1.0f / 60.0f};
  std::ostream& _out;
  std::ostream& _err;
};

}  // namespace m3
