#pragma once
// The desktop analytics service: one JSON line per event, {"time": local clock text, "name": the
// event}, appended to analytics.jsonl in the data folder. The file is bounded: when a line would take
// it past kMaxBytes it becomes analytics.1.jsonl (replacing the older one) and a new file starts, so
// the two never hold more than twice kMaxBytes. A file that cannot be written costs one warning and
// the game plays on.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/AnalyticsService.h"

class AnalyticsFile : public AnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";
    static constexpr uintmax_t kDefaultMaxBytes = 512 * 1024;

    explicit AnalyticsFile(std::filesystem::path dataDir, uintmax_t maxBytes = kDefaultMaxBytes);

    void customEvent(const std::string& name) override;
    const std::filesystem::path& path() const { return path_; }

  private:
    bool openForAppend();
    void rotate();

    std::filesystem::path dir_;
    std::filesystem::path path_;
    uintmax_t maxBytes_;
    uintmax_t size_ = 0;
    std::ofstream out_;
    bool failed_ = false;
};
