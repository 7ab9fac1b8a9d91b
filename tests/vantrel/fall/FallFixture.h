#pragma once
// Falls on boards drawn as text. Two drawings of the same size: the stones
// (BoardFixture characters, plus F for a free flower) and the cells:
//   .  plain cell, falling down     v  spawn cell (drop arrow)
//   <  >  ^  cell falling left, right, up
//   i  o  teleport entrance / exit of id 1 (I, O: id 2)
//   b  blockEmptyFall               l  cell with lockFall
//   c  clinch that closes the way down
// step() runs one fall step and then completes it the way the timeline
// does, so consecutive steps see every stone unlocked again.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/field/FieldFixture.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace falltest {

using namespace vantrel::game;
using Rows = std::vector<std::string>;

inline char charOf(const GameCell* cell) {
  if (!cell) return ' ';
  if (cell->isNull) return '#';
  const GameStone* stone = cell->getStone().get();
  if (!stone) return '_';
  const StoneType* t = stone->getStoneType();
  if (t == StoneType::EMPTY) return '.';
  if (t == StoneType::FLOWER) return 'F';
  if (t == StoneType::LOCK) return 'L';
  if (t == StoneType::RED) return 'R';
  if (t == StoneType::GREEN) return 'G';
  if (t == StoneType::BLUE) return 'B';
  if (t == StoneType::YELLOW) return 'Y';
  if (t == StoneType::ORANGE) return 'O';
  if (t == StoneType::PURPLE) return 'P';
  if (t == StoneType::PINK) return 'K';
  return '?';
}

inline const StoneType* typeOf(char c) {
  switch (c) {
    case 'G': return StoneType::GREEN;
    case 'B': return StoneType::BLUE;
    case 'Y': return StoneType::YELLOW;
    case 'O': return StoneType::ORANGE;
    case 'P': return StoneType::PURPLE;
    case 'K': return StoneType::PINK;
    case '.': return StoneType::EMPTY;
    default: return StoneType::RED;
  }
}

// New stones in the order the test lists them (then red), and the unique
// stone answers.
class SpawnGenerator : public fieldtest::FakeGenerator {
 public:
  using FakeGenerator::FakeGenerator;
  StonePtr nextFallStone(int x, int y) override {
    char c = 'R';
    if (!next.empty()) {
      c = next.front();
      next.pop_front();
    }
    ++fallStones;
    return std::make_shared<GameStone>(typeOf(c), x, y);
  }
  bool needCreateUnique(bool) override { return percent > 0; }
  int uniqueStonePercent() const override { return percent; }
  StonePtr nextUniqueStone(int x, int y, GameStone*) override {
    ++uniqueAsked;
    return unique ? std::make_shared<GameStone>(unique, x, y) : nullptr;
  }
  void increaseAvailableCounters(GameStone*) override {}
  void decreaseAvailableCounters(GameStone*) override {}

  std::deque<char> next;
  int fallStones = 0;
  int percent = 0;
  const StoneType* unique = nullptr;
  int uniqueAsked = 0;
};

// Counts the draws on the game stream.
class CountingRandom : public generators::RandomGenerator {
 public:
  double nextDouble() override {
    ++draws;
    return RandomGenerator::nextDouble();
  }
  int nextInt(int max) override {
    ++draws;
    return RandomGenerator::nextInt(max);
  }
  int draws = 0;
};

struct FallBoard {
  FallBoard() {
    generator = std::make_shared<SpawnGenerator>(level.journal);
    random = std::make_shared<CountingRandom>();
    random->initSeed(7);
    fieldtest::mapValue<generators::GeneratorContainer>(*level.injector, generator);
    fieldtest::mapValue<generators::RandomGenerator>(*level.injector, random);
    fieldtest::mapValue<vantrel::FieldBuilderDO>(*level.injector, builderDo);
    level.field = level.injector->instantiateUnmapped<GameField>();
    finder = level.injector->instantiateUnmapped<StepStonePathFinder>();
  }

