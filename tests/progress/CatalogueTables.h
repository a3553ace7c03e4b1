/*
 * Supplies three raw string tables that the catalogue test splits at the bars and compares with
 * the catalogues cell by cell. There are no header rows, so a column is known by its position
 * alone, and moving one means changing the indexes in the test. Each cell has one blank on both
 * sides, and a bar cannot stand inside a text because the splitting ignores quotes. Everything
 * between the raw string's brackets is data: a remark written there would be read as a row, while
 * blank lines are skipped.
 */
#pragma once
// The catalogue tables exactly as the game's design lays them out, one row a line, for the tests that
// check the built-in catalogues row by row. Texts are in double quotes, a backslash and n standing for a
// line break; enumeration members in backquotes; "none" and "empty" name an unset and an empty text.

namespace tables {

// Columns in order: id, name, engine, speed, brakes, controls, price, hoursToUnlock,
// achievementName, contractValueMultipier. The id equals the row's position, counted from 0, so a
// row cannot be inserted in the middle without renumbering those after it. Missions and lessons
// refer to an aircraft by its exact name, so a new name has to be carried into the other two
// tables. An achievement name cannot be worked out from the aircraft's name: row 4, "Airliner7",
// has "achievement_airplaner7". The test expects exactly 12 rows.
const char* const kAircraft = R"TABLE(
| 0 | "PLZ 104" | 0.1 | 0.2 | 0.25 | 0.2 | 0 | 0 | "achievement_plz_104" | 1 |
| 1 | "DHC-2 Beaver" | 0.1 | 0.25 | 0.25 | 0.25 | 0 | 0 | "achievement_dhc-2_beaver" | 1 |
| 2 | "Piper PA46" | 0.12 | 0.3 | 0.25 | 0.28 | 55000 | 5 | "achievement_piper_pa46" | 1 |
| 3 | "Cessna 182" | 0.12 | 0.28 | 0.4 | 0.35 | 95000 | 0 | "achievement_cessna_182" | 1 |
| 4 | "Airliner7" | 0.2 | 0.37 | 0.5 | 0.3 | 155000 | 0 | "achievement_airplaner7" | 1.5 |
| 5 | "Beech Baron" | 0.15 | 0.36 | 0.5 | 0.4 | 200000 | 0 | "achievement_beach_baron" | 1.2 |
| 6 | "Airliner ATR 42" | 0.2 | 0.45 | 0.5 | 0.55 | 220000 | 0 | "achievement_airliner_atr_42" | 1.5 |
| 7 | "Antonov An-22" | 0.3 | 0.53 | 0.7 | 0.63 | 320000 | 0 | "achievement_antonov_an-22" | 2 |
| 8 | "Boeing 777" | 0.4 | 0.61 | 0.7 | 0.57 | 375000 | 0 | "achievement_boeing_777" | 2 |
| 9 | "Amphian" | 0.5 | 0.7 | 0.75 | 0.7 | 399000 | 0 | "achievement_amphian" | 2 |
| 10 | "Airbus A380" | 0.6 | 0.75 | 0.8 | 0.65 | 420000 | 0 | "achievement_airbus_a380" | 2 |
| 11 | "Eurofighter" | 1 | 0.99 | 0.99 | 1 | 500000 | 0 | "achievement_eurofigher" | 2 |
)TABLE";

