/*
 * Maps each sound name to the function that synthesizes it and hands out shared clips. A request
 * goes first to the cache, then to the worker that builds ahead, and last to a direct build on the
 * calling thread. Clips finished by the worker stay with it until get() moves them into the cache.
 * Only the worker's state is guarded by a mutex; the cache has none, so get(), prepare(), ready()
 * and resetForTests() must all be called from one thread.
 */
#include "content/sounds/Sounds.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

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

// The entries hold functions, not clips, so creating the table synthesizes nothing.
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

// The clips asked for ahead, built one after another on a worker thread. The main thread takes a
// finished clip, waits for the one being built, or builds a queued one itself rather than wait.
class Ahead {
  public:
    ~Ahead() { stop(); }

    // Ignores a name that is already made, being built or queued, so no clip is built twice at
    // once. The thread starts with the first name and then sleeps between jobs.
    void add(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (made_.count(name) || building_ == name) return;
        for (const std::string& q : queue_)
            if (q == name) return;
        queue_.push_back(name);
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        wake_.notify_all();
    }

    // The clip when it was asked for ahead (waiting if it is being built now); none when it was not
    // or is still queued (it is then taken off the queue: the caller builds it).
    std::shared_ptr<AudioClip> take(const std::string& name) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (*it == name) {
                queue_.erase(it);
                return nullptr;
            }
        // Passes at once unless the worker is on this very name. Waiting releases the mutex, which
        // the worker needs to store the clip.
        done_.wait(lock, [&] { return building_ != name; });
        auto it = made_.find(name);
        if (it == made_.end()) return nullptr;
        auto clip = it->second;
        // Ownership moves to the caller, and from there to the cache, so the worker keeps no
        // second reference.
        made_.erase(it);
        return clip;
    }

    bool finished(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        return made_.count(name) > 0;
    }

    // Stops after the clip being built; what was not taken is dropped.
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            queue_.clear();
            wake_.notify_all();
        }
        // Joined without holding the mutex: the worker has to lock it again to store its last clip
        // before it can see stopping_.
        if (worker_.joinable()) worker_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared only after the join, because that last clip may have just landed here. With
        // stopping_ reset, a later add() can start a new worker.
        made_.clear();
        stopping_ = false;
    }

  private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            // Set under the same lock as the pop, so take() and add() find the name either queued
            // or being built, never in between.
            building_ = queue_.front();
            queue_.pop_front();
            const std::string name = building_;
            lock.unlock();
            // Synthesis touches nothing shared: the table is read-only and clips count their ids atomically.
            auto clip = table().at(name).make();
            // Storing the clip and clearing building_ under one lock means a waiter in take()
            // wakes to find the clip in made_.
            lock.lock();
            made_[name] = std::move(clip);
            building_.clear();
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::string> queue_;
    std::string building_;
    std::map<std::string, std::shared_ptr<AudioClip>> made_;
    bool stopping_ = false;
    std::thread worker_;
};

Ahead& ahead() {
    static Ahead a;
    return a;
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

// With "win" being built and "crash" queued, get("win") waits for the worker, while get("crash")
// pulls it off the queue and builds it here. A null result is not cached, so an unknown name logs
// its warning on each call.
std::shared_ptr<AudioClip> Sounds::get(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    auto clip = ahead().take(name);
    if (!clip) clip = build(name);
    if (clip) c[name] = clip;
    return clip;
}

void Sounds::prepare(const std::vector<std::string>& names) {
    // The table check matters: the worker looks names up with at(), which throws on an unknown
    // one, and an exception leaving a thread ends the program.
    for (const std::string& name : names)
        if (table().count(name) && !cache().count(name)) ahead().add(name);
}

bool Sounds::ready(const std::string& name) {
    return cache().count(name) > 0 || ahead().finished(name);
}

// In alphabetical order, since the table is a sorted map.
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
    // The worker is stopped first, so nothing is still being built when the cache empties.
    ahead().stop();
    cache().clear();
}
