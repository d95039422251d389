#include "platform/font_table.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

// A face reference: "asset:" names a file under the asset root, anything else a system font file.
struct FaceRef {
  const char* file;
  int index;
};

struct Entry {
  const char* name;
  std::vector<FaceRef> chain;
};

// Noto Sans CJK collections: face 0 is the Japanese one; it covers Chinese ideographs too.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {"ArialRoundedMTBold",
       {{"DejaVuSans-Bold.ttf", 0}, {"NotoSansCJK-Bold.ttc", 0}, {"Symbola_hint.ttf", 0}}},
      {"AppleGothic",
       {{"NotoSansCJK-Regular.ttc", 0}, {"DejaVuSans.ttf", 0}, {"Symbola_hint.ttf", 0}}},
      {"Helvetica",
       {{"DejaVuSans.ttf", 0}, {"NotoSansCJK-Regular.ttc", 0}, {"Symbola_hint.ttf", 0}}},
      {"fonts/7barPBd.TTF",
       {{"asset:fonts/7barPBd.TTF", 0}, {"DSEG7Classic-Bold.ttf", 0}, {"DejaVuSans-Bold.ttf", 0},
        {"NotoSansCJK-Bold.ttc", 0}}},
      {"fonts/Let_s_go_Digital_Regular.ttf",
       {{"asset:fonts/Let_s_go_Digital_Regular.ttf", 0}, {"DSEG7Classic-Regular.ttf", 0},
        {"DejaVuSans.ttf", 0}, {"NotoSansCJK-Regular.ttc", 0}}},
  };
  return table;
}

const std::vector<FaceRef>& DefaultChain() {
  static const std::vector<FaceRef> chain = {
      {"DejaVuSans.ttf", 0}, {"NotoSansCJK-Regular.ttc", 0}, {"Symbola_hint.ttf", 0}};
  return chain;
}

// Where the font packages put their files; a wider scan covers other layouts.
const char* const kFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/truetype/ancient-scripts",
    "/usr/share/fonts/truetype/dseg",
};

bool IsFile(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::string ResolveRef(const FaceRef& ref) {
  std::string f = ref.file;
  if (f.rfind("asset:", 0) == 0) {
    std::string path = FileUtils::getInstance().fullPathForFilename(f.substr(6));
    return IsFile(path) ? path : std::string();
  }
  return FontTable::findSystemFont(f);
}

const Entry* Find(const std::string& name) {
  for (const Entry& e : Table())
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace

std::vector<std::string> FontTable::knownNames() {
  std::vector<std::string> names;
  for (const Entry& e : Table()) names.push_back(e.name);
  return names;
}

std::string FontTable::findSystemFont(const std::string& baseName) {
  static std::mutex mutex;
  static std::map<std::string, std::string> found;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = found.find(baseName);
  if (it != found.end()) return it->second;
  std::string result;
  for (const char* dir : kFontDirs) {
    std::string p = std::string(dir) + "/" + baseName;
    if (IsFile(p)) {
      result = p;
      break;
    }
  }
  if (result.empty()) {
    std::error_code ec;
    for (auto i = fs::recursive_directory_iterator("/usr/share/fonts", ec); !ec && i != fs::recursive_directory_iterator();
         i.increment(ec)) {
      if (i->path().filename() == baseName) {
        result = i->path().string();
        break;
      }
    }
  }
  found[baseName] = result;
  return result;
}

FontFace FontTable::intendedPrimary(const std::string& name) {
  const Entry* e = Find(name);
  const FaceRef& ref = e ? e->chain.front() : DefaultChain().front();
  return {ResolveRef(ref), ref.index};
}

std::vector<FontFace> FontTable::resolve(const std::string& name) {
  const Entry* e = Find(name);
  std::vector<FaceRef> refs;
  if (e) {
    refs = e->chain;
  } else {
    // A font file the table does not list: use it when it exists, with the default chain behind it.
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    static std::set<std::string> warned;
    if (!IsFile(path) && warned.insert(name).second) Log("FontTable: unknown font %s, using the default", name.c_str());
    refs = DefaultChain();
    if (IsFile(path)) {
      std::vector<FontFace> faces{{path, 0}};
      for (const FaceRef& r : refs) {
        std::string p = ResolveRef(r);
        if (!p.empty()) faces.push_back({p, r.index});
      }
      return faces;
    }
  }
  std::vector<FontFace> faces;
  for (const FaceRef& r : refs) {
    std::string p = ResolveRef(r);
    if (p.empty()) continue;
    FontFace f{p, r.index};
    bool dup = false;
    for (const FontFace& g : faces) dup = dup || g == f;
    if (!dup) faces.push_back(f);
  }
  if (faces.empty()) {
    static std::set<std::string> warned;
    if (warned.insert(name).second) Log("FontTable: no font file found for %s", name.c_str());
  }
  return faces;
}

}  // namespace pv
