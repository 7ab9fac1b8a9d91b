#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/objects/ArmatureData.h"
#include "animation/objects/DisplayData.h"

namespace rig::objects {

// One skeleton file: its name and armatures.
class RigData {
 public:
  RigData() = default;
  RigData(const RigData&) = delete;
  RigData& operator=(const RigData&) = delete;
  virtual ~RigData() = default;

  virtual void dispose();
  virtual const std::vector<std::shared_ptr<ArmatureData>>& armatureDataList() const { return _armatureDataList; }
  // An empty name gives the first armature; otherwise last to first.
  virtual ArmatureData* getArmatureDataByName(const std::string& name) const;
  // Null, or an armature already listed, throws ArgumentError.
  virtual void addArmatureData(std::shared_ptr<ArmatureData> armature);
  virtual void removeArmatureData(const ArmatureData* armature);
  virtual void removeArmatureDataByName(const std::string& name);
  virtual DisplayData* getDisplayDataByName(const std::string& name) const;
  virtual void addDisplayData(std::shared_ptr<DisplayData> display);
  virtual void removeDisplayDataByName(const std::string& name);
  virtual void removeAllDisplayData() { _displayDataDictionary.clear(); }

  std::string name;
  bool isGlobalData = false;

 private:
  std::vector<std::shared_ptr<ArmatureData>> _armatureDataList;
  std::unordered_map<std::string, std::shared_ptr<DisplayData>> _displayDataDictionary;
};

}  // namespace rig::objects
