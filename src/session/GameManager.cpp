/*
 * Runs a play from start to outcome and the free-flight economy around it. awakeGame clears the
 * per-play state, resolves the level and creates the win rule; scene events are then forwarded to
 * that rule, and the play ends in doWinAction or doDeathAction, which share isGameFinished so that
 * the first outcome stands. startJob moves gameMode to Job, and a delivery or a death moves it
 * back to Free. A home is remembered on entry and bought or saved later through that stored
 * reference. gameMode must be set before awakeGame, which decides by it whether a level and a rule
 * are needed.
 */
#include "session/GameManager.h"

#include <cmath>

#include "flight/PlaneScript.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"
#include "services/NativeController.h"
#include "session/CheckPointsType.h"
#include "session/FinalPositionType.h"
#include "session/RandomCheckPointsType.h"
#include "session/RatingPrompt.h"
#include "session/SessionPages.h"
#include "session/SessionSounds.h"

namespace {
// Holds the shared instance in a function-local static, built on the first call. instance() fills
// it and resetForTests() empties it, after which references obtained earlier dangle.
std::unique_ptr<GameManager>& slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}

// The group whose first lesson a training play without a usable lesson falls back to.
constexpr const char* kFallbackTrainingGroup = "TAKEOFF";

const glm::vec4 kWinColor{0.01f, 0.9f, 0.01f, 1.0f};
const glm::vec4 kDeathColor{0.9f, 0.01f, 0.01f, 1.0f};
}  // namespace

GameManager& GameManager::instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<GameManager>();
    return *s;
}

// gameTypeHandler is a static member, so destroying the instance leaves it alive and it has to be
// cleared separately.
void GameManager::resetForTests() {
    slot().reset();
    gameTypeHandler.reset();
}

// --- Mode and level -----------------------------------------------------------------------------

const Level* GameManager::getCurrentLevel() {
    // These two modes have no level even while currentLevel still points at one chosen earlier.
    if (gameMode == GameMode::Try || gameMode == GameMode::Free) return nullptr;
    if (currentLevel) return currentLevel;
    if (gameMode == GameMode::Training) {
        TrainingLevels& training = TrainingLevels::instance();
        training.setGroup(defaultTrainingType);
        // A lesson found here is cached, so later calls return the same one until currentLevel is
        // set again.
        currentLevel = training.getByIndex(defaultLevel);
        if (!currentLevel) {
            // The default group and index name no lesson: fly the first lesson rather than nothing.
            Log::warn("no training lesson {} in group \"{}\"; playing the first lesson of \"{}\"",
                      defaultLevel, defaultTrainingType, kFallbackTrainingGroup);
            // The group is switched before the lookup because index 0 is meant within the fallback
            // group. The switch outlasts this call: doDeathAction reads the group back for its
            // event name.
            training.setGroup(kFallbackTrainingGroup);
            currentLevel = training.getByIndex(0);
        }
        return currentLevel;
    }
    if (gameMode == GameMode::Mission) {
        currentLevel = Levels::instance().getByIndex(defaultLevel);
        return currentLevel;
    }
    return nullptr;
}

bool GameManager::isMissionOrTraining() const {
    return gameMode == GameMode::Mission || gameMode == GameMode::Training;
}

bool GameManager::isFreeOrTry() const {
    return gameMode == GameMode::Try || gameMode == GameMode::Free;
}

// Reads currentLevel directly and resolves no default, so the answer is false until a level has
// been set or getCurrentLevel has found one. A limit of 0 with a star time of 90 still needs the
// timer; with both at 0 it does not.
bool GameManager::isTimeTrackerNeeded() const {
    return currentLevel && (currentLevel->gameTimeLimit != 0.0f || currentLevel->goodFinishTime != 0.0f);
}

std::string GameManager::selectedVehicleName() const {
    return Registry::getSelectedVehicle();
}

// --- A play -------------------------------------------------------------------------------------

