#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace m3 {

class ContentPack;

// The command line of m3: parses the arguments, runs the command and
// answers the exit code (0 done, 1 failed with a message on the error
// stream, 2 wrong usage).
class Cli {
 public:
  static constexpr int OK = 0;
  static constexpr int FAILED = 1;
  static constexpr int USAGE = 2;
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
  // Timeline time after which a play that does not end is stopped, in frames (10 minutes).
  static constexpr int MAX_PLAY_FRAMES = 60000;
  // Where replays go without --out: $XDG_DATA_HOME/m3/replays, else ~/.local/share/m3/replays.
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
  int board(const std::string& level, const std::string* seed);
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
    bool autoMoves = false;
  };
  int play(const PlayOptions& options);
  int replay(const std::string& file, bool quiet);
  // "--frame-time S" (one length) or the hidden "--frame-times A,B,..."
  // (lengths taken in turn, for tests of irregular frames); false when a
  // length is not a number above 0 and at most 1.
  bool parseFrameTimes(const std::string& text);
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
