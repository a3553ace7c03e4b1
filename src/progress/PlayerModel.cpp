#include "progress/PlayerModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/store/Store.h"
#include "progress/Keys.h"
#include "services/NativeController.h"
#include "services/PlayServiceUtilScript.h"

namespace {

std::unique_ptr<PlayerModel>& shared() {
    static std::unique_ptr<PlayerModel> s;
    return s;
}

// Readers may ask every frame; the same unreadable text is logged once.
void warnUnreadable(const char* what, const std::string& text, std::string& lastLogged) {
    // Only the latest text is remembered, so a different bad text is logged again. Position and
    // rotation each pass their own lastLogged; with a shared one, two bad texts would replace each
    // other and log on every read.
    if (text == lastLogged) return;
    lastLogged = text;
    Log::warn("player: saved {} \"{}\" is unreadable; starting without one", what, text);
}

// Callers add or subtract in 64 bits first, so the sum itself cannot overflow: 2147483000 + 1000
// is 2147484000 and comes back as 2147483647.
int saturate(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PlayerModel& PlayerModel::instance() {
    // The constructor runs before shared() is filled, so neither it nor firstRunSetUp() may call
    // instance(); that would start creating a second model.
    if (!shared()) shared() = std::make_unique<PlayerModel>();
    return *shared();
}

void PlayerModel::resetForTests() {
    shared().reset();
}

PlayerModel::PlayerModel() {
    if (Store::getInt(Keys::kPlayerFirstRun) == 1) return;
    if (!holdsProgress()) {
        firstRunSetUp();
        return;
    }
    // The flag is missing or unreadable (an edited or half-restored save) but the progress is there:
    // the set-up would take the money back to its start and move the install date, so it is not run.
    Log::warn(
        "player: the first-run flag reads as not set in a store that holds progress; keeping the "
        "progress and marking the first run done");
    Store::setInt(Keys::kPlayerFirstRun, 1);
}

bool PlayerModel::holdsProgress() {
    // The keys the first run writes and those play adds to (settings, and the flag itself, are not
    // progress).
    for (std::string_view key : {Keys::kGameStartDatetime, Keys::kOwnMoney, Keys::kPlayerAchievedMission,
                                 Keys::kPlayerRank, Keys::kPlayerSavedPosition})
        if (Store::hasKey(key)) return true;
    for (int id = 0; id < kMaxVehicleIds; ++id)
        if (Store::hasKey(Keys::vehicleIsBought(id))) return true;
    for (int id = 0; id < kMaxAchievedMission; ++id)
        if (Store::hasKey(Keys::levelStarsCount(id))) return true;
    return false;
}

void PlayerModel::firstRunSetUp() {
    // One transaction, the first-run flag inside it: a process ended half-way leaves either nothing
    // (and the set-up runs again next time) or all of it.
    Store::transaction([] {
        Store::setString(Keys::kGameStartDatetime, Clock::now().toString());
        Store::setInt(Keys::kPlayerFirstRun, 1);
        Store::setInt(Keys::kOwnMoney, kFirstRunMoney);
        // Aircraft 0 and 1 belong to the player from the start.
        Store::setInt(Keys::vehicleIsBought(0), 1);
        Store::setInt(Keys::vehicleIsBought(1), 1);
    });
    // Fills the cache with the amount just stored, so the next money() needs no read.
    _money = kFirstRunMoney;
    Log::info("player: first run set up");
}

int PlayerModel::money() {
    // A balance of exactly -1 looks unread and is fetched again, which gives the same -1 because
    // setMoney() stored it.
    if (_money == -1) _money = Store::getInt(Keys::kOwnMoney, 0);
    return _money;
}

void PlayerModel::setMoney(int value) {
    _money = value;
    Store::setInt(Keys::kOwnMoney, value);
}

void PlayerModel::spendMoney(int value) {
    // Goes through money(), so the balance is loaded before the sum even if nobody has read it
    // yet. Spending 300 of 200 leaves -100.
    setMoney(saturate(int64_t(money()) - value));
}

void PlayerModel::earnMoney(int value) {
    setMoney(saturate(int64_t(money()) + value));
    // Must follow setMoney(): _money then holds the new total, already held at the int limits.
    PlayServiceUtilScript::submitScore(_money, PlayServiceUtilScript::LEADERBOARD_ID);
}

// Records ownership only; the price is not taken from the money here.
void PlayerModel::markHomeBought(const std::string& name) {
    NativeController::trackEvent("home_buy_" + name);
    Store::setInt(Keys::homeIsBought(name), 1);
}

bool PlayerModel::isHomeBought(std::string_view name) const {
    return Store::getInt(Keys::homeIsBought(name)) == 1;
}

std::string PlayerModel::vectorToText(const glm::vec3& v) {
    std::string out;
    // The shortest form of a float fits well within 32 characters, so the result's error code
    // needs no check.
    char buf[32];
    for (int i = 0; i < 3; ++i) {
        if (i) out += ' ';
        // + 0 turns -0 into 0, so an angle of zero is never written "-0".
        const auto r = std::to_chars(buf, buf + sizeof buf, v[i] + 0.0f);
        out.append(buf, r.ptr);
    }
    return out;
}

// On false, out may already hold the first one or two numbers, so use it only after true.
bool PlayerModel::textToVector(std::string_view text, glm::vec3& out) {
    // Split at single spaces; the first three parts must each be one whole finite number.
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        // Catches a text with too few parts: after the last part pos is size + 1, so "1 2" ends
        // with pos 4 against size 3 and the third pass fails.
        if (pos > text.size()) return false;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(pos, end - pos);
        float value = 0.0f;
        const auto r = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end pointer is compared to
        // reject "12abc" or "1,5". It also accepts "inf" and "nan", which the isfinite test turns
        // away. An empty part comes from a doubled or trailing space.
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size() ||
            !std::isfinite(value))
            return false;
        out[i] = value;
        pos = end + 1;
    }
    return true;
}

