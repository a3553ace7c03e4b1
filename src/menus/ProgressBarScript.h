#pragma once
// A bar of icons switched on in proportion to a percentage: with n icons, icon i shows exactly when
// n / 100 x percent > i. The icons are the objects named ProgressIconName under the bar's object (itself
// included, inactive ones too), in hierarchy order, gathered when the component is created, or at the
// first setProgressStatus when that comes first (a page's own script fills its bars as the page shows,
// before the bars on its children wake).
#include <string>
#include <vector>

#include "platform/Component.h"

class Transform;

class ProgressBarScript : public Component {
  public:
    std::string ProgressIconName = "ProgressIcon";
    std::vector<Transform*> children;

    void setProgressStatus(float percent);
    // currentValue x 100 / maxValue: a positive value over a maximum of 0 fills the bar, 0 over 0 empties it.
    void setProgressStatus(float currentValue, float maxValue);
    // The icons shown now.
    int shownIcons() const;

  protected:
    void awake() override;

  private:
    void collect(Transform* t);
    bool collected_ = false;
};
