// Turns the catalogue of on-screen texts (assets/texts.tsv) into C++: an enum of the ids and a table
// of the four languages, so the game never reads the catalogue from disk and a missing id fails the
// build. Usage: text_gen TEXTS.tsv OUT_DIR (writes OUT_DIR/text_ids.h and OUT_DIR/text_table.cpp).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The generated table's width of 5 is this plus the id, written out as a literal in main, so both
// must change together.
constexpr int kLanguages = 4;

struct Row {
  std::string id;
  std::string texts[kLanguages];
};

// Returns false in every case so callers can report and give up in one statement.
bool Fail(const std::string& where, const std::string& why) {
  std::cerr << where << ": " << why << "\n";
  return false;
}

// An id is pasted unquoted into the enum, so it is held to characters a C++ identifier allows,
// with a letter first.
bool IsId(const std::string& s) {
  if (s.empty() || !(s[0] >= 'a' && s[0] <= 'z')) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The catalogue writes a newline as \n, a tab as \t and a backslash as \\.
bool Unescape(const std::string& cell, std::string* out) {
  out->clear();
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      *out += cell[i];
      continue;
    }
    // Steps onto the character after the backslash; a cell ending in a lone backslash has none and
    // is rejected.
    if (++i == cell.size()) return false;
    switch (cell[i]) {
      case 'n': *out += '\n'; break;
      case 't': *out += '\t'; break;
      case '\\': *out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

// Keeps empty cells, so n tabs give n + 1 cells and a stray tab after the last text makes the
// column check in Read fail.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    cells.push_back(line.substr(start, tab - start));
  cells.push_back(line.substr(start));
  return cells;
}

bool Read(const std::string& path, std::vector<Row>* rows) {
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot open");
  std::set<std::string> ids;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // getline can leave the carriage return of a CRLF ending, which would otherwise become part of
    // the last text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines still advance n, so reported numbers match the file.
    if (line.empty() || line[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(n);
    const std::vector<std::string> cells = Split(line);
    if (cells.size() != 1 + kLanguages) return Fail(where, "expected an id and four texts separated by tabs");
    Row row;
    row.id = cells[0];
    if (!IsId(row.id)) return Fail(where, "id '" + row.id + "' is not lower_case_with_digits");
    if (!ids.insert(row.id).second) return Fail(where, "id '" + row.id + "' appears twice");
    for (int l = 0; l < kLanguages; ++l) {
      // Columns are reported from 1 with the id first, so l = 0 is column 2.
      if (!Unescape(cells[1 + l], &row.texts[l])) return Fail(where, "bad escape in column " + std::to_string(2 + l));
      if (row.texts[l].empty()) return Fail(where, "empty text in column " + std::to_string(2 + l));
    }
    rows->push_back(row);
  }
  if (rows->empty()) return Fail(path, "no rows");
  return true;
}

// Works on unsigned bytes so UTF-8 text, 0x80 and up, passes through unchanged instead of looking
// negative and being escaped as a control character.
std::string Literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      // Three digits are the most an octal escape can take, so a following digit isn't absorbed:
      // byte 1 before a 2 becomes \0012.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out) || Fail(path, "cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: text_gen TEXTS.tsv OUT_DIR\n";
    return 2;
  }
  std::vector<Row> rows;
  if (!Read(argv[1], &rows)) return 1;

  std::string header =
      "#pragma once\n"
      "// Made at build time from assets/texts.tsv; edit the catalogue, not this file.\n\n"
      "// One id per row of the catalogue, in its order.\n"
      "enum class TextId : int {\n";
  // Enumerators count from 0 in row order, and the table below walks the same rows, so an id's
  // value is its row index.
  for (const Row& r : rows) header += "  " + r.id + ",\n";
  header += "};\n\nconstexpr int kTextCount = " + std::to_string(rows.size()) +
            ";\n\n"
            "// Per id: its name in the catalogue, then Japanese, English, traditional and simplified Chinese.\n"
            "extern const char* const kTextRows[kTextCount][5];\n";

  std::string table =
      "// Made at build time from assets/texts.tsv; edit the catalogue, not this file.\n"
      "#include \"content/text_ids.h\"\n\n"
      "const char* const kTextRows[kTextCount][5] = {\n";
  for (const Row& r : rows) {
    table += "    {" + Literal(r.id);
    for (const std::string& t : r.texts) table += ", " + Literal(t);
    table += "},\n";
  }
  table += "};\n";

  const std::string dir = argv[2];
  // The table is written only after the header succeeded; either failure gives exit code 1, while
  // wrong usage gives 2.
  return Write(dir + "/text_ids.h", header) && Write(dir + "/text_table.cpp", table) ? 0 : 1;
}
