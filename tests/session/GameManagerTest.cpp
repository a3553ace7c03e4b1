// The game manager's flows: the level a play falls back to, the begin of a play, the first outcome
// standing, contracts and their pay, homes, and buying an aircraft.
#include "SessionFixture.h"
#include "content/aircraft/AircraftTemplates.h"
#include "flight/PlaneScript.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "progress/Level.h"
#include "session/CheckPointsType.h"

namespace {
// A home that counts its setup calls and takes its tag from the player's record of bought homes,
// looked up by the object's name. The count shows that the manager ran setup again, and the tag
// shows what the record held at that moment.
class TestHome : public HomePosition {
  public:
    int setups = 0;
    void setup() override {
        ++setups;
        gameObject()->setTag(PlayerModel::instance().isHomeBought(gameObject()->name()) ? "OwnHomeRadarMarker"
                                                                                        : "HomeRadarMarker");
    }
};
}  // namespace

// getCurrentLevel picks a level itself when none was set. The manager is reset before each further
// case, and game() is called afresh after each reset, so that a level chosen by one fallback
// cannot answer for the next.
TEST_F(SessionTest, TheLevelAPlayFallsBackTo) {
    // A fresh game scene without the menu plays mission 13.
    EXPECT_EQ(game().getCurrentLevel()->name, "13 - CheckPoints");

    // Training with no lesson chosen: the default group "MISSION" does not exist; the first lesson flies.
    GameManager::resetForTests();
    game().gameMode = GameManager::GameMode::Training;
    const Level* lesson = game().getCurrentLevel();
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->name, "TAKEOFF 1");
    // The fallback does more than return a lesson: it also moves the shared training group to the
    // one the lesson came from, so later lookups by index use "TAKEOFF".
    EXPECT_EQ(TrainingLevels::instance().getGroup(), "TAKEOFF");
    EXPECT_TRUE(Log::recentContains("playing the first lesson"));

    // These modes have no level to fall back to, so code that asks for the current level must be
    // ready for a null pointer.
    for (auto mode : {GameManager::GameMode::Try, GameManager::GameMode::Free, GameManager::GameMode::Job,
                      GameManager::GameMode::LowFuel}) {
        GameManager::resetForTests();
        game().gameMode = mode;
        EXPECT_EQ(game().getCurrentLevel(), nullptr) << GameManager::name(mode);
    }
}

TEST_F(SessionTest, AwakeGameBeginsAPlay) {
    // Leftovers of an earlier play. Each value differs from the one expected below, so the checks
    // prove a reset and not merely a matching default.
    game().isGameFinished = true;
    game().checkPointInfo = "3/3";
    game().goalPosition = {1, 2, 3};
    Time::setTimeScale(0.0f);
    beginMission(0);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Airliner7");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::targetFrameRate(), 45);
    EXPECT_FALSE(game().isGameFinished);
    EXPECT_EQ(game().checkPointInfo, "");
    EXPECT_EQ(game().goalPosition, glm::vec3(0.0f));
    EXPECT_EQ(game().timerTime, 210.0f);
    EXPECT_NE(dynamic_cast<CheckPointsType*>(GameManager::gameTypeHandler.get()), nullptr);

    // A level type that no rule knows gets the base rule, never the previous play's.
    Level odd(5, "odd", Level::GameType(7));
    // 42 differs from the 210 seconds that the mission above left in the timer, so the check below
    // can only pass if awakeGame read this level's limit.
    odd.gameTimeLimit = 42.0f;
    game().currentLevel = &odd;
    game().awakeGame();
    ASSERT_NE(GameManager::gameTypeHandler, nullptr);
    const AbstractType& rule = *GameManager::gameTypeHandler;
    // typeid compares the exact dynamic type. A dynamic_cast to the base would also succeed for a
    // leftover CheckPointsType and hide the very mistake this looks for.
    EXPECT_EQ(typeid(rule), typeid(AbstractType));
    EXPECT_EQ(game().timerTime, 42.0f);

    // Free flight leaves the timer and the rule alone.
    game().gameMode = GameManager::GameMode::Free;
    // 7 is neither level's limit, so an awakeGame that still set the timer from the current level
    // would show as 42.
    game().timerTime = 7.0f;
    game().awakeGame();
    EXPECT_EQ(game().timerTime, 7.0f);
}

