#pragma once

namespace vantrel::game {

class CellColor;

// A cell's plain layers and flags, held in one block so that the board copy
// takes them in one assignment. Only trivially copyable values belong here;
// a cell's shared parts and tallied layers stay with GameCell.
struct CellPlainValues {
  int iceLevel = 0;
  int teleportInId = 0;
  int teleportOutId = 0;
  int puddleLevel = 0;
  const CellColor* cellColor = nullptr;
  int inkCounter = 0;
  int ghostSpawn = 0;
  double platformRotation = 0;
  int roadType = 0;
  int clinchId = 0;
  int spawnInARow = 0;
  bool lockFall = false;
  // Not part of the board: stone access and selection treat it as empty.
  bool isNull = false;
  bool destroyFromSquare = false;
  bool platformUnion = false;
  bool mirror = false;
  bool blockEmptyFall = false;
  bool platformEmpty = false;
  bool conveyorEmpty = false;
  bool isClone = false;
  bool activePoster = false;
  bool avaliableForPrimaryMove = false;
  bool spawnLocked = false;
  bool chestSpawnLocked = false;
};

}  // namespace vantrel::game
