#include "menus/GameMusicScript.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "progress/TimerUtil.h"

void GameMusicScript::update() {
    ++counter;
    if (counter % 30 == 0) {
        audioSwitcher();
        counter = 1;
    }
}

void GameMusicScript::audioSwitcher() {
    if (!audioSource) audioSource = gameObject()->getComponent<AudioSource>();
    if (audioSource) audioSource->setEnabled(TimerUtil::paused());
}
