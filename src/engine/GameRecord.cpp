#include "engine/GameRecord.h"

#include "toolkit/Cp1252.h"

namespace corvane {

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The code page reaches no further than the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8FromCp1252(std::string_view text) {
  std::string out;
  for (const char byte : text) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(byte)));
  return out;
}

}  // namespace corvane