// Both orders are played: death then win, and win then death and a second win. Beginning a play
// reopens the outcome but keeps the counters, which is why the totals at the end span both plays.
TEST_F(SessionTest, TheFirstOutcomeOfAPlayStands) {
    beginMission(0);
    game().doDeathAction(GameManager::DeathReason::TIME);
    game().doWinAction();  // the last checkpoint in the seconds before the death page
    EXPECT_EQ(game().winCount(), 0);
    EXPECT_FALSE(pages.has("openWinMenu 1"));

    beginMission(0);
    game().doWinAction();
    game().doDeathAction(GameManager::DeathReason::HIT_CRASH_IN_AIR);  // a crash after the win
    game().doWinAction();
    EXPECT_EQ(game().winCount(), 1);
    EXPECT_EQ(game().deathCount(), 1) << "only the first play's death";
    // TIME comes from the first play. HIT_CRASH_IN_AIR here would mean that the crash after the
    // win was still recorded, even if the count had stayed right.
    EXPECT_EQ(game().lastDeathReason(), GameManager::DeathReason::TIME);
}

// How many times the log asked for an interstitial since it was last cleared.
int interstitialRequests() {
    int n = 0;
    // The comparison adds 1 or 0, so a log line counts once however often the text occurs in it.
    for (const auto& line : Log::recent()) n += line.find("interstitial requested") != std::string::npos;
    return n;
}

TEST_F(SessionTest, AWinAndADeathSayItInTheirColourAndAskForOneInterstitial) {
    const glm::vec4 green{0.01f, 0.9f, 0.01f, 1.0f}, red{0.9f, 0.01f, 0.01f, 1.0f};
    struct Case {
        bool win;
        const char* text;
        glm::vec4 color;
        const char* page;
    };
    for (const Case& c : {Case{true, "COMPLETED!!!", green, "openWinMenu 1"},
                          Case{false, "Game Over", red, "openDeathMenu 7"}}) {
        SCOPED_TRACE(c.text);
        // The sound counter belongs to the fixture and runs on through both cases, so it is zeroed
        // before the play begins.
        sounds.musicPauses = 0;
        beginMission(0);
        EXPECT_EQ(sounds.musicPauses, 1);  // the menu's music stops when the play begins
        // Cleared after beginMission, so that everything counted from here on was caused by the
        // outcome and not by the start of the play.
        Log::clearRecent();
        pages.messages.clear();
        pages.calls.clear();
        if (c.win)
            game().doWinAction();
        else
            game().doDeathAction(GameManager::DeathReason::WATER);
        const auto* m = pages.message(c.text);
        ASSERT_NE(m, nullptr);
        // An assertion that stops the test, because the next line dereferences the optional.
        ASSERT_TRUE(m->color.has_value());
        EXPECT_EQ(*m->color, c.color);
        EXPECT_FALSE(m->seconds.has_value());
        EXPECT_TRUE(pages.has(c.page));
        EXPECT_EQ(interstitialRequests(), 1);
        // The play is over: later outcomes ask for nothing more.
        game().doWinAction();
        game().doDeathAction(GameManager::DeathReason::HIT_CRASH_IN_AIR);
        EXPECT_EQ(interstitialRequests(), 1);
        // Counts every message since the clear, so a second text from the late outcomes would show
        // here even if it asked for no interstitial.
        EXPECT_EQ(pages.messages.size(), 1u);
    }
}

// A refusal is a message with its own duration and no colour, the reverse of the win and death
// texts, which carry a colour and no duration.
TEST_F(SessionTest, TryModeRefusalsShowForFourSeconds) {
    game().gameMode = GameManager::GameMode::Try;
    GameObject* jobObject = GameObject::create("Job");
    game().enterJobPositionEvent(jobObject->addComponent<JobPosition>());
    const auto* m = pages.message("You cant take contract in FREE MODE");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->seconds.has_value());
    EXPECT_EQ(*m->seconds, 4.0f);
    EXPECT_FALSE(m->color.has_value());
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 1);
}

TEST_F(SessionTest, DeathEventsNameTheModeAndTheSubject) {
    beginLesson("LANDING", 2);
    // Set after the lesson begins, since beginning a play can select an aircraft itself, as
    // mission 0 does with "Airliner7".
    Registry::setSelectedVehicle("Cessna 182");
    game().doDeathAction(GameManager::DeathReason::BAD_LANDING);
    // The lesson is named by its group and the index passed to beginLesson, unchanged: 2 stays 2,
    // not the 3 that counting from one would give.
    EXPECT_TRUE(Log::recentContains("analytics event: android_die_game_Training_LANDING_2"));
    EXPECT_TRUE(Log::recentContains("analytics event: android_crash_BAD_LANDING_Cessna 182"));
    EXPECT_TRUE(pages.has("message Game Over"));
    EXPECT_TRUE(pages.has("openDeathMenu 7"));
}

