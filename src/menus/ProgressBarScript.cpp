#include "menus/ProgressBarScript.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

void ProgressBarScript::awake() {
    children.clear();
    collect(transform());
    collected_ = true;
}

void ProgressBarScript::collect(Transform* t) {
    if (t->gameObject()->name() == ProgressIconName) children.push_back(t);
    for (Transform* c : t->children()) collect(c);
}

void ProgressBarScript::setProgressStatus(float percent) {
    // A page's script on the page's own object is woken (and fills its bars) before the bars on the
    // page's children are: gather the icons now rather than leave the bar as it was built.
    if (!collected_) awake();
    const float n = float(children.size());
    for (size_t i = 0; i < children.size(); ++i)
        // A NaN (0 over 0) compares false and shows nothing.
        children[i]->gameObject()->setActive(n / 100.0f * percent > float(i));
}

void ProgressBarScript::setProgressStatus(float currentValue, float maxValue) {
    setProgressStatus(currentValue * 100.0f / maxValue);
}

int ProgressBarScript::shownIcons() const {
    int shown = 0;
    for (const Transform* t : children) shown += t->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}
