#pragma once
// What the game session asks of the in-game pages: the position panels, a page opened after a delay,
// and the one-line message. The in-game menu controller takes this over when it exists; until then the
// base class writes every call to the log, and tests install a recorder. Main thread only.
#include <string>

#include <glm/glm.hpp>

class SessionPages {
  public:
    virtual ~SessionPages() = default;

    virtual void showTakeAJobPanel();
    virtual void hideTakeAJobPanel();
    // Closes the take-a-job page, which resumes the game time.
    virtual void closeTakeAJobMenu();
    // The contract's pay, in dollars.
    virtual void showEaringsPanel(int pay);
    // The home's price, in dollars.
    virtual void showHomeBuyPanel(int price);
    virtual void hideHomeBuyPanel();
    virtual void showHomeSavePanel();
    virtual void hideHomeSavePanel();
    // Opens a page by its method name ("openWinMenu", "openDeathMenu") `delay` game seconds from now.
    virtual void invokeMethod(const std::string& method, float delay);
    // The message line: a text for `seconds`, or a text in a colour (red, green, blue, alpha in 0..1).
    virtual void showMessage(const std::string& text, float seconds);
    virtual void showMessage(const std::string& text, const glm::vec4& color);

    // The installed pages, or the logging base.
    static SessionPages& current();
    // Not owned; nullptr puts the logging base back.
    static void install(SessionPages* pages);
};
