#include "content/aircraft/AssetFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef AEROLARK_DEFAULT_ASSETS_DIR
#define AEROLARK_DEFAULT_ASSETS_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace {

std::string trimmed(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// <prefix>/share/aerolark for a binary in <prefix>/bin, when it holds the world file.
std::string installedFolder() {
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
    return trimmed(override && *override ? override : AEROLARK_DEFAULT_ASSETS_DIR);
}

std::string AssetFolder::file(const std::string& relative) { return path() + "/" + relative; }