  // The stones, and optionally the cells (same size); then the finder is set
  // up as the board's set-up does it.
  void draw(std::initializer_list<std::string> stones, std::initializer_list<std::string> cells = {}) {
    Rows rows;
    for (const std::string& row : stones) {
      std::string plain = row;
      for (char& c : plain)
        if (c == 'F') c = '.';
      rows.push_back(plain);
    }
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    level.field->setLevelSize(width, height);
    level.field->setActiveSize(width, height);
    int y = 0;
    for (const std::string& row : stones) {
      for (int x = 0; x < width; ++x) {
        GameCell& cell = *level.field->getCell(x, y);
        if (row[static_cast<std::size_t>(x)] == 'F') {
          cell.isNull = false;
          cell.putStone(std::make_shared<GameStone>(StoneType::FLOWER, x, y));
        } else {
          fixture::drawCell(cell, row[static_cast<std::size_t>(x)]);
        }
      }
      ++y;
    }
    y = 0;
    for (const std::string& row : cells) {
      for (int x = 0; x < width; ++x) markCell(*level.field->getCell(x, y), row[static_cast<std::size_t>(x)]);
      ++y;
    }
    level.stoneCounter->update();
    finder->setField(level.field.get());
    finder->buildTeleportsDirections();
    finder->findSpawnPoint();
  }

  static void markCell(GameCell& cell, char c) {
    switch (c) {
      case 'v':
        cell.dropData = std::make_shared<stonesComponents::DropData>(CellDropArrowType::REGULAR, nullptr);
        break;
      case '<': cell.setDirection(Direction::LEFT); break;
      case '>': cell.setDirection(Direction::RIGHT); break;
      case '^': cell.setDirection(Direction::TOP); break;
      case 'i': cell.teleportInId = 1; break;
      case 'o': cell.teleportOutId = 1; break;
      case 'I': cell.teleportInId = 2; break;
      case 'O': cell.teleportOutId = 2; break;
      case 'b': cell.blockEmptyFall = true; break;
      case 'l': cell.lockFall = true; break;
      case 'c': cell.clinchId = 1; break;
      default: break;
    }
  }

  Rows rows() const {
    Rows out;
    FieldTable* table = level.field->table();
    for (int y = 0; y < table->height(); ++y) {
      std::string row;
      for (int x = 0; x < table->width(); ++x) row += charOf(table->getCell(x, y));
      out.push_back(row);
    }
    return out;
  }

  // "x,y" per item; f: passes a gap, t: teleport point, h: not visible.
  static std::string pathText(const GameStone& stone) {
    std::string out;
    for (const auto& item : stone.movePath) {
      if (!out.empty()) out += ' ';
      out += std::to_string(item->posX) + "," + std::to_string(item->posY);
      if (item->fallThu) out += 'f';
      if (item->teleport) out += 't';
      if (!item->visible) out += 'h';
    }
    return out;
  }

  // One step as the timeline starts it: the moved stones are fall-locked and
  // get a fresh path. Answers how many stones moved; paths[x,y] holds the
  // path of the stone now at (x, y).
  std::size_t begin() {
    paths.clear();
    const auto& movedStones = finder->findStonesPaths();
    for (const GameStonePtr& stone : movedStones) {
      paths[std::to_string(stone->posX()) + "," + std::to_string(stone->posY())] = pathText(*stone);
      PathItemPool::releasePathItems(stone->movePath);
      stone->movePath.clear();
      stone->lockFall = true;
      pending.push_back(stone);
    }
    return movedStones.size();
  }
  // The end of the step of every stone begun so far.
  void complete() {
    for (const GameStonePtr& stone : pending) {
      stone->lockFall = false;
      stone->finishFall = true;
      if (stone->spawnedCell) {
        stone->spawnedCell->spawnLocked = false;
        stone->spawnedCell = nullptr;
      }
    }
    pending.clear();
  }
  std::size_t step() {
    const std::size_t count = begin();
    complete();
    return count;
  }

  // Steps until nothing moves; answers the number of steps that moved.
  int settle(int limit = 200) {
    int steps = 0;
    while (steps < limit && step() > 0) ++steps;
    return steps;
  }

  std::string path(int x, int y) const {
    auto it = paths.find(std::to_string(x) + "," + std::to_string(y));
    return it == paths.end() ? std::string("-") : it->second;
  }
  GameStonePtr stone(int x, int y) const { return level.field->getStone(x, y); }
  GameCell* cell(int x, int y) const { return level.field->getCell(x, y); }

  fieldtest::Level level;
  std::shared_ptr<SpawnGenerator> generator;
  std::shared_ptr<CountingRandom> random;
  std::shared_ptr<vantrel::FieldBuilderDO> builderDo = std::make_shared<vantrel::FieldBuilderDO>();
  std::shared_ptr<StepStonePathFinder> finder;
  std::map<std::string, std::string> paths;
  std::vector<GameStonePtr> pending;
};

}  // namespace falltest
