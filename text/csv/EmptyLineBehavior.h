#pragma once

namespace Tarnwick::Csv {

// What an empty physical line means to the reader.
enum class EmptyLineBehavior {
  NoColumns = 0,    // a row with no columns
  EmptyColumn = 1,  // a row with one empty column
  Ignore = 2,       // skipped
  EndOfFile = 3,    // reading stops there
};

}  // namespace Tarnwick::Csv
