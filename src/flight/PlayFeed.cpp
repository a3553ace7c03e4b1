/*
 * Supplies default answers about the play, and current() looks the installed pointer up on each
 * call, so a feed handed to install() answers from the next call on.
 */
#include "flight/PlayFeed.h"

namespace {
// Returns the pointer by reference, so install() assigns the same one current() reads.
PlayFeed*& installed() {
    static PlayFeed* feed = nullptr;
    return feed;
}
}  // namespace

PlayFeed::Rows PlayFeed::rows() {
    return Rows::FreeFlight;
}

std::optional<std::string> PlayFeed::missionName() {
    return std::nullopt;
}

std::string PlayFeed::checkPointInfo() {
    return {};
}

std::string PlayFeed::jobDestination() {
    return {};
}

glm::vec3 PlayFeed::jobDestinationPosition() {
    return glm::vec3(0.0f);
}

std::string PlayFeed::timeString() {
    return {};
}

bool PlayFeed::landingLesson() {
    return false;
}

bool PlayFeed::playFinished() {
    return false;
}

PlayFeed& PlayFeed::current() {
    static PlayFeed base;
    return installed() ? *installed() : base;
}

void PlayFeed::install(PlayFeed* feed) {
    installed() = feed;
}
