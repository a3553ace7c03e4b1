/*
 * Passes sound calls to one replaceable receiver, or to a base object that only logs them.
 */
#include "session/SessionSounds.h"

#include "platform/Log.h"

namespace {
SessionSounds*& installed() {
    static SessionSounds* sounds = nullptr;
    return sounds;
}
}  // namespace

SessionSounds& SessionSounds::current() {
    static SessionSounds logging;
    // The slot is looked up on every call and not owned, so uninstall a receiver before destroying
    // it.
    return installed() ? *installed() : logging;
}

void SessionSounds::install(SessionSounds* sounds) {
    installed() = sounds;
}

void SessionSounds::playSound(const std::string& clip) {
    Log::info("sound: {}", clip);
}
void SessionSounds::pauseMusic() {
    Log::info("sound: menu music paused");
}
void SessionSounds::resumeMusic() {
    Log::info("sound: menu music resumed");
}
