#pragma once
// Setters for a page's optional parts: a scene may leave any of them out, and a page without one just
// skips it.
#include <string>

#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace PageFields {

inline void setActive(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
inline void setText(TextMesh* t, const std::string& s) {
    if (t) t->text = s;
}
inline void setBar(ProgressBarScript* bar, float percent) {
    if (bar) bar->setProgressStatus(percent);
}

}  // namespace PageFields
