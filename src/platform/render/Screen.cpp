/*
 * Holds the screen's state in file-local variables that the whole program shares, with setters
 * that replace unusable sizes and densities.
 */
#include "platform/render/Screen.h"

namespace {
int gWidth = 1280;
int gHeight = 720;
float gDpi = 96.0f;
bool gFullScreen = false;
bool gSeen = true;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
float Screen::dpi() {
    return gDpi;
}
bool Screen::fullScreen() {
    return gFullScreen;
}
void Screen::setSize(int width, int height) {
    // A size of 0 x 720 is stored as 1 x 720, so callers can divide by either side.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}
void Screen::setDpi(float dpi) {
    gDpi = dpi > 0.0f ? dpi : 96.0f;
}
void Screen::setFullScreen(bool fullScreen) {
    gFullScreen = fullScreen;
}
bool Screen::seen() {
    return gSeen;
}
void Screen::setSeen(bool seen) {
    gSeen = seen;
}
void Screen::reset() {
    // Repeats the initial values above; a default changed there must change here too.
    gWidth = 1280;
    gHeight = 720;
    gDpi = 96.0f;
    gFullScreen = false;
    gSeen = true;
}
