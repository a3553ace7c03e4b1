#pragma once
// The landing coach, on the aircraft: every frame it feeds the published aircraft state to its
// `TouchdownAnalyser`, scores each landing that ends by the landing rules (`LandingRules::current()`,
// in the settings' speed unit), offers the score as the aircraft's best, and adds it to `LandingLog`
// for the card and the report. A landing still rolling when the play ends (a landing level is won
// at the stop in its zone) ends there. It also works out the `ApproachGuide` for the glide-path cue.
#include <memory>
#include <string>

#include "flight/TouchdownAnalyser.h"
#include "platform/Component.h"

struct LandingFigures;

class LandingCoachScript : public Component {
  public:
    std::string aircraft;         // catalogue name, for the best score
    float referenceSpeed = 0.0f;  // m/s, the aircraft's own touch-down speed (0: unknown)
    float aimPoint = -1.0f;       // m past the threshold; < 0: the rules' own

    LandingCoachScript();

    // The aim point in use (m past the threshold).
    float aimPointInUse() const;
    // Scores a landing's figures and logs it (what the frame update does when a landing ends).
    void record(const LandingFigures& figures);

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void updateGuide();
    std::unique_ptr<TouchdownAnalyser> analyser_;
};