// Columns in order: id, name, gameType, vehicleName, dayHour, windPercent, moneyAward,
// neededCheckpointsCount, gameTimeLimit, checkPointTimeToAdd, goodFinishTime, description. Row 2
// thus reads as hour 16, wind 0, award 5000, 3 checkpoints, limit 50, 50 to add and good finish
// time 20. The number in a name is the id plus one. Descriptions are compared character by
// character, with their spelling and the spaces beside line breaks, so tidying a text here alone
// makes the test fail. The raw string keeps a backslash and n as two characters until the test
// joins them.
const char* const kMissions = R"TABLE(
| 0 | "1 - CheckPoints" | `CheckPoints` | "PLZ 104" | 16 | 1 | 3000 | 10 | 210 | 0 | 50 | "Overcome an easy way" |
| 1 | "2 - CheckPoints" | `CheckPoints` | "DHC-2 Beaver" | 16 | 30 | 4000 | 11 | 270 | 0 | 30 | "Takeoff and\npass all checkpoints" |
| 2 | "3 - Random CheckPoints" | `RandomCheckPoints` | "Piper PA46" | 16 | 0 | 5000 | 3 | 50 | 50 | 20 | "Overcome random\ncheckpoints" |
| 3 | "4 - Random CheckPoints" | `RandomCheckPoints` | "Cessna 182" | 16 | 20 | 7000 | 5 | 60 | 80 | 70 | "Go through random\ncheckpoints 5 times" |
| 4 | "5 - Landing" | `FinalPosition` | "Airliner7" | 20 | 0 | 9000 | 0 | 0 | 0 | 300 | "Go to runway,\nmake takeoff and land\non another island" |
| 5 | "6 - Landing" | `FinalPosition` | "Beech Baron" | 9 | 0 | 11000 | 0 | 0 | 0 | 260 | "Fly to a far island\nand land on" |
| 6 | "7 - CheckPoints" | `CheckPoints` | "Airliner ATR 42" | 22 | 0 | 14000 | 0 | 250 | 0 | 25 | "Make turns on a\ngreat height " |
| 7 | "8 - Random CheckPoints" | `RandomCheckPoints` | "Antonov An-22" | 19 | 60 | 17000 | 7 | 65 | 70 | 30 | "Overcome random\ncheckpints with big\nairplane" |
| 8 | "9 - CheckPoints" | `CheckPoints` | "Amphian" | 14 | 0 | 21000 | 0 | 230 | 0 | 20 | "Change the height\ndrastically" |
| 9 | "10 - Landing" | `FinalPosition` | "PLZ 104" | 19 | 0 | 30000 | 0 | 0 | 0 | 540 | "Pass a long way and\nland on small runway" |
| 10 | "11 - CheckPoints" | `CheckPoints` | "Beech Baron" | 14 | 30 | 35000 | 30 | 220 | 0 | 30 | "Pass the difficult way " |
| 11 | "12 - Landing" | `FinalPosition` | "Beech Baron" | 7 | 0 | 40000 | 0 | 0 | 0 | 680 | "Go throgh dangerous\n and get to finish on time" |
| 12 | "13 - CheckPoints" | `CheckPoints` | "Airliner ATR 42" | 9 | 10 | 47000 | 21 | 300 | 0 | 25 | "Let it snow" |
| 13 | "14 - CheckPoints" | `CheckPoints` | "Piper PA46" | 9 | 5 | 15000 | 13 | 260 | 0 | 25 | "Fly too IA,\nand perpare\nfor dangerous flight" |
| 14 | "15 - CheckPoints" | `CheckPoints` | "Piper PA46" | 12 | 10 | 60000 | 0 | 295 | 0 | 20 | "Perpare for\ndangerous flight" |
| 15 | "16 - Landing" | `FinalPosition` | "Airliner7" | 23 | 11 | 65000 | 0 | 0 | 0 | 180 | "Make a night trip from \nMeteor Station" |
| 16 | "17 - Random CheckPoints" | `RandomCheckPoints` | "Cessna 182" | 22 | 0 | 70000 | 5 | 55 | 50 | 35 | "Go through 5\nrandom checkpoints" |
| 17 | "18 - Random CheckPoints" | `RandomCheckPoints` | "Boeing 777" | 9 | 0 | 85000 | 10 | 110 | 45 | 50 | "Go through 10\nrandom checkpoints" |
| 18 | "19 - Landing" | `FinalPosition` | "Airbus A380" | 19 | 11 | 75000 | 0 | 0 | 0 | 220 | "With tourists reach\n to IA with\n new Airbus A380" |
| 19 | "20 - CheckPoints" | `CheckPoints` | "Piper PA46" | 9 | 5 | 80000 | 23 | 140 | 0 | 35 | "Make a circle\non Piper PA46" |
| 20 | "21 - Random CheckPoints" | `RandomCheckPoints` | "Piper PA46" | 6 | 10 | 85000 | 7 | 40 | 25 | 30 | "Go through 7\nrandom checkpoints" |
| 21 | "22 - CheckPoints" | `CheckPoints` | "Cessna 182" | 9 | 5 | 90000 | 36 | 220 | 0 | 20 | "Train your skill\n much hard jobs ahead" |
| 22 | "23 - Landing" | `FinalPosition` | "Antonov An-22" | 17 | 5 | 95000 | 0 | 0 | 0 | 220 | "Make an easy flight \n Prepare for hard ones " |
| 23 | "24 - Random CheckPoints" | `RandomCheckPoints` | "Airliner7" | 6 | 10 | 100000 | 10 | 40 | 45 | 10 | "Go through 10\nrandom checkpoints" |
| 24 | "25 - CheckPoints" | `CheckPoints` | "Beech Baron" | 11 | 10 | 110000 | 11 | 30 | 20 | 30 | "Go through\nStone Circle" |
| 25 | "26 - CheckPoints" | `CheckPoints` | "Beech Baron" | 15 | 15 | 150000 | 15 | 40 | 20 | 20 | "Show your skill" |
| 26 | "27 - Landing" | `FinalPosition` | "Boeing 777" | 2 | 50 | 0 | 6 | 30 | 35 | 100 | "Save passangers \nand land plane " |
| 27 | "28 - CheckPoints" | `CheckPoints` | "Boeing 777" | 10 | 10 | 250000 | 19 | 240 | 0 | 15 | "You a hero!\n return for your award" |
| 28 | "29 - CheckPoints" | `CheckPoints` | "Eurofighter" | 14 | 10 | 50000 | 30 | 220 | 0 | 15 | "Try your skills\n Eurofigher wait's" |
| 29 | "30 - Landing" | `FinalPosition` | "Eurofighter" | 18 | 10 | 150000 | 25 | 0 | 0 | 280 | "Try Eurofigher\none more time!" |
)TABLE";

