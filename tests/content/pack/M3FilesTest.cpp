// What m3 does with the files it is pointed at: it writes a replay only to a
// regular file and never leaves half of one, reads within bounds, and shows
// names from outside escaped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/m3/Cli.h"
#include "apps/m3/ReplayFile.h"
#include "apps/m3/TextFile.h"
#include "content/pack/RunM3.h"

namespace {

namespace fs = std::filesystem;
using m3::Cli;
using m3::ReplayFile;
using m3test::m3;
using m3test::Outcome;

// Runs the m3 command line, and ReplayFile directly, against a scratch folder filled with FIFOs,
// links, folders, a device node and oversized files. The table tests pair arguments with an exit
// code and the start of the first error line, so an expected text may stop before details that
// vary. Some FIFOs have nobody at the other end, so an m3 that simply opened one and waited would
// hang the test. Where a pipe must deliver bytes, a FifoWriter thread feeds it while m3 reads, and
// the fixture keeps SIGPIPE from ending the process meanwhile.
struct Scratch : m3test::Scratch {
  Scratch() : m3test::Scratch("m3_files_test") {}
  std::string fifo(const std::string& name) const {
    const fs::path at = path / name;
    // EXPECT, since an ASSERT cannot be used in a function that returns a value; on failure the
    // path is still returned.
    EXPECT_EQ(::mkfifo(at.c_str(), 0600), 0);
    return at.string();
  }
};

// A file that is missing or cannot be opened reads as an empty string, so callers notice it only
// by comparing the text.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Without a newline find gives npos, and substr then keeps the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// No ".partial" file anywhere under `folder`.
void expectNoPartial(const fs::path& folder) {
  // The name is searched, not just its end, so a suffix after ".partial" is caught too.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos) << entry.path();
}

// Feeds `text` into a FIFO once a reader opens it; gives up when stopped
// before one does, and when the reader goes away.
class FifoWriter {
 public:
  // The thread copies path and text because the constructor's parameters are gone before it
  // finishes.
  FifoWriter(std::string path, std::string text) : _thread([this, path, text] {
      int fd = -1;
      while (fd < 0 && !_stop) {
        // With O_NONBLOCK, opening a FIFO for writing fails at once while it has no reader, so the
        // loop can look at _stop about every millisecond. A blocking open would never see the
        // flag, and the destructor's join would hang when m3 refuses the FIFO unopened.
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (fd < 0) return;
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      // The descriptor blocks again by now, so a text larger than the pipe's buffer waits for the
      // reader instead of failing with EAGAIN. A write may take only part of the text, hence the
      // running offset.
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // With SIGPIPE ignored, a reader that has closed its end shows up here as -1.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(fd);
    }) {}
  ~FifoWriter() {
    // The flag must be set before the join, or the join could wait for a reader that never comes.
    _stop = true;
    _thread.join();
  }

 private:
  // Declared before _thread: members are initialised in this order, and the thread reads the flag
  // as soon as it starts.
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

class M3Files : public testing::Test {
 protected:
  // A reader that stops at its cap must not end the test with SIGPIPE.
  void SetUp() override { _pipe = std::signal(SIGPIPE, SIG_IGN); }
  void TearDown() override { std::signal(SIGPIPE, _pipe); }
  Scratch scratch;

 private:
  // The handler found by SetUp, put back by TearDown so that it outlives no test of this fixture.
  void (*_pipe)(int) = nullptr;
};

TEST_F(M3Files, WritingRefusesWhatIsNoRegularFileAndLeavesNothingBehind) {
  const std::string fifo = scratch.fifo("fifo");
  fs::create_symlink(fifo, scratch.path / "to_fifo");
  fs::create_directories(scratch.path / "folder");
  const std::string busy = (scratch.path / "busy.txt").string();
  // Another m3 writing: its partial file locked.
  const int held = ::open((busy + ".partial").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  // A flock lock belongs to the open file description, so another open of the same file conflicts
  // with it even within this process. It is held until the checks are done.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const std::string few = scratch.file("few", "0 0 up\n");
  // A device node of its own (the null device's numbers), where one may be
  // made; else a FIFO stands in.
  const std::string device = (scratch.path / "device").string();
  const bool madeDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  if (!madeDevice) scratch.fifo("device");

  struct Case {
    std::vector<std::string> args;
    int code;
    std::string first;  // the error's first line, or its start
  };
  // Refused targets give USAGE; the last case gives FAILED, because its target is fine and only
  // the move is refused. For the link, the message names the link as given but the type of what it
  // leads to.
  const std::vector<Case> cases{
      {{"play", "1", "--seed", "2", "--out", fifo}, Cli::USAGE,
       "m3: cannot write the replay to " + fifo + ": it is a FIFO, not a regular file"},
      {{"play", "1", "--seed", "2", "--out", (scratch.path / "to_fifo").string()}, Cli::USAGE,
       "m3: cannot write the replay to " + (scratch.path / "to_fifo").string() + ": it is a FIFO"},
      {{"play", "1", "--seed", "2", "--out", device}, Cli::USAGE,
        "m3: cannot write the replay to " + device + (madeDevice ? ": it is a character device" : ": it is a FIFO")},
      {{"play", "1", "--seed", "2", "--out", (scratch.path / "folder").string()}, Cli::USAGE,
       "m3: cannot write the replay to " + (scratch.path / "folder").string() + ": it is a folder"},
      {{"play", "1", "--seed", "2", "--out", (scratch.path / "newdir").string() + "/"}, Cli::USAGE,
       "m3: --out '" + (scratch.path / "newdir").string() + "/' ends in '/'"},
      {{"play", "1", "--seed", "2", "--out", busy}, Cli::USAGE,
       "m3: another m3 is writing a replay to " + busy + "; wait for it to end or give another --out"},
      // Fails after the claim: the folders made for the replay go again.
      {{"play", "1", "--seed", "2", "--moves", few, "--out", (scratch.path / "made/deeper/r.txt").string()},
       Cli::FAILED, "m3: MOVES line 1: column 0, row 0 up refused: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome run = m3(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_TRUE(firstLine(run.err).starts_with(c.first)) << run.err;
    EXPECT_EQ(run.out.find("Result:"), std::string::npos) << "refused before the game";
  }
  // lstat looks at the entry itself. A writer that renamed its finished file over the path would
  // have turned the FIFO into a regular file.
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(::lstat(device.c_str(), &info), 0);
  // Only "not regular" is asked, as the node may be a device or the FIFO standing in for it.
  EXPECT_FALSE(S_ISREG(info.st_mode));
  EXPECT_TRUE(fs::is_symlink(scratch.path / "to_fifo"));
  EXPECT_FALSE(fs::exists(scratch.path / "newdir"));
  // Checking the top folder covers both levels, "made" and "made/deeper".
  EXPECT_FALSE(fs::exists(scratch.path / "made"));
  EXPECT_FALSE(fs::exists(busy));
  ::close(held);
  // This partial file was made by the test itself, so it has to go before the scan, which would
  // otherwise report it.
  fs::remove(busy + ".partial");
  expectNoPartial(scratch.path);
}

TEST_F(M3Files, AReplayReplacesTheRealFileBehindALinkAndKeepsItsRights) {
  const std::string target = scratch.file("target.txt", "old");
  ::chmod(target.c_str(), 0604);
  const fs::path link = scratch.path / "link.txt";
  // The link's target is relative, so it must be resolved against the link's folder and not the
  // working directory.
  fs::create_symlink("target.txt", link);
  const Outcome run = m3({"play", "2", "--seed", "5", "--quiet", "--out", link.string()});
  ASSERT_EQ(run.code, Cli::OK) << run.err;
  EXPECT_NE(run.out.find("Replay: " + link.string() + "\n"), std::string::npos) << run.out;
  EXPECT_TRUE(fs::is_symlink(link));
  // A replay starts with its level number, so "2," shows that the text "old" was replaced by the
  // game just played.
  EXPECT_TRUE(read(target).starts_with("2,")) << read(target);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask drops the file type bits. 0604 is a mode that the usual creation modes and umasks do
  // not give, so a new file put in place without copying the rights would show.
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  EXPECT_EQ(m3({"replay", link.string(), "--quiet"}).code, Cli::OK);
  expectNoPartial(scratch.path);
}

TEST_F(M3Files, AClaimedReplayFileIsWholeOrAbsent) {
  std::string error;
  const std::string path = (scratch.path / "r.txt").string();
  {
    // Not committed: nothing of it stays.
    auto file = ReplayFile::claim((scratch.path / "sub" / "r.txt").string(), ReplayFile::Taken::Fail, error);
    ASSERT_TRUE(file) << error;
  }
  // The claim made "sub" for its file; leaving the block destroyed the claim, and the folder has
  // to go with it.
  EXPECT_FALSE(fs::exists(scratch.path / "sub"));

  // Stays alive to the end of the test, so the name is still taken while the next claims are made.
  auto first = ReplayFile::claim(path, ReplayFile::Taken::Fail, error);
  ASSERT_TRUE(first) << error;
  // A second writer of the same name fails; one after a fresh name gets the next one.
  EXPECT_FALSE(ReplayFile::claim(path, ReplayFile::Taken::Fail, error));
  EXPECT_NE(error.find("another m3 is writing a replay to " + path), std::string::npos) << error;
  auto next = ReplayFile::claim(path, ReplayFile::Taken::NextName, error);
  ASSERT_TRUE(next) << error;
  // The number goes before the extension and starts at 2.
  EXPECT_EQ(next->path(), (scratch.path / "r-2.txt").string());
  EXPECT_EQ(first->commit("text"), std::nullopt);
  // commit ends the text with a newline: "text" is stored as "text\n".
  EXPECT_EQ(read(path), "text\n");
  // A fresh name does not replace a finished file either.
  auto third = ReplayFile::claim(path, ReplayFile::Taken::NextName, error);
  ASSERT_TRUE(third) << error;
  // r.txt is finished and r-2.txt is still claimed by `next`, so the first free name is r-3.txt.
  EXPECT_EQ(third->path(), (scratch.path / "r-3.txt").string());

  // A dangling link: the file is made where it points, the link stays.
  fs::create_symlink(scratch.path / "made.txt", scratch.path / "dangling");
  auto linked = ReplayFile::claim((scratch.path / "dangling").string(), ReplayFile::Taken::Fail, error);
  ASSERT_TRUE(linked) << error;
  EXPECT_EQ(linked->commit("x"), std::nullopt);
  EXPECT_EQ(read(scratch.path / "made.txt"), "x\n");
  EXPECT_TRUE(fs::is_symlink(scratch.path / "dangling"));
}

TEST_F(M3Files, ReadingTakesRegularFilesAndPipesWithinTheirCaps) {
  const std::string replay = (scratch.path / "good.txt").string();
  ASSERT_EQ(m3({"play", "3", "--seed", "9", "--quiet", "--out", replay}).code, Cli::OK);
  const std::string big = (scratch.path / "big").string();
  // truncate extends the empty file to one byte over the cap without writing any data.
  ASSERT_EQ(::truncate(scratch.file("big", "").c_str(), static_cast<off_t>(Cli::MAX_REPLAY_BYTES) + 1), 0);
  const std::string overfull = scratch.fifo("overfull");
  const std::string piped = scratch.fifo("piped");
  const std::string movesPipe = scratch.fifo("moves_pipe");
  const std::string escaped = (scratch.path / "bad\x1b[31mname").string();
  const std::string shown = (scratch.path / "bad\\x1b[31mname").string();

  struct Case {
    std::vector<std::string> args;
    // When empty, no writer is started.
    std::string feed;  // written into the FIFO the args name, if any
    int code;
    std::string first;
  };
  const std::vector<Case> cases{
      {{"replay", "/dev/zero"}, "", Cli::USAGE,
       "m3: cannot read the replay '/dev/zero': it is a character device, not a file"},
      {{"play", "1", "--moves", "/dev/zero"}, "", Cli::USAGE,
       "m3: cannot read the MOVES file '/dev/zero': it is a character device, not a file"},
      {{"replay", scratch.path.string()}, "", Cli::USAGE, "m3: cannot read the replay '" + scratch.path.string() +
                                                              "': it is a folder, not a file"},
      {{"replay", big}, "", Cli::USAGE, "m3: the replay '" + big + "' is larger than 1 MiB"},
      {{"replay", overfull}, std::string(Cli::MAX_REPLAY_BYTES + 100, '7'), Cli::USAGE,
       "m3: the replay '" + overfull + "' is larger than 1 MiB"},
      {{"play", "1", "--moves", movesPipe}, std::string(Cli::MAX_MOVES_BYTES + 1, '\n'), Cli::USAGE,
       "m3: the MOVES file '" + movesPipe + "' is larger than 1 MiB"},
      {{"replay", piped, "--quiet"}, read(replay), Cli::OK, ""},
      {{"replay", escaped}, "", Cli::USAGE, "m3: cannot read the replay '" + shown + "': No such file or directory"},
      {{"play", "1", "--moves", scratch.file("word", "2 3 \x1b[2J\n")}, "", Cli::USAGE,
       "m3: MOVES line 1: '\\x1b[2J' is no direction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // Lives for one round: it is destroyed after m3 has returned, which stops and joins the thread
    // before the next case.
    std::optional<FifoWriter> writer;
    // The path is argument 1 in "replay PATH" and argument 3 in "play 1 --moves PATH".
    if (!c.feed.empty()) writer.emplace(c.args[c.args[0] == "replay" ? 1 : 3], c.feed);
    const Outcome run = m3(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    // An empty `first` matches any text, so the good piped replay rests on its exit code.
    EXPECT_TRUE(firstLine(run.err).starts_with(c.first)) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  }
}

TEST(M3Printable, EscapesWhatATerminalWouldActOn) {
  // Backslashes are doubled so that a name holding the four characters \x1b differs from one
  // holding the escape byte. The C1 literal is split before "2J" because a hex escape would take
  // the 2 as another digit. The overlong bytes e0 80 af would decode to 0x2f, a plain '/'.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"plain/name.txt", "plain/name.txt"},
      {"a\x1b[31mb", "a\\x1b[31mb"},
      {"tab\tnew\nline\x7f", "tab\\x09new\\x0aline\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // UTF-8 stays
      {"c1 \xc2\x9b" "2J", "c1 \\xc2\\x9b2J"},                  // a C1 control does not
      {"bad \xff\xc3", "bad \\xff\\xc3"},                        // nor bytes that are no UTF-8
      {"long \xe0\x80\xaf", "long \\xe0\\x80\\xaf"},             // an overlong form
  };
  for (const auto& [raw, shown] : cases) EXPECT_EQ(m3::printable(raw), shown) << shown;
}

}  // namespace
