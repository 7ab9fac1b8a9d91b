#include <gtest/gtest.h>

#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/windows/ComixDialogData.h"

using vantrel::DataSources;

namespace {

const char* LEVEL =
    R"({"mechanicsMode":"old","schema":{"width":2,"height":3,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},)"
    R"("requirements":[{"type":"stone","stone":"red","count":5},{"type":"boss_fight","count":1}],"img":4})";

TEST(DataSourcesTest, JsonLevelFillsEveryBlock) {
  DataSources data;
  EXPECT_TRUE(data.levelData()->empty());
  data.parseData(LEVEL);
  EXPECT_EQ(data.mechanicsMode(), "old");
  EXPECT_EQ(data.levelData()->size(), 1u);
  EXPECT_EQ(data.levelSize()->height, 3);
  EXPECT_EQ(data.backgroundId(), 4);
  EXPECT_EQ(data.horn()->count, 1);
  EXPECT_TRUE(data.isEvilHandEnabled());
  EXPECT_EQ(data.comixData(), vantrel::windows::ComixDialogData::NONE);
  EXPECT_EQ(data.cameras()->mode, "default");
  EXPECT_EQ(data.boosters(), nullptr);
  EXPECT_TRUE(data.hasRequirement("boss_fight"));
  EXPECT_FALSE(data.hasRequirement("moves"));
  EXPECT_FALSE(DataSources().hasRequirement("boss_fight"));
}

TEST(DataSourcesTest, GoalsAreHandedOutAsCopies) {
  DataSources data;
  data.parseData(LEVEL);
  auto first = data.requirements();
  auto second = data.requirements();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1], second[1]);
  first.erase(first.begin());
  EXPECT_EQ(data.requirements().size(), 2u);
  EXPECT_EQ(second.size(), 2u);
}

TEST(DataSourcesTest, OnlyALeadingBracketMeansXml) {
  // The XML reader takes the first block and then misses the board.
  DataSources xml;
  EXPECT_THROW(xml.parseData("<level><mechanicsMode>old</mechanicsMode></level>"), vantrel::misc::XMLParseError);
  EXPECT_EQ(xml.mechanicsMode(), "old");

  // " <" goes to the JSON reader, which finds no object and so no board.
  DataSources json;
  EXPECT_THROW(json.parseData(" <level><mechanicsMode>old</mechanicsMode></level>"), vantrel::misc::JsonFormatError);
  EXPECT_EQ(json.mechanicsMode(), "dynamic");
}

}  // namespace
