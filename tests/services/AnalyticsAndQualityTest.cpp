/*
 * Checks the event and graphics-quality services end to end with an in-memory store and a
 * recording analytics provider. Events pass through NativeController, which prefixes them, to the
 * installed provider, while AnalyticsFile is exercised directly on a temporary folder. A
 * frame-rate average held in a static feeds both the reported bucket and the quality mode, so the
 * tests either set that average by hand or let a World run frames to produce it. Because these
 * services keep their state in statics, the fixture resets them around each test. The last test
 * covers the nested pause that service screens put on time scale and volume.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "../support/TempDir.h"
#include "Fakes.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioListener.h"
#include "platform/store/Store.h"
#include "services/AnalyticsFile.h"
#include "services/NativeController.h"
#include "services/PerformanceUtilScript.h"
#include "services/QualityManager.h"
#include "services/ServicePause.h"
#include "services/ServiceProviders.h"

namespace {
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store::openMemory();
        // Reset here as well as in TearDown, so a test starts from known statics even if another
        // suite in the same program left a mode applied.
        QualityManager::reset();
        GraphicsQuality::reset();
        ServiceProviders::install(&analytics);
    }
    void TearDown() override {
        // The world goes first, so no component outlives the provider and static state it works
        // with.
        world.reset();
        ServiceProviders::reset();
        NativeController::resetForTests();
        PerformanceUtilScript::resetForTests();
        ServicePause::resetForTests();
        AudioListener::resetForTests();
        QualityManager::reset();
        GraphicsQuality::reset();
        Store::close();
    }
    // The provider list holds a pointer to this member, which is why TearDown resets the list
    // before the fixture is destroyed.
    RecordingAnalytics analytics;
    // Stays null in tests that call the services directly; only tests that need frames or live
    // components create it.
    std::unique_ptr<World> world;
};

std::vector<nlohmann::json> linesOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    // parse throws on a malformed or empty line, so a half-written record fails the test rather
    // than being skipped.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST_F(ServicesTest, EveryEventGoesOutWithThePlatformWordAndIsRememberedForTheReport) {
    NativeController::trackEvent("die_game_Training_LANDING_2");
    // The three parts are joined with a comma and a space before the prefix is added, giving
    // "android_menu, open, shop" as a single event name.
    NativeController::trackEvent("menu", "open", "shop");
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"android_die_game_Training_LANDING_2", "android_menu, open, shop"}));
    EXPECT_EQ(NativeController::sentEvents(), analytics.events);
}

TEST_F(ServicesTest, TheAnalyticsFileHoldsOneJsonLinePerEventAndStaysBounded) {
    TempDir dir;
    {
        // The inner scope destroys the writer before the file is read back, so the check does not
        // depend on when the writer flushes.
        AnalyticsFile file(dir.path());
        file.customEvent("android_win_Mission_0");
        // The embedded quotes would break the JSON line if the name were written unescaped.
        file.customEvent("android_load_island_\"Quoted\" Isle");
    }
    const auto lines = linesOf(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "android_win_Mission_0");
    EXPECT_EQ(lines[1]["name"], "android_load_island_\"Quoted\" Isle");
    EXPECT_TRUE(lines[0]["time"].is_string());

    // A second run appends; past the bound the file moves aside once and a new one starts.
    AnalyticsFile small(dir.path(), 600);
    // The names alone come to 710 bytes (10 of 17 and 30 of 18), so 40 events must overrun the
    // 600-byte bound whatever the rest of each line holds.
    for (int i = 0; i < 40; ++i) small.customEvent("android_FPS 40+ " + std::to_string(i));
    const auto size = std::filesystem::file_size(dir.path() / "analytics.jsonl");
    // file_size throws when the file is missing, so this line also proves that the older file was
    // set aside.
    const auto older = std::filesystem::file_size(dir.path() / "analytics.1.jsonl");
    EXPECT_LE(size, 600u);
    EXPECT_LE(older, 600u);
    // The newest event must be in the current file, not in the one moved aside.
    EXPECT_EQ(linesOf(dir.path() / "analytics.jsonl").back()["name"], "android_FPS 40+ 39");
}

TEST_F(ServicesTest, AnAnalyticsFileThatCannotBeWrittenCostsTheEventsNotTheGame) {
    TempDir dir;
    // A regular file at this path makes it unusable as a folder. The temporary stream closes at
    // the end of the statement, so the blocker exists before AnalyticsFile is built.
    std::ofstream(dir.path() / "blocker") << "a file where the folder should be";
    AnalyticsFile file(dir.path() / "blocker");
    file.customEvent("android_win_Mission_0");
    file.customEvent("android_win_Mission_1");
    // Reaching this point is the whole check: neither the constructor nor the two writes may
    // throw.
    SUCCEED();
}

TEST_F(ServicesTest, TheFrameRateBucketsAndModesAtTheirEdges) {
    struct Case {
        float fps;
        const char* bucket;
        QualityLevel mode;
    };
    // A bucket includes its lower edge and excludes its upper one: 24.9 is still "FPS 0-25", while
    // 25.0 is already "FPS 25-30". Two buckets share NORMAL, so there are five buckets but four
    // modes.
    const Case cases[] = {{24.9f, "FPS 0-25", QualityLevel::LOW},
                          {25.0f, "FPS 25-30", QualityLevel::NORMAL},
                          {30.0f, "FPS 30-35", QualityLevel::NORMAL},
                          {35.0f, "FPS 35-40", QualityLevel::HIGH},
                          {40.0f, "FPS 40+", QualityLevel::BEST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        analytics.events.clear();
        PerformanceUtilScript::avgFPS = c.fps;
        // A temporary object is enough because the average is static. The report uses it up: it
        // sends the bucket, applies the mode and sets the average back to 0, which means nothing
        // measured.
        PerformanceUtilScript().sendAnalytics();
        EXPECT_EQ(analytics.events, std::vector<std::string>{std::string("android_") + c.bucket});
        EXPECT_EQ(QualityManager::appliedMode(), c.mode);
        EXPECT_EQ(PerformanceUtilScript::avgFPS, 0.0f);
    }
}

TEST_F(ServicesTest, NothingIsMeasuredWhilePausedAndNothingMeasuredSendsNothing) {
    world = std::make_unique<World>();
    GameObject::create("PerformanceUtil")->addComponent<PerformanceUtilScript>();
    world->frame(0.025f);  // starts: "quality HIGH", HIGH applied
    EXPECT_EQ(analytics.events, std::vector<std::string>{"android_quality HIGH"});
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::HIGH);
    // Drops whatever the starting frame measured, so any later value other than 0 must come from
    // the frames below.
    PerformanceUtilScript::avgFPS = 0.0f;

    Time::setTimeScale(0.0f);
    // 50 frames of 0.1 s make 5 s of real time, yet with the time scale at 0 none of it may reach
    // the average.
    for (int i = 0; i < 50; ++i) world->frame(0.1f);
    EXPECT_EQ(PerformanceUtilScript::avgFPS, 0.0f);
    Time::setTimeScale(0.5f);  // slowed play is not measured either
    world->frame(0.1f);
    EXPECT_EQ(PerformanceUtilScript::avgFPS, 0.0f);

    // The 5 s report finds nothing measured: no event, the mode stays.
    Time::setTimeScale(1.0f);
    PerformanceUtilScript().sendAnalytics();
    // The one event is still "quality HIGH" from the start.
    EXPECT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::HIGH);

    // Frames of 1/20 s for 6 s: the first report says so and lowers the mode.
    for (int i = 0; i < 120; ++i) world->frame(0.05f);
    EXPECT_EQ(analytics.events.back(), "android_FPS 0-25");
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::LOW);
}

TEST_F(ServicesTest, AFixedModeStopsTheSwitchingAndAModeEqualToTheAppliedOneDoesNothing) {
    QualityManager::setFixedMode(QualityLevel::NORMAL);
    EXPECT_EQ(QualityManager::graphicsRowText(), "NORMAL");
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::NORMAL);
    PerformanceUtilScript::avgFPS = 60.0f;
    // An average of 60 would pick BEST in automatic mode, so staying on NORMAL shows that the
    // fixed mode wins.
    PerformanceUtilScript().sendAnalytics();
    EXPECT_EQ(analytics.events, std::vector<std::string>{"android_FPS 40+"})
        << "the bucket is still reported";
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::NORMAL);

    // The same mode again changes no setting and stores nothing.
    const uint64_t writes = Store::changes();
    // NORMAL sets ForceEnable, so Disable serves as a marker: it survives only if the repeated
    // call returns without applying the row.
    GraphicsQuality::anisotropicFiltering = AnisotropicFiltering::Disable;
    QualityManager::setQualitySettings(QualityLevel::NORMAL);
    EXPECT_EQ(Store::changes(), writes);
    EXPECT_EQ(GraphicsQuality::anisotropicFiltering, AnisotropicFiltering::Disable);

    QualityManager::setFixedMode(std::nullopt);
    EXPECT_EQ(QualityManager::graphicsRowText(), "AUTO");
    EXPECT_EQ(QualityManager::appliedMode(), QualityLevel::NORMAL)
        << "AUTO keeps the mode until the next report";
    // Written straight to the store, because setFixedMode takes a QualityLevel and could not
    // produce an unknown name.
    Store::setString("graphics_mode", "ULTRA");
    EXPECT_TRUE(QualityManager::automatic()) << "a name that is no mode counts as AUTO";
}

TEST_F(ServicesTest, AServiceScreenPausesAndMutesTheGameAndTheNextFrameIsClamped) {
    world = std::make_unique<World>();
    Time::setTimeScale(1.0f);
    AudioListener::setVolume(0.8f);
    ServicePause::hold();
    // Holds are counted: after two of them the first release changes nothing, and only the second
    // restores scale and volume.
    ServicePause::hold();  // the review card after the interstitial
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    ServicePause::release();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "still one screen up";
    EXPECT_FALSE(ServicePause::takeResumeClamp());
    // A scene that starts under the screen sets its own scale: that is what comes back.
    Time::setTimeScale(1.0f);
    // keep takes the scale just set, 1.0, as the one to restore, and puts the running scale back
    // to 0.
    ServicePause::keep();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ServicePause::release();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
    EXPECT_TRUE(ServicePause::takeResumeClamp());
    // The clamp is handed out once per resume; the take above has used it up.
    EXPECT_FALSE(ServicePause::takeResumeClamp());

    // Over a page that had paused the game, it stays paused afterwards.
    Time::setTimeScale(0.0f);
    ServicePause::hold();
    ServicePause::release();
    EXPECT_EQ(Time::timeScale(), 0.0f);
}
}  // namespace
