/*
 * Builds the store keys that carry an id or a name by appending it to a fixed prefix; only a
 * training group's name is altered on the way.
 */
#include "progress/Keys.h"

namespace {
std::string join(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += suffix;
    return key;
}
}  // namespace

std::string Keys::vehicleIsBought(int vehicleId) {
    return join(kVehicleIsBoughtPrefix, std::to_string(vehicleId));
}

std::string Keys::landingBestScore(int vehicleId) {
    return join(kLandingBestScorePrefix, std::to_string(vehicleId));
}

std::string Keys::homeIsBought(std::string_view homeName) {
    // The name goes in unchanged, case and spaces included: "Capital Island" gives
    // "home_is_bought_Capital Island".
    return join(kHomeIsBoughtPrefix, homeName);
}

std::string Keys::levelStarsCount(int missionId) {
    return join(kLevelStarsCountPrefix, std::to_string(missionId));
}

// Lower-casing starts past the prefix, so "TAKEOFF" gives "training_current_level_for_takeoff".
std::string Keys::trainingCurrentLevelFor(std::string_view groupName) {
    std::string key = join(kTrainingCurrentLevelForPrefix, groupName);
    // ASCII only: group names are "TAKEOFF", "FLIGHT" and "LANDING".
    for (size_t i = kTrainingCurrentLevelForPrefix.size(); i < key.size(); ++i)
        if (key[i] >= 'A' && key[i] <= 'Z') key[i] = char(key[i] - 'A' + 'a');
    return key;
}

std::string Keys::achievementReported(std::string_view achievementId) {
    return join(kAchievementReportedPrefix, achievementId);
}
