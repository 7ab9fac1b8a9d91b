#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "host/system/PreferencesStore.h"

namespace testsupport {

// Every test gets an empty data folder of its own, a fresh preferences
// store over it and a juggler that drives the delayed-call clock.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/m3-data-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    host::system::DataFolder::setInternalPath(folder);
    host::system::DataFolder::setStandardPath("");
    host::system::PreferencesStore::reload();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
  }
  void TearDown() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
    host::system::FileLayer::setFaultHook(nullptr);
    host::system::FileLayer::setDiskFull(false);
    host::system::PreferencesStore::reload();
    host::system::FileLayer::removeTree(folder);
    host::system::DataFolder::setInternalPath("");
  }
  void step(float seconds = 0.1f) { juggler.advanceTime(seconds); }

  std::string folder;
  lumen::animation::Juggler juggler;
};

// Thrown by a fault hook: the operation stops where a kill would stop it.
struct Interrupted {};

}  // namespace testsupport
