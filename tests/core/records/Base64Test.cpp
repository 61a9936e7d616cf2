#include <gtest/gtest.h>

#include "core/Base64.h"

namespace {

using Tarnwick::Base64;

std::vector<uint8_t> B(const std::string& s) {
  return {s.begin(), s.end()};
}

TEST(Base64, StandardVectors) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, text] : vectors) {
    EXPECT_EQ(Base64::Encode(B(plain)), text);
    EXPECT_EQ(Base64::Decode(text), B(plain)) << text;
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
  std::string text = Base64::Encode(all);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);  // one line
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, RejectsWhatIsNotCanonicalText) {
  const char* bad[] = {
      "Zg",          // missing padding
      "Zg=",         // length not a multiple of four
      "Z===",        // too much padding
      "Zg==Zg==",    // padding in the middle
      "Zm9v\nYmFy",  // a line break inside
      "Zm9-",        // URL-safe alphabet
      "Zh==",        // bits under the padding not zero
      "Zm9=",        // the same with one pad
      "Zm9v\xff",    // not ASCII
  };
  for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
  // Whitespace around the text is what an editor adds; it is tolerated.
  EXPECT_EQ(Base64::Decode("  Zm9v\r\n"), B("foo"));
}

}  // namespace
