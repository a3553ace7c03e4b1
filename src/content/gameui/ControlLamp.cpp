/*
 * Polls the lit and text callbacks each frame, with text overriding the on and off strings;
 * callbacks, panel and label may each be unset.
 */
#include "content/gameui/ControlLamp.h"

#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"

void ControlLamp::update() {
    const bool on = lit && lit();
    if (panel) panel->color = on ? onColor : offColor;
    if (!label) return;
    if (text)
        label->text = text();
    else if (!onText.empty())
        label->text = on ? onText : offText;
}
