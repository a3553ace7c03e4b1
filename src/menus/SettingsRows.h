#pragma once
// The rows of the settings page, in the order they show: each a title and a line of choice buttons,
// one of which is marked as chosen. A row says how to read the current choice and how to store a new
// one; the page script and its layout (both scenes' settings pages) are built from this table, so a
// new setting is one more entry in SettingsRows.cpp and nothing else.
#include <functional>
#include <string>
#include <vector>

struct SettingsChoice {
    std::string button;  // the button's object name ("KmhButton")
    std::string label;   // what it reads ("km/h")
    std::string event;   // the analytics event sent when it is chosen; empty: none
};

struct SettingsRow {
    std::string title;  // "SPEED"
    std::vector<SettingsChoice> choices;
    std::function<int()> current;     // index into choices of the stored choice
    std::function<void(int)> choose;  // stores choice i
};

class SettingsRows {
  public:
    static const std::vector<SettingsRow>& all();
};
