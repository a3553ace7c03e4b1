/*
 * Implements sign-in, scores, achievements and the review prompt on top of the key-value store,
 * with ServiceScreens drawing the views. Reports are refused with an error text until
 * requestAuthentication has run; reading what is stored needs no sign-in. reportScore reads the
 * whole leaderboard, changes it in memory and writes it back, while an achievement has a key of
 * its own whose value is the unlock date.
 */
#include "services/LocalGameServices.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/store/Store.h"
#include "services/ServiceScreens.h"

namespace {
constexpr const char* kLeaderboardKey = "local_leaderboard";
constexpr const char* kDamagedLeaderboardKey = "local_leaderboard_damaged";
constexpr const char* kAchievementPrefix = "local_achievement_";
constexpr const char* kReviewAnswerKey = "review_answer";

std::string today() {
    // "2027-01-02 18:40:00": the date part.
    return Clock::now().toString().substr(0, 10);
}

void storeLeaderboard(const std::vector<LocalGameServices::Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : entries) list.push_back({{"score", e.score}, {"date", e.date}});
    Store::setString(kLeaderboardKey, list.dump());
}
}  // namespace

void LocalGameServices::requestAuthentication() {
    if (authenticated_) return;
    // Set before the listener runs, which may report a score or an achievement at once and would
    // otherwise be turned away as not signed in.
    authenticated_ = true;
    if (listener_) listener_({{}, AuthStatus::Authenticated, kLocalPlayer});
}

std::vector<LocalGameServices::Entry> LocalGameServices::leaderboard() {
    const std::string text = Store::getString(kLeaderboardKey);
    std::vector<Entry> entries;
    if (text.empty()) return entries;
    try {
        const nlohmann::json list = nlohmann::json::parse(text);
        if (!list.is_array()) throw std::runtime_error("not a list");
        for (const auto& item : list)
            entries.push_back({item.at("score").get<int64_t>(), item.at("date").get<std::string>()});
    } catch (const std::exception& e) {
        Log::warn(
            "the local leaderboard in the store (\"{}\") is damaged ({}); it is kept under \"{}\" and a "
            "new one starts",
            kLeaderboardKey, e.what(), kDamagedLeaderboardKey);
        // The text is copied aside before the main key is emptied; the next read then takes the
        // early return instead of warning again.
        Store::setString(kDamagedLeaderboardKey, text);
        Store::setString(kLeaderboardKey, "");
        return {};
    }
    return entries;
}

std::optional<std::string> LocalGameServices::achievementDate(const std::string& achievementId) {
    const std::string key = kAchievementPrefix + achievementId;
    if (!Store::hasKey(key)) return std::nullopt;
    return Store::getString(key);
}

std::string LocalGameServices::reviewAnswer() {
    return Store::getString(kReviewAnswerKey);
}

void LocalGameServices::reportAchievement(const std::string& achievementId, double percent, Completion done) {
    if (!authenticated_) {
        if (done) done("not signed in");
        return;
    }
    // Only a full 100 percent unlocks, and a repeat keeps the first date. Lower progress is not
    // stored, yet done still gets the empty text of success.
    if (!achievementId.empty() && percent >= 100.0 && !achievementDate(achievementId))
        Store::setString(kAchievementPrefix + achievementId, today());
    if (done) done("");
}

void LocalGameServices::reportScore(const std::string&, int64_t score, Completion done) {
    if (!authenticated_) {
        if (done) done("not signed in");
        return;
    }
    std::vector<Entry> entries = leaderboard();
    const std::string date = today();
    // One entry a day: that day's best total.
    auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.date == date; });
    // With 300 stored for today, a report of 500 raises the entry to 500 and a later 200 leaves it
    // there.
    if (same == entries.end())
        entries.push_back({score, date});
    else
        same->score = std::max(same->score, score);
    // A new day is appended last and the sort is stable, so on equal scores the older day stays
    // ahead; with ten days stored, a newcomer that only ties the tenth is cut by the resize.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    if (entries.size() > kLeaderboardSize) entries.resize(kLeaderboardSize);
    storeLeaderboard(entries);
    if (done) done("");
}

void LocalGameServices::showLeaderboard(const std::string&, std::function<void()> closed) {
    // With no screen to draw on, closed runs at once, so a caller waiting for it still goes on.
    if (ServiceScreens* screens = ServiceScreens::current())
        screens->showLeaderboard(std::move(closed));
    else if (closed)
        closed();
}

void LocalGameServices::showAchievements(std::function<void()> closed) {
    if (ServiceScreens* screens = ServiceScreens::current())
        screens->showAchievements(std::move(closed));
    else if (closed)
        closed();
}

void LocalGameServices::requestReview() {
    if (!reviewAnswer().empty()) return;
    ServiceScreens* screens = ServiceScreens::current();
    if (!screens) return;
    // The callback captures nothing, so it does not depend on this object still existing when the
    // player answers.
    screens->showReviewCard([](ServiceScreens::ReviewAnswer answer) {
        Store::setString(kReviewAnswerKey, answer == ServiceScreens::ReviewAnswer::Yes ? "yes" : "no");
        Store::save();
    });
}
