/*
 * Stores an accepted score sheet and, as a separate step, renews the ranking. acceptSheet() reads
 * the sheet and its entry, checks them, and writes the sheet, the entry's score and her total in
 * one transaction, so an exception on the way leaves nothing committed. Ranking is not part of
 * that transaction: the caller asks for it, and its failure comes back as a result.
 */
#include "scoring/acceptance.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "entries/entry.h"
#include "entries/entry_changes.h"
#include "ranking/ranks.h"
#include "scoring/score_register.h"

namespace brivol::scoring {

void refuseProtectedScore(const Workstation& station) {
    station.prompts().show({station.text(Text::ModifyControlTitle),
                            station.text(Text::NoPermissionToModifyResult).toUpper() + "\t\n\n" +
                                station.text(Text::AskCompetitionControl),
                            Severity::Critical});
}

AcceptedScore acceptSheet(Database& competition, const Acceptance& acceptance) {
    // Other computers may have written since the sheet was loaded, so everything is read under the lock.
    Transaction write(competition);
    ScoreSheet sheet = readSheet(competition, acceptance.sheet);
    const std::optional<Row> entry = entries::entryWithNumber(competition, sheet.exercise.Num);
    if (!entry)
        throw DatabaseError(DatabaseError::Kind::RowGone, "the entry has been deleted", competition.path());

    // If the operator knew 8.50 and typed 9.00, a stored 8.70 is refused. A stored 9.00 or an
    // empty sheet passes, and without typed or known marks nothing is compared.
    const bool replacesUnseen = acceptance.typed && acceptance.known && sheet.marks != *acceptance.known &&
                                sheet.marks != *acceptance.typed && sheet.marks != Marks();
    if (replacesUnseen)
        throw SheetOvertaken(sheet);

    // Kept before the next lines overwrite it, to tell at the end whether validation was lost.
    const bool wasValidated = sheet.validated;
    // Without typed marks the stored ones stand, and only the control fields are written.
    sheet.marks = acceptance.typed.value_or(sheet.marks);
    sheet.validated = Score::parse(sheet.marks.TOTAL).has_value();
    Fields fields = acceptance.typed ? sheet.marks.fields() : Fields();
    fields.push_back({"Control", sheet.validated ? 1 : 0});
    if (acceptance.numbered && sheet.validated) {
        if (const std::optional<int> number = numberFor(competition, sheet.key))
            fields.push_back({"NumCon", *number});
    }
    competition.update("Rot", sheet.key, fields);

    // A sheet that nobody has filled in says nothing of a score that was typed into the entry list.
    bool scoreChanged = false;
    if (acceptance.typed || sheet.validated || wasValidated)
        scoreChanged =
            competition.update("gim", entry->key(),
                               {{namesOf(sheet.apparatus()).scoreField, Value(sheet.marks.TOTAL).orNull()}});
    // Has to follow the score's update, so that the total includes it.
    const bool totalChanged = entries::SumarTotalGimnasta(competition, entry->key());

    // With `entryReadAfter` the result carries the entry as it was before these writes; otherwise
    // it is read anew, still inside the transaction.
    AcceptedScore accepted{sheet,
                           acceptance.entryReadAfter ? *entry : entries::readEntry(competition, entry->key()),
                           scoreChanged, totalChanged, wasValidated && !sheet.validated};
    write.commit();
    return accepted;
}

void rankLive(Workstation& station, RowKey entry) {
    // The flag is cleared only after a successful ranking; after a failed one it stays as it was.
    if (rankQuietly(station, entry, servedApparatus(station.settings())))
        station.state().HiHaCanviResultats = false;
}

bool rankQuietly(Workstation& station, RowKey entry, const std::vector<Apparatus>& served) {
    return Workstation::attemptQuietly([&] {
        ranking::CrearRanquiMantenRed(station.competition(), entry, served, ranking::sharedOptions(station));
    });
}

} // namespace brivol::scoring
