/*
 * Drives the Cc logging calls and compares what arrives at the console, the host log, the file log
 * sink and the memory log. The fixture attaches recorders that append to one shared list, so the
 * order between receivers can be checked as well as the text. The later tests attach their own
 * sinks or none, and count allocations around single calls. Attachments, the watcher and the
 * shared memory log are global state: a test detaches what it attached, puts the suite's watcher
 * back, and measures shared lines from a starting count.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/LogWatch.h"
#include "foundation/MemoryLog.h"
#include "support/CountingAllocator.h"

using foundation::ConsoleLevel;
using foundation::Value;
using foundation::ValueArray;

namespace {

struct Call {
  std::string who;  // "console", "host" or "sink"
  // Only console records carry a real level. The sink and host log are not told one, so their
  // records are filled with Fatal, which no test should read as a result.
  ConsoleLevel level = ConsoleLevel::Fatal;
  std::optional<std::string> channel;
  std::string text;  // the values as the file log writes them
};

// Points at the running fixture's list and is null outside it. The recorders use it without a
// check, so a line may reach them only between SetUp and TearDown; the host log lambda captures
// nothing and finds the list through it too.
std::vector<Call>* gCalls = nullptr;

// A record outlives the logging call, while a view does not own its characters, so the channel is
// copied. No channel stays distinct from an empty one.
std::optional<std::string> own(std::optional<std::string_view> c) {
  return c ? std::optional<std::string>(std::string(*c)) : std::nullopt;
}

class RecordingConsole : public foundation::IDebugConsole {
 public:
  void addEntry(ConsoleLevel level, std::optional<std::string_view> channel, const ValueArray& values) override {
    // The channel is kept in its own field and left out of the text: a line on "Ch" is recorded
    // here as "v 1 \n", while the sink below records "[Ch]v 1 \n".
    gCalls->push_back({"console", level, own(channel), foundation::MemoryLog::formatLine(std::nullopt, values)});
  }
  void setVisible(bool v) override { visible = v; }
  void registerCommand(const std::string& name, foundation::ConsoleCommand handler) override {
    commands.emplace_back(name, handler);
  }
  std::optional<bool> visible;
  std::vector<std::pair<std::string, foundation::ConsoleCommand>> commands;
};

class RecordingSink : public foundation::ILogSink {
 public:
  void handleCcLog(std::optional<std::string_view> channel, const ValueArray& values) override {
    gCalls->push_back({"sink", ConsoleLevel::Fatal, own(channel), foundation::MemoryLog::formatLine(channel, values)});
  }
  std::string getLogContent() override { return "file content"; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool isError, bool withScreenshot) override {
    // Turns the two flags into two bytes, so a test can tell that they arrived unswapped: (true,
    // false) comes back as {1, 0}.
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(isError), static_cast<std::uint8_t>(withScreenshot)};
  }
};

class CcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before anything is attached, since a recorder writes through it as soon as a line
    // arrives.
    gCalls = &calls;
    Cc::setConsole(&console);
    Cc::setLogSink(&sink);
    Cc::setHostLog([](const std::string& text) { gCalls->push_back({"host", ConsoleLevel::Fatal, std::nullopt, text}); });
  }
  // The console and sink are members of the fixture, so they are detached before they are
  // destroyed, and the list pointer is cleared only once no recorder can be called.
  void TearDown() override {
    Cc::setConsole(nullptr);
    Cc::setLogSink(nullptr);
    Cc::setHostLog(nullptr);
    gCalls = nullptr;
  }
  std::vector<Call> calls;
  RecordingConsole console;
  RecordingSink sink;
};

}  // namespace

TEST_F(CcTest, EachOperationHasItsLevelAndChannelAndReachesConsoleThenFileLog) {
  struct Case {
    const char* name;
    void (*call)();
    ConsoleLevel level;
    bool channel;
  } cases[] = {
      {"log", [] { Cc::log("v", 1); }, ConsoleLevel::Debug, false},
      {"logch", [] { Cc::logch("Ch", "v", 1); }, ConsoleLevel::Debug, true},
      {"debugch", [] { Cc::debugch("Ch", "v", 1); }, ConsoleLevel::Debug, true},
      {"infoch", [] { Cc::infoch("Ch", "v", 1); }, ConsoleLevel::Info, true},
      {"add", [] { Cc::add("v", 1); }, ConsoleLevel::Info, false},
      {"warn", [] { Cc::warn("v", 1); }, ConsoleLevel::Warn, false},
      {"warnch", [] { Cc::warnch("Ch", "v", 1); }, ConsoleLevel::Warn, true},
      {"error", [] { Cc::error("v", 1); }, ConsoleLevel::Error, false},
      {"errorch", [] { Cc::errorch("Ch", "v", 1); }, ConsoleLevel::Error, true},
      {"explode", [] { Cc::explode("v", 1); }, ConsoleLevel::Error, false},
  };
  for (const auto& c : cases) {
    // Starting each case from an empty list lets indexes 0 and 1 stand for this call's console and
    // sink records.
    calls.clear();
    c.call();
    ASSERT_EQ(calls.size(), 2u) << c.name;  // no host log write
    EXPECT_EQ(calls[0].who, "console") << c.name;
    EXPECT_EQ(calls[0].level, c.level) << c.name;
    EXPECT_EQ(calls[0].channel, c.channel ? std::optional<std::string>("Ch") : std::nullopt) << c.name;
    // Each value is followed by a space, the last one included, and then the line end.
    EXPECT_EQ(calls[0].text, "v 1 \n") << c.name;
    EXPECT_EQ(calls[1].who, "sink") << c.name;
    EXPECT_EQ(calls[1].channel, calls[0].channel) << c.name;
  }
}

TEST_F(CcTest, DebugAlsoWritesTheHostLogBetweenConsoleAndFileLog) {
  Cc::debug("a", nullptr, 2.5);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].who, "console");
  EXPECT_EQ(calls[0].level, ConsoleLevel::Debug);
  EXPECT_EQ(calls[0].channel, std::nullopt);
  EXPECT_EQ(calls[1].who, "host");
  // The host log gets the same values without the line end that the file log form adds.
  EXPECT_EQ(calls[1].text, "a null 2.5 ");
  EXPECT_EQ(calls[2].who, "sink");
  EXPECT_EQ(calls[2].text, "a null 2.5 \n");
}

namespace {
// Counts runs of the formatter, which shows when a deferred line is turned into text. The test
// that reads it sets it to zero first.
int gFormatted = 0;
void formatPair(std::string& out, const int* values) {
  ++gFormatted;
  // Uses the first two of the four numbers a deferred line carries, so {7, 8, 0, 0} gives "pair
  // 7/8".
  out = "pair " + std::to_string(values[0]) + "/" + std::to_string(values[1]);
}
}  // namespace

TEST_F(CcTest, ADeferredLineReachesAnAttachedConsoleAndSinkAtOnceAsText) {
  Cc::logDeferred(foundation::DeferredLine{&formatPair, {7, 8, 0, 0}});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].who, "console");
  EXPECT_EQ(calls[0].level, ConsoleLevel::Debug);
  // The formatted text goes out like a single logged value, hence the space before the line end.
  EXPECT_EQ(calls[0].text, "pair 7/8 \n");
  EXPECT_EQ(calls[1].who, "sink");
  EXPECT_EQ(calls[1].text, "pair 7/8 \n");
}

TEST_F(CcTest, ServicesAreForwarded) {
  Cc::visible(true);
  EXPECT_EQ(console.visible, true);
  // Commands registered before SetUp may already have been handed over when the console was
  // attached, so the new one is counted from here.
  const std::size_t before = console.commands.size();
  Cc::addSlashCommand("Give", foundation::ConsoleCommand::lambda([](const std::string&) {}));
  ASSERT_EQ(console.commands.size(), before + 1);
  // With a console attached the name arrives as written; names held for a later console arrive in
  // lower case, as the next test shows.
  EXPECT_EQ(console.commands.back().first, "Give");
  EXPECT_EQ(Cc::getAllLog("ignored"), "file content");
  auto zip = Cc::getAllLogBinary(true, false);
  ASSERT_TRUE(zip.has_value());
  EXPECT_EQ(*zip, (std::vector<std::uint8_t>{1, 0}));
}

TEST(CcCommands, RegisteredBeforeAConsoleIsAttachedReachItLater) {
  std::string got;
  // With no console the two registrations have to be held. Their names differ only in case, so
  // they share the entry "warp" and the later handler replaces the earlier.
  Cc::setConsole(nullptr);
  Cc::addSlashCommand("Warp", foundation::ConsoleCommand::lambda([&](const std::string& a) { got = "old " + a; }));
  Cc::addSlashCommand("WARP", foundation::ConsoleCommand::lambda([&](const std::string& a) { got = "new " + a; }));
  RecordingConsole console;
  Cc::setConsole(&console);
  // Detached at once because the console is a local. The commands it was given stay in its own
  // list for the checks below.
  Cc::setConsole(nullptr);
  auto warp = std::find_if(console.commands.begin(), console.commands.end(),
                           [](const auto& c) { return c.first == "warp"; });
  ASSERT_NE(warp, console.commands.end());
  EXPECT_EQ(std::count_if(console.commands.begin(), console.commands.end(),
                          [](const auto& c) { return c.first == "warp"; }),
            1);
  warp->second("12");
  EXPECT_EQ(got, "new 12");
}

TEST(CcLine, FileLogLineForm) {
  struct Case {
    std::optional<std::string_view> channel;
    ValueArray values;
    const char* line;
  } cases[] = {
      {"App", {Value("Data path "), Value("/data/x")}, "[App]Data path  /data/x \n"},
      {std::nullopt, {Value(), Value(3)}, "null 3 \n"},
      {std::nullopt, {}, "\n"},
      {"LOG", {Value("Zip size is "), Value(1024)}, "[LOG]Zip size is  1024 \n"},
  };
  // A text keeps its own trailing space and gets the separator as well, so "Data path " is
  // followed by two spaces. The channel stands in brackets with no space after it, and a line
  // without values is just the line end.
  for (const auto& c : cases) EXPECT_EQ(foundation::MemoryLog::formatLine(c.channel, c.values), c.line);
}

TEST(CcLine, WithoutAttachmentsLinesStayInTheMemoryLog) {
  auto& memory = foundation::MemoryLog::instance();
  // The shared memory log may hold lines from earlier tests, so positions are taken from this
  // count.
  const std::size_t before = memory.lines().size();
  Cc::logch("App", "started", true);
  Cc::error("bad", nullptr);
  Cc::visible(true);  // no console: nothing to do, nothing breaks
  Cc::addSlashCommand("x", foundation::ConsoleCommand());
  // Four calls add two lines: neither showing the console nor registering a command logs anything.
  ASSERT_EQ(memory.lines().size(), before + 2);
  EXPECT_EQ(memory.lines()[before], "[App]started true \n");
  EXPECT_EQ(memory.lines()[before + 1], "bad null \n");
  EXPECT_EQ(Cc::getAllLog(), "");  // no log file yet
  EXPECT_FALSE(Cc::getAllLogBinary(false, false).has_value());
  memory.push("raw entry");
  // A pushed text is not treated as a value: it gets a line end but no space before it.
  EXPECT_EQ(memory.lines().back(), "raw entry\n");
}

// A text past a string's own room goes out whole, and a line that names one
// again allocates nothing: the texts take the room earlier lines' left.
TEST(CcLine, ALongWordLoggedAgainArrivesWholeAndAllocatesNothing) {
  struct Texts : foundation::ILogSink {
    std::string seen;
    // Room is taken up front, and clear() keeps it, so the sink's own copying adds nothing to the
    // allocation count.
    Texts() { seen.reserve(256); }
    void handleCcLog(std::optional<std::string_view>, const ValueArray& values) override {
      seen.clear();
      for (const Value& value : values) {
        // Values that are not strings are written as '-', so the expected text also shows the kind
        // of each value. The null const char* shows as an empty string between two bars, not as
        // '-'.
        if (value.isString())
          seen += value.asString();
        else
          seen += '-';
        seen += '|';
      }
    }
    std::string getLogContent() override { return seen; }
    std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  } sink;
  Cc::setLogSink(&sink);
  // The suite's watcher formats every line; only the line's own work is counted.
  auto watcher = foundation::setLogWatcher(nullptr);
  const std::string_view word = "a view past the room of a string";
  const char* none = nullptr;
  const auto line = [&] { Cc::logch("Shuffle", "haveCombinations:", 3, word, none, "short"); };
  const std::string expected = "haveCombinations:|-|a view past the room of a string||short|";
  // The first call may allocate while the room is built up; only the second is counted.
  line();
  EXPECT_EQ(sink.seen, expected);
  const long before = testsupport::allocations.load();
  line();
  // Read before the comparison that follows, so that the test's own checks stay out of the count.
  const long made = testsupport::allocations.load() - before;
  EXPECT_EQ(sink.seen, expected);
  // Texts of other lengths in between still arrive whole.
  Cc::logch("Shuffle", "a first text longer than any before it", "x");
  EXPECT_EQ(sink.seen, "a first text longer than any before it|x|");
  line();
  EXPECT_EQ(sink.seen, expected);
  // The watcher and sink are put back before the final check, and before the local sink is
  // destroyed.
  foundation::setLogWatcher(watcher);
  Cc::setLogSink(nullptr);
  EXPECT_EQ(made, 0);
}

// A line first logged late in a thread's life, after short ones only, takes
// the room kept from the thread's first line: a long text (as a refused swap
// names its two stones) a spare's, many values (a shuffle's tally) the kept
// list's.
TEST(CcLine, ALongLineFirstLoggedLateAllocatesNothing) {
  // Notes sizes only, since storing the text would allocate inside the counted stretch.
  struct Last : foundation::ILogSink {
    std::size_t values = 0;
    std::size_t length = 0;
    void handleCcLog(std::optional<std::string_view>, const ValueArray& line) override {
      values = line.size();
      // Length of the last value alone, and 0 when the line is empty or ends in something other
      // than a string.
      length = line.empty() || !line.back().isString() ? 0 : line.back().asString().size();
    }
    std::string getLogContent() override { return {}; }
    std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  } sink;
  Cc::setLogSink(&sink);
  auto watcher = foundation::setLogWatcher(nullptr);
  Cc::logch("Swap", "warm");
  // Built before the count starts, and passed as a view below so that the call itself makes no
  // copy.
  const std::string text(200, 'x');
  const long before = testsupport::allocations.load();
  Cc::logch("Swap", std::string_view(text));
  // Saved now because the next line overwrites it: that line ends in the number 4, which would
  // leave a length of 0.
  const std::size_t textLength = sink.length;
  Cc::logch("Shuffle", "shuffles:", 1, "combinations:", 2, "haveCombinations:", "true", "cut:", 3, "tries:", 4);
  const long made = testsupport::allocations.load() - before;
  foundation::setLogWatcher(watcher);
  Cc::setLogSink(nullptr);
  EXPECT_EQ(textLength, text.size());
  // Five names with a value each make ten values.
  EXPECT_EQ(sink.values, 10u);
  EXPECT_EQ(made, 0);
}

// The memory log keeps a deferred line unformatted and reads it in its place
// among the others, with the text an immediate line would have had.
TEST(CcLine, TheMemoryLogFormatsADeferredLineOnlyWhenReadAndInItsPlace) {
  auto suite = foundation::setLogWatcher(nullptr);  // a watcher reads every line at once
  auto& memory = foundation::MemoryLog::instance();
  // This read also formats lines still waiting from earlier tests, so it has to come before the
  // counter is set to zero.
  const std::size_t before = memory.lines().size();
  gFormatted = 0;
  Cc::logDeferred(foundation::DeferredLine{&formatPair, {1, 2, 0, 0}});
  Cc::log("between", 3);
  Cc::logDeferred(foundation::DeferredLine{&formatPair, {4, 5, 0, 0}});
  Cc::logDeferred(foundation::DeferredLine{&formatPair, {6, 7, 0, 0}});
  Cc::setMuted(true);
  // A muted deferred line is dropped, not kept for later: the read below runs the formatter 3
  // times, not 4, and has no "pair 8/9".
  Cc::logDeferred(foundation::DeferredLine{&formatPair, {8, 9, 0, 0}});
  Cc::setMuted(false);
  EXPECT_EQ(gFormatted, 0);
  const std::vector<std::string> lines(memory.lines().begin() + static_cast<std::ptrdiff_t>(before),
                                       memory.lines().end());
  EXPECT_EQ(gFormatted, 3);
  EXPECT_EQ(lines, (std::vector<std::string>{"pair 1/2 \n", "between 3 \n", "pair 4/5 \n", "pair 6/7 \n"}));
  memory.lines();  // placed once
  EXPECT_EQ(gFormatted, 3);
  Cc::logDeferred(foundation::DeferredLine{&formatPair, {10, 11, 0, 0}});
  const std::string content = memory.content();
  // "pair 10/11" is 10 characters, and the space and line end make 12.
  EXPECT_EQ(content.substr(content.size() - 12), "pair 10/11 \n");
  foundation::setLogWatcher(suite);
}

// Lines wait in one text buffer until read: a read gives them in the order
// they came (logged, pushed or deferred), again after earlier reads, and a
// line logged once the buffers have room allocates nothing.
TEST(CcLine, TheMemoryLogKeepsLinesInOrderAcrossReadsAndAWaitingLineAllocatesNothing) {
  // A log of its own starts empty, so whole contents can be compared without a starting count.
  foundation::MemoryLog memory;
  const ValueArray values{Value("level"), Value(4)};
  memory.handleCcLog("Play", values);
  memory.push("pushed");
  memory.handleDeferred(foundation::DeferredLine{&formatPair, {1, 2, 0, 0}});
  // This text already ends its line and gets no second line end, unlike "pushed" above.
  memory.push("ends\n");
  EXPECT_EQ(memory.lines(), (std::vector<std::string>{"[Play]level 4 \n", "pushed\n", "pair 1/2 \n", "ends\n"}));
  memory.handleDeferred(foundation::DeferredLine{&formatPair, {3, 4, 0, 0}});
  memory.handleCcLog(std::nullopt, values);
  EXPECT_EQ(memory.content(), "[Play]level 4 \npushed\npair 1/2 \nends\npair 3/4 \nlevel 4 \n");

  constexpr int kLines = 64;
  // The first round grows the buffers to the size the counted round needs.
  for (int i = 0; i < kLines; ++i) memory.handleCcLog("Play", values);
  memory.lines();  // the read empties the buffers and keeps their room
  const long before = testsupport::allocations.load();
  for (int i = 0; i < kLines; ++i) memory.handleCcLog("Play", values);
  // Checked before the next read, since only the waiting lines are promised to take no memory, not
  // the reading of them.
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  // Six lines from above and two rounds of 64 make 134.
  ASSERT_EQ(memory.lines().size(), 6u + 2 * kLines);
  EXPECT_EQ(memory.lines().back(), "[Play]level 4 \n");
}

// The log keeps every line, so over a long run its waiting lists fill up:
// each board's set-up doubles them when less than a board's share is left,
// and the board's lines, waiting unread, then take no block. The log reads
// as it would have.
TEST(CcLine, TheMemoryLogsRoomIsGivenAtEachBoardsSetUp) {
  foundation::MemoryLog memory;
  const ValueArray values{Value("level"), Value(4)};
  constexpr int BOARDS = 24;
  constexpr int DEFERRED = 200;
  constexpr int TEXT = 40;
  long made = 0;
  for (int board = 0; board < BOARDS; ++board) {
    // Called before the count is read, so the room it takes is not charged to the board's lines.
    memory.keepRoom();
    const long before = testsupport::allocations.load();
    for (int i = 0; i < DEFERRED; ++i) memory.handleDeferred(foundation::DeferredLine{&formatPair, {board, i, 0, 0}});
    for (int i = 0; i < TEXT; ++i) memory.handleCcLog("Play", values);
    made += testsupport::allocations.load() - before;
  }
  EXPECT_EQ(made, 0);
  const std::vector<std::string>& lines = memory.lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(BOARDS * (DEFERRED + TEXT)));
  EXPECT_EQ(lines.front(), "pair 0/0 \n");
  // A board adds 200 deferred lines and then 40 text lines: board 0 has its deferred ones at 0 to
  // 199 and its text from 200, and board 1 starts at 240.
  EXPECT_EQ(lines[DEFERRED - 1], "pair 0/199 \n");
  EXPECT_EQ(lines[DEFERRED], "[Play]level 4 \n");
  EXPECT_EQ(lines[DEFERRED + TEXT], "pair 1/0 \n");
  EXPECT_EQ(lines.back(), "[Play]level 4 \n");
}

TEST(CcWatch, TheWatcherSeesEveryLineButMutedOnesAndTheSuiteFailsOnASecret) {
  std::vector<std::string> seen;
  // Setting a watcher hands back the one before it, which has to be kept to be restored.
  auto suite = foundation::setLogWatcher([&seen](const std::string& line) { seen.push_back(line); });
  Cc::warnch("Net", "retry", 2);
  Cc::setMuted(true);
  Cc::log("not logged");
  Cc::setMuted(false);
  // Restored before the last check, which needs the suite's own watcher to see the line.
  foundation::setLogWatcher(suite);
  EXPECT_EQ(seen, std::vector<std::string>{"[Net]retry 2 \n"});
  ASSERT_TRUE(suite) << "every test program watches the log";
  // Passes only if the logging call raises exactly one non-fatal failure whose message contains
  // the given text, so the expected failure does not fail this test.
  EXPECT_NONFATAL_FAILURE(Cc::logch("Net", "token=tok-SECRET"), "a secret reached the log");
}
