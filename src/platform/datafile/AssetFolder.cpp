#include "platform/datafile/AssetFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef AEROLARK_DEFAULT_ASSETS_DIR
#define AEROLARK_DEFAULT_ASSETS_DIR "assets"
#endif

namespace {

// <prefix>/share/aerolark for a binary in <prefix>/bin, when it holds the world file.
std::string installedFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const fs::path dir = exe.parent_path().parent_path() / "share" / "aerolark";
    return fs::is_regular_file(dir / "world" / "world.toml", ec) ? dir.string() : std::string();
}

}  // namespace

std::string AssetFolder::path() {
    // Where the binary runs from does not change during the run; the variable is read every time, as
    // a tool may set it before it loads.
    static const std::string installed = installedFolder();
    if (!installed.empty()) return installed;
    const char* override = std::getenv("AEROLARK_ASSETS_DIR");
    std::string dir = override && *override ? override : AEROLARK_DEFAULT_ASSETS_DIR;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string AssetFolder::file(const std::string& relative) {
    return path() + "/" + relative;
}

std::vector<std::string> AssetFolder::files(const std::string& relative, const std::string& extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(file(relative), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (std::string& name : names) name = file(std::string(relative).append("/").append(name));
    return names;
}
