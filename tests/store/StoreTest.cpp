// What every store backend must do: values, defaults, odd keys, transactions.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>

#include "../support/TempDir.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"
#include "platform/store/StoreTransaction.h"

namespace {

struct BackendCase {
    const char* name;
    bool onFile;
};

class StoreContract : public ::testing::TestWithParam<BackendCase> {
  protected:
    void SetUp() override {
        if (GetParam().onFile) {
            ASSERT_TRUE(Store::open(dir_.path()));
        } else {
            Store::openMemory();
        }
    }
    void TearDown() override { Store::close(); }
    // Reopens the same file, as the next start of the game does; a no-op for memory.
    void reopen() {
        if (GetParam().onFile) {
            ASSERT_TRUE(Store::open(dir_.path()));
        }
    }
    TempDir dir_;
};

TEST_P(StoreContract, MissingKeysReadTheirDefaults) {
    EXPECT_EQ(Store::getInt("own_money"), 0);
    EXPECT_EQ(Store::getInt("own_money", 7), 7);
    EXPECT_EQ(Store::getString("current_time_mode"), "");
    EXPECT_EQ(Store::getString("current_time_mode", "FAST_DAYS"), "FAST_DAYS");
    EXPECT_FALSE(Store::hasKey("own_money"));
}

TEST_P(StoreContract, ValuesRoundTripUnderOddKeys) {
    // Keys carry home names and identifiers: quotes, SQL, spaces, unicode, an embedded NUL.
    const std::string keys[] = {"own_money",
                                "home_is_bought_Capital Island",
                                "home_is_bought_O'Hara's \"Rest\"",
                                "x'); DROP TABLE entries; --",
                                "?1 ?2 :name @v $w %",
                                "ключ-日本語-🛩",
                                std::string("a\0b", 3),
                                "",
                                std::string(5000, 'k')};
    int n = 0;
    for (const std::string& key : keys) {
        Store::setInt(key, ++n * 1000);
        Store::setString(key + "#s", "value of " + key);
    }
    reopen();
    n = 0;
    for (const std::string& key : keys) {
        EXPECT_EQ(Store::getInt(key), ++n * 1000) << key;
        EXPECT_EQ(Store::getString(key + "#s"), "value of " + key) << key;
    }
    EXPECT_NE(Store::getInt("a"), 3000);  // the NUL is part of the key, not its end
    const std::string oddValue = std::string("line\nbreak 'quote' \"dq\" \0 nul", 29);
    Store::setString("odd", oddValue);
    reopen();
    EXPECT_EQ(Store::getString("odd"), oddValue);
}

TEST_P(StoreContract, LatestWriteWinsAndTypesStayApart) {
    Store::setInt("k", 1);
    Store::setInt("k", 2);
    EXPECT_EQ(Store::getInt("k"), 2);
    Store::setInt("limits_min", INT_MIN);
    Store::setInt("limits_max", INT_MAX);
    // One key space: a key that holds a string reads as the default when asked for an int, and back.
    Store::setString("k", "12");
    reopen();
    EXPECT_EQ(Store::getInt("k", -5), -5);
    EXPECT_EQ(Store::getString("k"), "12");
    EXPECT_EQ(Store::getString("limits_max", "none"), "none");
    EXPECT_EQ(Store::getInt("limits_min"), INT_MIN);
    EXPECT_EQ(Store::getInt("limits_max"), INT_MAX);
    Store::save();
    EXPECT_EQ(Store::getInt("limits_max"), INT_MAX);
}

TEST_P(StoreContract, TransactionLandsWholeOrNotAtAll) {
    Store::setInt("money", 100);
    Store::transaction([] {
        Store::setInt("money", 50);
        Store::setInt("owned", 1);
    });
    EXPECT_EQ(Store::getInt("money"), 50);
    EXPECT_EQ(Store::getInt("owned"), 1);

    EXPECT_THROW(Store::transaction([] {
                     Store::setInt("money", 0);
                     Store::setString("note", "half");
                     throw std::runtime_error("interrupted");
                 }),
                 std::runtime_error);
    reopen();
    EXPECT_EQ(Store::getInt("money"), 50);
    EXPECT_FALSE(Store::hasKey("note"));

    {
        StoreTransaction outer;
        Store::setInt("a", 1);
        {
            StoreTransaction inner;
            Store::setInt("b", 2);
            inner.commit();
        }
        {
            StoreTransaction dropped;  // not committed: only its own writes go
            Store::setInt("c", 3);
        }
        EXPECT_EQ(Store::getInt("b"), 2);
        EXPECT_FALSE(Store::hasKey("c"));
        // outer is not committed either: everything inside it goes.
    }
    EXPECT_FALSE(Store::hasKey("a"));
    EXPECT_FALSE(Store::hasKey("b"));
    Store::setInt("after", 1);  // the store is usable again outside any transaction
    reopen();
    EXPECT_EQ(Store::getInt("after"), 1);
    EXPECT_FALSE(Store::hasKey("a"));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreContract,
                         ::testing::Values(BackendCase{"Memory", false}, BackendCase{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Store, TheDefaultDataFolderNeverFallsBackToTheStartFolder) {
    const std::string home = getenv("HOME") ? getenv("HOME") : "",
                      xdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(Store::defaultDataDir(), std::filesystem::path("/data/x/aerolark"));
    setenv("XDG_DATA_HOME", "relative/x", 1);  // not absolute: ignored, as the base directory rules say
    setenv("HOME", "/home/pilot", 1);
    EXPECT_EQ(Store::defaultDataDir(), std::filesystem::path("/home/pilot/.local/share/aerolark"));
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // The account's home folder from the password database, never the current folder.
    const auto dir = Store::defaultDataDir();
    if (dir) {
        EXPECT_TRUE(dir->is_absolute());
        EXPECT_EQ(dir->filename(), "aerolark");
        EXPECT_NE(dir->parent_path(), std::filesystem::current_path());
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

TEST(Store, UsedBeforeOpeningKeepsValuesInMemory) {
    Store::close();
    Store::setInt("early", 3);
    EXPECT_EQ(Store::getInt("early"), 3);
    EXPECT_TRUE(Store::filePath().empty());
    Store::close();
    EXPECT_EQ(Store::getInt("early"), 0);
}

TEST(Store, ATransactionSurvivesTheStoreBeingReplaced) {
    TempDir dir;
    ASSERT_TRUE(Store::open(dir.path()));
    {
        StoreTransaction tx;
        Store::setInt("x", 1);
        Store::openMemory();  // the old store stays alive until the transaction ends
        Store::setInt("y", 2);
    }
    EXPECT_EQ(Store::getInt("y"), 2);
    Store::close();
}

}  // namespace
