#include "data/competition_state.h"

#include "data/organizer_options.h"
#include "data/workstation.h"

namespace brivol {

void ComptarJutges(Database& competition, GIM11& state) {
    const Rows seated = competition.query("SELECT NumJut, NumAparell FROM Jutges WHERE NumJut <> ''");

    PerApparatus<PerJury<int>> own;
    PerJury<int> shared;
    for (const Row& judge : seated) {
        const QString seat = judge["NumJut"].toText();
        const std::optional<int> number = judge["NumAparell"].toOptionalInt();
        if (seat.isEmpty() || !number)
            continue;
        const std::optional<Jury> jury = juryFromLetter(seat.front());
        if (!jury)
            continue;
        if (const std::optional<Apparatus> apparatus = apparatusFromNumber(*number))
            ++own[*apparatus][*jury];
        else if (*number == 0)
            ++shared[*jury];
    }

    state.HiHaJutges = !seated.empty();
    for (const Apparatus apparatus : allApparatus)
        state.NumJutges[apparatus] = own[apparatus] == PerJury<int>{} ? shared : own[apparatus];
}

void ComprovarIndividualsConjunts(Database& competition, GIM11& state) {
    const Rows kinds = competition.query("SELECT DISTINCT Conjunt <> 0 FROM gim");
    if (kinds.size() == 1)
        state.Composicio = kinds.front()[0].toBool() ? Composition::Groups : Composition::Individuals;
    else
        state.Composicio = Composition::Both;
}

std::vector<Apparatus> servedApparatus(const OrganizerOptions& options) {
    std::vector<Apparatus> served;
    for (const Apparatus apparatus : allApparatus) {
        if (options.serves(apparatus))
            served.push_back(apparatus);
    }
    return served;
}

std::vector<Apparatus> servedApparatus(const Settings& settings) {
    return servedApparatus(OrganizerOptions::read(settings));
}

Condition onApparatus(const std::vector<Apparatus>& apparatus) {
    return {"Aparell IN (" + placeholders(qsizetype(apparatus.size())) + ")",
            Params(apparatus.begin(), apparatus.end())};
}

void BuscarPrimerOrdrePas(Database& competition, const Settings& settings, GIM11& state) {
    const std::vector<Apparatus> served = servedApparatus(settings);
    const Condition rows = served.size() == allApparatus.size() ? Condition{"1", {}} : onApparatus(served);
    std::optional<Row> first;
    Workstation::attemptQuietly([&] {
        first = competition.queryRow(
            "SELECT Num, OrdrePas FROM Rot WHERE " + rows.sql + " ORDER BY OrdrePas, RowKey", rows.params);
    });

    state.HiHaRotacions = first && !(*first)["Num"].isEmpty();
    if (first && state.OrdrePasActual == 0)
        state.OrdrePasActual = (*first)["OrdrePas"].toInt();
    if (state.HiHaRotacions && state.NumActual == 0)
        state.NumActual = (*first)["Num"].toInt();
}

} // namespace brivol
