/*
 * Gives the parser tests a board and a scripted generator, so that a test can set up one cell from
 * JSON and look at the result. `apply` refills the table, wraps the record in a data source and
 * runs `setLevel`; `stoneAfter` goes on to the cell's stone. A test fills the generator's answers
 * before applying and reads its recorded questions afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/generators/GeneratorContainer.h"

// A generator that answers what a test sets up and records what it was asked.
class FakeGenerator : public vantrel::game::generators::GeneratorContainer {
 public:
  const vantrel::game::StoneType* getPatternStoneType(int pattern) override {
    // Recorded before the lookup, so a pattern without an answer, which yields null, still shows
    // up as asked.
    patternAsks.push_back(pattern);
    auto found = patterns.find(pattern);
    return found == patterns.end() ? nullptr : found->second;
  }
  std::shared_ptr<vantrel::game::GameStone> getRune(bool firstRune, bool chest) override {
    runeAsks.emplace_back(firstRune, chest);
    // Every call hands out the same stone, so two cells that ask for a rune would share one
    // object.
    return rune;
  }
  std::shared_ptr<StoneList> getSpecialArrowThumbnailStones(int x, int y) override {
    arrowAsks.emplace_back(x, y);
    return arrowStones;
  }
  void decreaseAvailableCounters(vantrel::game::GameStone*) override { ++decreased; }
  StonePtr nextFallStone(int, int) override { return nullptr; }
  StonePtr nextStartStone(int, int, const vantrel::game::StoneEffect*) override { return nullptr; }
  StonePtr getShuffleStone(int, int) override { return nullptr; }
  const vantrel::game::StoneType* getStoneTypeForCombination(vantrel::game::Combination&, bool) override {
    return nullptr;
  }
  void increaseAvailableCounters(vantrel::game::GameStone*) override {}
  void dispose() override {}

  std::map<int, const vantrel::game::StoneType*> patterns;
  std::shared_ptr<vantrel::game::GameStone> rune;
  std::shared_ptr<StoneList> arrowStones;
  std::vector<int> patternAsks;
  std::vector<std::pair<bool, bool>> runeAsks;
  std::vector<std::pair<int, int>> arrowAsks;
  int decreased = 0;
};

class ParsersTest : public ::testing::Test {
 protected:
  static foundation::Value json(const char* text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

  // Applies one cell record at (x, y) the way the board builder does, on
  // fresh cells.
  vantrel::game::GameCell* apply(const foundation::Value& cfg, bool saveColor = false, bool withGenerator = false,
                                 int x = 1, int y = 1) {
    table.fillCells();
    vantrel::game::FieldTable::RecordList records{
        std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(x, y, cfg)};
    // The generator takes part only on request. Its recorded questions and `decreased` add up over
    // several calls within a test. The record list is local and passed by address, so it lives
    // only until `apply` returns.
    table.setLevel(&records, withGenerator ? &generator : nullptr, saveColor);
    return table.getCell(x, y);
  }
  vantrel::game::GameCell* apply(const char* cfg, bool saveColor = false, bool withGenerator = false, int x = 1,
                                 int y = 1) {
    return apply(json(cfg), saveColor, withGenerator, x, y);
  }
  vantrel::game::GameStone* stoneAfter(const char* cfg, bool saveColor = false, bool withGenerator = false) {
    // The returned pointer owns nothing, so it must not be used once the stone has been released,
    // for instance after another `apply`.
    return apply(cfg, saveColor, withGenerator)->getStone().get();
  }

  vantrel::game::FieldTable table;
  FakeGenerator generator;
};