TEST_F(SessionTest, ContractPayRoundsHalvesToEven) {
    struct Case {
        int price;
        float multiplier;
        int pay;
    };
    // The rows with a half tell the rounding rules apart: 7 x 1.5 = 10.5 pays 10 and 3 x 1.5 = 4.5
    // pays 4, where rounding halves up would give 11 and 5. 5 x 1.5 = 7.5 pays 8, where cutting
    // off the fraction would give 7.
    const Case cases[] = {
        {25, 1.2f, 30},     {5, 1.5f, 8},     {7, 1.5f, 10},    {3, 1.5f, 4},       {1, 1.5f, 2},
        {1000, 1.5f, 1500}, {123, 2.0f, 246}, {999, 1.0f, 999}, {2500, 1.2f, 3000},
    };
    for (const Case& c : cases) EXPECT_EQ(GameManager::contractPay(c.price, c.multiplier), c.pay) << c.price;
}

// Three job positions in free flight: where the contract is taken, where it is delivered, and one
// that has no part in it. Tests send the aircraft's arrival straight to the manager as events, so
// no physics or triggers are involved.
class ContractTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        game().gameMode = GameManager::GameMode::Free;
        Registry::setSelectedVehicle("Beech Baron");  // multiplier 1.2
        here = jobPosition("Harbour Jobs", {100, 0, 0});
        there = jobPosition("IA Jobs", {4000, 0, 2000});
        elsewhere = jobPosition("Fort Jobs", {-300, 0, 900});
        // The last field is the destination as plain text. startJob finds the position by that
        // name, so it must match the name of the object created above exactly.
        here->jobs = {{"Mail to IA", 25, "IA Jobs"}};
    }
    JobPosition* jobPosition(const std::string& name, glm::vec3 at) {
        GameObject* o = GameObject::create(name);
        o->transform()->setPosition(at);
        return o->addComponent<JobPosition>();
    }
    JobPosition* here = nullptr;
    JobPosition* there = nullptr;
    JobPosition* elsewhere = nullptr;
};

TEST_F(ContractTest, AContractIsTakenFlownAndPaid) {
    // Kept as a baseline, because the test does not set the player's money itself; later checks
    // compare against the difference.
    const int money = PlayerModel::instance().money();
    // Entering a position only remembers it and offers the panel. The mode changes in startJob,
    // when a job is actually chosen.
    game().enterJobPositionEvent(here);
    EXPECT_EQ(game().currentJobPosition.get(), here);
    EXPECT_TRUE(pages.has("showTakeAJobPanel"));

    game().startJob(here->jobs[0]);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Job);
    EXPECT_EQ(game().jobDestinationPosition, glm::vec3(4000, 0, 2000));
    EXPECT_TRUE(pages.has("closeTakeAJobMenu"));
    EXPECT_TRUE(pages.has("message Contract Started!"));
    EXPECT_TRUE(Log::recentContains("analytics event: android_contract_started_IA Jobs"));

    game().enterJobPositionEvent(elsewhere);  // not the destination: nothing
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Job);
    EXPECT_EQ(PlayerModel::instance().money(), money);

    game().enterJobPositionEvent(there);
    // Pay is worked out on arrival from the job's price and the selected aircraft's multiplier,
    // and is added once, together with the return to free flight checked below.
    EXPECT_EQ(PlayerModel::instance().money(), money + 30);  // 25 x 1.2
    EXPECT_TRUE(pages.has("showEaringsPanel 30"));
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_EQ(game().jobDestinationPosition, glm::vec3(0.0f));
    EXPECT_FALSE(game().currentJobPosition);
    EXPECT_EQ(sounds.count(SessionSounds::winSound), 1);
    EXPECT_TRUE(Log::recentContains("analytics event: android_contract_done_IA Jobs"));
    EXPECT_TRUE(Log::recentContains("rating prompt offered"));
}

TEST_F(ContractTest, ADeathInAContractLeavesFreeFlightAndPaysNothing) {
    const int money = PlayerModel::instance().money();
    game().awakeGame();
    game().startJob(here->jobs[0]);
    game().doDeathAction(GameManager::DeathReason::WATER_CRASH);
    // The death ends the contract and puts the mode back to Free, yet the event below still says
    // Job: it must name the mode in which the aircraft died, so the mode may not be lost before
    // the event is built.
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_TRUE(pages.has("message Game Over"));
    EXPECT_TRUE(Log::recentContains("analytics event: android_die_game_Job_Beech Baron"));
    EXPECT_TRUE(Log::recentContains("analytics event: android_crash_WATER_CRASH_Beech Baron"));
    EXPECT_EQ(PlayerModel::instance().money(), money);
}

