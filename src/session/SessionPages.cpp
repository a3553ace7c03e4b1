/*
 * Passes the session's page requests to whichever object is installed, through one static pointer.
 * While none is installed, a function-local logging object answers, so callers need no null check.
 * An installed object overrides the virtual methods and must outlive its installation, because
 * only its address is kept.
 */
#include "session/SessionPages.h"

#include "platform/Log.h"

namespace {
// Returns a reference to the pointer, so install() can assign through it.
SessionPages*& installed() {
    static SessionPages* pages = nullptr;
    return pages;
}
}  // namespace

SessionPages& SessionPages::current() {
    static SessionPages logging;
    return installed() ? *installed() : logging;
}

void SessionPages::install(SessionPages* pages) {
    installed() = pages;
}

void SessionPages::showTakeAJobPanel() {
    Log::info("page: show take-a-job panel");
}
void SessionPages::hideTakeAJobPanel() {
    Log::info("page: hide take-a-job panel");
}
void SessionPages::closeTakeAJobMenu() {
    Log::info("page: close take-a-job page");
}
void SessionPages::showEaringsPanel(int pay) {
    Log::info("page: show earnings panel ({}$)", pay);
}
void SessionPages::showHomeBuyPanel(int price) {
    Log::info("page: show home-buy panel ({}$)", price);
}
void SessionPages::hideHomeBuyPanel() {
    Log::info("page: hide home-buy panel");
}
void SessionPages::showHomeSavePanel() {
    Log::info("page: show home-save panel");
}
void SessionPages::hideHomeSavePanel() {
    Log::info("page: hide home-save panel");
}
// The base only logs the request at once; it neither waits for the delay nor opens a page.
void SessionPages::invokeMethod(const std::string& method, float delay) {
    Log::info("page: {} in {} s", method, delay);
}
void SessionPages::showMessage(const std::string& text, float seconds) {
    Log::info("message: \"{}\" for {} s", text, seconds);
}
void SessionPages::showMessage(const std::string& text, const glm::vec4& color) {
    Log::info("message: \"{}\" in ({}, {}, {}, {})", text, color.x, color.y, color.z, color.w);
}
