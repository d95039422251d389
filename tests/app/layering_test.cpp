// The layers as the includes show them: every `#include "..."` under src/ must follow the table of
// allowed directions, no game file may reach a third-party header, and the rules library must not
// reach the engine's nodes and scenes. docs/architecture.md shows the same table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Folder -> the folders its files may include (its own always). app sits on top of everything.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"platform", {}},
    {"content", {"platform"}},
    {"common", {"content", "platform"}},
    // The play class: play, records, presentation and prizes each define parts of it.
    {"play", {"records", "common", "content", "platform"}},
    {"records", {"play", "common", "content", "platform"}},
    {"presentation", {"play", "records", "common", "content", "platform"}},
    {"prizes", {"play", "records", "common", "content", "platform"}},
    {"title", {"records", "common", "content", "platform"}},
    {"collection", {"records", "common", "content", "platform"}},
    {"app", {"title", "collection", "play", "records", "presentation", "prizes", "common", "content", "platform"}},
};

// The one scene a scene opens: file -> the header it may include beyond its folder's row.
const std::map<std::string, std::string> kSceneOpenings = {
    {"title/start_window.cpp", "play/vesko_play.h"},
    {"prizes/leaving.cpp", "collection/razov_zukan.h"},
};

// The engine headers the rules may reach: no node, scene, texture or sound among them.
const std::set<std::string> kRulesEngineHeaders = {"platform/log.h", "platform/random.h", "platform/store.h",
                                                   "platform/vec2.h"};

// Third-party headers: the engine's alone.
const std::regex kThirdParty(R"(^\s*#\s*include\s*<\s*(SDL|sqlite3|chipmunk/|X11/))");
const std::regex kQuoted(R"re(^\s*#\s*include\s*"([^"]+)")re");

struct Include {
  int line;
  std::string target;
};

std::string FolderOf(const std::string& rel) { return rel.substr(0, rel.find('/')); }

std::vector<Include> QuotedIncludes(const fs::path& file, std::vector<int>* thirdPartyLines) {
  std::vector<Include> out;
  std::ifstream in(file);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::smatch m;
    if (std::regex_search(text, m, kQuoted)) out.push_back({n, m[1]});
    if (thirdPartyLines && std::regex_search(text, kThirdParty)) thirdPartyLines->push_back(n);
  }
  return out;
}

// Every edge outside the table, as "file:line includes target (why)"; `rules` lists the rules
// library's sources relative to `src`; `generated` holds the headers the build makes (the text ids),
// which count as files of their folder.
std::vector<std::string> LayerViolations(const fs::path& src, const std::set<std::string>& rules,
                                         const fs::path& generated = {}) {
  std::vector<std::string> out;
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(fs::relative(entry.path(), src).generic_string());
  }
  for (const std::string& rel : files) {
    const std::string from = FolderOf(rel);
    auto row = kAllowed.find(from);
    std::vector<int> thirdParty;
    for (const Include& inc : QuotedIncludes(src / rel, &thirdParty)) {
      const std::string where = rel + ":" + std::to_string(inc.line) + " includes " + inc.target;
      if (!fs::exists(src / inc.target) && (generated.empty() || !fs::exists(generated / inc.target))) {
        out.push_back(where + " (no such file under src/)");
        continue;
      }
      const std::string to = FolderOf(inc.target);
      if (to == from) continue;
      if (row != kAllowed.end() && row->second.count(to)) continue;
      auto opening = kSceneOpenings.find(rel);
      if (opening != kSceneOpenings.end() && opening->second == inc.target) continue;
      out.push_back(where + " (" + from + " may not include " + to + ")");
    }
    if (row == kAllowed.end()) out.push_back(rel + " (folder not in the layer table)");
    if (from != "platform")
      for (int n : thirdParty) out.push_back(rel + ":" + std::to_string(n) + " (third-party header)");
  }

  // The rules: everything they reach is a rules file, a header without a source of its own that
  // passes the same check, or one of the few engine headers.
  for (const std::string& start : rules) {
    std::set<std::string> seen{start};
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
      const std::string at = todo.back();
      todo.pop_back();
      if (!fs::exists(src / at)) continue;  // reported above
      for (const Include& inc : QuotedIncludes(src / at, nullptr)) {
        const std::string& t = inc.target;
        if (!seen.insert(t).second) continue;
        const std::string why = start + " reaches " + t + " (through " + at + ")";
        if (FolderOf(t) == "platform") {
          if (!kRulesEngineHeaders.count(t)) out.push_back(why + ": engine header outside the rules");
          continue;
        }
        const std::string source = fs::path(t).replace_extension(".cpp").generic_string();
        if (t != source && fs::exists(src / source) && !rules.count(source)) {
          out.push_back(why + ": its source is not in the rules library");
          continue;
        }
        todo.push_back(t);
      }
    }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

TEST(Layering, TheTreeKeepsToTheTable) {
  std::set<std::string> rules;
  std::ifstream list(std::string(PLIMVORA_BINARY_DIR) + "/rules_sources.txt");
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) rules.insert(line);
  ASSERT_GT(rules.size(), 10u) << "the build writes the rules library's sources beside itself";

  const fs::path src = fs::path(PLIMVORA_SOURCE_DIR) / "src";
  for (const auto& [dir, _] : kAllowed) EXPECT_TRUE(fs::is_directory(src / dir)) << dir;
  const std::vector<std::string> bad = LayerViolations(src, rules, fs::path(PLIMVORA_BINARY_DIR) / "generated");
  EXPECT_TRUE(bad.empty()) << "edges outside the layer table:\n" << Joined(bad);
}

