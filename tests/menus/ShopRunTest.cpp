// A headless run from the menu scene through the shop: a player who holds 100000 money (set through the
// store, as a fresh player can afford nothing) opens the shop from the home page, steps to the
// "Cessna 182", buys it and flies it in free flight; the next start's shop shows it owned.
#include <fstream>

#include <gtest/gtest.h>

#include "../e2e/Run.h"
#include "platform/store/Store.h"

namespace {

TEST(ShopRun, BuyingTheCessnaFromTheHomePageAndFlyingItKeepsItOwned) {
    TempDir data;
    const std::string dir = data.quoted() + "/save";
    // The first start sets the fresh player up; then the money goes into the store.
    ASSERT_EQ(runGame("--headless --frames 1 --data-dir " + dir).exitCode, 0);
    ASSERT_TRUE(Store::open(data.path() / "save"));
    ASSERT_EQ(Store::getInt("own_money"), 50000);
    Store::setInt("own_money", 100000);
    Store::close();

    const auto script = data.path() / "buy.json";
    std::ofstream(script) << R"({"events": [
        {"at": 0.5, "tap": "HomeMenu_FreeFlightGoButton"},
        {"at": 1.0, "tap": "ShopMenu_RightArrowButton"},
        {"at": 1.4, "tap": "ShopMenu_RightArrowButton"},
        {"at": 1.8, "tap": "ShopMenu_RightArrowButton"},
        {"at": 2.4, "tap": "ShopMenu_BuyButton"},
        {"at": 3.0, "tap": "InfoPopup_OK"},
        {"at": 3.5, "tap": "ShopMenu_FlyButton"}]})";
    const auto flight = reportOf(runGame("--headless --duration 9 --input '" + script.string() +
                                         "' --data-dir " + dir + " --report -"));
    ASSERT_TRUE(flight.is_object());
    EXPECT_EQ(flight["scene"], "Scenes/world") << flight.dump();
    EXPECT_EQ(flight["mode"], "Free");
    EXPECT_EQ(flight["aircraft"], "Cessna 182");
    EXPECT_EQ(flight["ownedAircraft"], nlohmann::json::array({0, 1, 3}));
    EXPECT_EQ(flight["money"], 100000 - 95000);

    // The next start: the shop opens on it, owned, offering FLY.
    const auto script2 = data.path() / "look.json";
    std::ofstream(script2) << R"({"events": [{"at": 0.5, "tap": "FooterMenu_ShopButton"}]})";
    const auto again = reportOf(runGame("--headless --duration 1.5 --input '" + script2.string() +
                                        "' --data-dir " + dir + " --report -"));
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["page"], "Shop") << again.dump();
    EXPECT_EQ(again["shop"]["aircraft"], "Cessna 182");
    EXPECT_EQ(again["shop"]["offer"], "fly");
    EXPECT_EQ(again["money"], 5000);
    EXPECT_EQ(again["ownedAircraft"], nlohmann::json::array({0, 1, 3}));
}

}  // namespace
