/*
 * Reads one listed competition into memory for the build and, through a separate call, brings a
 * file to the current schema. readSource() goes from the title row to the entries, whose ranks are
 * either the stored ones or computed anew in memory, and then to the contest table and the score
 * sheets. It upgrades nothing itself: tables and fields that a file may lack are checked for
 * first.
 */
#include "consultations/source.h"

#include "data/upgrade.h"
#include "ranking/ranks.h"

namespace brivol::consultations {
namespace {

/// The fields of an entry that a `Notes` row takes besides its scores and ranks, which a ranking reads.
const QStringList entryFields{"Cognoms",    "Licencia", "Dataneix", "Club",
                              "Institucio", "Fed",      "NoEquip",  "Dorsal"};

QStringList scoreAndRankFields() {
    QStringList fields;
    for (const Apparatus apparatus : allApparatus)
        fields << namesOf(apparatus).scoreField << namesOf(apparatus).rankField;
    return fields << "Total"
                  << "RanTot"
                  << "Categoria";
}

} // namespace

std::optional<Text> otherDisciplineSuffix(const QString& Model) {
    static const QHash<QString, Text> others{
        {"AFEM", Text::IsWomensArtisticSuffix},        {"AMAS", Text::IsMensArtisticCompetitionSuffix},
        {"ATRA", Text::IsTrampolineCompetitionSuffix}, {"CFEM", Text::IsWomensArtisticQuerySuffix},
        {"CMAS", Text::IsMensArtisticQuerySuffix},     {"CTRA", Text::IsTrampolineQuerySuffix},
    };
    // Spaces and case do not count: " afem" finds "AFEM". A code outside the table gives nothing.
    const auto found = others.find(Model.trimmed().toUpper());
    return found == others.end() ? std::nullopt : std::optional<Text>(*found);
}

void upgradeSource(Database& file) {
    // The first letter alone decides, so "cfem" goes to the consultation upgrade and an empty
    // Model to the competition one.
    if (file.onlyRow("Dades").valueOrNull("Model").toText().trimmed().toUpper().startsWith(u'C'))
        upgradeConsultation(file);
    else
        upgradeCompetition(file);
}

Source readSource(Database& file, bool perCategory, bool withSheets, QChar decimalSeparator) {
    // Held until the function returns, so that the titles, entries and sheets come from one state
    // of the file.
    const Transaction read(file, Transaction::Mode::Read);
    Source source;
    const Row Dades = file.onlyRow("Dades");
    source.Titol = Dades.valueOrNull("Titol").toText();
    source.Lloc = Dades.valueOrNull("Lloc").toText();
    source.Data = Dades.valueOrNull("Data").toText();
    source.Concurs = Dades.valueOrNull("Concurs");

    // Without entries only the title fields are filled; contests and sheets stay empty.
    if (!file.queryRow("SELECT 1 FROM gim LIMIT 1"))
        return source;
    // A consultation listed as a source has no numbers or institutions.
    const QStringList others = file.presentFields("gim", entryFields);
    const Value stored = Dades.valueOrNull("RanquinCat");
    // A Null mode keeps the stored ranks. With 1 stored and `perCategory` false, the entries are
    // ranked again in memory.
    if (!stored.isNull() && stored.toBool() != perCategory) {
        ranking::RankingOptions options = ranking::storedOptions(file, decimalSeparator);
        options.RanquinPerCategoria = perCategory;
        source.entries = ranking::rankedInMemory(file, options, others);
    } else {
        const QStringList fields = file.presentFields("gim", scoreAndRankFields() + others) << rowKeyField;
        source.entries = file.query("SELECT " + fields.join(", ") + " FROM gim ORDER BY RowKey");
    }

    if (file.hasTable("Concurs")) {
        for (const Row& row : file.query("SELECT Categoria, Concurs FROM Concurs ORDER BY RowKey"))
            source.contestOfCategory.emplace_back(row[0].toText(), row[1]);
    }
    if (withSheets && file.hasTable("Rot")) {
        // A sheet without a number is skipped, since the number is the key under which it is kept.
        for (const Row& sheet : file.query("SELECT Num, Aparell, EXPEXE, EXPEXE2, TOTALD FROM Rot"
                                           " WHERE Num IS NOT NULL AND Aparell < 7 ORDER BY Aparell, RowKey"))
            source.sheets[sheet[0].toInt64()].push_back({sheet[1].toInt(), sheet[2], sheet[3], sheet[4]});
    }
    return source;
}

} // namespace brivol::consultations
