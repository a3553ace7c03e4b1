// The store's file: restarts, killed processes, damaged and unusable files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "../support/TempDir.h"
#include "platform/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace {

// Runs `body` in a child process (a separate run of the game, as far as the file can tell) and waits
// for it. The child ends with _exit, so nothing of it is closed or flushed on its way out unless
// `body` does that itself. Returns the child's wait status.
int inChild(const std::function<void()>& body) {
    // The parent's own store ends up closed as well, so a test has to open it again after this
    // returns before it reads anything.
    Store::close();  // an SQLite handle must not be shared across fork
    const pid_t pid = fork();
    if (pid == 0) {
        Log::setQuiet(true);
        // The child works on a copy of the parent's memory: whatever `body` changes in captured
        // variables is lost, and only the store's file and the wait status carry results back.
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Reads in binary mode so that comparisons hold byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes `bytes` from offset `at`. With `truncate` the file is created or emptied first; without
// it the file must already exist, and the bytes outside the written range stay as they were.
void writeAll(const fs::path& p, const std::string& bytes, std::streamoff at = 0, bool truncate = true) {
    std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out |
                            (truncate ? std::ios::trunc : std::ios::openmode{}));
    out.seekp(at);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The same seed gives the same bytes on every run, so a failure can be repeated; different seeds
// keep the files of one test apart.
std::string garbage(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    // The cast keeps the low eight bits of each 32-bit number, so any byte value can turn up, zero
    // included.
    for (char& c : s) c = char(rng());
    return s;
}

// The damaged files set aside in `dir` (their -wal and -shm companions not counted).
std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        // The name is matched by its start, because what follows the dash differs from one damaged
        // file to the next.
        if (name.starts_with("store.sqlite3.damaged-") && !companion) out.push_back(e.path());
    }
    return out;
}

TEST(StoreFile, ValuesSurviveARestart) {
    TempDir dir;
    // The values are written in a child process so that the parent can only get them back from the
    // file, not from anything left in memory.
    const int status = inChild([&] {
        Store::open(dir.path() / "nested" / "data");  // the folder is created
        Store::setInt("own_money", 50000);
        Store::setString("game_start_datetime", "2026-12-23 14:05:09");
        Store::close();
    });
    // A normal exit rules out a crash in the child, which would otherwise show up below as missing
    // values.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(fs::exists(dir.path() / "nested" / "data" / Store::kFileName));
    ASSERT_TRUE(Store::open(dir.path() / "nested" / "data"));
    EXPECT_EQ(Store::getInt("own_money"), 50000);
    EXPECT_EQ(Store::getString("game_start_datetime"), "2026-12-23 14:05:09");
    EXPECT_EQ(Store::filePath(), dir.path() / "nested" / "data" / Store::kFileName);
    Store::close();
}

TEST(StoreFile, AKilledProcessLosesNothingItWrote) {
    TempDir dir;
    const int status = inChild([&] {
        Store::open(dir.path());
        for (int i = 0; i < 50; ++i) Store::setInt("level_stars_count_" + std::to_string(i), i % 4);
        Store::setString("player_saved_home_name", "Meteor Station");
        // Killed with the store open and nothing closed or saved, as a phone ends an app.
        kill(getpid(), SIGKILL);
    });
    // Death by signal proves that the child got as far as the kill: had it run past it, inChild
    // would have ended it with a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_TRUE(Store::open(dir.path()));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Store::getInt("level_stars_count_" + std::to_string(i)), i % 4);
    EXPECT_EQ(Store::getString("player_saved_home_name"), "Meteor Station");
    Store::close();
}

TEST(StoreFile, AProcessKilledInsideATransactionLeavesNoneOfIt) {
    TempDir dir;
    const int status = inChild([&] {
        Store::open(dir.path());
        // Written outside the transaction, so this value must survive while the 45000 that
        // replaces it inside must not.
        Store::setInt("own_money", 100000);
        Store::transaction([] {
            Store::setInt("own_money", 45000);
            Store::setInt("vehicle_is_bought_2", 1);
            kill(getpid(), SIGKILL);
        });
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(Store::open(dir.path()));
    EXPECT_EQ(Store::getInt("own_money"), 100000);
    // The key was first written inside the transaction, so it must be missing altogether and not
    // merely read as zero.
    EXPECT_FALSE(Store::hasKey("vehicle_is_bought_2"));
    Store::close();
}

TEST(StoreFile, AGarbageFileIsSetAsideAndAFreshStoreStarted) {
    TempDir dir;
    const fs::path file = dir.path() / Store::kFileName;
    const std::string bytes = garbage(8192, 1);
    writeAll(file, bytes);
    // Emptied just before opening, so the messages checked below can only come from this open and
    // not from an earlier test.
    Log::clearRecent();

    // Opening still succeeds: true means that the store is kept in a file, even if that file had
    // to be started afresh.
    EXPECT_TRUE(Store::open(dir.path()));
    EXPECT_TRUE(Log::recentContains("is damaged"));
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(Store::getInt("own_money", -1), -1);
    Store::setInt("own_money", 50000);

    const auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), bytes);  // moved, byte for byte, never deleted
    EXPECT_TRUE(Log::recentContains(aside[0].string()));

    ASSERT_TRUE(Store::open(dir.path()));  // the fresh store is a good one
    // Reading the value after a second open shows that it reached the new file, and the unchanged
    // count below shows that this file was not taken for a damaged one.
    EXPECT_EQ(Store::getInt("own_money"), 50000);
    EXPECT_EQ(setAsideFiles(dir.path()).size(), 1u);
    Store::close();
}

