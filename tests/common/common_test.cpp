#include "common/dates.h"
#include "common/error_log.h"
#include "common/names.h"
#include "common/text.h"
#include "support/test_computer.h"

namespace brivol::test {
namespace {

TEST(Score, ReadsEveryStoredAndTypedForm) {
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
    EXPECT_FALSE(Score::parse(u""));
    EXPECT_FALSE(Score::parse(u"  "));
}

TEST(Score, WritesTheStoredForms) {
    const auto score = Score::fromThousandths;
    EXPECT_EQ(score(9500).apparatusText(), "09.500");
    EXPECT_EQ(score(0).apparatusText(), "0");
    EXPECT_EQ(score(9500).totalText(), " 09.500");
    EXPECT_EQ(score(100000).totalText(), "100.000");
    EXPECT_EQ(score(0).totalText(), " 0");
    EXPECT_EQ(score(50).partialText(), "0.050");
    EXPECT_EQ(score(995).penaltyText(), "1.00");
    EXPECT_EQ(score(-2500).teamText(u','), "-002,500");
    EXPECT_EQ(score(-4).penaltyText(), "0.00");
    EXPECT_EQ(score(12590).cut(1).format(1, 1), "12.5");
    EXPECT_EQ(score(1001).dividedBy(2), score(501));
    EXPECT_EQ(score(-1001).dividedBy(2), score(-501));
}

TEST(Names, IgnoreCaseButNotAccentsAndSortAsInADictionary) {
    EXPECT_TRUE(sameName(u"ÀLEX MUÑOZ", u"àlex muñoz"));
    EXPECT_FALSE(sameName(u"Alex", u"Àlex"));
    QStringList names{"Zoe", "álvarez", "Bosch", "Abad"};
    std::ranges::sort(names, NameLess());
    EXPECT_EQ(names.join(u' '), "Abad álvarez Bosch Zoe");
}

TEST(Texts, AgreeAcrossLanguagesOnAccessKeys) {
    for (const Text id : allTexts()) {
        const QString english = text(Language::English, id);
        for (const Language language : allLanguages) {
            const QString wording = text(language, id);
            EXPECT_FALSE(wording.isEmpty()) << int(id);
            EXPECT_EQ(wording.count(u'&'), english.count(u'&')) << wording.toStdString();
        }
    }
}

TEST(Dates, FollowTheOrderOfTheLocale) {
    const QLocale spain("es_ES");
    const QLocale unitedStates("en_US");
    EXPECT_EQ(formatDate({2010, 3, 4}, spain), "04/03/2010");
    EXPECT_EQ(formatDate({2010, 3, 4}, unitedStates), "03/04/2010");
    EXPECT_EQ(formatDate({}, spain), "");
    EXPECT_EQ(parseDate("4-3-10", spain), QDate(2010, 3, 4));
    EXPECT_EQ(parseDate("3/4/98", unitedStates), QDate(1998, 3, 4));
    EXPECT_EQ(parseDate("2010-03-04", spain), QDate(2010, 3, 4));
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
    const QString path = home.filePath("Brivol/RG.conf");
    EXPECT_EQ(Settings(path).databasePassword(), "brivol");
    Settings(path).set("Seguretat/Contrasenya", "one, two");
    EXPECT_EQ(Settings(path).databasePassword(), "one, two");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST(ErrorLog, KeepsTheFirstFailureOfASecond) {
    const QTemporaryDir folder;
    const QDateTime moment({2026, 12, 21}, {3, 47});
    EXPECT_TRUE(writeErrorLog(folder.path(), moment, "first\nfailure"));
    EXPECT_FALSE(writeErrorLog(folder.path(), moment, "second"));
    EXPECT_EQ(contentsOf(folder.filePath("21-12-2026-03-47-00.log")), "\"first failure\"\n");
}

} // namespace
} // namespace brivol::test
