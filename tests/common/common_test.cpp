/*
 * Pins down the exact results of the shared helpers for scores, names, translated wordings,
 * languages, dates, settings and the error log. Tests that loop over a table or a list stream the
 * input at hand into the failure message, so a broken row can be told from its neighbours. Each
 * test builds its own data, and those for the settings file and the log write inside a temporary
 * folder. The wording tables depend on the language numbers, which start at 1 and follow the order
 * of the columns.
 */
#include "common/dates.h"
#include "common/error_log.h"
#include "common/names.h"
#include "common/text.h"
#include "support/test_computer.h"

namespace brivol::test {
namespace {

TEST(Score, ReadsEveryStoredAndTypedForm) {
    // Results are in thousandths. Point and comma both separate decimals, and digits past the
    // third are dropped, not rounded: "1.23456" gives 1234. Reading stops at the first character
    // that does not fit, so "1e9" is 1000 and "abc" is zero. A number too large is held at a
    // ceiling instead of overflowing.
    const std::pair<const char*, std::int64_t> cases[] = {{"09.500", 9500},
                                                          {" 12,345", 12345},
                                                          {"100.000", 100000},
                                                          {" 0", 0},
                                                          {"012", 12000},
                                                          {".5", 500},
                                                          {"7.", 7000},
                                                          {"1.23456", 1234},
                                                          {"abc", 0},
                                                          {"3.2x9", 3200},
                                                          {"-002,50", -2500},
                                                          {"1e9", 1000},
                                                          {"99999999999999999999999", 999'999'999'999'000}};
    for (const auto& [text, thousandths] : cases)
        EXPECT_EQ(Score::parse(QString(text)), Score::fromThousandths(thousandths)) << text;
    // Blank text means no score at all, which callers can tell from a score of zero.
    EXPECT_FALSE(Score::parse(u""));
    EXPECT_FALSE(Score::parse(u"  "));
}

TEST(Score, WritesTheStoredForms) {
    const auto score = Score::fromThousandths;
    // The whole part is padded to two digits, except that zero is written bare.
    EXPECT_EQ(score(9500).apparatusText(), "09.500");
    EXPECT_EQ(score(0).apparatusText(), "0");
    // A total keeps one place ahead of its two whole digits: a space here, the third digit in
    // "100.000", the minus sign in "-09.500".
    EXPECT_EQ(score(9500).totalText(), " 09.500");
    EXPECT_EQ(score(100000).totalText(), "100.000");
    EXPECT_EQ(score(0).totalText(), " 0");
    EXPECT_EQ(score(50).partialText(), "0.050");
    // Penalties have two decimals and round, so 0.995 becomes 1.00; -0.004 rounds to zero and must
    // lose its sign.
    EXPECT_EQ(score(995).penaltyText(), "1.00");
    EXPECT_EQ(score(-2500).teamText(u','), "-002,500");
    EXPECT_EQ(score(-4).penaltyText(), "0.00");
    // The cut drops digits before formatting: 12.590 becomes 12.500 and prints "12.5", where
    // rounding alone would give "12.6".
    EXPECT_EQ(score(12590).cut(1).format(1, 1), "12.5");
    EXPECT_EQ(score(-9500).totalText(), "-09.500");
    EXPECT_EQ(score(-950).totalText(), "-00.950");
    EXPECT_EQ(score(1234567).totalText(), "1234.567");
    // The first argument is the least number of whole digits, the second the number of decimals.
    // With no whole digits required, 0.007 starts at its separator.
    EXPECT_EQ(score(-2600).format(1, 0), "-3");
    EXPECT_EQ(score(-400).format(1, 0), "0");
    EXPECT_EQ(score(7).format(0, 3, u','), ",007");
    // Halves round away from zero on both sides: 500.5 becomes 501 and -500.5 becomes -501.
    EXPECT_EQ(score(1001).dividedBy(2), score(501));
    EXPECT_EQ(score(-1001).dividedBy(2), score(-501));
}

TEST(Names, IgnoreCaseButNotAccentsAndSortAsInADictionary) {
    EXPECT_TRUE(sameName(u"ÀLEX MUÑOZ", u"àlex muñoz"));
    EXPECT_FALSE(sameName(u"Alex", u"Àlex"));
    // Plain code order would put "álvarez" last, as its first letter has a higher code than any
    // unaccented one.
    QStringList names{"Zoe", "álvarez", "Bosch", "Abad"};
    std::ranges::sort(names, NameLess());
    EXPECT_EQ(names.join(u' '), "Abad álvarez Bosch Zoe");
}

TEST(Names, KeysOrderAsTheNamesCompare) {
    // Mixes names that differ only in case, only in accents, by a leading space or by an
    // apostrophe, plus an empty one.
    const QStringList names{"Abad",  "abad", "Àlex", "Alex", "ALEX",  "Muñoz",
                            "Munoz", "",     " Zoe", "Zoë",  "l'Alba"};
    const std::vector<QString> all(names.begin(), names.end());
    const std::vector<std::size_t> ranks = nameRanks(all);
    // Every pair is tried in both orders, and each name against itself, so symmetry and equality
    // are covered too.
    for (std::size_t a = 0; a < all.size(); ++a) {
        for (std::size_t b = 0; b < all.size(); ++b) {
            // Comparing with zero keeps only the sign, since two comparisons may agree in order
            // yet return different magnitudes.
            EXPECT_EQ(nameKey(all[a]).compare(nameKey(all[b])) <=> 0, compareNames(all[a], all[b]) <=> 0)
                << qPrintable(all[a] + " / " + all[b]);
            EXPECT_EQ(ranks[a] <=> ranks[b], compareNames(all[a], all[b]) <=> 0)
                << qPrintable(all[a] + " / " + all[b]);
        }
    }
    // Ranks start at zero and leave no gaps, and equal names share one.
    EXPECT_EQ(std::ranges::min(ranks), 0U);
    EXPECT_EQ(std::ranges::max(ranks), 8U); // Nine names: Abad and Alex are each spelt more ways.
}

TEST(Texts, AgreeAcrossLanguagesOnAccessKeys) {
    for (const Text id : allTexts()) {
        const QString english = text(Language::English, id);
        for (const Language language : allLanguages) {
            const QString wording = text(language, id);
            EXPECT_FALSE(wording.isEmpty()) << int(id);
            // Only the number of marks is compared; the letter they mark may differ by language.
            EXPECT_EQ(wording.count(u'&'), english.count(u'&')) << wording.toStdString();
        }
    }
}

// Captions, headings and tests that take part of a wording by position: each part must still read well.
TEST(Texts, PartsTakenByPositionReadWellInEveryLanguage) {
    using Part = std::function<QString(const QString& wording, Language language)>;
    // Relies on the mark being the very first character. Here and below, sliced and first need a
    // wording long enough for the cut.
    const Part afterAccessKey = [](const QString& wording, Language) { return wording.sliced(1); };
    const Part firstWord = [](const QString& wording, Language) { return wording.section(u' ', 0, 0); };
    const Part firstLetter = [](const QString& wording, Language) { return wording.first(1); };
    // The count is captured by value because the returned function outlives this call.
    const auto first = [](int count) {
        return Part([count](const QString& wording, Language) { return wording.first(count); });
    };
    const struct {
        Text id;
        Part part;
        std::array<const char*, 4> expected; ///< Catalan, Spanish, English, Portuguese.
    } cases[] = {
        {Text::FileMenu, afterAccessKey, {"Fitxer", "Archivo", "File", "Arquivo"}},
        {Text::AddButton, afterAccessKey, {"Afegir", "Añadir", "Add", "Adicionar"}},
        {Text::ClassificationMenu,
         afterAccessKey,
         {"Classificació", "Clasificación", "Classification", "Classificação"}},
        {Text::ValidateButton, afterAccessKey, {"Validar", "Validar", "Validate", "Validar"}},
        {Text::OrganizerCommand,
         [](const QString& wording, Language) { return wording.sliced(1).section(u' ', 0, 0); },
         {"Organitzador", "Organizador", "Organizer", "Organizador"}},
        {Text::KeyboardFunctions, firstWord, {"Funció", "Función", "Function", "Função"}},
        {Text::OrderOfPassage,
         [](const QString& wording, Language language) {
             // English has another word before the noun, while the other languages begin with it.
             return language == Language::English ? wording.section(u' ', 1) : wording.section(u' ', 0, 0);
         },
         {"Ordre", "Orden", "Order", "Ordem"}},
        {Text::FreeHands, first(5), {"Mans ", "Manos", "Hands", "Mãos "}},
        {Text::Penalty, first(5), {"Penal", "Penal", "Penal", "Penal"}},
        {Text::Federation, first(3), {"Fed", "Fed", "Fed", "Fed"}},
        {Text::BirthDate,
         [](const QString& wording, Language language) {
             // Ten characters and a point make the short form, as in "Data naixe."; English is
             // kept whole.
             return language == Language::English ? wording : wording.first(10) + u'.';
         },
         {"Data naixe.", "Fecha naci.", "Date of birth", "Data nasci."}},
        {Text::GymnastCountPrefix,
         [](const QString& wording, Language) { return wording.toUpper().chopped(3); },
         {"Nº GIMNASTES", "Nº GIMNASTAS", "Nº GYMNASTS", "Nº GINASTAS"}},
        {Text::RotationSuffix,
         [](const QString& wording, Language) { return wording.sliced(2); },
         {"ROTACIÓ", "ROTACIÓN", "ROTATION", "ROTAÇÃO"}},
        {Text::ScoreAboveTen,
         [](const QString& wording, Language) { return wording.right(2) + "0."; },
         {"100.", "100.", "100.", "100."}},
        {Text::ExpertJudgesUnassigned,
         [](const QString& wording, Language) { return QString::number(wording.count(u']')); },
         {"0", "0", "1", "0"}},
        {Text::AccordingToClassification, firstLetter, {"(", "(", "(", "("}},
        {Text::Vertical, firstLetter, {"V", "V", "V", "V"}},
        {Text::Horizontal, firstLetter, {"H", "H", "H", "H"}},
        {Text::Difficulty, firstLetter, {"D", "D", "D", "D"}},
        {Text::Artistry, firstLetter, {"A", "A", "A", "A"}},
        {Text::Execution, firstLetter, {"E", "E", "E", "E"}},
    };
    for (const auto& [id, part, expected] : cases) {
        for (const Language language : allLanguages) {
            // Language numbers start at 1, so Portuguese, number 4, reads column 3. A language
            // numbered past the table makes at() throw instead of reading beyond it.
            EXPECT_EQ(part(text(language, id), language), QString::fromUtf8(expected.at(int(language) - 1)))
                << int(id) << " in language " << int(language);
        }
    }
    for (const Text suffix :
         {Text::LastSubdivisionSuffix, Text::CompletedSubdivisionSuffix, Text::SubdivisionSuffix}) {
        for (const Language language : allLanguages)
            EXPECT_TRUE(text(language, suffix).startsWith(u"ª ")) << int(suffix);
    }
    // The first start tells the language of the built-in formats by this wording alone.
    QStringList dates;
    for (const Language language : allLanguages)
        dates << text(language, Text::CompetitionDate);
    // Two languages sharing a wording would leave fewer entries than languages.
    dates.removeDuplicates();
    EXPECT_EQ(dates.size(), qsizetype(allLanguages.size()));
}

TEST(Languages, TheSystemsOwnIsTakenWhenItIsOneOfOurs) {
    // The territory does not matter, so Argentine Spanish is still Spanish; German, which has no
    // wordings here, falls back to English.
    EXPECT_EQ(languageOf(QLocale("ca_ES")), Language::Catalan);
    EXPECT_EQ(languageOf(QLocale("es_AR")), Language::Spanish);
    EXPECT_EQ(languageOf(QLocale("pt_PT")), Language::Portuguese);
    EXPECT_EQ(languageOf(QLocale("de_DE")), Language::English);
    EXPECT_EQ(languageFromNumber(0), std::nullopt);
    EXPECT_EQ(languageFromNumber(4), Language::Portuguese);
}

TEST(Dates, FollowTheOrderOfTheLocale) {
    const QLocale spain("es_ES");
    const QLocale unitedStates("en_US");
    EXPECT_EQ(formatDate({2010, 3, 4}, spain), "04/03/2010");
    EXPECT_EQ(formatDate({2010, 3, 4}, unitedStates), "03/04/2010");
    // A null date is written as empty text.
    EXPECT_EQ(formatDate({}, spain), "");
    // Separators and leading zeros may differ from the locale's own form. Two-digit years land in
    // either century: 10 is 2010 and 98 is 1998.
    EXPECT_EQ(parseDate("4-3-10", spain), QDate(2010, 3, 4));
    EXPECT_EQ(parseDate("3/4/98", unitedStates), QDate(1998, 3, 4));
    // Year-first text is read as such even where the locale puts the day first.
    EXPECT_EQ(parseDate("2010-03-04", spain), QDate(2010, 3, 4));
    // Covers empty text, a day that does not exist, a missing year, a three-digit year and a word.
    for (const char* nonsense : {"", "31/02/2010", "4/3", "4/3/201", "today"})
        EXPECT_FALSE(parseDate(nonsense, spain).isValid()) << nonsense;
}

TEST(Settings, NonsenseTakesTheDefault) {
    TestComputer pc({.installed = false});
    struct Case {
        const char* stored;
        int number;
        bool flag;
    };
    // A number is taken from the start of the text, so "12s" gives 12, while "x" falls back to 7.
    // With a default of true, only "0" and "False" turn the flag off here.
    for (const Case& each : {Case{"", 7, true},
                             {"x", 7, true},
                             {"0", 0, false},
                             {"-1", -1, true},
                             {"12s", 12, true},
                             {"False", 7, false}}) {
        pc.settings.set("Section/Key", each.stored);
        EXPECT_EQ(pc.settings.number("Section/Key", 7), each.number) << each.stored;
        EXPECT_EQ(pc.settings.flag("Section/Key", true), each.flag) << each.stored;
    }
}

TEST(Settings, KeepThePasswordInAPrivateFile) {
    const QTemporaryDir home;
    // The subfolder does not exist yet, so storing a value has to create it.
    const QString path = home.filePath("Brivol/RG.conf");
    EXPECT_EQ(Settings(path).databasePassword(), "brivol");
    // Each Settings object lives for one statement, so the value must reach the file before the
    // next one reads it. The comma checks that it comes back as one text, not split into a list.
    Settings(path).set("Seguretat/Contrasenya", "one, two");
    EXPECT_EQ(Settings(path).databasePassword(), "one, two");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST(ErrorLog, KeepsTheFirstFailureOfASecond) {
    const QTemporaryDir folder;
    // No seconds are given, hence the "-00" ending the file name below.
    const QDateTime moment({2026, 12, 21}, {3, 47});
    EXPECT_TRUE(writeErrorLog(folder.path(), moment, "first\nfailure"));
    // Names are exact to the second, so the same moment means the same file: the second write is
    // refused and the first text stays.
    EXPECT_FALSE(writeErrorLog(folder.path(), moment, "second"));
    // The line break inside the message becomes a space, keeping the entry on one quoted line.
    EXPECT_EQ(contentsOf(folder.filePath("21-12-2026-03-47-00.log")), "\"first failure\"\n");
}

} // namespace
} // namespace brivol::test
