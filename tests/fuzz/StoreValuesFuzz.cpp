// Fuzz target: whatever values a store may hold under the game's keys (written by an older or newer
// build, edited by hand, damaged). Every value the player model, the settings and the catalogue read
// back must lie in its range, and the run report must be writable. The same values also go through a
// real SQLite store and must read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Keys.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/ProgressReport.h"
#include "progress/Registry.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"

namespace {

void expect(bool ok) {
    if (!ok) std::abort();
}

// The keys the game reads, with ids and names appended as the game appends them.
const std::vector<std::string>& gameKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (std::string_view s :
             {Keys::kPlayerFirstRun, Keys::kGameStartDatetime, Keys::kOwnMoney, Keys::kPlayerSavedPosition,
              Keys::kPlayerSavedRotation, Keys::kPlayerSavedHomeName, Keys::kPlayerAchievedMission,
              Keys::kPlayerRank, Keys::kCurrentTimeMode, Keys::kCurrentInputMode, Keys::kCurrentSpeedType,
              Keys::kQualityManagerQualityMode, Keys::kAlreadyInstalled, Keys::kPlaneSelectorMenu,
              Keys::kConnectionRefused})
            k.emplace_back(s);
        for (int id = 0; id < 12; ++id) k.push_back(Keys::vehicleIsBought(id));
        for (int id = 0; id < 30; ++id) k.push_back(Keys::levelStarsCount(id));
        for (const char* g : {"TAKEOFF", "FLIGHT", "LANDING"}) k.push_back(Keys::trainingCurrentLevelFor(g));
        k.push_back(Keys::homeIsBought("Capital Island"));
        return k;
    }();
    return keys;
}

std::shared_ptr<SqliteStore> sqlite;
std::filesystem::path sqliteDir;

// The file goes with the run (a crash leaves it for a look).
void removeSqlite() {
    sqlite.reset();
    std::error_code ignored;
    std::filesystem::remove_all(sqliteDir, ignored);
}

void resetSingletons() {
    PlayerModel::resetForTests();
    Vehicles::resetForTests();
    Levels::resetForTests();
    TrainingLevels::resetForTests();
    GameSettings::resetForTests();
    Registry::resetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setQuiet(true);
    // One file for the whole run, in memory when the machine has /dev/shm (a synced write each input).
    const std::filesystem::path shm = "/dev/shm";
    sqliteDir = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                ("aerolark-fuzz-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(sqliteDir);
    sqlite = SqliteStore::open(sqliteDir / Store::kFileName);
    std::atexit(removeSqlite);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    struct Value {
        std::string key;
        bool isInt;
        int number;
        std::string text;
    };
    std::vector<Value> values;
    while (in.remaining_bytes() > 0 && values.size() < 64) {
        Value v;
        const auto& keys = gameKeys();
        v.key = in.ConsumeBool() ? keys[in.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)]
                                 : in.ConsumeRandomLengthString(40);
        v.isInt = in.ConsumeBool();
        if (v.isInt)
            v.number = in.ConsumeIntegral<int>();
        else
            v.text = in.ConsumeRandomLengthString(200);
        values.push_back(std::move(v));
    }

    // The game's reads over a store holding these values.
    Store::openMemory();
    for (const Value& v : values) v.isInt ? Store::setInt(v.key, v.number) : Store::setString(v.key, v.text);
    resetSingletons();
    PlayerModel& player = PlayerModel::instance();
    const glm::vec3 p = player.getSavedPosition();
    expect(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    const glm::quat q = player.getSavedRotation();
    expect(std::isfinite(q.w) && std::abs(glm::length(q) - 1.0f) < 1e-3f);
    (void)player.getSavedHomeName();
    (void)player.getInstallDate();
    for (int id = 0; id < 30; ++id)
        expect(player.getStars(id) >= 0 && player.getStars(id) <= PlayerModel::kMaxStars);
    for (const std::string& g : TrainingLevels::groupNames()) {
        const int next = player.getTrainingCurrentLevelByGroup(g);
        expect(next >= 0 && next <= PlayerModel::kMaxTrainingProgress);
    }
    expect(player.achievedMission() >= 0 && player.achievedMission() <= PlayerModel::kMaxAchievedMission);
    expect(player.playerRank() >= 0 && player.playerRank() <= PlayerModel::kMaxRank);
    (void)GameSettings::instance().getTimeMode();
    (void)GameSettings::instance().getInputMode();
    (void)GameSettings::instance().getSpeedType();
    for (const auto& v : Vehicles::instance().all()) {
        (void)v->isBought();
        (void)v->isLocked();
        (void)v->getRemainingTimeToUnlock();
    }
    // Money changes are held at the 32-bit limits.
    player.earnMoney(in.ConsumeIntegral<int>());
    (void)progressReport().dump();
    resetSingletons();
    Store::close();

    // A real file keeps every value exactly; a key holds one value, read as the other type it is the
    // default.
    sqlite->begin();
    for (const Value& v : values)
        v.isInt ? sqlite->setInt(v.key, v.number) : sqlite->setString(v.key, v.text);
    sqlite->commit();
    std::map<std::string, const Value*> last;
    for (const Value& v : values) last[v.key] = &v;
    for (const auto& [key, v] : last) {
        if (v->isInt) {
            expect(sqlite->getInt(key) == v->number);
            expect(!sqlite->getString(key));
        } else {
            expect(sqlite->getString(key) == v->text);
            expect(!sqlite->getInt(key));
        }
    }
    return 0;
}
