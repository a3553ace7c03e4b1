#pragma once
// Every progress test starts from a fresh program state: empty store, fresh singletons, an empty
// Registry and a clock frozen at a known local time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"

#include "../support/TempDir.h"
#include "KilledAtWrite.h"

inline void resetProgressSingletons() {
    PlayerModel::resetForTests();
    Vehicles::resetForTests();
    Levels::resetForTests();
    TrainingLevels::resetForTests();
    GameSettings::resetForTests();
    Registry::resetForTests();
}

inline int runKilledAtWrite(const std::filesystem::path& dir, int n, const std::function<void()>& act) {
    return runKilledAtWrite(dir, n, act, resetProgressSingletons);
}

class ProgressTest : public ::testing::Test {
  protected:
    static DateTime t0() { return *DateTime::fromFields(2026, 12, 23, 14, 5, 9); }

    void SetUp() override {
        Store::openMemory();
        resetProgressSingletons();
        Clock::set(t0());
        Log::clearRecent();
    }
    void TearDown() override {
        resetProgressSingletons();
        Clock::reset();
        Store::close();
    }
    // A new start of the game on the same store: the singletons are built again.
    void restartGame() { resetProgressSingletons(); }
};
