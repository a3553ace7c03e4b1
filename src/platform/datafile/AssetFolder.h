#pragma once
// Where the authored data lives at run time, first found of: the installed copy beside the binary's
// prefix (<prefix>/share/aerolark for <prefix>/bin/aerolark, as `cmake --install` and the .deb lay it
// out), the environment variable AEROLARK_ASSETS_DIR when it is set and not empty, and the assets/
// folder of the source tree this binary was built from (a compile definition; a developer build).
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
