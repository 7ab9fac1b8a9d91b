// The board's frame: which pieces a board shape gives, and how the renderer
// cuts them to the camera's view.
#include <algorithm>
#include <map>

#include "foundation/errors/Error.h"
#include "tests/support/ErrorText.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/PixelImage.h"
#include "vantrel/border/BorderFixture.h"

namespace bordertest {
namespace {

using vantrel::graphics::layers::addPixelImage;
using vantrel::graphics::layers::border::BorderElementConfig;

std::map<std::string, int> keyCounts(const std::vector<std::string>& pieces) {
  std::map<std::string, int> out;
  for (const std::string& p : pieces) ++out[p.substr(0, p.find(' '))];
  return out;
}

struct ShapeCase {
  const char* name;
  std::vector<std::string> rows;
  std::map<std::string, int> counts;
  // Pieces that must be among them (corners by key, position across and place;
  // lines with their shortened area).
  std::vector<std::string> holds;
};

TEST_F(BorderTest, EachBoardShapeGivesItsPiecesKeysAndPlaces) {
  const ShapeCase cases[] = {
      {"rectangle",
       {"..", ".."},
       {{"--", 4}, {"l", 8}},
       {"-- -1,-1 @0,0", "-- 2,-1 @128,0", "-- -1,2 @0,128", "-- 2,2 @128,128", "l 0,-1 @32,-6 [0,-12 64x12]",
        "l -1,0 @-6,32 [-12,0 12x64]", "l 2,1 @134,96 [128,64 12x64]", "l 1,2 @96,134 [64,128 64x12]"}},
      // The four inner corners of the hole shorten each line round it at both ends.
      {"hole",
       {"...", ".#.", "..."},
       {{"--", 4}, {"++", 4}, {"l", 16}},
       {"++ 1,1 @64,64", "++ 1,1 @128,64", "++ 1,1 @64,128", "++ 1,1 @128,128", "l 1,1 @96,70 [73,64 46x12]",
        "l 1,1 @70,96 [64,73 12x46]", "l 1,1 @122,96 [116,73 12x46]", "l 1,1 @96,122 [73,116 46x12]"}},
      // The bend's inner corner shortens the two lines that meet it at that end only.
      {"L with an inner corner",
       {"..", ".#"},
       {{"--", 5}, {"++", 1}, {"l", 8}},
       {"++ 1,1 @64,64", "-- 2,1 @128,64", "-- 1,2 @64,128", "l 1,1 @96,70 [73,64 55x12]",
        "l 1,1 @70,96 [64,73 12x55]"}},
      // A platform counts as empty for the title: the frame closes round it.
      {"platform cell",
       {"...", ".p.", "..."},
       {{"--", 4}, {"++", 4}, {"l", 16}},
       {"++ 1,1 @64,64", "l 1,1 @96,70 [73,64 46x12]"}},
      // Border type 1: the second pieces, thinner and 37 units out.
      {"cell of border type 1",
       {"1"},
       {{"--s", 4}, {"l", 4}},
       {"--s -1,-1 @-5,-5", "--s 1,1 @69,69", "l 0,-1 @32,-5 [0,-10 64x10]", "l 1,0 @69,32 [64,0 10x64]"}},
      // A bend whose inside cell is of type 1 has no inner piece and its lines stay
      // whole; its type-0 neighbours take it for empty at their corners.
      {"bend inside a cell of type 1",
       {"1.", ".#"},
       {{"--s", 1}, {"--", 6}, {"l", 8}},
       {"--s -1,-1 @-5,-5", "l 1,1 @96,70 [64,64 64x12]", "l 1,1 @70,96 [64,64 12x64]"}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Frame<>> frame;
    switch (c.rows.size()) {
      case 1: frame = std::make_unique<Frame<>>(std::initializer_list<std::string>{c.rows[0]}); break;
      case 2: frame = std::make_unique<Frame<>>(std::initializer_list<std::string>{c.rows[0], c.rows[1]}); break;
      default: frame = std::make_unique<Frame<>>(std::initializer_list<std::string>{c.rows[0], c.rows[1], c.rows[2]});
    }
    frame->border->populate();
    const std::vector<std::string> pieces = frame->pieces();
    EXPECT_EQ(keyCounts(pieces), c.counts);
    for (const std::string& piece : c.holds)
      EXPECT_NE(std::find(pieces.begin(), pieces.end(), piece), pieces.end()) << piece;
  }
}

TEST_F(BorderTest, CornersComeFirstThenLinesRowByRow) {
  Frame<> frame({"..", ".#"});
  frame.border->populate();
  const std::vector<std::string> pieces = frame.pieces();
  ASSERT_EQ(pieces.size(), 14u);
  // Row by row, diagonals top-left, top-right, bottom-left, bottom-right.
  EXPECT_EQ(pieces[0], "-- -1,-1 @0,0");
  EXPECT_EQ(pieces[1], "++ 1,1 @64,64");
  EXPECT_EQ(pieces[2], "-- 2,-1 @128,0");
  // Lines per cell top, bottom, left, right.
  EXPECT_EQ(pieces[6].substr(0, 6), "l 0,-1");
  EXPECT_EQ(pieces[7].substr(0, 6), "l -1,0");
  EXPECT_EQ(pieces[8].substr(0, 6), "l 1,-1");
}

TEST_F(BorderTest, PlatformNeighboursGoToTheBackBatch) {
  Frame<> frame({"...", ".p.", "..."});
  frame.border->populate();
  // The four inner corners and the four lines round the platform lie under the cells.
  std::vector<std::string> back = frame.back();
  std::sort(back.begin(), back.end());
  EXPECT_EQ(back, (std::vector<std::string>{"116,116 12x12", "116,64 12x12", "116,73 12x46", "64,116 12x12",
                                            "64,64 12x12", "64,73 12x46", "73,116 46x12", "73,64 46x12"}));
  // The platform cell has no lines of its own.
  for (const std::string& piece : frame.pieces())
    for (const char* own : {"@96,58 ", "@96,134 ", "@58,96 ", "@134,96 "})
      EXPECT_EQ(piece.find(own), std::string::npos) << piece;
}

// The title's pieces with the engine's own neighbour tests ('p' for a platform).
class EngineNeighbourCodes : public pollek::graphics::layers::PollekkFieldBorder {
 public:
  char getKeyNeighbourCorner(int x, int y) override { return FieldBorder::getKeyNeighbourCorner(x, y); }
  bool getNeedCheckCorner(int x, int y) override { return FieldBorder::getNeedCheckCorner(x, y); }
};

TEST_F(BorderTest, WithTheEngineCodesAPlatformGetsNoCornersButItsLinesStay) {
  Frame<EngineNeighbourCodes> frame({"...", ".p.", "..."});
  frame.border->populate();
  EXPECT_EQ(keyCounts(frame.pieces()), (std::map<std::string, int>{{"--", 4}, {"l", 16}}));
  // The four lines towards the platform, under the cells.
  EXPECT_EQ(frame.back().size(), 4u);
}

TEST_F(BorderTest, TheWholeAreaInViewIsFramedByTheOutlineOnce) {
  Frame<> frame({"...", "...", "..."});
  frame.border->populate();
  std::vector<std::string> front = frame.front();
  std::sort(front.begin(), front.end());
  std::vector<std::string> expected{
      // The four corners (the outer pictures, turned) and three lines per side.
      "-12,-12 12x12", "192,-12 12x12", "-12,192 12x12", "192,192 12x12", "0,-12 64x12",   "64,-12 64x12",
      "128,-12 64x12", "0,192 64x12",   "64,192 64x12",  "128,192 64x12", "-12,0 12x64",   "-12,64 12x64",
      "-12,128 12x64", "192,0 12x64",   "192,64 12x64",  "192,128 12x64"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(front, expected);
  EXPECT_TRUE(frame.back().empty());
}

TEST_F(BorderTest, AHoleOnTheViewsEdgeBreaksTheOutlineWithCorners) {
  Frame<> frame({"..#..", "....."});
  frame.border->populate();
  const std::vector<std::string> front = frame.front();
  auto has = [&](const char* quad) { return std::find(front.begin(), front.end(), quad) != front.end(); };
  // The top line stops at the hole with a corner and starts again after it with one.
  EXPECT_TRUE(has("128,-12 12x12"));
  EXPECT_TRUE(has("180,-12 12x12"));
  for (const char* line : {"0,-12 64x12", "64,-12 64x12", "192,-12 64x12", "256,-12 64x12"}) EXPECT_TRUE(has(line)) << line;
  EXPECT_FALSE(has("128,-12 64x12"));
  // The hole's sides and its inner corners come from the inner pass.
  EXPECT_TRUE(has("128,0 12x55"));
  EXPECT_TRUE(has("128,52 12x12"));
}

TEST_F(BorderTest, AnInnerHoleIsDrawnByTheInnerPass) {
  Frame<> frame({"...", ".#.", "..."});
  frame.border->populate();
  const std::vector<std::string> front = frame.front();
  // 16 outline quads, then the hole's four corners and four shortened lines.
  EXPECT_EQ(front.size(), 24u);
  for (const char* quad : {"64,64 12x12", "116,116 12x12", "73,64 46x12", "116,73 12x46"})
    EXPECT_NE(std::find(front.begin(), front.end(), quad), front.end()) << quad;
}

TEST_F(BorderTest, OnATallBoardTheOutlineFollowsTheCameraView) {
  // Three rows of six in view, the board moved up by a cell and a half.
  Frame<> frame({"...", "...", "...", "...", "...", "..."});
  frame.table->setActiveSize(3, 3);
  frame.border->layerFront->y(-96);
  frame.border->populate();
  const std::vector<std::string> front = frame.front();
  EXPECT_EQ(front.size(), 18u);
  // The top outline lies on the view's upper edge (row 1's middle), the bottom
  // one on its lower edge; the side lines are cut to the view.
  for (const char* quad : {"-12,84 12x12", "0,84 64x12", "128,84 64x12", "192,84 12x12", "0,288 64x12",
                           "-12,288 12x12", "-12,96 12x32", "-12,128 12x64", "-12,256 12x32", "192,256 12x32"})
    EXPECT_NE(std::find(front.begin(), front.end(), quad), front.end()) << quad;
  for (const Box& b : quadsOf(*frame.border->frontBatch())) {
    EXPECT_GE(b.top, 84 - 0.01f);
    EXPECT_LE(b.bottom, 300 + 0.01f);
  }
  // A line cut to half its length shows half of its picture.
  float whole = 0, cut = 0;
  for (const Box& b : quadsOf(*frame.border->frontBatch())) {
    if (describe(b) == "-12,128 12x64") whole = b.u1 - b.u0;
    if (describe(b) == "-12,96 12x32") cut = b.u1 - b.u0;
  }
  EXPECT_GT(whole, 0);
  EXPECT_NEAR(cut, whole / 2, 1e-5f);
  EXPECT_TRUE(frame.back().empty());
}

TEST_F(BorderTest, DuringACameraMoveTheFrameIsRedrawnEachFrame) {
  Frame<> frame({"...", "...", "...", "...", "...", "..."});
  frame.table->setActiveSize(3, 3);
  frame.border->populate();
  auto topLine = [&] {
    for (const Box& b : quadsOf(*frame.border->frontBatch()))
      if (b.left == 0 && b.right == 64 && b.bottom - b.top < 13) return b.top;
    return -1000.0f;
  };
  EXPECT_FLOAT_EQ(topLine(), -12);
  vantrel::graphics::M3GameEvent start(vantrel::graphics::M3GameEvent::CAMERA_MOVE_ANIMATION_START);
  frame.dispatcher->dispatchEvent(start);
  frame.border->layerFront->y(-32);
  juggler.advanceTime(1.0f / 60);
  EXPECT_FLOAT_EQ(topLine(), 20);
  EXPECT_TRUE(frame.border->cameraIsMoving());
  vantrel::graphics::M3GameEvent end(vantrel::graphics::M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE);
  frame.dispatcher->dispatchEvent(end);
  frame.border->layerFront->y(-64);
  juggler.advanceTime(1.0f / 60);
  // Still where the last analysis drew it: once the camera stops only populate redraws.
  EXPECT_FLOAT_EQ(topLine(), 20);
  frame.border->populate();
  EXPECT_FLOAT_EQ(topLine(), 52);
}

// Only the outer corner and the line: concave points get no piece.
class OuterAndLine : public FieldBorder {
 public:
  void initElementsConfigs() override {
    putConfig(OUT, std::make_shared<BorderElementConfig>(OUT, addPixelImage("border/corner_out", "right", "bottom"),
                                                         nullptr, 32, 0, false));
    putConfig(LINE, std::make_shared<BorderElementConfig>(LINE, addPixelImage("border/line"),
                                                          addPixelImage("border/line"), 38, 0, true));
  }
};

// The title's pieces without the corner of border type 1.
class WithoutSecondCorner : public pollek::graphics::layers::PollekkFieldBorder {
 public:
  void initElementsConfigs() override {
    PollekkFieldBorder::initElementsConfigs();
    _elementsConfigs.erase(OUT_SECOND);
  }
};

// Only corners: no line configuration at all.
class CornersOnly : public FieldBorder {
 public:
  void initElementsConfigs() override {
    putConfig(OUT, std::make_shared<BorderElementConfig>(OUT, addPixelImage("border/corner_out", "right", "bottom"),
                                                         nullptr, 32, 0, false));
  }
};

TEST_F(BorderTest, WithoutAnInnerCornerTheLinesKeepTheirLength) {
  LogCapture log;
  Frame<OuterAndLine> frame({"..", ".#"});
  frame.border->populate();
  const std::vector<std::string> pieces = frame.pieces();
  EXPECT_EQ(keyCounts(pieces), (std::map<std::string, int>{{"--", 5}, {"l", 8}}));
  EXPECT_NE(std::find(pieces.begin(), pieces.end(), "l 1,1 @96,70 [64,64 64x12]"), pieces.end());
  // Leaving out a kind of piece the title never asks for is no fault.
  EXPECT_EQ(log.count("No border configuration"), 0);
}

TEST_F(BorderTest, AConfigurationLackingAKeySkipsItsPiecesWithALogLine) {
  {
    LogCapture log;
    Frame<WithoutSecondCorner> frame({"1.", ".."});
    frame.border->populate();
    frame.border->populate();
    const std::vector<std::string> pieces = frame.pieces();
    EXPECT_EQ(keyCounts(pieces).count("--s"), 0u);
    EXPECT_EQ(keyCounts(pieces)["--"], 5);
    // Once per key, however often the board is analysed and drawn.
    EXPECT_EQ(log.count("No border configuration \"--s\""), 1) << ::testing::PrintToString(log.lines);
    // The outline's corner of that cell is skipped too; the frame's other pieces stand.
    EXPECT_EQ(frame.front().size(), 11u);
  }
  {
    LogCapture log;
    Frame<CornersOnly> frame({"..", ".."});
    frame.border->populate();
    EXPECT_EQ(keyCounts(frame.pieces()), (std::map<std::string, int>{{"--", 4}}));
    EXPECT_EQ(log.count("No border configuration \"l\""), 1);
    // Corners alone: the outline draws its four corners and no line.
    EXPECT_EQ(frame.front().size(), 4u);
  }
}

TEST_F(BorderTest, TheEngineBorderHasNoPiecesOfItsOwn) {
  auto border = std::make_shared<FieldBorder>();
  EXPECT_EQ(testsupport::errorText([&] { border->init(); }), "Override me");
  border->dispose();
}

}  // namespace
}  // namespace bordertest
