#pragma once
// Shared by the tests. A fresh folder under the system's temp folder, removed with everything in it at the
// end of the test.
#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aerolark-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The path in single quotes, for a command line.
    std::string quoted() const { return "'" + path_.string() + "'"; }

  private:
    std::filesystem::path path_;
};
