#pragma once
// Every key of the persistent store and of the Registry, named once. Keys with an id or a name appended
// are built by the helpers below, never by hand, so a key is spelled in exactly one place.
#include <string>
#include <string_view>

struct Keys {
    // --- Persistent store (integers unless noted) ---
    // 1 once the first-run set-up of the player's progress has been done.
    static constexpr std::string_view kPlayerFirstRun = "player_first_run";
    // string: local date and time of the first run ("2026-12-23 14:05:09"); the install date.
    static constexpr std::string_view kGameStartDatetime = "game_start_datetime";
    // The player's money in whole dollars.
    static constexpr std::string_view kOwnMoney = "own_money";
    // + aircraft id: 1 when owned.
    static constexpr std::string_view kVehicleIsBoughtPrefix = "vehicle_is_bought_";
    // + aircraft id: the best landing score flown with it, 0..100 (absent: none yet).
    static constexpr std::string_view kLandingBestScorePrefix = "landing_best_score_";
    // + home name: 1 when owned.
    static constexpr std::string_view kHomeIsBoughtPrefix = "home_is_bought_";
    // string: saved free-flight position "x y z"; empty means none.
    static constexpr std::string_view kPlayerSavedPosition = "player_saved_position";
    // string: saved free-flight rotation as Euler angles in degrees "x y z", each in [0, 360).
    static constexpr std::string_view kPlayerSavedRotation = "player_saved_rotation";
    // string: name of the home at which the position was saved.
    static constexpr std::string_view kPlayerSavedHomeName = "player_saved_home_name";
    static constexpr std::string_view kDefaultSavedHomeName = "Capital Island";
    // + mission id: best star count 0..3.
    static constexpr std::string_view kLevelStarsCountPrefix = "level_stars_count_";
    // + group name in lower case: index of the next lesson of that group, 0..4.
    static constexpr std::string_view kTrainingCurrentLevelForPrefix = "training_current_level_for_";
    // Id of the next mission to unlock (missions completed in order), 0..30.
    static constexpr std::string_view kPlayerAchievedMission = "player_achievedMission";
    // The pilot's rank, 0..4.
    static constexpr std::string_view kPlayerRank = "player_rank";
    // strings: names of the settings' enumeration members.
    static constexpr std::string_view kCurrentTimeMode = "current_time_mode";
    static constexpr std::string_view kCurrentInputMode = "current_input_mode";
    static constexpr std::string_view kCurrentSpeedType = "current_speed_type";
    // string: when the flight display shows the glide-path cue: "LANDING_LESSONS", "ALWAYS", "NEVER".
    static constexpr std::string_view kGlidePathCue = "glide_path_cue";
    // The player's music and effects volumes in percent, 0..100 (default 100).
    static constexpr std::string_view kMusicVolume = "music_volume";
    static constexpr std::string_view kEffectsVolume = "effects_volume";
    // string: graphics quality mode "NONE", "LOW", "NORMAL", "HIGH" or "BEST" (default "HIGH").
    static constexpr std::string_view kQualityManagerQualityMode = "QualityManager_qualitymode";
    // string: the settings page's graphics row, "AUTO" (default: the frame rate picks the mode) or a
    // fixed mode's name (services/QualityManager).
    static constexpr std::string_view kGraphicsMode = "graphics_mode";
    // string: the answer to the review card, "yes" or "no" (empty: not asked yet;
    // services/LocalGameServices).
    static constexpr std::string_view kReviewAnswer = "review_answer";
    // string: the local leaderboard, a JSON array of {"score", "date"} (services/LocalGameServices).
    static constexpr std::string_view kLocalLeaderboard = "local_leaderboard";
    // + achievement identifier: the date the local game services unlocked it (services/LocalGameServices).
    static constexpr std::string_view kLocalAchievementPrefix = "local_achievement_";
    // 1 after the menu scene has started once.
    static constexpr std::string_view kAlreadyInstalled = "already_installed";
    // Catalogue index of the aircraft last shown in the shop.
    static constexpr std::string_view kPlaneSelectorMenu = "plane_selector_menu";
    // 1 when signing in to the game services failed or was refused.
    static constexpr std::string_view kConnectionRefused = "connection_refused";
    // + achievement identifier: non-zero makes reporting that achievement do nothing.
    static constexpr std::string_view kAchievementReportedPrefix = "achievement_reported_";

    static std::string vehicleIsBought(int vehicleId);
    static std::string landingBestScore(int vehicleId);
    static std::string homeIsBought(std::string_view homeName);
    static std::string levelStarsCount(int missionId);
    // The group name is lower-cased ("TAKEOFF" and "takeoff" name the same key).
    static std::string trainingCurrentLevelFor(std::string_view groupName);
    static std::string achievementReported(std::string_view achievementId);

    // --- Registry ---
    // string: name of the selected aircraft (through Registry::getSelectedVehicle/setSelectedVehicle).
    static constexpr std::string_view kSelectedVehicleName = "SelectedVehicleName";
    // int: 1 asks the radar to rebuild its list of markers.
    static constexpr std::string_view kDoRadarRefresh = "doRadarRefresh";
    // int: 1 while the active camera is the rear view.
    static constexpr std::string_view kIsBackCamera = "isBackCamera";
    // float: how dark the water is, 0 (day) to 1 (night).
    static constexpr std::string_view kWaterDarkness = "waterDarkness";
};
