// Every source file in src/ includes only the folders its folder's README allows on its "May call"
// line (see README.md here for how the line is read). The failure names the file, the line, the
// include and what the README allows, so the fix is either the include or the README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rules {
    bool anything = false;          // `src/`: the folder may include every folder
    std::set<std::string> folders;  // "platform/physics": the headers directly in it
    std::set<std::string> headers;  // "flight/WindSource.h"
};

// The "May call" paragraph of a README (from "May call:" to the next blank line), or none.
std::optional<std::string> mayCallParagraph(const std::string& readme) {
    std::istringstream in(readme);
    std::string line, paragraph;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line.rfind("May call:", 0) == 0) inside = true;
        if (!inside) continue;
        if (line.find_first_not_of(" \t\r") == std::string::npos) break;
        paragraph += line + "\n";
    }
    if (!inside) return std::nullopt;
    return paragraph;
}

Rules parseRules(const std::string& paragraph) {
    Rules rules;
    // Every name between a pair of backticks.
    for (size_t open = paragraph.find('`'); open != std::string::npos; open = paragraph.find('`', open)) {
        const size_t close = paragraph.find('`', open + 1);
        if (close == std::string::npos) break;
        std::string name = paragraph.substr(open + 1, close - open - 1);
        open = close + 1;
        if (name.rfind("src/", 0) == 0) name = name.substr(4);
        if (name.empty()) {
            rules.anything = true;
        } else if (name.back() == '/') {
            rules.folders.insert(name.substr(0, name.size() - 1));
        } else if (name.size() > 2 && name.compare(name.size() - 2, 2, ".h") == 0) {
            rules.headers.insert(name);
        }
    }
    return rules;
}

bool allows(const Rules& rules, const std::string& ownFolder, const std::string& include) {
    const std::string folder = fs::path(include).parent_path().generic_string();
    return rules.anything || folder == ownFolder || rules.folders.count(folder) > 0 ||
           rules.headers.count(include) > 0;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string describe(const Rules& rules) {
    if (rules.anything) return "everything";
    std::string out;
    for (const auto& f : rules.folders) out += (out.empty() ? "" : ", ") + f + "/";
    for (const auto& h : rules.headers) out += (out.empty() ? "" : ", ") + h;
    return out.empty() ? "nothing but its own folder" : out;
}

// The path of an `#include "..."` line; empty for any other line (and for <...> includes).
std::string quotedInclude(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

const fs::path kSrc = fs::path(AEROLARK_SOURCE_DIR) / "src";

// Every folder of src/ that holds sources, relative to src/, with its source files.
std::map<std::string, std::vector<fs::path>> sourceFolders() {
    std::map<std::string, std::vector<fs::path>> out;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        out[fs::relative(entry.path().parent_path(), kSrc).generic_string()].push_back(entry.path());
    }
    return out;
}

}  // namespace

TEST(IncludeRules, TheParagraphIsReadFromItsBacktickedNames) {
    const std::string readme =
        "# src/x\n\nOwns `Thing`.\n\nMay call: `src/platform/` (with `platform/physics/`), the\n"
        "interface `flight/WindSource.h` and `PlaneScript`.\n\nNot `session/` (a later paragraph).\n";
    const auto paragraph = mayCallParagraph(readme);
    ASSERT_TRUE(paragraph.has_value());
    const Rules rules = parseRules(*paragraph);
    EXPECT_EQ(rules.folders, (std::set<std::string>{"platform", "platform/physics"}));
    EXPECT_EQ(rules.headers, std::set<std::string>{"flight/WindSource.h"});
    EXPECT_FALSE(rules.anything);

    const struct {
        const char* include;
        bool allowed;
    } cases[] = {
        {"platform/Log.h", true},  // a folder named
        {"platform/physics/Rigidbody.h", true},
        {"platform/render/Mesh.h", false},  // a folder allows its own headers, not its subfolders'
        {"flight/WindSource.h", true},      // one header named
        {"flight/PlaneScript.h", false},    // a class name in backticks allows nothing
        {"session/GameManager.h", false},   // named only after the paragraph ended
        {"x/Own.h", true},                  // the folder itself
    };
    for (const auto& c : cases) EXPECT_EQ(allows(rules, "x", c.include), c.allowed) << c.include;
    EXPECT_TRUE(parseRules("May call: any folder of `src/`.").anything);
    EXPECT_FALSE(mayCallParagraph("# no rules here\n").has_value());
}

TEST(IncludeRules, EveryFolderWithSourcesSaysWhatItMayCall) {
    for (const auto& [folder, files] : sourceFolders()) {
        const fs::path readme = kSrc / folder / "README.md";
        EXPECT_TRUE(fs::exists(readme)) << "src/" << folder << " has sources but no README.md";
        if (fs::exists(readme)) {
            EXPECT_TRUE(mayCallParagraph(readFile(readme)).has_value())
                << "src/" << folder << "/README.md has no \"May call:\" paragraph";
        }
    }
}

TEST(IncludeRules, SourcesIncludeOnlyWhatTheirReadmeAllows) {
    int checked = 0;
    for (const auto& [folder, files] : sourceFolders()) {
        const fs::path readme = kSrc / folder / "README.md";
        if (!fs::exists(readme)) continue;  // the case above names it
        const auto paragraph = mayCallParagraph(readFile(readme));
        if (!paragraph) continue;
        const Rules rules = parseRules(*paragraph);
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const std::string target = quotedInclude(line);
                if (target.empty()) continue;
                // Rooted at src/ means its first folder is one of src/'s; anything else sits beside the file.
                const auto slash = target.find('/');
                if (slash == std::string::npos || !fs::is_directory(kSrc / target.substr(0, slash))) continue;
                ++checked;
                if (!allows(rules, folder, target))
                    ADD_FAILURE() << fs::relative(file, kSrc.parent_path()).generic_string() << ":" << n
                                  << " includes \"" << target << "\", which the \"May call\" line of src/"
                                  << folder << "/README.md does not allow (it allows " << describe(rules)
                                  << ")";
            }
        }
    }
    EXPECT_GT(checked, 500) << "the walk found too few includes; is AEROLARK_SOURCE_DIR right?";
}