// The checker itself, on small trees: each case is one file and what it includes.
TEST(Layering, TheCheckerFlagsEachKindOfWrongEdge) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // path under src -> its text
    std::set<std::string> rules;
    const char* expected;  // a part of the one violation, or "" for none
  };
  const std::map<std::string, std::string> base = {
      {"platform/node.h", ""},
      {"platform/log.h", ""},
      {"play/vesko_play.h", "#include \"platform/node.h\"\n"},
      {"play/vesko_play.cpp", "#include \"play/vesko_play.h\"\n"},
      {"common/money.h", ""},
      {"common/money.cpp", "#include \"common/money.h\"\n#include \"platform/log.h\"\n"},
  };
  const std::vector<Case> cases = {
      {"allowed edges pass", {{"title/a.cpp", "#include \"common/money.h\"\n"}}, {"common/money.cpp"}, ""},
      {"a scene reaching the play header",
       {{"title/a.cpp", "#include \"play/vesko_play.h\"\n"}},
       {},
       "title may not include play"},
      {"a scene opening outside its one entry",
       {{"title/help_window.cpp", "  #  include \"play/vesko_play.h\"\n"}},
       {},
       "title may not include play"},
      {"the engine reaching the game",
       {{"platform/x.cpp", "#include \"common/money.h\"\n"}},
       {},
       "platform may not include common"},
      {"a third-party header in the game", {{"common/x.cpp", "#include <SDL.h>\n"}}, {}, "third-party"},
      {"a file outside src", {{"common/x.cpp", "#include \"../tests/y.h\"\n"}}, {}, "no such file"},
      {"a folder outside the table", {{"extra/x.cpp", ""}}, {}, "not in the layer table"},
      {"rules reaching a node",
       {{"common/rule.cpp", "#include \"platform/node.h\"\n"}},
       {"common/rule.cpp"},
       "engine header outside the rules"},
      {"rules reaching the play class",
       {{"records/rule.cpp", "#include \"play/vesko_play.h\"\n"}},
       {"records/rule.cpp"},
       "its source is not in the rules library"},
      {"rules reaching a node through a header of their own",
       {{"records/rule.h", "#include \"platform/node.h\"\n"}, {"records/rule.cpp", "#include \"records/rule.h\"\n"}},
       {"records/rule.cpp"},
       "engine header outside the rules"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    auto files = base;
    for (const auto& [path, text] : c.files) files[path] = text;
    for (const auto& [path, text] : files) {
      fs::create_directories(fs::path(dir.file(path)).parent_path());
      std::ofstream(dir.file(path)) << text;
    }
    std::set<std::string> rules = c.rules;
    rules.insert("common/money.cpp");
    const std::vector<std::string> bad = LayerViolations(dir.path(), rules);
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(bad.empty()) << Joined(bad);
    } else {
      ASSERT_EQ(bad.size(), 1u) << Joined(bad);
      EXPECT_NE(bad[0].find(c.expected), std::string::npos) << bad[0];
    }
  }
}

}  // namespace
