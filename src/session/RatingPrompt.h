#pragma once
// The store-review prompt offered after a delivered contract. The game-services part takes this over
// when it exists; until then the base class writes the offer to the log. Main thread only.
class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    virtual void showDialog();

    // The installed prompt, or the logging base.
    static RatingPrompt& current();
    // Not owned; nullptr puts the logging base back.
    static void install(RatingPrompt* prompt);
};
