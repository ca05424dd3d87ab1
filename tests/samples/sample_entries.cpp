/*
 * Makes competitions and fills them row by row for tests and samples. createCompetition() prepares
 * the file and hands it to a callback, in which the other functions add categories, judges,
 * entries and sheets. Entries should come before their sheets, because addSheet() copies the name,
 * category and club from the entry as it stands at that moment. Callers can replace the fields of
 * an entry or a sheet, since overridden() lays their values over the defaults.
 */
#include "samples/sample_entries.h"

#include "common/text.h"
#include "data/category_apparatus.h"
#include "data/stores.h"
#include "data/upgrade.h"

namespace brivol::samples {
namespace {

Fields overridden(Fields fields, const Fields& more) {
    for (const Field& field : more) {
        // Removing the old field first keeps a name from appearing twice in one insert: A=1, B=2
        // with A=3 over it becomes B=2, A=3. If `more` repeats a name, its last value wins.
        std::erase_if(fields, [&](const Field& own) { return own.name == field.name; });
        fields.push_back(field);
    }
    return fields;
}

} // namespace

void createCompetition(const QString& path, const DatabaseAccess& access,
                       const std::function<void(Database&)>& fill) {
    Database::create(path, access, [&](Database& competition) {
        fillCompetitionTemplate(competition);
        upgradeCompetition(competition);
        competition.updateOnlyRow("Dades", {{"Titol", QFileInfo(path).completeBaseName().toUpper()},
                                            {"Lloc", "Pavelló Municipal, Girona"},
                                            {"Data", "14-15/03/2026"}});
        // Last, so that `fill` finds a complete competition and can replace the title, place and
        // date set above.
        if (fill)
            fill(competition);
    });
}

int addEntry(Database& competition, const Entry& entry) {
    Fields fields{{"Cognoms", entry.Cognoms},
                  {"Categoria", Value(entry.Categoria).orNull()},
                  {"Club", Value(entry.Club).orNull()},
                  {"Conjunt", entry.Conjunt}};
    Score total;
    for (const auto& [apparatus, typed] : entry.scores) {
        const Score score = Score::parse(typed).value();
        fields.push_back({namesOf(apparatus).scoreField, score.apparatusText()});
        total += score;
    }
    // Without scores the entry gets no Total, rather than a sum of nothing.
    if (!entry.scores.empty())
        fields.push_back({"Total", total.totalText()});

    const int number = competition.queryValue("SELECT max(RowKey) FROM gim").toInt() + 1;
    const bool consultation = competition.onlyRow("Dades")["Model"] == "CRIT";
    fields.push_back({consultation ? "Licencia" : "Dorsal", number});
    // `more` goes in last and can replace even the number, while the returned one stays as
    // computed here.
    competition.insert("gim", overridden(fields, entry.more));
    return number;
}

RowKey addSheet(Database& competition, int Num, Apparatus apparatus, const Fields& more) {
    Fields fields{{"Num", Num},
                  {"Aparell", apparatus},
                  {"OrdrePas", competition.queryValue("SELECT max(OrdrePas) FROM Rot").toInt() + 1},
                  {"Rotacio", competition.queryValue("SELECT count(*) + 1 FROM Rot WHERE Num = ?", {Num})}};
    // Three layers, the later ones winning: the defaults above, the entry's own data, then `more`.
    // Without an entry of that Dorsal the sheet is still added, with its number alone.
    if (const auto entry = competition.queryRow(
            "SELECT Cognoms AS Nom, Categoria, Club, Grup, Institucio, Conjunt FROM gim WHERE Dorsal = ?",
            {Num}))
        fields = overridden(fields, entry->fields());
    return competition.insert("Rot", overridden(fields, more));
}

void addCategory(Database& competition, const QString& Categoria, const std::vector<Apparatus>& apparatus) {
    CategoryApparatus category;
    for (const Apparatus performed : apparatus) {
        category.individuals[performed] = true;
        // Not the same as no value: a group whose DesAro is Null shows no digit on the scoreboard,
        // one with 0 does.
        category.groups[performed] = 0;
    }
    competition.insert("AparellsConjunts", overridden(category.fields(), {{"Categoria", Categoria}}));
}

void addJudges(Database& competition, int difficulty, int artistry, int execution) {
    const PerJury<int> seats{{difficulty, artistry, execution}};
    int judges = 0;
    for (const Jury jury : allJuries) {
        // Seats start again at 1 in each jury, while the names count on: with four seats each,
        // Judge 5 has seat 1 of the second jury.
        for (int seat = 1; seat <= seats[jury]; ++seat)
            competition.insert("Jutges", {{"Nom", QString("Judge %1").arg(++judges)},
                                          {"Aparell", text(Language::English, Text::AllClubs)},
                                          {"NumAparell", 0},
                                          {"TipusCom", QString::number(int(jury))},
                                          {"NumJut", QString("%1-%2").arg(letterOf(jury)).arg(seat)}});
    }
}

} // namespace brivol::samples