TEST_F(ContractTest, NoContractToANameThatFindsNothingAndNoneInTry) {
    // No object bears this name, so the contract is refused before the mode changes. The log names
    // the destination, which is what someone looking for a typing mistake in the job data needs.
    game().startJob({"Lost mail", 100, "Atlantis Jobs"});
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 1);
    EXPECT_TRUE(Log::recentContains("Atlantis Jobs"));

    game().gameMode = GameManager::GameMode::Try;
    game().enterJobPositionEvent(here);
    EXPECT_TRUE(pages.has("message You cant take contract in FREE MODE"));
    EXPECT_FALSE(game().currentJobPosition);
    // The sound count runs on from the refusal above, so 2 means one more.
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 2);
}

// Two homes for sale at different prices and a plain box as the aircraft. The manager reads the
// aircraft through currentVehicleTransform, so a test changes what would be saved by moving that
// object or changing its layer.
class HomeTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        game().gameMode = GameManager::GameMode::Free;
        game().awakeGame();
        cheap = home("Fisher Cottage", 20000);
        dear = home("Capital Villa", 90000);
        aircraft = playerBox({0, 0.5f, 0});
        game().currentVehicleTransform = aircraft->transform();
    }
    TestHome* home(const std::string& name, int price) {
        GameObject* o = GameObject::create(name);
        auto* h = o->addComponent<TestHome>();
        h->price = price;
        // This call already counts, so setups is 1 before a test does anything.
        h->setup();
        return h;
    }
    TestHome* cheap = nullptr;
    TestHome* dear = nullptr;
    GameObject* aircraft = nullptr;
};

TEST_F(HomeTest, BuyingAHome) {
    // Exactly the price of the cheaper home, which makes one amount serve both the refusal at
    // 90000 and the purchase at 20000.
    PlayerModel::instance().setMoney(20000);
    game().enterHomePositionEvent(dear);
    EXPECT_TRUE(pages.has("showHomeBuyPanel 90000"));
    EXPECT_FALSE(game().buyHome()) << "too dear";
    EXPECT_EQ(PlayerModel::instance().money(), 20000);

    // Entering another home while the buy panel shows: that panel goes first, the new price shows.
    pages.calls.clear();
    game().enterHomePositionEvent(cheap);
    // Guards the indexing below, which would read past the end if fewer calls had been made.
    ASSERT_EQ(pages.calls.size(), 3u);
    EXPECT_EQ(pages.calls[0], "hideHomeBuyPanel");
    EXPECT_EQ(pages.calls[2], "showHomeBuyPanel 20000");
    EXPECT_TRUE(game().buyHome());
    EXPECT_EQ(PlayerModel::instance().money(), 0) << "exactly the price leaves 0";
    EXPECT_TRUE(PlayerModel::instance().isHomeBought("Fisher Cottage"));
    // One call from the fixture and one from buyHome. The home must be marked as bought before
    // that second call, because setup reads the record; the other way round the tag below would
    // still say for sale.
    EXPECT_EQ(cheap->setups, 2);
    EXPECT_TRUE(cheap->gameObject()->compareTag("OwnHomeRadarMarker"));
    EXPECT_TRUE(Log::recentContains("analytics event: android_home_buy_Fisher Cottage"));

    // An owned home is never paid for twice.
    PlayerModel::instance().setMoney(50000);
    // The money would cover the price of 20000 again, so the refusal can only come from the home
    // being owned.
    EXPECT_FALSE(game().buyHome());
    EXPECT_EQ(PlayerModel::instance().money(), 50000);
}

TEST_F(HomeTest, TryModeNeitherBuysNorSaves) {
    // One home is owned and one is not, because entering them leads to different refusals: saving
    // for the first, buying for the second. Neither becomes the current home.
    PlayerModel::instance().markHomeBought("Capital Villa");
    dear->setup();
    game().gameMode = GameManager::GameMode::Try;
    game().enterHomePositionEvent(dear);
    EXPECT_TRUE(pages.has("message You cant save game in TRY MODE"));
    game().enterHomePositionEvent(cheap);
    EXPECT_TRUE(pages.has("message You cant buy home in TRY MODE"));
    EXPECT_FALSE(game().currentHomePosition);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 2);
}

