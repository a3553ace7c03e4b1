/*
 * Each physics step moves the shared clock, recolours the text by the latest star estimate and
 * checks for the time-out, while the frame update writes the text. The estimate comes from a
 * repeating call that start() requests by name, so the constructor has to expose the method under
 * that same string. Once the game is finished, this component leaves clock, text and colour as
 * they are.
 */
#include "session/TimerScript.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/TextMesh.h"
#include "progress/TimerUtil.h"
#include "session/GameManager.h"

TimerScript::TimerScript() {
    exposeMethod("updateCalculateLevelStars", &TimerScript::updateCalculateLevelStars);
}

void TimerScript::start() {
    GameManager& game = GameManager::instance();
    // Decided once, so a countdown that reaches 0 does not turn into counting up.
    isDownTimer = game.timerTime > 0.0f;
    textMesh = gameObject()->getComponent<TextMesh>();
    if (textMesh) defaultColor = textMesh->color;
    // Outside missions and lessons the estimate stays 3, so the time-out never fires.
    if (game.isMissionOrTraining()) invokeRepeating("updateCalculateLevelStars", 0.0f, 0.7f);
}

void TimerScript::updateCalculateLevelStars() {
    if (GameManager::gameTypeHandler)
        calculatedStarCount = GameManager::gameTypeHandler->calculateLevelStars();
}

void TimerScript::update() {
    GameManager& game = GameManager::instance();
    if (game.isGameFinished || !textMesh) return;
    textMesh->text = game.isTimeTrackerNeeded() ? TimerUtil::timeToString(game.timerTime) : std::string();
}

void TimerScript::fixedUpdate() {
    GameManager& game = GameManager::instance();
    if (game.isGameFinished) return;
    if (isDownTimer)
        game.timerTime -= Time::fixedDeltaTime();
    else
        game.timerTime += Time::fixedDeltaTime();
    updateColor();
    // Comes before the clamp, so the time can be below 0 here: 0.01 s less a 0.02 s step is -0.01,
    // then set to 0.
    if (calculatedStarCount <= 0) game.timerFinished();
    if (game.timerTime < 0.0f) game.timerTime = 0.0f;
}

void TimerScript::updateColor() {
    if (!textMesh) return;
    textMesh->color = calculatedStarCount == 3   ? defaultColor
                      : calculatedStarCount == 2 ? warningColor
                                                 : problemColor;
}
