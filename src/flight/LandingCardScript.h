#pragma once
// The landing card on the flight display: when `LandingLog` gains a landing it shows its score and
// word, its figures in the settings' speed unit, its tip, and the aircraft's best when this landing
// beat it, for kShowingTime seconds; then it hides its panel again. It hides the panel before the
// first frame. A new landing while one shows replaces it and keeps its own time.
//
// On a page (`onPage`: the win page of a landing level, which covers the flight display as the level
// is won at the stop) it shows, whenever the page shows, the latest landing scored since the scene
// was built, and stays as long as the page; with none it hides its panel.
#include <string>

#include "platform/Component.h"

class GameObject;
class TextMesh;
struct LandingResult;

class LandingCardScript : public Component {
  public:
    static constexpr float kShowingTime = 8.0f;  // seconds
    static constexpr size_t kTipWidth = 46;      // characters a tip line holds on the flight display

    GameObject* panel = nullptr;  // shown and hidden
    bool onPage = false;          // shown with its page, not for a time
    // On a page: the landings in the log when the scene was built (a page's components wake only when
    // it first shows), so only this play's landing shows.
    size_t landingsBefore = 0;
    TextMesh* title = nullptr;    // "LANDING 87 - SMOOTH"
    TextMesh* figures = nullptr;  // sink, speed, where, bounces
    TextMesh* tip = nullptr;      // the tip, broken into lines
    TextMesh* best = nullptr;     // the best score line
    size_t tipWidth = kTipWidth;  // characters a tip line holds

    LandingCardScript();

    void show(const LandingResult& result);
    void hide();
    bool showing() const;

    // The card's lines for a result (what show() writes), for the speed unit of the settings.
    static std::string titleText(const LandingResult& r);
    static std::string figuresText(const LandingResult& r);
    static std::string bestText(const LandingResult& r);
    // `text` broken at spaces into lines of at most `width` characters.
    static std::string wrap(const std::string& text, size_t width);

  protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

  private:
    size_t seen_ = 0;    // landings in the log when last looked
    float left_ = 0.0f;  // s the card still shows
};
