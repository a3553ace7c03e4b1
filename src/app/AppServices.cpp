/*
 * Builds the run's service providers and hands ServiceProviders raw pointers to them, while the
 * unique_ptr members here keep ownership.
 */
#include "app/AppServices.h"

#include "app/RunReport.h"
#include "services/AnalyticsFile.h"
#include "services/HouseAds.h"
#include "services/LocalGameServices.h"
#include "services/NativeController.h"
#include "services/PerformanceUtilScript.h"
#include "services/ServiceProviders.h"

AppServices::AppServices() = default;

AppServices::~AppServices() {
    // A destructor's body runs before its members are destroyed, so this reset comes while the
    // providers are still alive.
    ServiceProviders::reset();
}

void AppServices::install(const std::optional<std::filesystem::path>& dataDir, bool headless) {
    if (dataDir) {
        analytics_ = std::make_unique<AnalyticsFile>(*dataDir);
        ServiceProviders::install(analytics_.get());
    }
    ads_ = std::make_unique<HouseAds>();
    ServiceProviders::install(ads_.get());
    gameServices_ = std::make_unique<LocalGameServices>();
    ServiceProviders::install(gameServices_.get());
    // A headless run's frames last a fixed 1/45 s: there is no frame rate to measure.
    PerformanceUtilScript::measuring = !headless;
    // The lambda captures nothing, so it does not depend on this object's lifetime.
    RunReport::addFiller([](nlohmann::json& report) {
        report["events"] = NativeController::sentEvents();
        // With 120 events sent and 100 in the list, eventsNotListed is 20; with equal counts the
        // key is left out.
        if (NativeController::sentEventCount() > NativeController::sentEvents().size())
            report["eventsNotListed"] =
                NativeController::sentEventCount() - NativeController::sentEvents().size();
    });
}
