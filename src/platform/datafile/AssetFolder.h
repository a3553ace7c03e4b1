#pragma once
// Where the authored data lives at run time: the environment variable AEROLARK_ASSETS_DIR when it is
// set and not empty, otherwise the assets/ folder of the source tree this binary was built from (a
// compile definition). A packaged build sets the variable, or installs next to the same path.
#include <string>
#include <vector>

class AssetFolder {
  public:
    // The folder, without a trailing slash.
    static std::string path();
    // A file inside it: path() + "/" + relative.
    static std::string file(const std::string& relative);
    // The paths of the regular files in folder `relative` whose names end in `extension` (".toml"),
    // sorted by name; none when the folder is missing or unreadable.
    static std::vector<std::string> files(const std::string& relative, const std::string& extension);
};
