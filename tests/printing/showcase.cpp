/*
 * Fills an open competition with data that puts printed documents to the test: very long names,
 * the widest figures, ties, groups, judges and penalties. One entry point builds a competition
 * with its score sheets, the other a consultation of results from several competitions. Both write
 * their rows in a transaction, commit, set the options in the station's state and then call
 * finish, which ranks what has been written. The order of the helpers matters, because later ones
 * copy rows that earlier ones have changed.
 */
#include "showcase.h"

#include "data/competition_state.h"
#include "formats/field_codes.h"
#include "printing/choices.h"
#include "ranking/ranks.h"
#include "samples/generated_competition.h"
#include "samples/sample_entries.h"

namespace brivol::printing {
namespace {

using enum Apparatus;

constexpr auto longName = "Fernández-Villaverde Rodríguez, Mª José";
constexpr auto longClub = "C.G.R. San Sebastián de los Reyes";

/// Gives the entry numbered `to` the marks of the one numbered `from`.
void tie(Database& file, int from, int to) {
    const Fields scores =
        file.queryRow("SELECT Corda, Aro, Pilota, Masses, Total FROM gim WHERE Dorsal = ?", {from})->fields();
    file.update("gim", to, scores);
    for (Row& sheet : file.query("SELECT * FROM Rot WHERE Num = ?", {from})) {
        const Row own =
            *file.queryRow("SELECT * FROM Rot WHERE Num = ? AND Aparell = ?", {to, sheet["Aparell"]});
        // These fields say whose sheet it is and when she performs, so they keep the second
        // entry's own values.
        for (const char* field : {"Num", "Nom", "Club", "OrdrePas"})
            sheet.set(field, own[field]);
        file.update("Rot", own.key(), sheet.fields());
    }
}

/// The widest figures: the long name scores all that there is, and a club of one gymnast next to nothing.
void addExtremes(Database& file) {
    for (const Jury jury : allJuries) {
        for (int seat = 1; seat <= seatsPerJury; ++seat)
            file.execute("UPDATE Rot SET " + markField(jury, seat) + " = '10.000' WHERE Num = 1");
    }
    // Each jury's total is copied from D1, which the loop above has to have set to 10.000. Three
    // times 10 less the penalty of 0.05 gives 29.950.
    file.execute(
        "UPDATE Rot SET TOTALD1 = D1, TOTALD2 = D1, TOTALD = D1, TOTALA = D1, TOTALE = D1, PANALT = '0.05', "
        "PANALL = NULL, PANAL = '0.05', TOTAL = '29.950' WHERE Num = 1");
    // The one value is bound to ?1 and used for four apparatus; 4 x 29.950 makes the total of
    // 119.800.
    file.execute(
        "UPDATE gim SET Corda = ?1, Aro = ?1, Pilota = ?1, Masses = ?1, Total = '119.800' WHERE Dorsal = 1",
        {"29.950"});
    samples::addEntry(file,
                      {"Zubizarreta Goikoetxea, Itziar", "Benjamí 1", "Club Beti Aurrera", {{Corda, "9.5"}}});
}

void addGroups(Database& file) {
    file.insert("AparellsConjunts", {{"Categoria", "Conjuntos Senior"}, {"DesAro", "0"}, {"DesPil", "4"}});
    // The clubs are read before groups are added. Each gets one group, at most eight in all.
    const QStringList clubs = file.queryTexts("SELECT DISTINCT Club FROM gim LIMIT 8");
    int model = 0;
    for (const QString& club : clubs) {
        // The models are simply entries 1, 2, 3 and so on, whatever their club, and lend their
        // marks to the group. The first group thus takes over the extreme figures of entry 1.
        const Row marks = *file.queryRow("SELECT Aro, Pilota FROM gim WHERE Dorsal = ?", {++model});
        const int Num = samples::addEntry(file, {club + " A",
                                                 "Conjuntos Senior",
                                                 club,
                                                 {{Aro, marks[0].toText()}, {Pilota, marks[1].toText()}},
                                                 true,
                                                 {{"Fed", "ESP"}}});
        for (const Apparatus apparatus : {Aro, Pilota}) {
            // The columns of the query become the fields of the new sheet, and the constant puts
            // each group in subdivision 3, the last one in the timetable.
            Fields sheet =
                file.queryRow(
                        "SELECT D1, D2, D3, D4, A1, A2, A3, A4, E1, E2, E3, E4, TOTALD1, TOTALD2, TOTALD, TOTALA, "
                        "TOTALE, PANAL, TOTAL, 3 AS Subdivisio FROM Rot WHERE Num = ? AND Aparell = ?",
                        {model, apparatus})
                    ->fields();
            samples::addSheet(file, Num, apparatus, sheet);
        }
    }
}

void addStaff(Database& file, Language language) {
    // The order by key makes the staff the same on each run and puts the longest name first among
    // the judges and the coaches.
    const Rows people = file.query("SELECT Cognoms, Club, Fed, Licencia FROM gim ORDER BY RowKey");
    auto person = people.begin();
    file.execute("DELETE FROM Jutges");
    for (const Apparatus apparatus : allApparatus) {
        for (const Jury jury : allJuries) {
            // The iterator takes a new person for each seat and does not start over, so there must
            // be at least as many entries as seats on all the juries together.
            for (int seat = 1; seat <= seatsPerJury; ++seat, ++person)
                file.insert("Jutges", {{"Nom", (*person)[0]},
                                       {"Club", (*person)[1]},
                                       {"Fed", (*person)[2]},
                                       {"Aparell", text(language, namesOf(apparatus).name)},
                                       {"NumAparell", apparatus},
                                       {"TipusCom", QString::number(int(jury))},
                                       {"NumJut", formats::seatName(jury, seat)}});
        }
    }
    // The first twelve people serve again as coaches, so at least twelve entries are needed.
    for (const Row& coach : std::span(people).first(12))
        file.insert("Entrenador", {{"Entrenador", coach[0]},
                                   {"Equip", coach[1]},
                                   {"Fed", coach[2]},
                                   {"Licencia", coach[3]},
                                   {"Federacio", "Comunidad de Madrid"}});
}

// Comes last, because the ranking needs the final scores and the options already set in the state,
// and the place limit is refilled once the places are known.
void finish(Workstation& station) {
    station.competition().updateOnlyRow("Dades", {{"Titol", "XXVII Trofeo Internacional Ciudad de Girona"}});
    ranking::rankOpenFile(station);
    refillPlaceLimit(station.competition(), station.state());
}

} // namespace

void fillShowcaseCompetition(Workstation& station) {
    Database& file = station.competition();
    Transaction write(file);
    samples::generateCompetition(file, 80);
    file.execute("UPDATE gim SET Cognoms = ? WHERE Dorsal = 1", {longName});
    file.execute("UPDATE gim SET Club = ?, PenEquip = '00.250' WHERE Dorsal <= 5", {longClub});
    // Sheets hold their own copy of the name and club, so they are brought into line after the
    // renaming above.
    file.execute("UPDATE Rot SET Nom = (SELECT Cognoms FROM gim WHERE Dorsal = Num), TEMPS = '1:28', "
                 "Club = (SELECT Club FROM gim WHERE Dorsal = Num)");
    tie(file, 7, 13);
    // Must come before the groups, the first of which copies these figures.
    addExtremes(file);
    addGroups(file);
    addStaff(file, station.state().Idioma);
    // The same club and amount as the penalty given to the first five entries.
    file.insert("PenEquip", {{"NumPen", "PEN1"},
                             {"Club", longClub},
                             {"VarPen", "00.250"},
                             {"Descripcio", "Maillots no reglamentarios"}});
    file.insert("Grups", {{"Grup", "Zona Norte"}});
    file.insert("Baixes", {{"Cognoms", "Echevarría de la Fuente, Alejandra"},
                           {"Dorsal", "90"},
                           {"Club", longClub},
                           {"Fed", "ESP"},
                           {"Categoria", "Aleví 1"}});
    for (const auto& [subdivision, start] : {std::pair(1, "09:00"), {2, "16:00"}, {3, "20:15"}})
        file.insert("Horari", {{"Subdivisio", subdivision}, {"HE", start}, {"HC", "2"}});
    file.updateOnlyRow(
        "Dades", {{"QInd", 8}, {"QIndRes", 2}, {"QApa", 8}, {"QApaRes", 2}, {"QEquip", 4}, {"QConjun", 3}});
    write.commit();

    GIM11& state = station.state();
    // Teams of five, as many as the gymnasts given the long club name.
    state.GimnastesEquip = state.ParticipantsEquip = 5;
    state.AmbDesempat = state.AmbQualificacio = true;
    ComprovarIndividualsConjunts(file, state);
    finish(station);
}

void fillShowcaseConsultation(Workstation& station) {
    Database& file = station.competition();
    Transaction write(file);
    const QStringList competitions{"Copa de España Base Individual", "Trofeu Ciutat de Barcelona",
                                   "Campeonato de España Absoluto"};
    for (const QString& name : competitions)
        file.insert("Competicio", {{"Competicio", name}, {"Lloc", "Guadalajara"}, {"Data", "14-15/03/2026"}});
    // Percentages run from 100 down to 71, so these limits leave the first gymnast above the
    // range, the next 21 inside it and the last eight below.
    file.updateOnlyRow("Dades", {{"PerMin", 79.0}, {"PerMax", 99.0}});

    for (int gymnast = 0; gymnast < 30; ++gymnast) {
        // Each gymnast scores 0.425 less than the one before, from 27.350 down to 15.025. Number 4
        // takes the score of number 3, 26.075, which gives a tie in scores though their points
        // differ.
        const Score score = Score::fromThousandths(27'350 - 425 * (gymnast == 4 ? 3 : gymnast));
        const int percentage = 100 - gymnast;
        // Gymnast 1 has both the long name and the long club; numbers 9, 17 and 25 share that
        // club.
        samples::Entry entry{gymnast == 1 ? longName : QString("Muñoz Iglesias %1, Núria").arg(gymnast),
                             "Junior Honor",
                             gymnast % 8 == 1 ? longClub : QString("Club Rítmica %1").arg(gymnast % 8)};
        // PuntTot is four times the points of one apparatus: 600 - 18n against 150 - 4.5n. The
        // birthdays run from 1 to 30 May, so each date is valid.
        entry.more = {
            {"Licencia", 2000 + gymnast},    {"Fed", "ESP"},     {"Dataneix", QDate(2011, 5, 1 + gymnast)},
            {"PuntTot", 600 - 18 * gymnast}, {"DTotal", "34.0"}, {"PerTotal", percentage}};
        Fields result{{"Cognoms", entry.Cognoms},
                      {"Total", Score::fromThousandths(4 * score.thousandths()).totalText()}};
        for (const Apparatus apparatus : {Aro, Pilota, Masses, Cinta}) {
            entry.scores[apparatus] = score.apparatusText();
            result.push_back({formats::resultCode(apparatus), score.apparatusText()});
            entry.more.insert(entry.more.end(), {{formats::pointsCode(apparatus), 150 - 4.5 * gymnast},
                                                 {formats::difficultyCode(apparatus), "8.5"},
                                                 {formats::percentageCode(apparatus), percentage}});
        }
        // Waits for the loop to end, because the loop still adds the points, difficulty and
        // percentage of each apparatus.
        result.insert(result.end(), entry.more.begin(), entry.more.end());
        for (const QString& name : competitions)
            file.update("Notes", file.insert("Notes", result), {{"Competicio", name}});
        samples::addEntry(file, entry);
    }
    // The counts equal the number of competitions listed above and have to change with it.
    file.execute("UPDATE gim SET NumCom = 3, NumAro = 3, NumPil = 3, NumMas = 3, NumCin = 3");
    write.commit();
    station.state().ConsultaPerPunts = true;
    finish(station);
}

} // namespace brivol::printing
