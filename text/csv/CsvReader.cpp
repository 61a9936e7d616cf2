/*
 * Splits a character stream into lines and each line into columns. ReadRow fetches a line, then
 * calls the quoted or unquoted column reader depending on the character at _currPos. Unless the
 * input runs out, both leave the cursor on a delimiter or at the line's end, which tells ReadRow
 * whether another column follows. A quoted column may swap _currLine for later lines as it runs,
 * so line and cursor must change together.
 */
#include "text/csv/CsvReader.h"

#include <stdexcept>

#include "text/unicode/Unicode.h"

namespace Tarnwick::Csv {

CsvReader::CsvReader(std::unique_ptr<std::istream> stream, EmptyLineBehavior emptyLineBehavior)
    : _reader(std::move(stream)), _emptyLineBehavior(emptyLineBehavior) {}

CsvReader::~CsvReader() {
  Dispose();
}

void CsvReader::Dispose() {
  _reader.reset();
}

std::optional<std::string> CsvReader::ReadLine() {
  if (!_reader) return std::nullopt;
  std::istream& in = *_reader;
  constexpr int kEof = std::char_traits<char>::eof();
  if (_atStart) {
    _atStart = false;
    // Bytes read while looking for a byte-order mark that turned out not to be one.
    static constexpr unsigned char kBom[3] = {0xEF, 0xBB, 0xBF};
    // Peeking first leaves a mismatching byte in the stream; only matched bytes move to _pending.
    // Input EF BB 41 puts two bytes there, replayed before 41.
    for (unsigned char b : kBom) {
      int ch = in.peek();
      if (ch != b) break;
      _pending.push_back(static_cast<char>(in.get()));
    }
    if (_pending.size() == 3) _pending.clear();
  }
  auto next = [&]() -> int {
    if (_pendingPos < _pending.size()) return static_cast<unsigned char>(_pending[_pendingPos++]);
    return in.get();
  };
  auto peek = [&]() -> int {
    if (_pendingPos < _pending.size()) return static_cast<unsigned char>(_pending[_pendingPos]);
    return in.peek();
  };
  std::string line;
  bool any = false;
  for (int ch; (ch = next()) != kEof;) {
    any = true;
    if (ch == '\n') break;
    if (ch == '\r') {
      if (peek() == '\n') next();
      break;
    }
    line.push_back(static_cast<char>(ch));
  }
  // An empty line gives an empty string, the end of input gives nullopt, so "a\n" is one line with
  // no blank one after it.
  if (!any) return std::nullopt;
  return Unicode::SanitizeUtf8(line);
}

bool CsvReader::ReadRow(std::vector<std::string>* columns) {
  if (columns == nullptr) throw std::invalid_argument("columns");
  for (;;) {
    _currLine = ReadLine();
    _currPos = 0;
    if (!_currLine) return false;
    if (!_currLine->empty()) break;
    switch (_emptyLineBehavior) {
      // continue fetches the next line, while break leaves just the switch and meets the break
      // below it, so EmptyColumn goes on to parse one empty column.
      case EmptyLineBehavior::Ignore:
        continue;
      case EmptyLineBehavior::NoColumns:
        columns->clear();
        return true;
      case EmptyLineBehavior::EndOfFile:
        return false;
      case EmptyLineBehavior::EmptyColumn:
        break;
    }
    break;
  }

  size_t c = 0;
  for (;;) {
    bool quoted = _currPos < _currLine->size() && (*_currLine)[_currPos] == Quote();
    std::string column = quoted ? ReadQuotedColumn() : ReadUnquotedColumn();
    if (c < columns->size()) {
      (*columns)[c] = std::move(column);
    } else {
      columns->push_back(std::move(column));
    }
    ++c;
    // A quoted column left open runs to the end of the input and ends the row.
    if (!_currLine || _currPos == _currLine->size()) break;
    // A trailing delimiter still yields a column: for "a," the cursor moves to 2, the line's size,
    // and the next pass reads "".
    ++_currPos;  // the delimiter
  }
  columns->resize(c);
  return true;
}

std::string CsvReader::ReadUnquotedColumn() {
  size_t end = _currLine->find(Delimiter(), _currPos);
  if (end == std::string::npos) end = _currLine->size();
  std::string column = _currLine->substr(_currPos, end - _currPos);
  _currPos = end;
  return column;
}

std::string CsvReader::ReadQuotedColumn() {
  ++_currPos;  // the opening quote
  std::string buffer;
  for (;;) {
    if (_currPos >= _currLine->size()) {
      _currLine = ReadLine();
      _currPos = 0;
      if (!_currLine) return buffer;
      // Added once per further line, so an empty line inside the quotes gives two line feeds in a
      // row.
      buffer.push_back('\n');
      continue;
    }
    char ch = (*_currLine)[_currPos];
    if (ch == Quote()) {
      if (_currPos + 1 < _currLine->size() && (*_currLine)[_currPos + 1] == Quote()) {
        buffer.push_back(Quote());
        _currPos += 2;
        continue;
      }
      break;  // the closing quote
    }
    buffer.push_back(ch);
    ++_currPos;
  }
  ++_currPos;  // the closing quote
  // Whatever follows the closing quote up to the delimiter still belongs to the column.
  buffer += ReadUnquotedColumn();
  return buffer;
}

}  // namespace Tarnwick::Csv
