/*
 * Turns a command-line request into the game manager's mode, level and selected aircraft, and
 * later reads the result of the play back from the same manager. The request has to be applied
 * before the game scene loads, because the scene's loaders read those values. Player-facing
 * numbers start at 1 and are turned into catalogue indices here.
 */
#include "session/SessionLauncher.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/Registry.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"
#include "session/GameManager.h"

// An aircraft alone asks for nothing; it only refines free flight.
bool SessionLauncher::wanted(const Request& r) {
    return r.mission || !r.lesson.empty() || r.freeFlight || !r.tryAircraft.empty();
}

// The first option present wins, in the order mission, lesson, try, free flight, so a request with
// both a mission and free flight plays the mission. Each branch finishes its checks before it
// changes any state, so a refused request leaves mode, level and selection as they were. An empty
// request succeeds and changes nothing.
bool SessionLauncher::apply(const Request& r, std::string& error) {
    GameManager& game = GameManager::instance();
    auto knownAircraft = [&](const std::string& name, const char* option) {
        if (Vehicles::instance().getByName(name)) return true;
        error = std::string(option) + ": no aircraft \"" + name + "\"";
        return false;
    };
    if ((r.mission || !r.lesson.empty()) && !r.aircraft.empty()) {
        error = "--aircraft: a mission or lesson flies its own aircraft";
        return false;
    }
    if (r.mission) {
        // Mission 1 is index 0. A number outside the catalogue is expected to come back as null.
        const Level* level = Levels::instance().getByIndex(*r.mission - 1);
        if (!level) {
            error = "--mission: no mission " + std::to_string(*r.mission) + " (1 to 30)";
            return false;
        }
        game.gameMode = GameManager::GameMode::Mission;
        game.currentLevel = level;
        return true;
    }
    if (!r.lesson.empty()) {
        const auto colon = r.lesson.find(':');
        const std::string group = r.lesson.substr(0, colon);
        // 0 stands for "not a valid number", as lessons count from 1; the range check below then
        // reports it.
        int number = 0;
        try {
            size_t used = 0;
            // `used` must cover all the text after the colon. "LANDING:4" has its colon at 7 and
            // length 9, so 9 - 7 - 1 = 1 character, all used, gives 4; "LANDING:4x" uses 1 of 2
            // and becomes 0.
            if (colon != std::string::npos) number = std::stoi(r.lesson.substr(colon + 1), &used);
            if (colon == std::string::npos || used != r.lesson.size() - colon - 1) number = 0;
        } catch (const std::exception&) {
            // std::stoi throws when there are no digits ("LANDING:") or the number does not fit an
            // int.
            number = 0;
        }
        // Looked up before the number is judged, since the valid range depends on the group's
        // size.
        const auto* lessons = TrainingLevels::instance().group(group);
        if (!lessons) {
            error = "--lesson " + r.lesson + ": no group \"" + group + "\" (TAKEOFF, FLIGHT, LANDING)";
            return false;
        }
        if (number < 1 || number > int(lessons->size())) {
            error = "--lesson " + r.lesson + ": expected GROUP:N with N from 1 to " +
                    std::to_string(lessons->size());
            return false;
        }
        // Must come before getByIndex, which takes only a number and so relies on the group set
        // here.
        TrainingLevels::instance().setGroup(group);
        game.gameMode = GameManager::GameMode::Training;
        game.currentLevel = TrainingLevels::instance().getByIndex(number - 1);
        return true;
    }
    if (!r.tryAircraft.empty()) {
        if (!knownAircraft(r.tryAircraft, "--try")) return false;
        game.gameMode = GameManager::GameMode::Try;
        game.currentLevel = nullptr;
        // The scene's vehicle loader takes the aircraft from the registry whenever no level
        // prescribes one.
        Registry::setSelectedVehicle(r.tryAircraft);
        return true;
    }
    if (r.freeFlight) {
        if (!r.aircraft.empty() && !knownAircraft(r.aircraft, "--aircraft")) return false;
        game.gameMode = GameManager::GameMode::Free;
        game.currentLevel = nullptr;
        // Without a named aircraft the earlier selection stays.
        if (!r.aircraft.empty()) Registry::setSelectedVehicle(r.aircraft);
        return true;
    }
    return true;
}

std::optional<std::string> SessionLauncher::outcome() {
    const GameManager& game = GameManager::instance();
    if (!game.isGameFinished) return std::nullopt;
    // Every finished play that was not won counts as "death", whatever ended it.
    return game.playWon() ? "win" : "death";
}

// Keys are always written, with null where a value does not apply to the mode, so a reader need
// not test for their presence.
nlohmann::json SessionLauncher::report() {
    GameManager& game = GameManager::instance();
    nlohmann::json out;
    out["mode"] = GameManager::name(game.gameMode);
    const Level* level = game.isMissionOrTraining() ? game.currentLevel : nullptr;
    out["level"] = level ? nlohmann::json(level->name) : nlohmann::json(nullptr);
    // Null when there is no aircraft, for instance before the vehicle loader has run.
    const Transform* vehicle = game.currentVehicleTransform.get();
    out["aircraft"] = vehicle ? nlohmann::json(vehicle->gameObject()->name()) : nlohmann::json(nullptr);
    // Of the play the run ended in: a run may go on from a won level into the next one.
    const bool lost = game.isGameFinished && !game.playWon();
    out["deathReason"] =
        lost ? nlohmann::json(GameManager::name(game.lastDeathReason())) : nlohmann::json(nullptr);
    // The stars the win page would award; none without a win.
    const AbstractType* rule = level ? GameManager::gameTypeHandler.get() : nullptr;
    out["stars"] = game.playWon() && rule
                       ? nlohmann::json(GameManager::gameTypeHandler->calculateLevelStars())
                       : nlohmann::json(0);
    // Rounded to whole milliseconds: 12.34567 s becomes 12346 / 1000 = 12.346.
    out["levelTime"] = level ? nlohmann::json(std::round(double(game.timerTime) * 1000.0) / 1000.0)
                             : nlohmann::json(nullptr);
    out["checkpoints"] =
        rule ? nlohmann::json(std::to_string(rule->passedCount()) + "/" + std::to_string(rule->totalCount()))
             : nlohmann::json(nullptr);
    // What the contracts of a free flight did: how many were taken and delivered, and what they paid.
    out["contracts"] = game.isMissionOrTraining() ? nlohmann::json(nullptr)
                                                  : nlohmann::json{{"started", game.contractsStarted()},
                                                                   {"completed", game.contractsCompleted()},
                                                                   {"earned", game.contractEarnings()}};
    return out;
}