std::unique_ptr<AbstractType> GameManager::createHandler(const Level& level) {
    switch (level.gameType) {
        case Level::GameType::CheckPoints:
            return std::make_unique<CheckPointsType>();
        case Level::GameType::RandomCheckPoints:
            return std::make_unique<RandomCheckPointsType>();
        case Level::GameType::FinalPosition:
            return std::make_unique<FinalPositionType>();
    }
    // A type no rule knows: the base rule, which never wins or loses on its own, rather than the rule
    // of the previous play.
    Log::warn("level \"{}\" has an unknown game type {}; it gets the base rule", level.name,
              int(level.gameType));
    return std::make_unique<AbstractType>();
}

// Expects gameMode, and currentLevel if one was chosen, to be set already. The win and death
// counts are left alone, as they run across plays.
void GameManager::awakeGame() {
    if (Registry::getSelectedVehicle().empty()) Registry::setSelectedVehicle(defaultPlane);
    Time::setTargetFrameRate(45);
    // Releasing unreferenced assets is the renderer's business; nothing is cached here.
    SessionSounds::current().pauseMusic();
    Time::setTimeScale(1.0f);
    isGameFinished = false;
    playWon_ = false;
    checkPointInfo.clear();
    goalPosition = glm::vec3(0.0f);

    if (!isMissionOrTraining()) return;
    const Level* level = getCurrentLevel();
    if (!level) {
        Log::error("no level to play in {}", name(gameMode));
        return;
    }
    // Loaded before gameStart, so the rule finds the timer in place; a level without a limit
    // starts from 0.
    timerTime = level->gameTimeLimit;
    gameTypeHandler = createHandler(*level);
    gameTypeHandler->gameStart();
}

// The three forwarding methods do nothing without a rule. They do not look at isGameFinished, so
// late events still reach the rule, and the guards in doWinAction and doDeathAction keep the
// outcome as it is.
void GameManager::registerCheckpoint() {
    if (gameTypeHandler) gameTypeHandler->registerCheckpoint();
}

void GameManager::enterPositionEvent(const std::string& info) {
    if (gameTypeHandler) gameTypeHandler->enterPositionEvent(info);
}

void GameManager::timerFinished() {
    if (gameTypeHandler) gameTypeHandler->timerFinished();
}

void GameManager::doWinAction() {
    // A win after a loss (a checkpoint passed in the seconds before the death page) pays nothing, and a
    // second win of the same play opens no second page.
    if (isGameFinished) return;
    SessionSounds::current().playSound(SessionSounds::winSound);
    const Level* level = getCurrentLevel();
    // A mission with id 7 sends win_Mission_7; without a level the aircraft's name takes the place
    // of the id.
    NativeController::trackEvent(std::string("win_") + name(gameMode) + "_" +
                                 (level ? std::to_string(level->id) : selectedVehicleName()));
    isGameFinished = true;
    playWon_ = true;
    ++winCount_;
    SessionPages::current().showMessage("COMPLETED!!!", kWinColor);
    SessionPages::current().invokeMethod("openWinMenu", 1.0f);
    NativeController::showInterstitial();
}

void GameManager::doDeathAction(DeathReason reason) {
    // A crash after the win (or a second crash report) does not turn the play into a loss.
    if (isGameFinished) return;
    SessionPages::current().showMessage("Game Over", kDeathColor);
    SessionPages::current().invokeMethod("openDeathMenu", 7.0f);

    std::string modePart = name(gameMode);
    // Lesson ids repeat from group to group, so the group goes into the event: lesson 2 of TAKEOFF
    // sends die_game_Training_TAKEOFF_2.
    if (gameMode == GameMode::Training) modePart += "_" + TrainingLevels::instance().getGroup();
    std::string subject;
    if (isMissionOrTraining()) {
        const Level* level = getCurrentLevel();
        subject = level ? std::to_string(level->id) : std::string();
    } else {
        subject = selectedVehicleName();
    }
    NativeController::trackEvent("die_game_" + modePart + "_" + subject);
    NativeController::trackEvent(std::string("crash_") + name(reason) + "_" + selectedVehicleName());
    Log::info("Game Over ({}, {})", name(reason), name(gameMode));

    isGameFinished = true;
    ++deathCount_;
    lastDeathReason_ = reason;
    // Left until here so that the events and the log line above still name the Job mode.
    if (gameMode == GameMode::Job) gameMode = GameMode::Free;  // the contract is lost, nothing is paid
    NativeController::showInterstitial();
}

// --- Contracts ----------------------------------------------------------------------------------

