/*
 * Builds a row by making one cell from each column text.
 */
#include "text/csv/Row.h"

namespace Tarnwick::Csv {

Row::Row(const std::vector<std::string>& data) {
  reserve(data.size());
  for (const std::string& text : data) emplace_back(text);
}

}  // namespace Tarnwick::Csv
