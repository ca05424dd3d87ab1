#include "importing/verification.h"

#include "common/score.h"
#include "common/text.h"
#include "data/competition_state.h"
#include "data/workstation.h"
#include "entries/entry.h"
#include "entries/team_penalties.h"

#include <QRegularExpression>

#include <map>

namespace brivol::importing {
namespace {

/// Null and "" alike.
QString textOf(const Value& value) {
    return value.isNull() ? QString() : value.toText();
}

/// A total that a sheet may hold: an apparatus score in the stored form, with a point or a comma.
bool isScore(const QString& text) {
    static const QRegularExpression form(R"(^\s*\d{1,2}([.,]\d{0,3})?\s*$)");
    return form.match(text).hasMatch();
}

/// Without its names, which only the sheets listed need: they are read afterwards (nameSheets()).
MissingResult fromSheet(const Row& sheet) {
    return {sheet["Num"].toInt(), textOf(sheet["Num"]), {}, {}, {}};
}

MissingResult fromEntry(const Row& entry) {
    return {entry["Dorsal"].toInt(), textOf(entry["Dorsal"]), textOf(entry["Cognoms"]), textOf(entry["Club"]),
            textOf(entry["Categoria"])};
}

/// An entry as read, and what the check makes of it.
struct Checked {
    Row row;
    Fields changes;

    Value operator[](const QString& field) const {
        const auto changed = std::ranges::find(changes, field, &Field::name);
        return changed == changes.end() ? row[field] : changed->value;
    }
    void set(const QString& field, const Value& value) {
        const auto changed = std::ranges::find(changes, field, &Field::name);
        if (changed != changes.end())
            changed->value = value;
        else
            changes.push_back({field, value});
    }
    Row current() const {
        Row now = row;
        for (const Field& change : changes)
            now.set(change.name, change.value);
        return now;
    }
};

class Check {
public:
    Check(Rows entries, const VerificationSwitches& switches) : m_switches(switches) {
        for (Row& row : entries)
            m_entries.push_back({std::move(row), {}});
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            if (const std::optional<int> Dorsal = m_entries[index].row["Dorsal"].toOptionalInt())
                m_byNumber.try_emplace(*Dorsal, index);
        }
    }

    Verification result;

    void walkSheets(const Rows& sheets) {
        Checked* current = nullptr;
        std::optional<Value> currentNum;
        for (const Row& sheet : sheets) {
            if (!currentNum || sheet["Num"] != *currentNum) {
                if (current)
                    rebuildTotal(*current);
                currentNum = sheet["Num"];
                current = entryNumbered(sheet["Num"]);
            }
            const std::optional<Apparatus> apparatus =
                apparatusFromNumber(int(leadingNumber(textOf(sheet["Aparell"]))));
            if (!current || !apparatus)
                continue;
            if (!m_switches.served[*apparatus]) {
                result.apparatus[*apparatus].unserved = true;
                continue;
            }
            if (result.pass == VerificationPass::Correction)
                correct(*current, sheet, *apparatus);
            else
                listFromSheet(*current, sheet, *apparatus);
        }
        if (current)
            rebuildTotal(*current);
    }

    void walkEntries() {
        for (Checked& entry : m_entries) {
            for (const Apparatus apparatus : allApparatus) {
                if (!m_switches.served[apparatus]) {
                    result.apparatus[apparatus].unserved = true;
                    continue;
                }
                if (entry[namesOf(apparatus).scoreField].isEmpty()) {
                    result.apparatus[apparatus].missing.push_back(fromEntry(entry.row));
                    if (apparatus == Apparatus::Masses)
                        rebuildAttempts(entry);
                }
            }
            rebuildTotal(entry);
        }
    }

