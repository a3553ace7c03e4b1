#pragma once
// The desktop build's service providers for one run: analytics to analytics.jsonl in the data folder
// (none when the run has no data folder), the house interstitial and the local game services. Installed
// for the run's life, removed when it ends; the report gets `events`, the analytics names the run
// sent in order (and `eventsNotListed` when there were more than it keeps).
#include <filesystem>
#include <memory>
#include <optional>

class AnalyticsFile;
class HouseAds;
class LocalGameServices;

class AppServices {
  public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    void install(const std::optional<std::filesystem::path>& dataDir, bool headless);

  private:
    std::unique_ptr<AnalyticsFile> analytics_;
    std::unique_ptr<HouseAds> ads_;
    std::unique_ptr<LocalGameServices> gameServices_;
};
