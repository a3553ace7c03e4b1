/*
 * Keeps a single pointer to the installed screens; a later install replaces it, and nothing is
 * deleted here.
 */
#include "services/ServiceScreens.h"

namespace {
ServiceScreens*& installed() {
    static ServiceScreens* screens = nullptr;
    return screens;
}
}  // namespace

ServiceScreens* ServiceScreens::current() {
    return installed();
}

void ServiceScreens::install(ServiceScreens* screens) {
    installed() = screens;
}
