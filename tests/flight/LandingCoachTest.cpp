// The landing coach: scripted touch-downs on a test runway fed to the analyser as the flight model
// publishes them, scored by the game's own rules file; the approach lights' colours; the best score.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "flight/LandingRules.h"
#include "flight/LandingRunways.h"
#include "flight/LandingScore.h"
#include "flight/TouchdownAnalyser.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Vehicles.h"
#include "world/ApproachLightsScript.h"

namespace {

// A fixed approach: a steady descent along the runway to a contact, bounces, then a braked roll-out.
struct Approach {
    const char* name;
    float speed = 31.0f;        // m/s over the ground
    float sink = 0.6f;          // m/s on the last metres
    float touchAlong = 320.0f;  // m past the threshold
    float side = 0.0f;          // m right of the centre line
    float bank = 0.0f;          // degrees
    float pitch = 4.0f;         // degrees, nose up
    int bounces = 0;
};

constexpr float kDt = 1.0f / 45.0f;

AircraftState stateAt(glm::vec3 at, glm::vec3 velocity, bool grounded, const Approach& a) {
    AircraftState s;
    s.present = true;
    s.position = at;
    s.velocity = velocity;
    s.altitude = at.y;
    s.grounded = grounded;
    s.rotation = glm::angleAxis(glm::radians(a.bank), glm::vec3(0, 0, 1)) *
                 glm::angleAxis(glm::radians(-a.pitch), glm::vec3(1, 0, 0));
    return s;
}

std::optional<LandingFigures> fly(const Approach& a) {
    TouchdownAnalyser analyser({30.0f, 300.0f, 0.5f, 1.0f});
    std::optional<LandingFigures> done;
    auto feed = [&](const AircraftState& s) {
        if (auto f = analyser.observe(s, kDt)) done = f;
    };
    // The take-off roll the flight began with, then the descent from 20 m.
    feed(stateAt({a.side, 0.0f, -3000.0f}, {0, 0, 0}, true, a));
    const float height = 20.0f, descent = height / a.sink;
    glm::vec3 at{a.side, height, a.touchAlong - a.speed * descent};
    while (at.y > 0.0f) {
        feed(stateAt(at, {0, -a.sink, a.speed}, false, a));
        at += glm::vec3(0, -a.sink, a.speed) * kDt;
    }
    at.y = 0.0f;
    feed(stateAt(at, {0, 0, a.speed}, true, a));
    // Each bounce: a second in the air up to a metre over the runway.
    for (int b = 0; b < a.bounces; ++b) {
        for (float t = kDt; t < 1.0f; t += kDt) {
            at.z += a.speed * kDt;
            feed(stateAt({at.x, 4.0f * t * (1.0f - t), at.z}, {0, 4.0f - 8.0f * t, a.speed}, false, a));
        }
        feed(stateAt({at.x, 0.0f, at.z}, {0, 0, a.speed}, true, a));
    }
    for (float v = a.speed; !done && v > 0.0f; v -= 4.0f * kDt) {
        at.z += v * kDt;
        feed(stateAt(at, {0, 0, std::max(v - 4.0f * kDt, 0.0f)}, true, a));
    }
    return done;
}

class LandingCoachTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LandingRunways::set({{"TEST 36", glm::vec3(0.0f), 0.0f, 2000.0f, 30.0f}});
        rules_ = LandingRules::read(LandingRules::defaultPath());
    }
    void TearDown() override { LandingRunways::set({}); }
    LandingRules rules_;
};

