/*
 * Links key codes to printable names and SDL keycodes through one table, kKeys, which the three
 * lookups search from the top. Row order is therefore part of the behaviour: where a key has
 * several rows, the first decides its printed name, while the others add spellings or SDL codes
 * that lead to the same key. A search without a match gives None instead of an error.
 */
#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/input/KeyCode.h"

namespace {

// One row of the table. A key may have more than one: Return is reached from SDLK_RETURN and
// SDLK_KP_ENTER, and Escape from SDLK_AC_BACK as well as SDLK_ESCAPE.
struct Named {
    KeyCode key;
    const char* name;
    // 0 for the mouse buttons, which have no SDL keycode and arrive through mouse events instead.
    int sdl;
};

// The first name of a key is the one printed; later rows are accepted spellings.
const Named kKeys[] = {
    {KeyCode::A, "A", SDLK_a},
    {KeyCode::B, "B", SDLK_b},
    {KeyCode::C, "C", SDLK_c},
    {KeyCode::D, "D", SDLK_d},
    {KeyCode::E, "E", SDLK_e},
    {KeyCode::F, "F", SDLK_f},
    {KeyCode::G, "G", SDLK_g},
    {KeyCode::H, "H", SDLK_h},
    {KeyCode::I, "I", SDLK_i},
    {KeyCode::J, "J", SDLK_j},
    {KeyCode::K, "K", SDLK_k},
    {KeyCode::L, "L", SDLK_l},
    {KeyCode::M, "M", SDLK_m},
    {KeyCode::N, "N", SDLK_n},
    {KeyCode::O, "O", SDLK_o},
    {KeyCode::P, "P", SDLK_p},
    {KeyCode::Q, "Q", SDLK_q},
    {KeyCode::R, "R", SDLK_r},
    {KeyCode::S, "S", SDLK_s},
    {KeyCode::T, "T", SDLK_t},
    {KeyCode::U, "U", SDLK_u},
    {KeyCode::V, "V", SDLK_v},
    {KeyCode::W, "W", SDLK_w},
    {KeyCode::X, "X", SDLK_x},
    {KeyCode::Y, "Y", SDLK_y},
    {KeyCode::Z, "Z", SDLK_z},
    {KeyCode::Alpha0, "Alpha0", SDLK_0},
    {KeyCode::Alpha1, "Alpha1", SDLK_1},
    {KeyCode::Alpha2, "Alpha2", SDLK_2},
    {KeyCode::Alpha3, "Alpha3", SDLK_3},
    {KeyCode::Alpha4, "Alpha4", SDLK_4},
    {KeyCode::Alpha5, "Alpha5", SDLK_5},
    {KeyCode::Alpha6, "Alpha6", SDLK_6},
    {KeyCode::Alpha7, "Alpha7", SDLK_7},
    {KeyCode::Alpha8, "Alpha8", SDLK_8},
    {KeyCode::Alpha9, "Alpha9", SDLK_9},
    {KeyCode::Alpha0, "0", SDLK_0},
    {KeyCode::Alpha1, "1", SDLK_1},
    {KeyCode::Alpha2, "2", SDLK_2},
    {KeyCode::Alpha3, "3", SDLK_3},
    {KeyCode::Alpha4, "4", SDLK_4},
    {KeyCode::Alpha5, "5", SDLK_5},
    {KeyCode::Alpha6, "6", SDLK_6},
    {KeyCode::Alpha7, "7", SDLK_7},
    {KeyCode::Alpha8, "8", SDLK_8},
    {KeyCode::Alpha9, "9", SDLK_9},
    {KeyCode::Space, "Space", SDLK_SPACE},
    {KeyCode::Return, "Return", SDLK_RETURN},
    {KeyCode::Return, "Enter", SDLK_KP_ENTER},
    {KeyCode::Escape, "Escape", SDLK_ESCAPE},
    {KeyCode::Escape, "Back", SDLK_AC_BACK},
    {KeyCode::Tab, "Tab", SDLK_TAB},
    {KeyCode::Backspace, "Backspace", SDLK_BACKSPACE},
    {KeyCode::Delete, "Delete", SDLK_DELETE},
    {KeyCode::Insert, "Insert", SDLK_INSERT},
    {KeyCode::Home, "Home", SDLK_HOME},
    {KeyCode::End, "End", SDLK_END},
    {KeyCode::PageUp, "PageUp", SDLK_PAGEUP},
    {KeyCode::PageDown, "PageDown", SDLK_PAGEDOWN},
    {KeyCode::UpArrow, "UpArrow", SDLK_UP},
    {KeyCode::DownArrow, "DownArrow", SDLK_DOWN},
    {KeyCode::LeftArrow, "LeftArrow", SDLK_LEFT},
    {KeyCode::RightArrow, "RightArrow", SDLK_RIGHT},
    {KeyCode::UpArrow, "Up", SDLK_UP},
    {KeyCode::DownArrow, "Down", SDLK_DOWN},
    {KeyCode::LeftArrow, "Left", SDLK_LEFT},
    {KeyCode::RightArrow, "Right", SDLK_RIGHT},
    {KeyCode::LeftShift, "LeftShift", SDLK_LSHIFT},
    {KeyCode::RightShift, "RightShift", SDLK_RSHIFT},
    {KeyCode::LeftControl, "LeftControl", SDLK_LCTRL},
    {KeyCode::RightControl, "RightControl", SDLK_RCTRL},
    {KeyCode::LeftAlt, "LeftAlt", SDLK_LALT},
    {KeyCode::RightAlt, "RightAlt", SDLK_RALT},
    {KeyCode::F1, "F1", SDLK_F1},
    {KeyCode::F2, "F2", SDLK_F2},
    {KeyCode::F3, "F3", SDLK_F3},
    {KeyCode::F4, "F4", SDLK_F4},
    {KeyCode::F5, "F5", SDLK_F5},
    {KeyCode::F6, "F6", SDLK_F6},
    {KeyCode::F7, "F7", SDLK_F7},
    {KeyCode::F8, "F8", SDLK_F8},
    {KeyCode::F9, "F9", SDLK_F9},
    {KeyCode::F10, "F10", SDLK_F10},
    {KeyCode::F11, "F11", SDLK_F11},
    {KeyCode::F12, "F12", SDLK_F12},
    {KeyCode::Minus, "Minus", SDLK_MINUS},
    {KeyCode::Equals, "Equals", SDLK_EQUALS},
    {KeyCode::Comma, "Comma", SDLK_COMMA},
    {KeyCode::Period, "Period", SDLK_PERIOD},
    {KeyCode::Slash, "Slash", SDLK_SLASH},
    {KeyCode::Mouse0, "Mouse0", 0},
    {KeyCode::Mouse1, "Mouse1", 0},
    {KeyCode::Mouse2, "Mouse2", 0},
};

std::string lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII text.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

// Ignores case on both sides, so "leftarrow" and "LEFT" both give LeftArrow, and "0" gives Alpha0.
// An unknown name gives None, and so does the text "None", so the result alone cannot tell these
// apart.
KeyCode KeyCodes::fromName(const std::string& name) {
    const std::string n = lower(name);
    for (const Named& k : kKeys)
        if (lower(k.name) == n) return k.key;
    return KeyCode::None;
}

// Stops at the first row, so Alpha0 prints as "Alpha0" and not "0", and fromName() turns the
// result back into the same key. The pointer is to a string literal and must not be freed.
const char* KeyCodes::name(KeyCode key) {
    for (const Named& k : kKeys)
        if (k.key == key) return k.name;
    return "None";
}

KeyCode KeyCodes::fromSdl(int sdlKeycode) {
    // The mouse rows hold 0, so without this test SDLK_UNKNOWN, which is 0, would match Mouse0.
    if (sdlKeycode == 0) return KeyCode::None;
    for (const Named& k : kKeys)
        if (k.sdl == sdlKeycode) return k.key;
    return KeyCode::None;
}
