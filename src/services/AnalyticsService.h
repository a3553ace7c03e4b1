#pragma once
// The analytics service behind `NativeController::trackEvent`: it takes custom events that carry only
// a name (the name already has its platform prefix). The desktop build writes them to a file
// (`AnalyticsFile`); a phone build puts its analytics kit here. Main thread only.
#include <string>

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void customEvent(const std::string& name) = 0;
};
