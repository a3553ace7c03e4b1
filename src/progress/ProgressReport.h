#pragma once
// The progress fields of a run's report: "money", "achievedMission", "rank" and "ownedAircraft" (the
// ids of the owned aircraft, in catalogue order). Read through PlayerModel and Vehicles, so the first
// call on a new installation does the first-run set-up.
#include <nlohmann/json.hpp>

nlohmann::json progressReport();
