#pragma once
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/csv/CsvCommon.h"
#include "text/csv/EmptyLineBehavior.h"

namespace Tarnwick::Csv {

// Reads one CSV row at a time from a UTF-8 stream (a leading byte-order mark is
// skipped; invalid bytes read as U+FFFD). Lines end at CR, LF or CRLF. A quoted
// column may span lines, which come out joined by single line feeds.
class CsvReader : public CsvCommon {
 public:
  CsvReader(std::unique_ptr<std::istream> stream, EmptyLineBehavior emptyLineBehavior);
  ~CsvReader() override;
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Reads the next row into columns, reusing the list: afterwards it holds exactly
  // this row's columns. False when there is no further row. A null list throws
  // std::invalid_argument("columns").
  bool ReadRow(std::vector<std::string>* columns);

  // Closes the stream; later reads find no rows.
  void Dispose();

 private:
  std::string ReadQuotedColumn();
  std::string ReadUnquotedColumn();
  std::optional<std::string> ReadLine();

  std::unique_ptr<std::istream> _reader;
  const EmptyLineBehavior _emptyLineBehavior;
  std::optional<std::string> _currLine;  // empty once the input is exhausted
  size_t _currPos = 0;
  bool _atStart = true;
  std::string _pending;  // bytes taken while checking for a byte-order mark
  size_t _pendingPos = 0;
};

}  // namespace Tarnwick::Csv
