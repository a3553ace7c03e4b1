/*
 * Connects the game to the game-services kit: it signs the player in and sends scores,
 * achievements and view requests. A request made while signed out goes into a single slot, an
 * action name plus its data, and connect asks the kit to sign in; connected then empties the slot
 * and carries the action out. Sign-in is noticed in two places, in connect when the kit answers at
 * once and in OnAuthStatusChange when the listener is called. A refusal kept in the store stops
 * connect until a click or a later sign-in clears it.
 */
#include "services/PlayServiceUtilScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/store/Store.h"
#include "services/ServiceProviders.h"

namespace {
constexpr const char* kConnectionRefused = "connection_refused";
constexpr const char* kAchievementReported = "achievement_reported_";
constexpr const char* kUnlockAchievement = "UnlockAchievement";
constexpr const char* kSubmitScore = "SubmitScore";

GameServicesKit& kit() {
    return ServiceProviders::gameServices();
}
}  // namespace

PlayServiceUtilScript::PlayServiceUtilScript() {
    // connected and clicked reach these methods by text, so the names must match the strings that
    // onClick passes.
    exposeMethod("showLeaderBoard", &PlayServiceUtilScript::showLeaderBoard);
    exposeMethod("showAchievementsUI", &PlayServiceUtilScript::showAchievementsUI);
    exposeMethod("DisplayDefaultAchievements", &PlayServiceUtilScript::DisplayDefaultAchievements);
}

void PlayServiceUtilScript::awake() {
    if (!firstObject) {
        GameObject::destroy(gameObject());
        return;
    }
    firstObject = false;
    live_ = true;
    instance_ = this;
    GameObject::dontDestroyOnLoad(gameObject());
}

void PlayServiceUtilScript::onEnable() {
    // live_ keeps a surplus copy from taking over the kit's one listener and, in onDisable, from
    // unsubscribing the live object.
    if (!live_) return;
    kit().setAuthListener([this](const GameServicesKit::AuthEvent& e) { OnAuthStatusChange(e); });
}

void PlayServiceUtilScript::onDisable() {
    if (live_) kit().setAuthListener({});
}

void PlayServiceUtilScript::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void PlayServiceUtilScript::start() {
    if (!live_ || !kit().isAvailable()) return;
    Log::info("CONECTING!!!");
    connect();
}

bool PlayServiceUtilScript::connectionRefusedByUser() {
    return Store::getInt(kConnectionRefused) == 1;
}

void PlayServiceUtilScript::setConnectionRefusedByUser(bool refused) {
    Store::setInt(kConnectionRefused, refused ? 1 : 0);
    Store::save();
}

void PlayServiceUtilScript::connect(const std::string& action) {
    // Stored before connect() checks the refusal, so the action stays in the slot when that
    // returns early and runs at the next sign-in, unless another takes its place.
    afterConnectActionName = action;
    connect();
}

void PlayServiceUtilScript::connect() {
    if (connectionRefusedByUser()) return;
    // LocalGameServices calls the listener inside this request, so OnAuthStatusChange may already
    // have run connected(). The call below then finds the slot empty and does nothing.
    kit().requestAuthentication();
    if (kit().isAuthenticated()) {
        // Must be true before connected(): submitScore and reportAchievement check it, and on
        // false they would fill the slot and call connect again without end.
        _isConnected = true;
        localPlayer_ = kit().localPlayer();
        connected();
        Log::info("Sign-In Successfully");
        Log::info("Local User Details : {}", localPlayer_);
    } else {
        _isConnected = false;
        setConnectionRefusedByUser(true);
        Log::info("Sign-In Failed with error ");
    }
}

void PlayServiceUtilScript::connected() {
    const std::string action = afterConnectActionName;
    const std::string achievement = currentAchievementIdToUnlock;
    const std::string board = currentLeaderboardNameToSubmitScore;
    const int score = currentLeaderboardScoreToSubmit;
    // The slot empties first: what it runs may fill it again.
    afterConnectActionName.clear();
    currentAchievementIdToUnlock.clear();
    currentLeaderboardNameToSubmitScore.clear();
    currentLeaderboardScoreToSubmit = 0;
    // submitScore(500) while signed out leaves "SubmitScore" and 500 in the slot, and the repeat
    // from here goes on to the kit. A waiting score of 0 or less is dropped. An action other than
    // the two requests is taken as the name of an exposed method.
    if (action == kUnlockAchievement && !achievement.empty())
        reportAchievement(achievement);
    else if (action == kSubmitScore && score > 0)
        submitScore(score, board);
    else if (!action.empty() && action != kUnlockAchievement && action != kSubmitScore)
        invoke(action, 0.0f);
}

