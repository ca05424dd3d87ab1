/*
 * Checks that translateFormatStore turns the generated store of one language into exactly what
 * generation gives for another, and that it leaves the user's own texts alone. The fixture
 * generates the stores on a test computer, generatedIn opens one by language, and textsOf flattens
 * its rows to strings so that two stores can be compared row by row. The last test needs no store:
 * it reads the translation tables themselves.
 */
#include "translation/format_translation.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "support/test_computer.h"
#include "translation/translation_tables.h"

namespace brivol::translation {
namespace {

using enum Language;
using formats::Section;

// IdAuto orders the rows but is not part of the text, so stores compare equal whatever keys their
// rows have. The SELECT names its columns, so a table that lacks one of them makes the query fail.
QStringList textsOf(Database& store) {
    QStringList texts;
    for (const QString& table : store.tables()) {
        if (table.startsWith("Format") || table.startsWith("Cos"))
            texts += store.queryTexts(
                "SELECT printf('%s %d|%s|%s|%s|%s|%s', ?, Id, Nom, PosicioPaper, NomCamp, Tipus, Titol) FROM " +
                    table + " ORDER BY IdAuto",
                {table});
    }
    return texts;
}

// The sizes go first, so that expected[i] is in range. A failed ASSERT leaves only this helper;
// the calling test goes on.
void expectSame(const QStringList& found, const QStringList& expected) {
    ASSERT_EQ(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        ASSERT_EQ(found[i], expected[i]);
}

class FormatTranslation : public testing::Test {
protected:
    FormatTranslation() {
        generateMissingFormatStores(pc.station.folder(), pc.station.access(), Catalan,
                                    formats::writeBuiltInFormats);
    }

    Database generatedIn(Language language) {
        return pc.station.open(pc.station.folder().formatTemplate(language));
    }

    test::TestComputer pc;
};

TEST_F(FormatTranslation, TurnsTheStoreOfEachLanguageIntoThatOfEachOther) {
    const QStringList dateLabels{"Data competició", "Fecha competición", "Date of competition",
                                 "Data da competição"};
    std::map<Language, QStringList> generated;
    for (const Language language : allLanguages) {
        Database store = generatedIn(language);
        generated[language] = textsOf(store);
        // Shows that the stores really differ by language, as stores that were all alike would
        // pass the comparison below. The labels stand in the order of the enum, which starts at 1.
        EXPECT_EQ(store.queryValue("SELECT Titol FROM FormatIndividual ORDER BY Id, IdAuto").toText(),
                  dateLabels[int(language) - 1]);
    }
    for (const Language from : allLanguages) {
        Database store = generatedIn(from);
        for (const Language to : allLanguages) {
            // Never committed, so the translation is taken back at the end of the scope and the
            // next target starts again from `from`. A language paired with itself is included and
            // must change nothing.
            const Transaction undone(store);
            translateFormatStore(store, from, to);
            expectSame(textsOf(store), generated[to]);
        }
    }
}

TEST_F(FormatTranslation, RewritesOnlyWholeTextsThatItsTableKnows) {
    struct Case {
        QString table;
        int Id;
        QString field;
        QString before;
        QString after;
    };
    // Catalan to English. Id 3 is a built-in layout and 12 one of the user: "Núm." becomes "Num."
    // on the first and stays on the second. Matching ignores case, so "COMPETICIÓ" gives
    // "Competition", but a longer text such as "Competició d'hivern" does not match.
    const std::vector<Case> cases{
        {"FormatJutgesses", 3, "Titol", "Núm.", "Num."},
        {"FormatJutgesses", 12, "Titol", "Núm.", "Núm."},
        {"FormatLlistatPas", 3, "Titol", "Ordre", "Order"},
        {"FormatLlistatGrup", 12, "PosicioPaper", "Horitzontal", "Horizontal"},
        {"FormatLlistatGrup", 12, "Nom", "Els meus grups", "Els meus grups"},
        {"FormatGeneralCateEnt", 12, "Nom", "Format BRIVOL: Llistat de categories d'entrenadors",
         "Format BRIVOL: Listing of categories of trainers"},
        {"FormatLlistatPaper", 12, "Nom", "Format BRIVOL COLOR: Acta de notes",
         "Format BRIVOL COLOR: Acta de notes"},
        {"FormatEquips", 12, "Titol", "COMPETICIÓ", "Competition"},
        {"FormatEquips", 12, "Titol", "Competició d'hivern", "Competició d'hivern"},
        {"FormatEquips", 12, "Tipus", "Competición", "Competición"},
        {"CosAparells", 12, "Tipus", "TEXT DEFINIT PER L'USUARI", "TEXT DEFINED BY USER"},
        {"CosAparells", 12, "Titol", "TEXT DEFINIT PER L'USUARI", "TEXT DEFINIT PER L'USUARI"},
        {"CosIndividual", 12, "NomCamp", "Categoria", "Categoria"},
        {"CosJutgesses", 12, "Tipus", "(Agrupat) Nota Maces", "(Contained) Clubs Result"},
        {"CosJutgesses", 12, "Tipus", "Nota Maces", "Clubs Result"},
        {"CosLlistatJut", 12, "Tipus", "[CORDA] :  D-1-1 Nom ", "[ROPE] :  D-1-1 Name "},
        {"CosLlistatEntrena", 12, "Tipus", "Equip  ", "Team  "},
        {"CosLlistatEntrena", 12, "Tipus", "Equip", "Team"},
        {"CosLlistatPenal", 12, "Titol", "Equip Penalitzat", "Penalized Team"},
        {"CosGeneralJutges", 12, "Tipus", "Sigles Territorial", "Initials Territorial"},
        {"FormatTiming", 1, "PosicioPaper", "Horitzontal", "Horitzontal"},
    };
    Database store = generatedIn(Catalan);
    std::vector<RowKey> keys;
    for (const Case& each : cases)
        keys.push_back(store.insert(each.table, {{"Id", each.Id}, {each.field, each.before}}));
    // No case uses this table; the translation has to get past its absence without throwing.
    store.execute("DROP TABLE CosLlistatGrup");
    // A table that has lost its labels' column.
    store.execute("ALTER TABLE CosLlistatPenal RENAME TO Kept");
    // The copy keeps IdAuto, so the key taken at insertion still finds the row, whose Titol must
    // be translated although Tipus is gone.
    store.execute("CREATE TABLE CosLlistatPenal AS SELECT IdAuto, Id, Titol FROM Kept");

    translateFormatStore(store, Catalan, English);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QString sql = "SELECT " + cases[i].field + " FROM " + cases[i].table + " WHERE IdAuto = ?";
        EXPECT_EQ(store.queryValue(sql, {keys[i]}).toText(), cases[i].after);
    }
}

TEST_F(FormatTranslation, AFailureLeavesTheStoreInItsOldLanguage) {
    Database store = generatedIn(Spanish);
    const QStringList before = textsOf(store);
    // Rows already rewritten in other tables must be restored too, since the comparison covers the
    // Format and Cos tables together.
    test::failWrites(store, "CosLlistatBaixes");
    EXPECT_THROW(translateFormatStore(store, Spanish, English), DatabaseError);
    expectSame(textsOf(store), before);
}

TEST(TranslationTables, NoTwoTextsOfAColumnReadAlikeInOneLanguageOnly) {
    for (const DocumentTables& tables : allDocumentTables()) {
        for (const Section section : {Section::Page, Section::Body}) {
            std::map<std::tuple<TextField, Language, QString>, formats::Phrase> seen;
            for (const FilaTraduccio& row : translationTable(tables.kind, section)) {
                for (const Language language : allLanguages) {
                    const QString& wording = row.phrase.in(language);
                    // try_emplace keeps the first phrase found for a wording. If one row paired
                    // "Equip" with "Team" and another "equip" with "Squad" in the same field, the
                    // Catalan text would have two translations, so the second row fails here. An
                    // identical phrase may be repeated.
                    const auto first =
                        seen.try_emplace({row.field, language, wording.toCaseFolded()}, row.phrase);
                    EXPECT_TRUE(first.first->second == row.phrase)
                        << (formats::tableOf(tables.kind, section) + ": " + wording).toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace brivol::translation