// Columns in order: group, id, name, gameType, vehicleName, dayHour, windPercent,
// neededCheckpointsCount, gameTimeLimit, description, hintMessage1. Ids start again at 0 in each
// group, and a group's rows must stand in lesson order because the test counts them to find the
// lesson. The group cell is also the expected title. In the last column, empty means a hint that
// is set but has no characters, as in "FLIGHT 1", and none means no hint at all, as in "LANDING
// 3"; the two do not compare equal. Award, added time and good finish time have no column, as they
// are zero for lessons.
const char* const kLessons = R"TABLE(
| "TAKEOFF" | 0 | "TAKEOFF 1" | `CheckPoints` | "PLZ 104" | 15 | 0 | 0 | 0 | "Do first takeoff" | "Turn engine on,\nget speed, takeoff!" |
| "TAKEOFF" | 1 | "TAKEOFF 2" | `CheckPoints` | "DHC-2 Beaver" | 14 | 0 | 0 | 0 | "Go to runway from\nhangar and do takeoff" | "Don't damage\nyour plane" |
| "TAKEOFF" | 2 | "TAKEOFF 3" | `CheckPoints` | "Piper PA46" | 22 | 0 | 0 | 420 | "Do takeoff at night\nfrom small runway" | "Don't damage\nyour plane" |
| "TAKEOFF" | 3 | "TAKEOFF 4" | `CheckPoints` | "Airbus A380" | 20 | 0 | 0 | 420 | "Go to runway and\nascend 1km" | "Don't damage\nyour plane" |
| "FLIGHT" | 0 | "FLIGHT 1" | `RandomCheckPoints` | "PLZ 104" | 16 | 0 | 3 | 0 | "Do first turns\nin the air" | empty |
| "FLIGHT" | 1 | "FLIGHT 2" | `RandomCheckPoints` | "Beech Baron" | 5 | 0 | 3 | 0 | "Teach do control\nthe height" | empty |
| "FLIGHT" | 2 | "FLIGHT 3" | `CheckPoints` | "PLZ 104" | 8 | 0 | 22 | 0 | "Implement previous\nlearnings" | empty |
| "FLIGHT" | 3 | "FLIGHT 4" | `CheckPoints` | "Airliner7" | 16 | 30 | 19 | 0 | "Drive bigger and\nfaster airplanes" | empty |
| "LANDING" | 0 | "LANDING 1" | `FinalPosition` | "PLZ 104" | 16 | 0 | 0 | 0 | "Make your fisrt landing" | "Be carefull! Wish you a successfull landing!" |
| "LANDING" | 1 | "LANDING 2" | `FinalPosition` | "DHC-2 Beaver" | 16 | 0 | 0 | 0 | "Fly over the airport,\nfly back and do landing" | "Use flaps, use right speed and angle to do good landing" |
| "LANDING" | 2 | "LANDING 3" | `FinalPosition` | "Cessna 182" | 12 | 0 | 0 | 0 | "Flight from small\nrunway to another\nsmall one" | none |
| "LANDING" | 3 | "LANDING 4" | `FinalPosition` | "Piper PA46" | 22 | 90 | 0 | 0 | "Storm!\nlearn to steer the plane\nthrough the storm" | none |
)TABLE";

}  // namespace tables