void PlayServiceUtilScript::OnAuthStatusChange(const GameServicesKit::AuthEvent& event) {
    if (!event.error.empty()) {
        Log::error("Failed login with error : {}", event.error);
        // An error leaves the connection state and the slot as they were.
        return;
    }
    const bool authenticated = event.status == GameServicesKit::AuthStatus::Authenticated;
    Log::info("Received auth status change event");
    Log::info("Auth status: {}", authenticated ? "Authenticated" : "Unauthenticated");
    Log::info("Local player: {}", event.localPlayer);
    if (!authenticated) return;
    _isConnected = true;
    localPlayer_ = event.localPlayer;
    // A sign-in that completed later than its request is a sign-in like any other: the refusal the
    // request stored no longer holds, and the waiting score or achievement goes out now.
    setConnectionRefusedByUser(false);
    connected();
}

// True means the button was handled here; for other names the caller gets false.
bool PlayServiceUtilScript::onClick(const std::string& buttonName) {
    if (buttonName == "Leaderboard") {
        clicked("showLeaderBoard");
        return true;
    }
    if (buttonName == "Achievements") {
        clicked("showAchievementsUI");
        return true;
    }
    return false;
}

void PlayServiceUtilScript::clicked(const std::string& showMethod) {
    if (_isConnected) {
        callMethod(showMethod);
        return;
    }
    // A click is a fresh request by the player, so it lifts the stored refusal; otherwise connect
    // would return before asking the kit.
    setConnectionRefusedByUser(false);
    connect(showMethod);
}

void PlayServiceUtilScript::reportAchievement(const std::string& achievementId) {
    Log::info("achievement {}", achievementId);
    if (!instance_ || Store::getInt(std::string(kAchievementReported) + achievementId) != 0) return;
    // The id waits in the slot; connected passes it back to this method, which then finds
    // _isConnected true and goes on to the kit.
    if (!_isConnected) {
        instance_->currentAchievementIdToUnlock = achievementId;
        instance_->connect(kUnlockAchievement);
        return;
    }
    kit().reportAchievement(achievementId, 100.0, [](const std::string& error) {
        if (!error.empty())
            Log::warn("Request to submit progress failed with error. Error: {}", error);
        else
            Log::info("Request to submit progress finished successfully.");
    });
}

void PlayServiceUtilScript::submitScore(int score, const std::string& leaderboardname) {
    if (!instance_) return;
    if (!_isConnected) {
        instance_->currentLeaderboardNameToSubmitScore = leaderboardname;
        instance_->currentLeaderboardScoreToSubmit = score;
        instance_->connect(kSubmitScore);
        return;
    }
    instance_->ReportLeaderBoard(LEADERBOARD_ID, int64_t(score));
}

void PlayServiceUtilScript::ReportLeaderBoard(const std::string& leaderboardId, int64_t score) {
    kit().reportScore(leaderboardId, score, [](const std::string& error) {
        if (!error.empty())
            Log::warn("Request to submit score failed with error: {}", error);
        else
            Log::info("Request to submit score finished successfully.");
    });
}

void PlayServiceUtilScript::showLeaderBoard() {
    kit().showLeaderboard(LEADERBOARD_ID, [] { Log::info("Leaderboard UI closed"); });
}

void PlayServiceUtilScript::showAchievementsUI() {
    kit().showAchievements([] { Log::info("Achievements view closed"); });
}

void PlayServiceUtilScript::DisplayDefaultAchievements() {
    kit().showAchievements([] { Log::info("Achievments view closed"); });
}

void PlayServiceUtilScript::resetForTests() {
    _isConnected = false;
    localPlayer_.clear();
    // If this stayed false, the next controller's awake would destroy its own object instead of
    // becoming the live one.
    firstObject = true;
    instance_ = nullptr;
}
