/*
 * Decodes UTF-8 character by character through ICU's macros, turning malformed sequences into
 * U+FFFD, and decides whether text suits a grid of one character per cell. cellText is the gate:
 * it rejects malformed bytes, composes the text to NFC, then requires fitsOneCell of every
 * character. withCapitalFirst keeps that property by refusing a capital that fits no cell.
 */
#include "toolkit/text/Utf8Text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace corvane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool isPrintableAscii(char byte) { return byte >= 0x20 && byte < 0x7F; }

}  // namespace

char32_t nextWideCharacter(std::string_view text, std::size_t& offset) {
  UChar32 character = 0;
  const auto length = static_cast<std::int32_t>(text.size());
  auto at = static_cast<std::int32_t>(offset);
  // U8_NEXT moves at past the sequence even when it is malformed and reports a malformed one as a
  // negative value, so callers always move forward.
  U8_NEXT(text.data(), at, length, character);
  offset = static_cast<std::size_t>(at);
  return character < 0 ? kReplacement : static_cast<char32_t>(character);
}

char32_t characterAt(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  // Walks from the start on each call, so cost grows with index; a text with index or fewer
  // characters falls out of the loop.
  for (std::size_t count = 0; i < text.size(); ++count) {
    const char32_t character = nextCharacter(text, i);
    if (count == index) return character;
  }
  return 0;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < count && i < text.size(); ++taken) nextCharacter(text, i);
  return text.substr(0, i);
}

std::u32string charactersOf(std::string_view text) {
  std::u32string characters;
  // The byte count is at least the character count, so this reservation is always enough.
  characters.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) characters.push_back(nextCharacter(text, i));
  return characters;
}

std::string utf8Of(char32_t character) {
  char bytes[U8_MAX_LENGTH];
  std::int32_t length = 0;
  UBool failed = false;
  U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(character), failed);
  // U8_APPEND fails for surrogates and values past U+10FFFF, which then come out as U+FFFD.
  if (failed) return utf8Of(kReplacement);
  return std::string(bytes, static_cast<std::size_t>(length));
}

std::string withCapitalFirst(std::string_view text) {
  std::size_t end = 0;
  const char32_t first = text.empty() ? 0 : nextCharacter(text, end);
  // An empty text yields 0, which is not lowercase, so it comes back unchanged.
  if (!u_islower(static_cast<UChar32>(first))) return std::string(text);
  // The simple mapping gives one character or the letter itself (ß, ŉ).
  const auto capital = static_cast<char32_t>(u_toupper(static_cast<UChar32>(first)));
  // The capital must fit a cell too, so cell text stays cell text.
  if (capital == first || !fitsOneCell(capital)) return std::string(text);
  return utf8Of(capital) + std::string(text.substr(end));
}

bool fitsOneCell(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  // Category first, then width, then direction; failing any one rules the character out.
  switch (u_charType(code)) {
    case U_UNASSIGNED:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    default:
      break;
  }
  const auto width = u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH);
  // Wide and fullwidth characters are refused by their East Asian width; ambiguous and narrow ones
  // pass.
  if (width == U_EA_WIDE || width == U_EA_FULLWIDTH) return false;
  const UCharDirection direction = u_charDirection(code);
  return direction != U_RIGHT_TO_LEFT && direction != U_RIGHT_TO_LEFT_ARABIC;
}

std::optional<std::string> cellText(std::string_view utf8) {
  // Most words of most lists are plain ASCII: no table to consult.
  if (isAscii(utf8)) {
    // Pure ASCII is already NFC, so only control bytes and DEL need refusing.
    if (!std::all_of(utf8.begin(), utf8.end(), isPrintableAscii)) return std::nullopt;
    return std::string(utf8);
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // Without ICU's normaliser data no non-ASCII text is accepted.
  if (U_FAILURE(status)) return std::nullopt;
  // Checked first: the normaliser passes malformed bytes through unchanged.
  for (std::size_t i = 0; i < utf8.size();) {
    UChar32 character = 0;
    auto at = static_cast<std::int32_t>(i);
    U8_NEXT(utf8.data(), at, static_cast<std::int32_t>(utf8.size()), character);
    if (character < 0) return std::nullopt;
    i = static_cast<std::size_t>(at);
  }
  std::string composed;
  // The quick check spares a rewrite through the sink when the text is already composed.
  if (nfc->isNormalizedUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())), status) &&
      U_SUCCESS(status)) {
    composed.assign(utf8);
  } else {
    status = U_ZERO_ERROR;
    icu::StringByteSink<std::string> sink(&composed);
    // The whole text is rewritten composed; e.g. e followed by a combining acute becomes one é.
    nfc->normalizeUTF8(0, icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())), sink, nullptr,
                       status);
    if (U_FAILURE(status)) return std::nullopt;
  }
  for (std::size_t i = 0; i < composed.size();) {
    // Checked after composing: a combining mark that composes away is allowed, one left standing
    // is not.
    if (!fitsOneCell(nextCharacter(composed, i))) return std::nullopt;
  }
  return composed;
}

}  // namespace corvane
