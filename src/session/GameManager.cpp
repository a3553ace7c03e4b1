#include "session/GameManager.h"

#include <memory>

#include "platform/Log.h"

namespace {
std::unique_ptr<GameManager>& slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}
}  // namespace

GameManager& GameManager::instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<GameManager>();
    return *s;
}

void GameManager::resetForTests() {
    slot().reset();
}

bool GameManager::isMissionOrTraining() const {
    return gameMode == GameMode::Mission || gameMode == GameMode::Training;
}

bool GameManager::isFreeOrTry() const {
    return gameMode == GameMode::Try || gameMode == GameMode::Free;
}

void GameManager::doDeathAction(DeathReason reason) {
    Log::info("Game Over ({}, {})", name(reason), name(gameMode));
    ++deathCount_;
    lastDeathReason_ = reason;
    isGameFinished = true;
    if (gameMode == GameMode::Job) gameMode = GameMode::Free;
}

const char* GameManager::name(DeathReason reason) {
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
    return "Mission";
}
