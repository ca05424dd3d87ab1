#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace brivol {

enum class Language { Catalan = 1, Spanish = 2, English = 3, Portuguese = 4 };

inline constexpr std::array allLanguages{Language::Catalan, Language::Spanish, Language::English,
                                         Language::Portuguese};

/// The language stored as `number`; none outside 1 to 4.
std::optional<Language> languageFromNumber(int number);

/// The language that `locale` speaks if it is one of ours, else English.
Language languageOf(const QLocale& locale);

/// The locale whose month names and toolkit texts go with `language`.
QLocale localeOf(Language language);

/// A text of the catalogue. The names are in common/text.h, which only code that names one includes.
enum class Text : int;

/// The wording of a text, with its blanks and its access-key mark.
QString text(Language language, Text id);

/// "of" before a word that begins with a vowel, with the blank that follows it: Catalan's elided "d'" takes
/// none.
QString ofBeforeVowel(Language language);

/// `caption` without the "&" that marks its access key.
QString withoutAccessKey(QString caption);
/// `caption` with its character at `position` as the access key.
QString withAccessKey(QString caption, qsizetype position);

} // namespace brivol