TEST_F(HomeTest, SavingNeedsAWholeAircraftStandingAtAnOwnedHome) {
    // A zero position stands for nothing saved. The aircraft starts at height 0.5 and a save adds
    // 1, so even a save at the origin would give (0, 1.5, 0) and be noticed.
    auto saved = [] { return !math::equal(PlayerModel::instance().getSavedPosition(), glm::vec3(0.0f)); };
    game().enterHomePositionEvent(cheap);
    game().saveHome();
    EXPECT_FALSE(saved()) << "the home is not owned";

    PlayerModel::instance().markHomeBought("Fisher Cottage");
    // Ownership is changed behind the manager's back here, so setup has to be called by hand
    // before the home is entered again and offers saving.
    cheap->setup();
    game().enterHomePositionEvent(cheap);
    EXPECT_TRUE(pages.has("showHomeSavePanel"));

    aircraft->setLayer("PlayerDamaged");
    game().saveHome();
    EXPECT_FALSE(saved()) << "a burning or sinking aircraft";
    // Each obstacle is removed before the next is tried, so every refusal has a single cause.
    aircraft->setLayer("Player");

    game().isGameFinished = true;
    game().saveHome();
    EXPECT_FALSE(saved()) << "the play is over";
    game().isGameFinished = false;
    // One for each refused save: not owned, damaged, play over.
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 3);

    aircraft->transform()->setPosition({10.5f, 20.0f, -3.0f});
    game().saveHome();
    ASSERT_TRUE(saved());
    // The height is saved 1 above the aircraft, 20 becoming 21, while the other two coordinates
    // stay as they are.
    EXPECT_EQ(PlayerModel::instance().getSavedPosition(), glm::vec3(10.5f, 21.0f, -3.0f));
    EXPECT_EQ(PlayerModel::instance().getSavedHomeName(), "Fisher Cottage");
    EXPECT_TRUE(pages.has("message Saved!!!"));
    EXPECT_TRUE(pages.has("hideHomeSavePanel"));
}

TEST_F(SessionTest, BuyingAnAircraft) {
    struct Case {
        const char* name;
        int money;
        bool bought;
        const char* why;
    };
    // The rows share one player and run in order: the last is refused only because the one before
    // it bought the aircraft. A new row for the Cessna must go before that purchase unless it
    // expects to find it owned.
    const Case cases[] = {
        {"PLZ 104", 1000000, false, "owned from the first run"},
        {"Piper PA46", 1000000, false, "time-locked for five hours"},
        {"Cessna 182", 94999, false, "one dollar short"},
        {"Cessna 182", 95000, true, "exactly the price"},
        {"Cessna 182", 1000000, false, "owned now"},
    };
    for (const Case& c : cases) {
        Registry::setSelectedVehicle(c.name);
        PlayerModel::instance().setMoney(c.money);
        EXPECT_EQ(game().buyPlane(), c.bought) << c.name << ": " << c.why;
        // 95000 is the Cessna's price. It can stand here for all rows because no other aircraft in
        // the table is bought.
        EXPECT_EQ(PlayerModel::instance().money(), c.bought ? c.money - 95000 : c.money) << c.why;
    }
    EXPECT_TRUE(Vehicles::instance().getByName("Cessna 182")->isBought());
}

// With a real aircraft: a pose is saved only while it stands on its wheels.
TEST_F(HomeTest, AnAirborneAircraftIsNotSaved) {
    registerAircraftTemplates();
    PlayerModel::instance().markHomeBought("Fisher Cottage");
    cheap->setup();
    game().enterHomePositionEvent(cheap);
    // Two high and centred at -1, the box has its top at height 0. It lies around z = 500, so
    // nothing is under the aircraft while it starts at z = 0.
    staticBox("Apron", {0, -1, 500}, {200, 2, 200});

    GameObject* plane = Templates::instantiate("Planes/PLZ 104", {0, 300, 0}, glm::quat(1, 0, 0, 0));
    // Replaces the fixture's box, which has no PlaneScript, as the aircraft that the manager would
    // save.
    game().currentVehicleTransform = plane->transform();
    // Half a second of falling costs little more than a metre of the 300, so the aircraft is still
    // well clear of everything.
    world.simulate(0.5f);
    ASSERT_FALSE(plane->getComponent<PlaneScript>()->grounded());
    game().saveHome();
    EXPECT_TRUE(math::equal(PlayerModel::instance().getSavedPosition(), glm::vec3(0.0f))) << "airborne";

    plane->transform()->setPosition({0, 0.2f, 500});
    // Moving the transform does not stop the body. Without this the speed gained in the fall would
    // carry over and the aircraft would hit the apron instead of settling on it.
    plane->getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    // Time enough to drop the last 0.2 and come to rest on the wheels, which the assertion below
    // confirms before the save is judged.
    world.simulate(2.0f);
    ASSERT_TRUE(plane->getComponent<PlaneScript>()->grounded());
    game().saveHome();
    EXPECT_FALSE(math::equal(PlayerModel::instance().getSavedPosition(), glm::vec3(0.0f))) << "standing";
}