    /// Gives the sheets listed their names as stored, in the transaction that read them.
    void nameSheets(Database& competition, std::size_t sheets) {
        if (m_unnamed.empty())
            return;
        // A few are looked up by key; when many are listed, one pass over the sheets costs less.
        Rows named =
            m_unnamed.size() > sheets / 8
                ? competition.query("SELECT RowKey, Nom, Club, Categoria FROM Rot ORDER BY RowKey")
                : queryEach(competition, "SELECT RowKey, Nom, Club, Categoria FROM Rot WHERE RowKey IN (%1)",
                            keysOf(m_unnamed));
        std::ranges::sort(named, {}, &Row::key);
        for (const auto& [apparatus, index, key] : m_unnamed) {
            const auto sheet = std::ranges::lower_bound(named, key, {}, &Row::key);
            MissingResult& missing = result.apparatus[apparatus].missing[index];
            missing.name = textOf((*sheet)["Nom"]);
            missing.club = textOf((*sheet)["Club"]);
            missing.category = textOf((*sheet)["Categoria"]);
        }
    }

    void write(Database& competition) const {
        for (const Checked& entry : m_entries) {
            if (!entry.changes.empty())
                competition.update("gim", entry.row.key(), entry.changes);
        }
    }

private:
    Checked* entryNumbered(const Value& Num) {
        const std::optional<int> number = Num.toOptionalInt();
        const auto found = number ? m_byNumber.find(*number) : m_byNumber.end();
        return found == m_byNumber.end() ? nullptr : &m_entries[found->second];
    }

    void listMissing(Apparatus apparatus, const Row& sheet) {
        std::vector<MissingResult>& missing = result.apparatus[apparatus].missing;
        m_unnamed.push_back({apparatus, missing.size(), sheet.key()});
        missing.push_back(fromSheet(sheet));
    }

    /// A sheet listed, by its place in its apparatus' list.
    struct Unnamed {
        Apparatus apparatus;
        std::size_t index;
        RowKey key;
    };

    static std::vector<Value> keysOf(const std::vector<Unnamed>& sheets) {
        std::vector<Value> keys;
        keys.reserve(sheets.size());
        for (const Unnamed& sheet : sheets)
            keys.emplace_back(sheet.key);
        return keys;
    }

    /// Copies a sheet's total into `field`, counted, or clears it when the sheet has none, uncounted.
    void follow(Checked& entry, const QString& field, const Value& sheetTotal) {
        const Value stored = entry[field];
        if (sheetTotal.isEmpty()) {
            if (!stored.isNull())
                entry.set(field, Value());
        } else if (stored.isNull() || stored.toText() != sheetTotal.toText()) {
            entry.set(field, sheetTotal.toText());
            ++result.rewritten;
        }
    }

    void correct(Checked& entry, const Row& sheet, Apparatus apparatus) {
        const Value first = sheet["TOTAL"];
        if (apparatus != Apparatus::Masses) {
            if (first.isEmpty() || !isScore(first.toText())) {
                listMissing(apparatus, sheet);
                if (first.isEmpty())
                    follow(entry, namesOf(apparatus).scoreField, Value());
            } else {
                follow(entry, namesOf(apparatus).scoreField, first);
            }
            return;
        }
        const Value second = sheet["Total2"];
        if (first.isEmpty() && second.isEmpty()) {
            listMissing(apparatus, sheet);
            for (const char* field : {"Masses", "Salt2", "TotalSalt"})
                follow(entry, field, Value());
            return;
        }
        const bool firstRead = first.isEmpty() || isScore(first.toText());
        const bool secondRead = second.isEmpty() || isScore(second.toText());
        if (!firstRead || !secondRead)
            listMissing(apparatus, sheet);
        if (firstRead)
            follow(entry, "Masses", first);
        if (secondRead)
            follow(entry, "Salt2", second);
        rebuildAttempts(entry);
    }

    void listFromSheet(Checked& entry, const Row& sheet, Apparatus apparatus) {
        if (!entry[namesOf(apparatus).scoreField].isEmpty())
            return;
        listMissing(apparatus, sheet);
        if (apparatus == Apparatus::Masses)
            rebuildAttempts(entry);
    }

    void rebuildAttempts(Checked& entry) {
        const Value rebuilt = twoAttemptResult(entry["Salt1"], entry["Salt2"]);
        if (textOf(rebuilt) != textOf(entry["TotalSalt"])) {
            entry.set("TotalSalt", rebuilt);
            ++result.rewrittenAttempts;
        }
    }

