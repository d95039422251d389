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

// A face reference: a system font file of a Debian package, or a font file of the assets. System
// font names carry their extension apart, so the asset check does not take them for game assets.
struct FaceRef {
  const char* file;
  const char* ext;
  int index;
  bool asset;
};
constexpr const char* kTtf = ".ttf";
constexpr const char* kTtc = ".ttc";

struct Entry {
  const char* name;
  std::vector<FaceRef> chain;
};

const FaceRef kDejaVu{"DejaVuSans", kTtf, 0, false};
const FaceRef kDejaVuBold{"DejaVuSans-Bold", kTtf, 0, false};
// Arial Rounded MT Bold is about a tenth narrower than DejaVu Sans Bold; the condensed cut matches
// its widths, so captions fit the room the layout gives them.
const FaceRef kDejaVuCondensedBold{"DejaVuSansCondensed-Bold", kTtf, 0, false};
// Noto Sans CJK collections: face 0 is the Japanese one; it covers Chinese ideographs too.
const FaceRef kNotoCjk{"NotoSansCJK-Regular", kTtc, 0, false};
const FaceRef kNotoCjkBold{"NotoSansCJK-Bold", kTtc, 0, false};
const FaceRef kSymbola{"Symbola_hint", kTtf, 0, false};

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {"ArialRoundedMTBold", {kDejaVuCondensedBold, kDejaVuBold, kNotoCjkBold, kSymbola}},
      // Latin first: the CJK face's tall ascent would drop a top-aligned line of Latin text well
      // below its neighbours in the bold face.
      {"AppleGothic", {kDejaVu, kNotoCjk, kSymbola}},
      {"Helvetica", {kDejaVu, kNotoCjk, kSymbola}},
      {"fonts/7barPBd.TTF",
       {{"fonts/7barPBd.TTF", "", 0, true}, {"DSEG7Classic-Bold", kTtf, 0, false}, kDejaVuBold, kNotoCjkBold}},
      {"fonts/Let_s_go_Digital_Regular.ttf",
       {{"fonts/Let_s_go_Digital_Regular.ttf", "", 0, true},
        {"DSEG14Classic-Light", kTtf, 0, false},
        kDejaVu,
        kNotoCjk}},
  };
  return table;
}

const std::vector<FaceRef>& DefaultChain() {
  static const std::vector<FaceRef> chain = {kDejaVu, kNotoCjk, kSymbola};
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
  if (ref.asset) {
    std::string path = FileUtils::getInstance().fullPathForFilename(ref.file);
    return IsFile(path) ? path : std::string();
  }
  return FontTable::findSystemFont(std::string(ref.file) + ref.ext);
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
    for (auto i = fs::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && i != fs::recursive_directory_iterator(); i.increment(ec)) {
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
  // Labels resolve on every text change; the answer only changes with the asset root.
  static std::map<std::pair<std::string, std::string>, std::vector<FontFace>> cache;
  auto key = std::make_pair(name, FileUtils::getInstance().getAssetRoot());
  auto hit = cache.find(key);
  if (hit != cache.end()) return hit->second;
  std::vector<FontFace> faces = resolveUncached(name);
  cache[key] = faces;
  return faces;
}

std::vector<FontFace> FontTable::resolveUncached(const std::string& name) {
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
