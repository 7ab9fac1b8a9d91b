/*
 * Checks the particle and panel files in the generated content, then runs the generator itself as
 * a child process to check its exit codes. The first two tests only read the content folder. The
 * last one works on a copy of the sources in a temporary folder, breaks one input at a time, and
 * expects 0 for success, 1 for bad input and 2 for missing arguments.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ContentFiles.h"

using namespace display_content_test;
namespace fs = std::filesystem;

TEST(ParticleOutput, GlowConfigurationsSpreadAlongTheirEdge) {
  struct Case {
    const char* file;
    // The variance lies along one axis only: 32 there and exactly 0 on the other, so the glow
    // stays a line.
    double xVariance, yVariance;
  } cases[] = {{"particle_horizontal.pex", 32, 0}, {"particle_vertical.pex", 0, 32}};
  for (const auto& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((contentDir() / "misc" / "particles" / c.file).c_str())) << c.file;
    const auto spread = doc.select_node("//sourcePositionVariance").node();
    EXPECT_EQ(spread.attribute("x").as_double(), c.xVariance) << c.file;
    EXPECT_EQ(spread.attribute("y").as_double(), c.yVariance) << c.file;
    EXPECT_GT(doc.select_node("//maxParticles").node().attribute("value").as_int(), 0);
    EXPECT_TRUE(doc.select_node("//FinishParticleSizeVariance").node());
  }
  const Image glow = readPng(contentDir() / "misc" / "particles" / "field_glow_particle.png");
  ASSERT_EQ(glow.width, 32);
  // Pixel (16, 16) is the middle of the 32 x 32 image; the glow must be strong there and gone at
  // the corner.
  EXPECT_GT(glow.alpha(16, 16), 200);
  EXPECT_EQ(glow.alpha(0, 0), 0);
}

TEST(PanelOutput, EveryPanelHasItsTextureAndAGridInsideIt) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((contentDir() / "panels" / "panels.xml").c_str()));
  int count = 0;
  for (auto p : doc.child("panels").children("panel")) {
    ++count;
    const Image img = readPng(contentDir() / "panels" / p.attribute("file").value());
    // An unreadable PNG has width 0 and stops the test here, before its pixels are indexed.
    ASSERT_EQ(img.width, p.attribute("width").as_int()) << p.attribute("name").value();
    ASSERT_EQ(img.height, p.attribute("height").as_int());
    const int gx = p.attribute("gridX").as_int(), gy = p.attribute("gridY").as_int();
    const int gw = p.attribute("gridWidth").as_int(), gh = p.attribute("gridHeight").as_int();
    // A missing attribute reads as 0, so these checks also catch a panel with no grid size.
    EXPECT_GT(gw, 0);
    EXPECT_GT(gh, 0);
    EXPECT_LE(gx + gw, img.width);
    EXPECT_LE(gy + gh, img.height);
    EXPECT_EQ(img.alpha(img.width / 2, img.height / 2) > 0, true);  // filled centre
    EXPECT_LT(img.alpha(0, 0), 64);                                  // rounded corner
  }
  // Keeps the loop from passing on an empty list.
  EXPECT_GE(count, 2);
  // The hint bubble's grid.
  const auto bubble = doc.select_node("//panel[@name='hint_bubble']").node();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(std::string(bubble.attribute("gridX").value()) + "," + bubble.attribute("gridY").value() + "," +
                bubble.attribute("gridWidth").value() + "," + bubble.attribute("gridHeight").value(),
            "10,10,9,14");
}

namespace {
int run(const std::string& args) {
  const int status = std::system((std::string(M3_TEST_MAKE_DISPLAY_CONTENT) + " " + args + " >/dev/null 2>&1").c_str());
  // std::system returns a wait status, not the exit code. A child that did not exit normally gives
  // -1, which matches none of the expected codes.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(MakeDisplayContent, ExitCodes) {
  EXPECT_EQ(run("--help"), 0);
  EXPECT_EQ(run(""), 2);
  // The process id keeps parallel runs apart; what an earlier run with the same id left behind is
  // cleared first.
  const fs::path tmp = fs::temp_directory_path() / ("m3_display_content_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  fs::create_directories(tmp / "src");
  fs::copy(sourceDir() / "fonts", tmp / "src" / "fonts", fs::copy_options::recursive);
  fs::copy(sourceDir() / "particles", tmp / "src" / "particles", fs::copy_options::recursive);
  fs::copy(sourceDir() / "panels", tmp / "src" / "panels", fs::copy_options::recursive);
  EXPECT_EQ(run((tmp / "src").string() + " " + (tmp / "out").string()), 0);
  EXPECT_TRUE(fs::exists(tmp / "out" / "Embed" / "lumenLibs" / "fonts" / "mini.xml"));
  // A grid wider than its texture, then a particle configuration without a key.
  {
    // The grid starts at 10 and is 25 wide, so it ends at 35 in a texture of 30. Opening the
    // stream replaces the good list, and the temporary closes at the end of the statement, so the
    // file is complete before the tool runs.
    std::ofstream(tmp / "src" / "panels" / "panels.txt") << "bad | 30 | 30 | 10,10,25,10 | 4 | 1 | FFFFFFFF | 000000FF\n";
  }
  EXPECT_EQ(run((tmp / "src").string() + " " + (tmp / "out2").string()), 1);
  // The good panel list goes back first, so the next failure can come only from the particle file.
  // Without overwrite_existing the copy would fail on the file already there.
  fs::copy(sourceDir() / "panels" / "panels.txt", tmp / "src" / "panels" / "panels.txt", fs::copy_options::overwrite_existing);
  {
    std::ofstream(tmp / "src" / "particles" / "broken.pex") << "<particleEmitterConfig><speed value=\"1\"/></particleEmitterConfig>";
  }
  EXPECT_EQ(run((tmp / "src").string() + " " + (tmp / "out3").string()), 1);
  fs::remove_all(tmp);
}
