/*
 * Turns lines of text into chains of font files by family name and checks which table a program
 * ends up with. Lines that repeat a name extend its chain in order, and the name * answers for
 * names that have no line. The tests move from parsed text to the built-in table and then to a
 * file named in the environment, which makeDynamicFont is run under as well.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/font/DynamicFonts.h"

#include "host/font/FontTable.h"

using host::font::FontTable;

TEST(FontTable, NamesChainsOfFacesWithRanges) {
  const auto table = FontTable::parse(
      "# comment\n"
      "Sans = /a.ttf 0600-06FF FE70\n"
      "\n"
      "Sans = /b.ttf   # any character\n"
      "* = /c.ttf\n");
  const auto& sans = table.faces("Sans");
  ASSERT_EQ(sans.size(), 2u);
  EXPECT_EQ(sans[0].file, "/a.ttf");
  EXPECT_TRUE(sans[0].covers(0x0628));
  EXPECT_TRUE(sans[0].covers(0xFE70));
  EXPECT_FALSE(sans[0].covers(0xFE71));
  EXPECT_FALSE(sans[0].covers('A'));
  EXPECT_TRUE(sans[1].ranges.empty());
  EXPECT_EQ(sans[1].file, "/b.ttf");
  EXPECT_TRUE(table.has("Sans"));
  // has() does not count the * line, although faces() falls back to it for the same name.
  EXPECT_FALSE(table.has("Serif"));
  ASSERT_EQ(table.faces("Serif").size(), 1u);
  EXPECT_EQ(table.faces("Serif")[0].file, "/c.ttf");
  EXPECT_TRUE(FontTable::parse("A = /a.ttf\n").faces("B").empty());
}

TEST(FontTable, RejectsMalformedLines) {
  // In order: no separator, no name, no file, a range running backwards, a digit that is not
  // hexadecimal, and a value one past the last code point, 10FFFF.
  for (const char* text : {"no equals sign\n", " = /a.ttf\n", "A =\n", "A = /a.ttf 06FF-0600\n",
                           "A = /a.ttf 12G4\n", "A = /a.ttf 110000\n"}) {
    EXPECT_THROW(FontTable::parse(text), std::runtime_error) << text;
  }
  EXPECT_THROW(FontTable::load("/nonexistent/fonts.table"), std::runtime_error);
}

TEST(FontTable, BuiltInTableStandsInForArialBold) {
  const auto table = FontTable::parse(FontTable::builtInText());
  const auto& faces = table.faces("Arial Bold");
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].file, "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf");
  EXPECT_TRUE(faces[0].covers(0x0628));
  EXPECT_TRUE(faces[0].covers(0xFE91));
  EXPECT_EQ(faces[1].file, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TEST(FontTable, StandardTableComesFromTheFileNamedInTheEnvironment) {
  const auto path = std::filesystem::temp_directory_path() / ("m3_font_table_" + std::to_string(::getpid()));
  std::ofstream(path) << "Arial Bold = /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n";
  ::setenv("M3_FONT_TABLE", path.c_str(), 1);
  const auto table = FontTable::standard();
  const auto font = host::font::makeDynamicFont("Arial Bold", 40);
  ::unsetenv("M3_FONT_TABLE");
  // Variable and file are cleared before the first ASSERT, since a failing one returns at once and
  // would leave them for later tests.
  std::filesystem::remove(path);
  ASSERT_EQ(table.faces("Arial Bold").size(), 1u);
  EXPECT_EQ(table.faces("Arial Bold")[0].file, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(font->name(), "Arial Bold");
  EXPECT_EQ(FontTable::standard().faces("Arial Bold").size(), 2u);  // the built-in table again
}
