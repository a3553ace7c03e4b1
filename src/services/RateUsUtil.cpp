/*
 * Passes the request to whichever game-services provider is installed at that moment.
 */
#include "services/RateUsUtil.h"

#include "services/GameServicesKit.h"
#include "services/ServiceProviders.h"

void RateUsUtil::showDialog() {
    ServiceProviders::gameServices().requestReview();
}
