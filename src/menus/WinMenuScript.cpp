#include "menus/WinMenuScript.h"

#include <algorithm>

#include "menus/WinSettlement.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/Level.h"
#include "services/RateUsUtil.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"

bool WinMenuScript::isTrainingMode() const {
    return GameManager::instance().gameMode == GameManager::GameMode::Training;
}

bool WinMenuScript::isMissionMode() const {
    return GameManager::instance().gameMode == GameManager::GameMode::Mission;
}

void WinMenuScript::onDisable() {
    settled_ = false;
}

void WinMenuScript::onEnable() {
    settled_ = false;
    GameManager& game = GameManager::instance();
    levelObject = game.isMissionOrTraining() ? game.getCurrentLevel() : nullptr;
    if (!levelObject) {
        // Only missions and lessons are won; nothing to settle or show.
        settled_ = true;
        return;
    }
    currentStars = GameManager::gameTypeHandler ? GameManager::gameTypeHandler->calculateLevelStars() : 0;
    const WinSettlement::Result r = WinSettlement::settle(game.gameMode, *levelObject, currentStars);

    if (trainingContainer) trainingContainer->setActive(isTrainingMode());
    if (missioinContainer) missioinContainer->setActive(isMissionMode());
    if (description) description->text = r.description;
    if (nextButton) nextButton->setActive(r.showNext);
    if (isTrainingMode()) {
        for (size_t i = 0; i < trainingShields.size(); ++i)
            if (trainingShields[i]) trainingShields[i]->setActive(int(i) >= r.trainingProgress);
        if (trainingType) trainingType->text = levelObject->title.value_or("");
    }
    if (isMissionMode()) {
        if (missionReward) missionReward->text = r.reward;
        // The pilot's own rank after this win (the first badge for every rank would tell a rank-4 pilot
        // that they are still a beginner).
        if (rank && !rankIcons.empty() && rank->material)
            rank->material->mainTexture = rankIcons[std::min<size_t>(size_t(r.rank), rankIcons.size() - 1)];
    }
    RateUsUtil::showDialog();

    if (isMissionMode() && r.starsImproved) {
        // Every cover up, then off one by one.
        for (GameObject* cover : missionStars)
            if (cover) cover->setActive(true);
        startRoutine(waitAndCountStars(waitPeriod));
        return;
    }
    // No new best: the page shows this flight's stars at once, without the count.
    for (size_t i = 0; i < missionStars.size(); ++i)
        if (missionStars[i]) missionStars[i]->setActive(int(i) >= currentStars);
    settled_ = true;
}

Routine WinMenuScript::waitAndCountStars(float period) {
    for (size_t i = 0; i < missionStars.size(); ++i) {
        if (missionStars[i]) missionStars[i]->setActive(int(i) >= currentStars);
        if (int(i) < currentStars) SessionSounds::current().playSound(SessionSounds::checkPointSound);
        co_await WaitForRealSeconds(period);
    }
    settled_ = true;
}
