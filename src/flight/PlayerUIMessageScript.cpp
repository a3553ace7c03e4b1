/*
 * Puts a timed text on its own object's TextMesh: the shorter show() overloads fill in black or
 * the default time and end in the four-argument one, which switches the object on, writes the text
 * and schedules hide() by name.
 */
#include "flight/PlayerUIMessageScript.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

PlayerUIMessageScript::PlayerUIMessageScript() {
    // cancelInvoke() and invoke() in show() refer to hide by this string, so the three must stay
    // the same.
    exposeMethod("hide", &PlayerUIMessageScript::hide);
}

PlayerUIMessageScript* PlayerUIMessageScript::current() {
    return current_.get();
}

void PlayerUIMessageScript::awake() {
    current_ = this;
    textMesh = gameObject()->getComponent<TextMesh>();
}

void PlayerUIMessageScript::start() {
    if (!textMesh) textMesh = gameObject()->getComponent<TextMesh>();
    gameObject()->setActive(false);
}

void PlayerUIMessageScript::show(const std::string& message) {
    show(message, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), kDefaultShowingTime);
}

void PlayerUIMessageScript::show(const std::string& message, float showingTime) {
    show(message, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), showingTime);
}

void PlayerUIMessageScript::show(const std::string& message, const glm::vec4& color) {
    show(message, color, kDefaultShowingTime);
}

void PlayerUIMessageScript::show(const std::string& message, const glm::vec4& color, float showingTime) {
    // start() and hide() leave the object inactive, so it has to be switched on for the text to
    // appear.
    gameObject()->setActive(true);
    if (textMesh) {
        textMesh->text = message;
        textMesh->color = color;
    }
    // The earlier message's hide goes with it, so this message keeps its whole time.
    cancelInvoke("hide");
    invoke("hide", showingTime);
}

void PlayerUIMessageScript::hide() {
    gameObject()->setActive(false);
}
