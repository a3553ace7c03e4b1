/*
 * Lets tests check which calls reached a component and in what order: lifecycle and named calls
 * become "id.call" lines in a journal that several recorders can share, while per-frame calls are
 * only counted.
 */
#pragma once
// A component that writes every lifecycle call it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    int count(const std::string& s) const {
        int n = 0;
        for (const auto& l : lines) n += l == s;
        return n;
    }
    // Gives the first match, or -1 when the line was not written.
    int indexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return int(i);
        return -1;
    }
};

class Recorder : public Component {
  public:
    Recorder(Journal& j, std::string id) : j_(j), id_(std::move(id)) {
        // Calls by name, such as invoke("ping") or sendMessage("ping"), rely on the names exposed
        // here.
        exposeMethod("ping", &Recorder::ping);
        exposeMethod("tick", &Recorder::tick);
    }
    void ping() { j_.add(id_ + ".ping"); }
    void tick() { j_.add(id_ + ".tick"); }
    int updates = 0;
    int fixedUpdates = 0;

  protected:
    void awake() override { j_.add(id_ + ".awake"); }
    void onEnable() override { j_.add(id_ + ".enable"); }
    void start() override { j_.add(id_ + ".start"); }
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixedUpdates; }
    void onDisable() override { j_.add(id_ + ".disable"); }
    void onDestroy() override { j_.add(id_ + ".destroy"); }

  private:
    // Held by reference, so the journal must outlive the recorder; the tests declare it before
    // their World, which is therefore destroyed first.
    Journal& j_;
    std::string id_;
};
