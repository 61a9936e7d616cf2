#pragma once
#include <string>
#include <vector>

#include "text/csv/Cell.h"

namespace Tarnwick::Csv {

// One row: one cell per column, in column order.
class Row : public std::vector<Cell> {
 public:
  explicit Row(const std::vector<std::string>& data);
};

}  // namespace Tarnwick::Csv
