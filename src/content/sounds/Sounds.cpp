#include "content/sounds/Sounds.h"

#include <functional>
#include <map>

#include "content/sounds/EngineSounds.h"
#include "content/sounds/ImpactSounds.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/sounds/MusicLoops.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace {

struct Entry {
    std::function<std::shared_ptr<AudioClip>()> make;
    bool loop;
};

const std::map<std::string, Entry>& table() {
    static const std::map<std::string, Entry> t = {
        {"engine_prop", {EngineSounds::propeller, true}},
        {"engine_jet", {EngineSounds::jet, true}},
        {"afterburner", {EngineSounds::afterburner, true}},
        {"wind", {EngineSounds::wind, true}},
        {"music_menu", {MusicLoops::menu, true}},
        {"music_pause", {MusicLoops::pause, true}},
        {"click", {InterfaceSounds::click, false}},
        {"click2", {InterfaceSounds::click2, false}},
        {"click3", {InterfaceSounds::click3, false}},
        {"click_fail", {InterfaceSounds::fail, false}},
        {"win", {InterfaceSounds::win, false}},
        {"death", {InterfaceSounds::death, false}},
        {"checkpoint", {InterfaceSounds::checkpoint, false}},
        {"warning", {InterfaceSounds::warning, false}},
        {"pause", {InterfaceSounds::pause, false}},
        {"flight_chime", {InterfaceSounds::cabinChime, false}},
        {"crash", {ImpactSounds::crash, false}},
        {"splash", {ImpactSounds::splash, false}},
        {"flight_gust", {ImpactSounds::gust, false}},
    };
    return t;
}

std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> c;
    return c;
}

}  // namespace

std::shared_ptr<AudioClip> Sounds::build(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) {
        Log::warn("Sounds: no sound named \"{}\"", name);
        return nullptr;
    }
    return it->second.make();
}

std::shared_ptr<AudioClip> Sounds::get(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    auto clip = build(name);
    if (clip) c[name] = clip;
    return clip;
}

std::vector<std::string> Sounds::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : table()) out.push_back(name);
    return out;
}

bool Sounds::isLoop(const std::string& name) {
    auto it = table().find(name);
    return it != table().end() && it->second.loop;
}

void Sounds::resetForTests() {
    cache().clear();
}