int GameManager::contractPay(int price, float multiplier) {
    // The fraction is kept until the rounding below; a plain cast would drop it, so 25 x 1.5 =
    // 37.5 would pay 37 instead of 38.
    const float pay = float(price) * multiplier;
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    return int(std::nearbyint(pay));
}

void GameManager::enterJobPositionEvent(JobPosition* jobPosition) {
    if (!jobPosition) return;
    switch (gameMode) {
        case GameMode::Try:
            SessionPages::current().showMessage("You cant take contract in FREE MODE", 4.0f);
            SessionSounds::current().playSound(SessionSounds::buttonClickFail);
            return;
        case GameMode::Free:
            currentJobPosition = jobPosition;
            SessionPages::current().showTakeAJobPanel();
            return;
        case GameMode::Job: {
            // The match is by exact object name; entering another position leaves the contract
            // running.
            if (jobPosition->gameObject()->name() != currentJob.destination) return;
            const Vehicle* vehicle = Vehicles::instance().getByName(selectedVehicleName());
            // An aircraft the catalogue does not return earns the base price: 200 x 1 pays 200.
            const int pay = contractPay(currentJob.price, vehicle ? vehicle->contractValueMultipier : 1.0f);
            SessionPages::current().showEaringsPanel(pay);
            PlayerModel::instance().earnMoney(pay);
            SessionSounds::current().playSound(SessionSounds::winSound);
            currentJobPosition.reset();
            jobDestinationPosition = glm::vec3(0.0f);
            // Leaving the Job mode keeps the pay single: the next entry takes the Free branch and
            // offers jobs instead.
            gameMode = GameMode::Free;
            NativeController::trackEvent("contract_done_" + currentJob.destination);
            NativeController::showInterstitial();
            RatingPrompt::current().showDialog();
            return;
        }
        default:
            return;
    }
}

// The destination is looked up before anything changes, so a failed start leaves the mode, the
// contract and the panels as they were.
void GameManager::startJob(const Job& job) {
    GameObject* destination = GameObject::find(job.destination);
    if (!destination) {
        // A contract to nowhere could never be delivered; keep flying free instead.
        Log::error("contract \"{}\": no destination named \"{}\"; not started", job.title, job.destination);
        SessionSounds::current().playSound(SessionSounds::buttonClickFail);
        return;
    }
    currentJob = job;
    gameMode = GameMode::Job;
    // Taken once at the start; a destination that moves later is not followed.
    jobDestinationPosition = destination->transform()->position();
    SessionPages::current().hideTakeAJobPanel();
    SessionPages::current().closeTakeAJobMenu();
    NativeController::trackEvent("contract_started_" + job.destination);
    SessionPages::current().showMessage("Contract Started!", 3.0f);
}

// --- Homes --------------------------------------------------------------------------------------

void GameManager::enterHomePositionEvent(HomePosition* homePosition) {
    if (!homePosition) return;
    // Ownership is read from the tag that HomePositionScript::setup writes, not from PlayerModel,
    // so the tag has to be renewed after a purchase.
    const bool owned = homePosition->gameObject()->compareTag("OwnHomeRadarMarker");
    if (gameMode == GameMode::Try) {
        SessionPages::current().showMessage(
            owned ? "You cant save game in TRY MODE" : "You cant buy home in TRY MODE", 4.0f);
        SessionSounds::current().playSound(SessionSounds::buttonClickFail);
        return;
    }
    // A panel of the previous home goes first, so the price on screen is always the one charged.
    SessionPages::current().hideHomeBuyPanel();
    SessionPages::current().hideHomeSavePanel();
    // buyHome and saveHome take no argument and act on this home, the last one stored here.
    currentHomePosition = homePosition;
    if (owned)
        SessionPages::current().showHomeSavePanel();
    else
        SessionPages::current().showHomeBuyPanel(homePosition->price);
}

