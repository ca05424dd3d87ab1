/*
 * Matches languages with their stored numbers and with locales, and handles the access-key mark in
 * captions.
 */
#include "common/language.h"

namespace brivol {

std::optional<Language> languageFromNumber(int number) {
    if (number < 1 || number > int(allLanguages.size()))
        return std::nullopt;
    return Language(number);
}

Language languageOf(const QLocale& locale) {
    for (const Language language : allLanguages) {
        // Only the language is compared, not the country: a locale of Portugal gives Portuguese,
        // though localeOf() names Brazil.
        if (localeOf(language).language() == locale.language())
            return language;
    }
    return Language::English;
}

QLocale localeOf(Language language) {
    switch (language) {
    case Language::Catalan: return {QLocale::Catalan, QLocale::Spain};
    case Language::Spanish: return {QLocale::Spanish, QLocale::Spain};
    case Language::Portuguese: return {QLocale::Portuguese, QLocale::Brazil};
    case Language::English: break;
    }
    return {QLocale::English, QLocale::UnitedKingdom};
}

QString withoutAccessKey(QString caption) {
    // Removes every "&", not just the first.
    return caption.remove(u'&');
}

QString withAccessKey(QString caption, qsizetype position) {
    // The mark goes before the character: position 2 turns "Save" into "Sa&ve".
    return caption.insert(position, u'&');
}

} // namespace brivol
