// Build-time tool: turns UnicodeData.txt into a sorted table of code-point runs
// that share a general category. Usage: unicode_category_generator IN OUT.
// Runs of unlisted code points are left out; the lookup reads them as Cn.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
  unsigned long first;
  unsigned long last;
  std::string category;
};

const std::set<std::string> kCategories = {"Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl",
                                           "No", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc",
                                           "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co"};

bool ParseCodePoint(const std::string& text, unsigned long& out) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  out = std::strtoul(text.c_str(), nullptr, 16);
  return out <= 0x10FFFF;
}

int Fail(const std::string& input, int line, const std::string& why) {
  std::cerr << input << ":" << line << ": " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: unicode_category_generator UnicodeData.txt OUT\n";
    return 2;
  }
  const std::string input = argv[1];
  std::ifstream in(input);
  if (!in) {
    std::cerr << "cannot read " << input << "\n";
    return 1;
  }

  std::vector<Run> runs;
  std::string line;
  int lineNo = 0;
  long pendingFirst = -1;  // start of a "<..., First>" range waiting for its Last
  std::string pendingCategory;
  long previous = -1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::stringstream fieldStream(line);
    std::string field;
    while (std::getline(fieldStream, field, ';')) fields.push_back(field);
    if (fields.size() < 3) return Fail(input, lineNo, "too few fields");
    unsigned long cp = 0;
    if (!ParseCodePoint(fields[0], cp)) return Fail(input, lineNo, "bad code point");
    const std::string& name = fields[1];
    const std::string& category = fields[2];
    if (!kCategories.count(category)) return Fail(input, lineNo, "unknown category " + category);
    if (static_cast<long>(cp) <= previous) return Fail(input, lineNo, "code points out of order");
    previous = static_cast<long>(cp);

    const bool isFirst = name.size() > 8 && name.compare(name.size() - 8, 8, ", First>") == 0;
    const bool isLast = name.size() > 7 && name.compare(name.size() - 7, 7, ", Last>") == 0;
    unsigned long first = cp;
    if (isFirst) {
      if (pendingFirst >= 0) return Fail(input, lineNo, "range opened twice");
      pendingFirst = static_cast<long>(cp);
      pendingCategory = category;
      continue;
    }
    if (isLast) {
      if (pendingFirst < 0) return Fail(input, lineNo, "range closed without a start");
      if (pendingCategory != category) return Fail(input, lineNo, "range ends differ in category");
      first = static_cast<unsigned long>(pendingFirst);
      pendingFirst = -1;
    } else if (pendingFirst >= 0) {
      return Fail(input, lineNo, "range start without its end");
    }
    if (!runs.empty() && runs.back().last + 1 == first && runs.back().category == category) {
      runs.back().last = cp;
    } else {
      runs.push_back({first, cp, category});
    }
  }
  if (pendingFirst >= 0) return Fail(input, lineNo, "file ends inside a range");
  if (runs.empty()) return Fail(input, lineNo, "no code points");

  // Written aside and renamed, so a failed run never leaves a half table that looks up to date.
  const std::string output = argv[2];
  const std::string partial = output + ".partial";
  std::ofstream out(partial, std::ios::trunc);
  out << "// Generated from " << input << " by unicode_category_generator; do not edit.\n";
  for (const Run& r : runs) {
    char row[64];
    std::snprintf(row, sizeof row, "{0x%06lX, 0x%06lX, UnicodeCategory::%s},\n", r.first, r.last,
                  r.category.c_str());
    out << row;
  }
  out.close();
  if (!out || std::rename(partial.c_str(), output.c_str()) != 0) {
    std::cerr << "cannot write " << output << "\n";
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}