TEST_F(LandingCoachTest, ScriptedTouchDownsGetTheirScoreAndTip) {
    struct Case {
        Approach approach;
        int minScore, maxScore;
        std::string fault;  // the tip's figure; "" for a clean landing
    };
    const Case cases[] = {
        {{"gentle on the centre line"}, 90, 100, ""},
        {{"3 m/s arrival", 31.0f, 3.0f}, 0, 55, "sink"},
        {{"600 m long", 31.0f, 0.6f, 900.0f}, 50, 75, "long"},
        {{"crab onto the edge", 31.0f, 0.6f, 320.0f, 13.0f}, 50, 85, "centreLine"},
        {{"one bounce", 31.0f, 0.6f, 320.0f, 0.0f, 0.0f, 4.0f, 1}, 60, 90, "bounce"},
        // Wheels together with the nose level (a hair low reads "0 degrees"): no tip about the nose.
        {{"nose level", 31.0f, 0.6f, 320.0f, 0.0f, 0.0f, -0.4f}, 90, 100, ""},
        {{"nose wheel first", 31.0f, 0.6f, 320.0f, 0.0f, 0.0f, -3.0f}, 75, 95, "noseLow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.approach.name);
        const auto figures = fly(c.approach);
        ASSERT_TRUE(figures.has_value());
        EXPECT_TRUE(figures->onRunway);
        EXPECT_EQ(figures->runway, "TEST 36");
        EXPECT_TRUE(figures->stopped);
        EXPECT_NEAR(figures->sinkRate, c.approach.sink, 0.05f);
        EXPECT_NEAR(figures->fromAimPoint, c.approach.touchAlong - 300.0f, 2.0f);
        EXPECT_NEAR(figures->centreLine, c.approach.side, 0.01f);
        EXPECT_EQ(figures->bounces, c.approach.bounces);  // a bounce is counted once
        EXPECT_GT(figures->rollout, 50.0f);
        const LandingResult r = LandingScore::score(*figures, rules_, GameSettings::SpeedType::KMH);
        EXPECT_GE(r.score, c.minScore);
        EXPECT_LE(r.score, c.maxScore);
        EXPECT_EQ(r.fault, c.fault) << r.tip;
        EXPECT_FALSE(r.tip.empty());
        EXPECT_EQ(r.tip.find('{'), std::string::npos) << r.tip;  // every figure's name filled in
    }
}

TEST_F(LandingCoachTest, TipsSpeakThePlayersUnits) {
    auto figures = fly({"3 m/s arrival", 31.0f, 3.4f});
    ASSERT_TRUE(figures.has_value());
    const LandingResult metric = LandingScore::score(*figures, rules_, GameSettings::SpeedType::KMH);
    EXPECT_NE(metric.tip.find("You touched down at 3.4 m/s"), std::string::npos) << metric.tip;
    EXPECT_EQ(metric.word, "Hard");  // the sink alone costs its 50 points
    const LandingResult knots = LandingScore::score(*figures, rules_, GameSettings::SpeedType::KNOTS);
    EXPECT_NE(knots.tip.find("669 ft/min"), std::string::npos) << knots.tip;
}

TEST_F(LandingCoachTest, AHopOnTheTakeOffRollAndAFieldAreJudgedApart) {
    // A hop: airborne under a second, a metre up; no landing.
    TouchdownAnalyser analyser({30.0f, 300.0f, 0.5f, 1.0f});
    Approach a{"hop"};
    EXPECT_FALSE(analyser.observe(stateAt({0, 0, 10}, {0, 0, 20}, true, a), kDt));
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(analyser.observe(stateAt({0, 1, 12}, {0, 0, 20}, false, a), kDt));
    EXPECT_FALSE(analyser.observe(stateAt({0, 0, 30}, {0, 0, 20}, true, a), kDt));
    EXPECT_FALSE(analyser.rolling());

    // Beside the runway: off it, scored 0 with the off-runway tip.
    auto field = fly({"field", 31.0f, 0.6f, 320.0f, 60.0f});
    ASSERT_TRUE(field.has_value());
    EXPECT_FALSE(field->onRunway);
    const LandingResult r = LandingScore::score(*field, rules_, GameSettings::SpeedType::KMH);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.fault, "offRunway");
}

TEST(LandingRulesFile, ABrokenFileNamesTheFileAndTheField) {
    const std::string good = LandingRules::read(LandingRules::defaultPath()).file;
    EXPECT_FALSE(good.empty());
    struct Case {
        std::string text;
        const char* field;
    };
    const std::string base =
        "format = 1\naimPoint = 300.0\nbounceHeight = 0.5\nstopSpeed = 1.0\n"
        "clean = \"c\"\noffRunway = \"o\"\n[words]\nbutter = 90\nsmooth = 75\n"
        "firm = 55\nhard = 30\n";
    const Case cases[] = {
        {"format = 1\naimPoint = -3.0\n", "aimPoint"},
        {"format = 1\naimPoint = 300.0\nbounceHeight = \"high\"\n", "bounceHeight"},
        {base + "[sink]\ngood = 3.0\nbad = 1.0\npoints = 10\ntip = \"t\"\n", "sink.bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            LandingRules::parse(c.text, "coach/landing.toml");
            ADD_FAILURE() << "accepted";
        } catch (const LandingRulesError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("coach/landing.toml"), std::string::npos) << m;
            EXPECT_NE(m.find(c.field), std::string::npos) << m;
        }
    }
}

TEST(ApproachLights, ShowWhiteOverRedOnTheGlidePath) {
    EXPECT_EQ(ApproachLightsScript::whiteLamps(2.0f), 0);  // too low: all red
    EXPECT_EQ(ApproachLightsScript::whiteLamps(3.0f), 2);  // on the path: two white over two red
    EXPECT_EQ(ApproachLightsScript::whiteLamps(4.0f), 4);  // too high: all white
    EXPECT_EQ(ApproachLightsScript::sizeFor(200.0f), 0);
    EXPECT_EQ(ApproachLightsScript::sizeFor(5000.0f), ApproachLightsScript::kSizes - 1);
}

TEST(LandingBest, ABeatenScoreIsStoredAndAWorseOneIsNot) {
    Store::openMemory();
    const Vehicle* v = Vehicles::instance().getByName("Cessna 182");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->bestLanding(), -1);
    EXPECT_TRUE(v->offerLanding(70));
    EXPECT_FALSE(v->offerLanding(60));
    EXPECT_EQ(v->bestLanding(), 70);
    EXPECT_TRUE(v->offerLanding(85));
    EXPECT_EQ(v->bestLanding(), 85);
    // Another aircraft keeps its own.
    EXPECT_EQ(Vehicles::instance().getByName("PLZ 104")->bestLanding(), -1);
    Store::close();
}

}  // namespace