// The checks all come before the money moves, so a false return has spent nothing. Having exactly
// the price is enough: 500 dollars buy a home for 500.
bool GameManager::buyHome() {
    HomePosition* home = currentHomePosition.get();
    if (!home) return false;
    PlayerModel& player = PlayerModel::instance();
    const std::string& homeName = home->gameObject()->name();
    if (player.isHomeBought(homeName)) return false;  // owned already: nothing to pay for
    if (player.money() < home->price) return false;
    player.spendMoney(home->price);
    player.markHomeBought(homeName);
    SessionPages::current().hideHomeBuyPanel();
    SessionPages::current().showHomeSavePanel();
    // setup reads the ownership from PlayerModel, so it must follow markHomeBought; called earlier
    // it would apply the for-sale tag and materials again.
    home->setup();
    NativeController::showInterstitial();
    return true;
}

void GameManager::saveHome() {
    // Only an aircraft standing whole on the ground at an owned home is saved: a pose saved while
    // sinking, burning or airborne would start every later free flight in a crash.
    HomePosition* home = currentHomePosition.get();
    Transform* vehicle = currentVehicleTransform.get();
    // The first failed check supplies the reason, and the order matters: vehicle and home are
    // tested for null before later branches use them. An aircraft without a PlaneScript skips the
    // airborne test.
    const char* refusal = nullptr;
    if (isGameFinished)
        refusal = "the play is over";
    else if (!vehicle)
        refusal = "no aircraft";
    else if (vehicle->gameObject()->layer() == Layers::id("PlayerDamaged"))
        refusal = "the aircraft is damaged";
    else if (!home)
        refusal = "no home";
    else if (!PlayerModel::instance().isHomeBought(home->gameObject()->name()))
        refusal = "the home is not owned";
    else if (const PlaneScript* plane = vehicle->gameObject()->getComponent<PlaneScript>();
             plane && !plane->grounded())
        refusal = "the aircraft is airborne";
    if (refusal) {
        Log::info("home not saved: {}", refusal);
        SessionSounds::current().playSound(SessionSounds::buttonClickFail);
        return;
    }
    // The aircraft's own pose is stored; the home contributes only its name. FreeAndTryModeLoader
    // takes a saved position of (0, 0, 0) to mean that no home is saved.
    PlayerModel::instance().savePosition(vehicle->position(), vehicle->rotation(),
                                         home->gameObject()->name());
    SessionPages::current().showMessage("Saved!!!", 4.0f);
    SessionPages::current().hideHomeSavePanel();
    NativeController::showInterstitial();
}

bool GameManager::buyPlane() {
    return buyPlane(Vehicles::instance().getByName(selectedVehicleName()));
}

bool GameManager::buyPlane(Vehicle* vehicle) {
    if (!vehicle) return false;
    // The shops offer the button only for these cases; a stray or repeated call must not charge for
    // an owned, free or still locked aircraft.
    if (vehicle->isBought() || vehicle->price == 0 || vehicle->isLocked()) return false;
    if (PlayerModel::instance().money() < vehicle->price) return false;
    // This method only decides; the purchase itself is left to Vehicle::buy. Money equal to the
    // price passes the check above.
    vehicle->buy();
    return true;
}

// --- Names --------------------------------------------------------------------------------------

const char* GameManager::name(DeathReason reason) {
    // These texts become part of the event names in doDeathAction, so changing one changes what is
    // reported. Without a default case the compiler can warn about an enumerator left out.
    switch (reason) {
        case DeathReason::WATER:
            return "WATER";
        case DeathReason::WATER_CRASH:
            return "WATER_CRASH";
        case DeathReason::BAD_LANDING:
            return "BAD_LANDING";
        case DeathReason::BAD_LANDING_RUNWAY:
            return "BAD_LANDING_RUNWAY";
        case DeathReason::TIME:
            return "TIME";
        case DeathReason::HIT_CRASH_IN_AIR:
            return "HIT_CRASH_IN_AIR";
        case DeathReason::HIT_CRASH_ON_GROUND:
            return "HIT_CRASH_ON_GROUND";
        case DeathReason::UNKOWN:
            return "UNKOWN";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "UNKOWN";
}

const char* GameManager::name(GameMode mode) {
    switch (mode) {
        case GameMode::Try:
            return "Try";
        case GameMode::Free:
            return "Free";
        case GameMode::Job:
            return "Job";
        case GameMode::LowFuel:
            return "LowFuel";
        case GameMode::Mission:
            return "Mission";
        case GameMode::Training:
            return "Training";
    }
    // A value outside the enumeration is named like the mode a new GameManager starts in.
    return "Mission";
}
