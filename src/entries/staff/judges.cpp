/*
 * Keeps the seats of the judges consistent while they change function or apparatus or are deleted.
 * A change reads the judge, refuses if she is locked, writes her row and then closes the gap in
 * the panel she left. The lock is the stored `SiNoRes`, which prepareJudges() works out from the
 * marks in `Rot`; the other functions only read it, so it is as fresh as that last call. All of
 * them see the judges through readJudges(), which discards an apparatus number that means nothing.
 */
#include "entries/staff/judges.h"

#include "common/text.h"
#include "data/competition_state.h"

namespace brivol::entries {
namespace {

QString seatCode(QChar letter, std::size_t seat) {
    return letter + ('-' + QString::number(seat));
}

// Goes through readJudges() so that the apparatus is interpreted in the same way as for a whole
// panel. A row that has been deleted meanwhile ends in RowGone.
Judge readJudge(Database& competition, RowKey key) {
    const std::vector<Judge> judges = readJudges(competition);
    const auto judge = std::ranges::find(judges, key, &Judge::key);
    if (judge == judges.end())
        throw DatabaseError(DatabaseError::Kind::RowGone, "no such row in Jutges", competition.path());
    return *judge;
}

// The result is in the order of the codes. With a null letter it holds the judges of the apparatus
// who have no function.
std::vector<Judge> readPanel(Database& competition, std::optional<int> NumAparell, QChar letter) {
    std::vector<Judge> panel = readJudges(competition);
    std::erase_if(panel, [&](const Judge& judge) {
        return judge.NumAparell != NumAparell || judge.letter() != letter;
    });
    return panel;
}

/// Closes the gap that `leaver` has left.
void RenumerarFuncions(Database& competition, const Judge& leaver) {
    // `leaver` is the judge as she was before the change, since her old apparatus and letter tell
    // which panel to renumber. Her row must already be changed or removed, or she would be counted
    // again. When D-2 leaves D-1, D-2 and D-3, the last one becomes D-2.
    if (leaver.NumJut.isEmpty() || !leaver.NumAparell)
        return;
    std::size_t seat = 0;
    for (const Judge& judge : readPanel(competition, leaver.NumAparell, leaver.letter()))
        competition.update("Jutges", judge.key, {{"NumJut", seatCode(leaver.letter(), ++seat)}});
}

/// The code comes from the file, so it only ever selects one of our own field names.
std::optional<QString> markFieldOf(const Judge& judge) {
    for (const Jury jury : allJuries) {
        for (int seat = 1; seat <= seatsPerJury; ++seat) {
            if (judge.NumJut == seatCode(letterOf(jury), seat))
                return markField(jury, seat);
        }
    }
    return std::nullopt;
}

bool hasGivenMarks(Database& competition, const Judge& judge) {
    const std::optional<QString> field = markFieldOf(judge);
    if (!field || !judge.NumAparell)
        return false;
    const std::optional<Apparatus> own = apparatusFromNumber(*judge.NumAparell);
    // readJudges() lets through only real apparatus and `everyApparatus`, so without an apparatus
    // of her own she serves all, and a mark on any of them counts.
    const Condition served =
        onApparatus(own ? std::vector{*own} : std::vector(allApparatus.begin(), allApparatus.end()));
    // A column name cannot be a bound parameter, so it goes into the text, quoted. A Null mark
    // does not satisfy the comparison and counts as not given.
    return competition
        .queryRow("SELECT 1 FROM Rot WHERE " + quoted(*field) + " <> '' AND " + served.sql + " LIMIT 1",
                  served.params)
        .has_value();
}

Message refusal(Language language, const QString& reason) {
    return {text(language, Text::JudgesCheckTitle), reason, Severity::Critical};
}

Message lockedRefusal(Language language) {
    return refusal(language, text(language, Text::ScoringJudgeNotDeleted));
}

/// Seats `judge` in the panel `letter` of an apparatus: last in a jury, and elsewhere under the same code.
std::optional<Message> reseat(Database& competition, Language language, const Judge& judge, int NumAparell,
                              QChar letter) {
    const QString name = judgedApparatusName(language, NumAparell);
    const QString theApparatus = text(language, Text::TheApparatusOfPrefix) + ' ' + name + ' ';
    const std::vector<Judge> panel = readPanel(competition, NumAparell, letter);
    const std::optional<Jury> jury = juryFromLetter(letter);
    // The judge herself is never in this panel, because the callers come here only when her letter
    // or her apparatus changes.
    if (jury && panel.size() >= seatsPerJury)
        return refusal(language, theApparatus + text(language, Text::HasAllJudgesSuffix));
    // The size plus one is the next seat only while the panel has no gaps. If it holds nothing but
    // D-2, the new code would be D-2 again, and the check below refuses it.
    const QString code = jury ? seatCode(letter, panel.size() + 1) : judge.NumJut;
    if (!code.isEmpty() && std::ranges::count(panel, code, &Judge::NumJut) > 0)
        return refusal(language, theApparatus + text(language, Text::HasJudgeAssignedSuffix) + code + ").");

    Fields fields{{"Aparell", name}, {"NumAparell", NumAparell}, {"NumJut", Value(code).orNull()}};
    if (jury)
        fields.push_back({"TipusCom", QString::number(int(*jury))});
    competition.update("Jutges", judge.key, fields);
    // Comes after the update, so that the old panel is read without her.
    RenumerarFuncions(competition, judge);
    return std::nullopt;
}

} // namespace

QString judgedApparatusName(Language language, int NumAparell) {
    const std::optional<Apparatus> apparatus = apparatusFromNumber(NumAparell);
    return text(language, apparatus ? namesOf(*apparatus).name : Text::AllClubs);
}

std::vector<Judge> readJudges(Database& competition) {
    std::vector<Judge> judges;
    for (const Row& row : competition.query("SELECT * FROM Jutges ORDER BY NumJut, RowKey")) {
        Judge judge{row.key(), row["NumAparell"].toOptionalInt(), row["NumJut"].toText().trimmed(),
                    row["SiNoRes"].toBool()};
        // A number alone does not show a choice: a row with 0 but neither apparatus name nor code
        // reads as having no apparatus, while 0 with one of them means every apparatus.
        const bool chosen = !row["Aparell"].isEmpty() || !judge.NumJut.isEmpty();
        if (!chosen ||
            (judge.NumAparell != everyApparatus && !apparatusFromNumber(row["NumAparell"].toInt())))
            judge.NumAparell.reset();
        judges.push_back(judge);
    }
    return judges;
}

Rows listJudges(Database& competition) {
    return competition.query("SELECT * FROM Jutges ORDER BY NumAparell, TipusCom, NumJut, RowKey");
}

void prepareJudges(Database& competition, Language language) {
    Transaction write(competition);
    // While no entry has a total, the marks are not searched and every judge is unlocked, even if
    // `Rot` holds some.
    const bool anyResult =
        competition.queryRow("SELECT 1 FROM gim WHERE trim(Total) <> '' LIMIT 1").has_value();
    for (const Judge& judge : readJudges(competition)) {
        Fields fields{{"SiNoRes", anyResult && hasGivenMarks(competition, judge)}};
        if (judge.NumAparell)
            fields.push_back({"Aparell", judgedApparatusName(language, *judge.NumAparell)});
        competition.update("Jutges", judge.key, fields);
    }
    write.commit();
}

std::optional<Message> ControlSdTipus(Database& competition, Language language, RowKey key,
                                      std::optional<Jury> jury) {
    Transaction write(competition);
    const Judge judge = readJudge(competition, key);
    if (judge.SiNoRes)
        return lockedRefusal(language);

    std::optional<Message> refused;
    if (!jury) {
        // The apparatus stays, so that she can be given another function there.
        competition.update("Jutges", key, {{"NumJut", {}}, {"TipusCom", {}}});
        RenumerarFuncions(competition, judge);
    } else if (judge.NumAparell && judge.letter() != letterOf(*jury)) {
        // Asking for the jury she is in already changes nothing; reseating her there would count
        // her own seat as taken.
        refused = reseat(competition, language, judge, *judge.NumAparell, letterOf(*jury));
    }
    write.commit();
    return refused;
}

std::optional<Message> CdSDAparell(Database& competition, Language language, RowKey key,
                                   std::optional<int> NumAparell) {
    Transaction write(competition);
    const Judge judge = readJudge(competition, key);
    std::optional<Message> refused;
    // A judge with a function keeps her apparatus here without any message, because her code is a
    // seat on it.
    if (!NumAparell) {
        if (judge.NumJut.isEmpty())
            competition.update("Jutges", key, {{"Aparell", {}}, {"NumAparell", {}}});
    } else if (judge.SiNoRes) {
        refused = lockedRefusal(language);
    } else if (NumAparell != judge.NumAparell) {
        refused = reseat(competition, language, judge, *NumAparell, judge.letter());
    }
    write.commit();
    return refused;
}

std::vector<RowKey> deleteJudges(Database& competition, std::vector<RowKey> keys) {
    Transaction write(competition);
    // The loop runs over the judges as they were at the start, while each renumbering reads the
    // current rows. That works because renumbering changes only the seat number, never the key,
    // letter or apparatus. Deleting D-1 and D-2 of three turns D-3 first into D-2 and then into
    // D-1.
    for (const Judge& judge : readJudges(competition)) {
        if (judge.SiNoRes) {
            std::erase(keys, judge.key);
        } else if (std::ranges::count(keys, judge.key) > 0) {
            competition.remove("Jutges", judge.key);
            RenumerarFuncions(competition, judge);
        }
    }
    write.commit();
    return keys;
}

std::optional<Row> judgeWithCode(Database& general, int code) {
    return general.queryRow(
        "SELECT Jutges AS Nom, Fed, Federacio AS Club FROM Jutges WHERE Licencia = ? AND Rit <> 0", {code});
}

std::optional<Message> missingDifficultyWarning(const GIM11& state) {
    using enum Apparatus;
    QStringList names;
    // The counts come from `state`, not from the database, so they must be up to date there. The
    // names appear in the order of this list.
    for (const Apparatus apparatus : {Masses, Cinta, Mans, Corda, Aro, Pilota}) {
        if (state.NumJutges[apparatus][Jury::D] == 0)
            names << text(state.Idioma, namesOf(apparatus).name).toUpper();
    }
    if (names.isEmpty())
        return std::nullopt;
    // A "]" marks where the names go; without one they end the sentence.
    QStringList sentence = text(state.Idioma, Text::ExpertJudgesUnassigned).split(u']');
    // Splitting yields at least one piece, so position 1 exists even when the text has no "]".
    sentence.insert(1, names.join(", "));
    return Message{text(state.Idioma, Text::JudgesCheckTitle), sentence.join(u' ') + '.', Severity::Warning};
}

} // namespace brivol::entries
