#pragma once
// The three training groups ("TAKEOFF", "FLIGHT", "LANDING") of four lessons each, and the selected
// group. A lesson is fetched by selecting a group and then asking for an index within it; right after
// creation no group is selected although getGroup() reads "TAKEOFF". The selection survives scene loads.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Level.h"

class TrainingLevels {
  public:
    static TrainingLevels& instance();
    // Drops the shared catalogue and its selection. Tests only.
    static void resetForTests();

    // Selects the group when it exists (names match exactly, in capitals); otherwise no group is
    // selected and the group name stays.
    void setGroup(std::string_view groupName);
    const std::string& getGroup() const { return currentGroupName_; }
    // The lesson at that index of the selected group, or none outside 0..3 or with no group selected.
    const Level* getByIndex(int index) const;

    // The lessons of a group in order, or none for an unknown name.
    const std::vector<Level>* group(std::string_view groupName) const;
    // The group names in order.
    static const std::vector<std::string>& groupNames();

    TrainingLevels();

  private:
    std::string currentGroupName_ = "TAKEOFF";
    std::map<std::string, std::vector<Level>, std::less<>> levelGroups_;
    const std::vector<Level>* levels_ = nullptr;  // the selected group's lessons; none until setGroup
};