    void rebuildTotal(Checked& entry) {
        const Value rebuilt = entries::allAroundTotal(entry.current());
        if (textOf(rebuilt) != textOf(entry["Total"])) {
            entry.set("Total", rebuilt);
            ++result.rewritten;
        }
    }

    const VerificationSwitches& m_switches;
    std::vector<Checked> m_entries;
    std::map<int, std::size_t> m_byNumber; ///< The first entry of each number.
    std::vector<Unnamed> m_unnamed;
};

VerificationPass passFor(const VerificationSwitches& switches, bool hasSheets) {
    if (!switches.HiHaRotacions || !hasSheets)
        return VerificationPass::EntryListing;
    return switches.HiHaJutges ? VerificationPass::Correction : VerificationPass::SheetListing;
}

QString capitals(const QString& text) {
    return text.toUpper();
}

} // namespace

VerificationSwitches verificationSwitches(const Workstation& station) {
    VerificationSwitches switches{
        station.state().HiHaRotacions, station.state().HiHaJutges, {}, station.decimalSeparator()};
    const std::vector<Apparatus> served = servedApparatus(station.settings());
    for (const Apparatus apparatus : allApparatus)
        switches.served[apparatus] = std::ranges::find(served, apparatus) != served.end();
    return switches;
}

Verification verifyResults(Database& competition, const VerificationSwitches& switches) {
    Transaction write(competition);
    entries::GravarPenalEquip(competition, switches.decimalSeparator);
    const Rows sheets = competition.query(
        "SELECT RowKey, Num, Aparell, TOTAL, Total2 FROM Rot ORDER BY Num, Aparell, RowKey");
    Check check(
        competition.query("SELECT RowKey, Dorsal, Cognoms, Club, Categoria, Corda, Aro, Pilota, Masses, "
                          "Cinta, Mans, Total, Salt1, Salt2, TotalSalt FROM gim ORDER BY Dorsal, RowKey"),
        switches);
    check.result.pass = passFor(switches, !sheets.empty());
    if (check.result.pass == VerificationPass::EntryListing)
        check.walkEntries();
    else
        check.walkSheets(sheets);
    check.nameSheets(competition, sheets.size());
    check.write(competition);
    write.commit();
    return check.result;
}

Value twoAttemptResult(const Value& Salt1, const Value& Salt2) {
    std::optional<Score> sum;
    int count = 0;
    for (const Value& attempt : {Salt1, Salt2}) {
        if (attempt.isEmpty())
            continue;
        sum = sum.value_or(Score()) + Score::parse(attempt.toText()).value_or(Score());
        ++count;
    }
    return sum ? Value(sum->dividedBy(count).apparatusText()) : Value();
}

QString missingLine(Language language, Apparatus apparatus, const MissingResult& missing) {
    const QString name = capitals(text(language, namesOf(apparatus).name));
    const QString what = text(language, Text::ApparatusMissing);
    const QString heading = language == Language::English ? name + ' ' + what : what + ' ' + name;
    return heading + " : " + capitals(missing.number) + "  " + capitals(missing.name) + "  " +
           capitals(missing.club) + "  " + capitals(missing.category);
}

QString summaryLine(Language language, Apparatus apparatus, bool unserved) {
    return capitals(text(language, namesOf(apparatus).name)) + " : " +
           (unserved ? capitals(text(language, Text::WithoutAccess))
                     : text(language, Text::NoGymnastMissing));
}

void addToRunningSums(Settings& settings, const Verification& verification) {
    const std::pair<const char*, int> sums[] = {
        {"LlistatCompe/VerificarErrorsTotal", verification.rewritten},
        {"LlistatCompe/VerificarErrorsTotalSalt", verification.rewrittenAttempts}};
    for (const auto& [key, count] : sums)
        settings.set(key, QString::number(int(leadingNumber(settings.text(key))) + count));
}

} // namespace brivol::importing
