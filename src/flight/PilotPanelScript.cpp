#include "flight/PilotPanelScript.h"

void PilotPanelScript::resetForTests() {
    altimeterValue = 0.0f;
    speedometerValue = 0.0f;
    weatherText.clear();
}