TEST(StoreFile, AStoreWithDamagedPagesIsSetAside) {
    TempDir dir;
    const fs::path file = dir.path() / Store::kFileName;
    ASSERT_TRUE(Store::open(dir.path()));
    Store::transaction([] {
        // 3000 values of 100 bytes come to 300,000 bytes, which spreads the data over many pages
        // beyond the part that is left intact.
        for (int i = 0; i < 3000; ++i) Store::setString("key_" + std::to_string(i), std::string(100, 'v'));
    });
    Store::save();
    // Closed before the file is measured and overwritten, so that no open handle can write over
    // the garbage.
    Store::close();
    const auto size = fs::file_size(file);
    // This also guards the subtraction below: with a file smaller than 8192 bytes the unsigned
    // size would wrap round to a huge number.
    ASSERT_GT(size, 100000u);
    // The header stays a valid database header; the pages after it are garbage.
    writeAll(file, garbage(size_t(size) - 8192, 2), 8192, false);
    // Read back after the overwrite, because the expected content is now a mix of the intact start
    // and the garbage behind it.
    const std::string damaged = readAll(file);

    EXPECT_TRUE(Store::open(dir.path()));
    const auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), damaged);
    EXPECT_FALSE(Store::hasKey("key_1"));
    Store::setInt("fresh", 1);
    EXPECT_EQ(Store::getInt("fresh"), 1);
    Store::close();
}

TEST(StoreFile, ADatabaseOfAnotherShapeIsSetAside) {
    TempDir dir;
    const fs::path file = dir.path() / Store::kFileName;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // This is a sound SQLite file, so it has to be recognised by the columns of its table and not
    // by unreadable pages.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (id INTEGER, other TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    EXPECT_TRUE(Store::open(dir.path()));
    EXPECT_EQ(setAsideFiles(dir.path()).size(), 1u);
    Store::setString("k", "v");
    EXPECT_EQ(Store::getString("k"), "v");
    Store::close();
}

TEST(StoreFile, EachDamagedFileGetsItsOwnPlace) {
    TempDir dir;
    // The seeds 10, 11 and 12 give three different files under the same name. Each must be moved
    // without replacing one set aside before it, hence three at the end.
    for (unsigned i = 0; i < 3; ++i) {
        writeAll(dir.path() / Store::kFileName, garbage(4096, 10 + i));
        EXPECT_TRUE(Store::open(dir.path()));
        Store::close();
    }
    EXPECT_EQ(setAsideFiles(dir.path()).size(), 3u);
}

TEST(StoreFile, AnUnusableFolderFallsBackToMemory) {
    TempDir dir;
    const fs::path notADir = dir.path() / "file";
    writeAll(notADir, "plain file");
    Log::clearRecent();
    // False reports that nothing will be kept on disk, yet the store has to work all the same, as
    // the write and read below check.
    EXPECT_FALSE(Store::open(notADir));
    EXPECT_TRUE(Log::recentContains("kept in memory only"));
    Store::setInt("k", 4);  // the game goes on
    EXPECT_EQ(Store::getInt("k"), 4);
    // The file standing where the folder should be belongs to someone else and must be left
    // untouched.
    EXPECT_EQ(readAll(notADir), "plain file");
    Store::close();
}

TEST(StoreFile, TwoRunsAtOnceSeeEachOthersWrites) {
    TempDir dir;
    // These two handles bypass Store, which the other tests use as one shared store, so that both
    // can be open on one file at once.
    auto first = SqliteStore::open(dir.path() / Store::kFileName);
    auto second = SqliteStore::open(dir.path() / Store::kFileName);
    ASSERT_TRUE(first && second);
    first->setInt("a", 1);
    second->setInt("b", 2);
    // `b` was written after `first` had been opened and used, so a handle that answered from
    // values loaded at opening would fail here.
    EXPECT_EQ(first->getInt("b"), 2);
    EXPECT_EQ(second->getInt("a"), 1);
    EXPECT_FALSE(first->setAsidePath().has_value());
}

}  // namespace