void PlayerModel::savePosition(const glm::vec3& position, const glm::quat& rotation,
                               const std::string& positionName) {
    // Together, so a position is never read back with the rotation or home of an older save.
    Store::transaction([&] {
        Store::setString(Keys::kPlayerSavedPosition, vectorToText(position));
        // getSavedRotation() undoes this with math::euler(), so the two conversions must keep the
        // same angle order and units.
        Store::setString(Keys::kPlayerSavedRotation, vectorToText(math::eulerAngles(rotation)));
        Store::setString(Keys::kPlayerSavedHomeName, positionName);
    });
    NativeController::trackEvent("home_save_" + positionName);
}

glm::vec3 PlayerModel::getSavedPosition() const {
    const std::string text = Store::getString(Keys::kPlayerSavedPosition);
    if (text.empty()) return glm::vec3(0.0f);
    glm::vec3 p;
    if (!textToVector(text, p)) {
        static std::string lastLogged;
        warnUnreadable("position", text, lastLogged);
        return glm::vec3(0.0f);
    }
    // Homes stand on islands: a point beyond the map's edge or below the sea cannot be one, and a free
    // flight started there would never meet ground or water.
    if (std::abs(p.x) > kMapHalfSize || std::abs(p.z) > kMapHalfSize || p.y < kLowestSavedHeight) {
        static std::string lastLogged;
        if (text != lastLogged)
            Log::warn("player: saved position \"{}\" is off the map or under the sea; starting without one",
                      text);
        lastLogged = text;
        return glm::vec3(0.0f);
    }
    return p + glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::quat PlayerModel::getSavedRotation() const {
    const std::string text = Store::getString(Keys::kPlayerSavedRotation);
    if (text.empty()) return math::kIdentity;
    glm::vec3 angles;
    if (!textToVector(text, angles)) {
        static std::string lastLogged;
        warnUnreadable("rotation", text, lastLogged);
        return math::kIdentity;
    }
    return math::euler(angles);
}

std::string PlayerModel::getSavedHomeName() const {
    return Store::getString(Keys::kPlayerSavedHomeName, Keys::kDefaultSavedHomeName);
}

DateTime PlayerModel::getInstallDate() const {
    const std::string text = Store::getString(Keys::kGameStartDatetime);
    // An empty text gives the epoch without a warning; other unreadable text is logged on each
    // call.
    if (auto date = DateTime::parse(text)) return *date;
    if (!text.empty())
        Log::warn("player: install date \"{}\" is unreadable; counting from {}", text,
                  DateTime::epoch().toString());
    return DateTime::epoch();
}

void PlayerModel::setStars(int levelId, int star) {
    // Held in range here as well as on reading, so this run and the next read the same stars.
    Store::setInt(Keys::levelStarsCount(levelId), std::clamp(star, 0, kMaxStars));
}

int PlayerModel::getStars(int levelId) const {
    // setStars() stores its number as given, so the range is enforced here: a stored 7 reads as 3
    // and a stored -1 as 0.
    return std::clamp(Store::getInt(Keys::levelStarsCount(levelId), 0), 0, kMaxStars);
}

int PlayerModel::getTrainingCurrentLevelByGroup(std::string_view groupName) const {
    return std::clamp(Store::getInt(Keys::trainingCurrentLevelFor(groupName), 0), 0, kMaxTrainingProgress);
}

void PlayerModel::setTrainingCurrentLevelByGroup(std::string_view groupName, int value) {
    Store::setInt(Keys::trainingCurrentLevelFor(groupName), std::clamp(value, 0, kMaxTrainingProgress));
}

int PlayerModel::achievedMission() {
    // The clamp runs once, when the cache is filled; it keeps a damaged store value from becoming
    // an index out of range.
    if (_achievedMission == -1)
        _achievedMission = std::clamp(Store::getInt(Keys::kPlayerAchievedMission, 0), 0, kMaxAchievedMission);
    return _achievedMission;
}

void PlayerModel::setAchievedMission(int value) {
    _achievedMission = std::clamp(value, 0, kMaxAchievedMission);
    Store::setInt(Keys::kPlayerAchievedMission, _achievedMission);
}

int PlayerModel::playerRank() {
    if (_playerRank == -1) _playerRank = std::clamp(Store::getInt(Keys::kPlayerRank, 0), 0, kMaxRank);
    return _playerRank;
}

void PlayerModel::setPlayerRank(int value) {
    _playerRank = std::clamp(value, 0, kMaxRank);
    Store::setInt(Keys::kPlayerRank, _playerRank);
}

void PlayerModel::transaction(const std::function<void()>& changes) {
    try {
        Store::transaction(changes);
    } catch (...) {
        // The store rolled back; the cached values may hold what was not kept, so read them again.
        _money = _achievedMission = _playerRank = -1;
        throw;
    }
}
