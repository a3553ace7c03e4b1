/*
 * Takes one snapshot as JSON, asking PlayerModel for three numbers and walking the aircraft
 * catalogue for the ids whose isBought() is true.
 */
#include "progress/ProgressReport.h"

#include "progress/PlayerModel.h"
#include "progress/Vehicles.h"

nlohmann::json progressReport() {
    PlayerModel& player = PlayerModel::instance();
    // Made an array explicitly, so owning nothing gives [] and not null.
    nlohmann::json owned = nlohmann::json::array();
    for (const auto& v : Vehicles::instance().all())
        if (v->isBought()) owned.push_back(v->id);
    return {
        {"money", player.money()},
        {"achievedMission", player.achievedMission()},
        {"rank", player.playerRank()},
        {"ownedAircraft", owned},
    };
}
