/*
 * Builds the keyboard layouts once, from rows of key captions. Each row's base string fixes how
 * many keys the row has, the Shift and AltGr strings fill in what they can, and every layout ends
 * with a space bar row. keyFor searches a built layout for the key that types a character.
 * layoutIndexFor maps a locale to an index into the list that keyboardLayouts returns, so its
 * numbers follow the order in which makeLayouts builds.
 */
#include "dialogs/progress/KeyboardLayouts.h"

#include <QStringList>

namespace corvane {

namespace {

// Rows as the keys' captions: each row's characters alone, with Shift and
// with AltGr, a space where the key types nothing.
struct RowText {
  const char16_t* base;
  const char16_t* shift;
  const char16_t* altGr;
};

// There is one key per character of the base string; a shorter Shift or AltGr string, or a space
// in it, leaves that part 0. In the UK digit row, AltGr gives ¦ on the first key, € on the 4 key
// and 0 on the rest.
std::vector<KeyCap> keysOf(const RowText& row) {
  const QString base = QString::fromUtf16(row.base);
  const QString shift = QString::fromUtf16(row.shift);
  const QString altGr = row.altGr ? QString::fromUtf16(row.altGr) : QString();
  std::vector<KeyCap> keys;
  for (qsizetype at = 0; at < base.size(); ++at) {
    const auto character = [at](const QString& text) -> char32_t {
      if (at >= text.size() || text[at] == QLatin1Char(' ')) return 0;
      // This reads a single UTF-16 unit, and every character in these tables fits in one.
      return text[at].unicode();
    };
    keys.push_back({character(base), character(shift), character(altGr)});
  }
  return keys;
}

KeyboardLayout layoutOf(const QString& name, std::initializer_list<RowText> rows) {
  // These are the offsets of the four digit and letter rows. Every layout here passes exactly four
  // rows, so once the space bar's offset is added below, each row has an offset.
  KeyboardLayout layout{name, {}, {0.0, 1.5, 1.75, 1.25}};
  for (const RowText& row : rows) layout.rows.push_back(keysOf(row));
  // This key is built directly, so its base stays a space even though keysOf turns spaces into 0.
  layout.rows.push_back({KeyCap{U' ', 0, 0}});
  layout.rowOffsets.push_back(3.5);
  return layout;
}

std::vector<KeyboardLayout> makeLayouts() {
  return {
      layoutOf(QStringLiteral("US"), {{u"`1234567890-=", u"~!@#$%^&*()_+", nullptr},
                                      {u"qwertyuiop[]\\", u"QWERTYUIOP{}|", nullptr},
                                      {u"asdfghjkl;'", u"ASDFGHJKL:\"", nullptr},
                                      {u"zxcvbnm,./", u"ZXCVBNM<>?", nullptr}}),
      layoutOf(QStringLiteral("UK"), {{u"`1234567890-=", u"¬!\"£$%^&*()_+", u"¦   €        "},
                                      {u"qwertyuiop[]", u"QWERTYUIOP{}", nullptr},
                                      {u"asdfghjkl;'#", u"ASDFGHJKL:@~", nullptr},
                                      {u"\\zxcvbnm,./", u"|ZXCVBNM<>?", nullptr}}),
      layoutOf(QStringLiteral("German"), {{u"^1234567890ß´", u"°!\"§$%&/()=?`", u"  ²³    {[]}\\ "},
                                          {u"qwertzuiopü+", u"QWERTZUIOPÜ*", u"@ €        ~"},
                                          {u"asdfghjklöä#", u"ASDFGHJKLÖÄ'", nullptr},
                                          {u"<yxcvbnm,.-", u">YXCVBNM;:_", u"|      µ   "}}),
      layoutOf(QStringLiteral("French"), {{u"²&é\"'(-è_çà)=", u" 1234567890°+", u"  ~#{[|`\\^@]}"},
                                          {u"azertyuiop^$", u"AZERTYUIOP¨£", u"  €         ¤"},
                                          {u"qsdfghjklmù*", u"QSDFGHJKLM%µ", nullptr},
                                          {u"<wxcvbn,;:!", u">WXCVBN?./§", nullptr}}),
      layoutOf(QStringLiteral("Spanish"), {{u"º1234567890'¡", u"ª!\"·$%&/()=?¿", u"\\|@#~€¬       "},
                                           {u"qwertyuiop`+", u"QWERTYUIOP^*", u"  €        [] "},
                                           {u"asdfghjklñ´ç", u"ASDFGHJKLÑ¨Ç", u"          {}"},
                                           {u"<zxcvbnm,.-", u">ZXCVBNM;:_", nullptr}}),
      layoutOf(QStringLiteral("Italian"), {{u"\\1234567890'ì", u"|!\"£$%&/()=?^", nullptr},
                                           {u"qwertyuiopè+", u"QWERTYUIOPé*", u"  €       []"},
                                           {u"asdfghjklòàù", u"ASDFGHJKLç°§", u"         @# "},
                                           {u"<zxcvbnm,.-", u">ZXCVBNM;:_", nullptr}}),
      layoutOf(QStringLiteral("Nordic"), {{u"§1234567890+´", u"½!\"#¤%&/()=?`", u"  @£$€  {[]}\\ "},
                                          {u"qwertyuiopå¨", u"QWERTYUIOPÅ^", u"  €        ~"},
                                          {u"asdfghjklöä'", u"ASDFGHJKLÖÄ*", nullptr},
                                          {u"<zxcvbnm,.-", u">ZXCVBNM;:_", u"|      µ   "}}),
      layoutOf(QStringLiteral("Polish"), {{u"`1234567890-=", u"~!@#$%^&*()_+", nullptr},
                                          {u"qwertyuiop[]\\", u"QWERTYUIOP{}|", u"  ę€    ó    "},
                                          {u"asdfghjkl;'", u"ASDFGHJKL:\"", u"ąś      ł  "},
                                          {u"zxcvbnm,./", u"ZXCVBNM<>?", u"żźć  ń    "}}),
      layoutOf(QStringLiteral("Russian"), {{u"ё1234567890-=", u"Ё!\"№;%:?*()_+", nullptr},
                                           {u"йцукенгшщзхъ\\", u"ЙЦУКЕНГШЩЗХЪ/", nullptr},
                                           {u"фывапролджэ", u"ФЫВАПРОЛДЖЭ", nullptr},
                                           {u"ячсмитьбю.", u"ЯЧСМИТЬБЮ,", nullptr}}),
      layoutOf(QStringLiteral("Ukrainian"), {{u"'1234567890-=", u"₴!\"№;%:?*()_+", nullptr},
                                             {u"йцукенгшщзхї\\", u"ЙЦУКЕНГШЩЗХЇ/", u"      ґ      "},
                                             {u"фівапролджє", u"ФІВАПРОЛДЖЄ", nullptr},
                                             {u"ячсмитьбю.", u"ЯЧСМИТЬБЮ,", nullptr}}),
  };
}

}  // namespace

// Rows are searched top to bottom and keys left to right, and the first key holding the character
// in any of its three parts wins. In the Spanish layout € is on AltGr of both the 5 key and the E
// key, and the 5 key is found.
std::optional<std::pair<int, int>> KeyboardLayout::keyFor(char32_t character) const {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const KeyCap& key = rows[row][column];
      if (key.base == character || key.shift == character || key.altGr == character) {
        return std::pair{static_cast<int>(row), static_cast<int>(column)};
      }
    }
  }
  // No key types the character; the keyboard picture lists such characters separately.
  return std::nullopt;
}

const std::vector<KeyboardLayout>& keyboardLayouts() {
  // The list is built on the first call and kept for the program's life, so later calls return the
  // same vector.
  static const std::vector<KeyboardLayout> layouts = makeLayouts();
  return layouts;
}

int layoutIndexFor(const QLocale& locale) {
  switch (locale.language()) {
    // English gets US except in the United Kingdom.
    case QLocale::English: return locale.territory() == QLocale::UnitedKingdom ? 1 : 0;
    case QLocale::German: return 2;
    case QLocale::French: return 3;
    case QLocale::Spanish: return 4;
    case QLocale::Italian: return 5;
    // The Nordic languages share one layout.
    case QLocale::Swedish:
    case QLocale::Finnish:
    case QLocale::Danish:
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return 6;
    case QLocale::Polish: return 7;
    case QLocale::Russian: return 8;
    case QLocale::Ukrainian: return 9;
    // Any other language falls back to US.
    default: return 0;
  }
}

}  // namespace corvane
