// Every aircraft through the flight-test profile: it lands and stops on the runway undamaged, its
// envelope matches its data file within 15 %, and the catalogue's rating bars tell the truth; and
// through the handling profile: after a full pitch or roll nudge the nose and the wings settle soon.
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/envelope/FlightTest.h"
#include "content/aircraft/AircraftTemplates.h"
#include "platform/Log.h"
#include "progress/Vehicle.h"
#include "progress/Vehicles.h"

namespace {

const std::vector<std::string>& names() {
    static const std::vector<std::string> list = [] {
        // Hangar order, read from the aircraft files as the game's catalogue reads them.
        const Vehicles catalogue;
        std::vector<std::string> out;
        for (const auto& v : catalogue.all()) out.push_back(v->name);
        return out;
    }();
    return list;
}

void registerOnce() {
    static bool done = false;
    if (done) return;
    Log::setQuiet(true);
    registerAircraftTemplates();
    done = true;
}

// Measured against claimed: within 15 % of the claim.
void expectWithin(const char* what, float measured, float claimed) {
    EXPECT_NEAR(measured, claimed, 0.15f * claimed) << what;
}

}  // namespace

class AircraftProfileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AircraftProfileTest, LandsAndStopsOnTheRunwayUndamagedAsItsDataFileClaims) {
    registerOnce();
    const EnvelopeResult r = FlightTest::fly(GetParam());
    ASSERT_EQ(r.outcome, "landed");
    const AircraftEnvelope& e = AircraftTemplates::data(GetParam())->envelope;
    expectWithin("liftoffSpeed", r.liftoffSpeed, e.liftoffSpeed);
    expectWithin("takeoffRoll", r.takeoffRoll, e.takeoffRoll);
    expectWithin("climbRate", r.climbRate, e.climbRate);
    expectWithin("topSpeed", r.topSpeed, e.topSpeed);
    expectWithin("rollRate", r.rollRate, e.rollRate);
    expectWithin("approachSpeed", r.approachSpeed, e.approachSpeed);
    expectWithin("touchdownSpeed", r.touchdownSpeed, e.touchdownSpeed);
    expectWithin("landingRoll", r.landingRoll, e.landingRoll);
    expectWithin("stopDistance", r.stopDistance, e.stopDistance);
    // The touch-down was survivable with room to spare, and the runway claim covers both rolls.
    const AircraftData* d = AircraftTemplates::data(GetParam());
    EXPECT_LT(r.touchdownSpeed, d->speedSettings.maxRunwaySpeed);
    EXPECT_LT(std::fabs(r.touchdownSink), d->speedSettings.maxFallVerticalSpeed);
    EXPECT_GE(e.runwayLength, std::max(e.takeoffRoll, e.landingRoll));
}

INSTANTIATE_TEST_SUITE_P(Planes, AircraftProfileTest, ::testing::ValuesIn(names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s;
                             for (char c : info.param)
                                 s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return s;
                         });

// A 0.5 s full nudge in level flight, then the yoke let go: both body rates stay below 2 deg/s within
// 3 s of the release, and the nudge moved the aircraft at all (a rate well above the settled one).
class AircraftHandlingTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AircraftHandlingTest, TheNoseAndTheWingsSettleWithinThreeSecondsOfANudge) {
    registerOnce();
    const HandlingResult r = FlightTest::flyHandling(GetParam());
    ASSERT_EQ(r.outcome, "settled");
    for (const auto& [what, nudge, rate] : {std::tuple{"pitch nudge", r.pitch, r.pitch.peakPitchRate},
                                            std::tuple{"roll nudge", r.roll, r.roll.peakRollRate}}) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(nudge.settled);
        EXPECT_LT(nudge.settleSeconds, 3.0f);
        EXPECT_GT(rate, 4.0f) << "the nudge turned the aircraft";
    }
}

INSTANTIATE_TEST_SUITE_P(Planes, AircraftHandlingTest, ::testing::ValuesIn(names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s;
                             for (char c : info.param)
                                 s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return s;
                         });

// For every two aircraft whose rating differs, the better rated one is measured better: faster top
// speed (`speed`), faster roll (`controls`), shorter stop from 15 m/s (`brakes`).
TEST(AircraftRatingsTest, MeasuredEnvelopesRankAsTheCatalogueRatings) {
    registerOnce();
    std::map<std::string, EnvelopeResult> flown;
    for (const auto& name : names()) {
        flown[name] = FlightTest::fly(name);
        ASSERT_EQ(flown[name].outcome, "landed") << name;
    }
    struct Rating {
        const char* what;
        float (*rating)(const Vehicle&);
        float (*measured)(const EnvelopeResult&);  // larger is better
    };
    const Rating ratings[] = {
        {"speed", [](const Vehicle& v) { return v.speed; },
         [](const EnvelopeResult& r) { return r.topSpeed; }},
        {"controls", [](const Vehicle& v) { return v.controls; },
         [](const EnvelopeResult& r) { return r.rollRate; }},
        {"brakes", [](const Vehicle& v) { return v.brakes; },
         [](const EnvelopeResult& r) { return -r.stopDistance; }},
    };
    for (const Rating& rating : ratings)
        for (const auto& a : names())
            for (const auto& b : names()) {
                const Vehicle* va = Vehicles::instance().getByName(a);
                const Vehicle* vb = Vehicles::instance().getByName(b);
                ASSERT_TRUE(va && vb);
                if (rating.rating(*va) < rating.rating(*vb)) {
                    EXPECT_LT(rating.measured(flown[a]), rating.measured(flown[b]))
                        << rating.what << ": " << a << " is rated below " << b;
                }
            }
}
