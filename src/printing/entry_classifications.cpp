// The classifications with a row for each gymnast or group: all-around, by apparatus, and the judges' marks.

#include "printing/classifications.h"

#include "classification/standings.h"
#include "formats/field_codes.h"
#include "printing/body_loop.h"
#include "printing/choices.h"
#include "printing/field_values.h"

#include <unordered_map>

namespace brivol::printing {
namespace {

using namespace classification;

/// An entry to be printed.
struct Line {
    Standing standing;
    PerApparatus<std::optional<Row>> sheets;

    const Row& entry() const { return standing.entry; }

    const Value& sheetField(Apparatus apparatus, const QString& name) const {
        static const Value none;
        return sheets[apparatus] ? sheets[apparatus]->valueOrNull(name) : none;
    }
};

struct Table {
    std::vector<Line> lines;
    Score reference; ///< What differences are measured from.
    Order order = Order::Results;
};

EntryList paperList(const Job& job, const EntryFilter& filter, Order order) {
    return {.filter = filter,
            .Conjunt = job.request.EsConjunts,
            .order = order,
            .places = job.state.NumClassificats,
            .medium = Medium::Paper};
}

/// What the classifications print of a sheet: its results (slotResult(), apparatusValue()).
constexpr auto sheetResults = "Num, Aparell, RowKey, TOTALD, TOTALA, TOTALE, PANAL";

/// The lines' score sheets, with `fields`: of the `only` apparatus, or of all.
std::vector<Line> withSheets(const Job& job, std::vector<Standing> standings, const QString& fields,
                             std::optional<Apparatus> only = std::nullopt) {
    std::vector<Line> lines;
    std::unordered_map<int, std::vector<std::size_t>> linesOf;
    std::vector<Value> numbers;
    for (Standing& standing : standings) {
        Line& line = lines.emplace_back(Line{std::move(standing)});
        if (const int Num = line.entry().valueOrNull("Dorsal").toInt(); Num != 0) {
            linesOf[Num].push_back(lines.size() - 1);
            numbers.emplace_back(Num);
        }
    }
    // Backwards, so that the first of two sheets for one apparatus is kept.
    const QString ofApparatus = only ? QString(" AND Aparell = %1").arg(int(*only)) : QString();
    for (Row& sheet : queryEach(job.file,
                                "SELECT " + fields + " FROM Rot WHERE Num IN (%1)" + ofApparatus +
                                    " ORDER BY Num, RowKey DESC",
                                std::move(numbers))) {
        if (const std::optional<Apparatus> apparatus = apparatusFromNumber(sheet["Aparell"].toInt())) {
            for (const std::size_t owner : linesOf.at(sheet["Num"].toInt()))
                lines[owner].sheets[*apparatus] = sheet;
        }
    }
    return lines;
}

/// The list of `list.filter`, which is the category of a section while a classification is printed in
/// sections. Each is taken from the lists of the copy being printed.
std::vector<Standing> standingsOf(Job& job, const EntryList& list) {
    if (!job.subject.CategoriaActual || !job.request.sections)
        return readStandings(job.file, job.state, list);
    const std::pair key{list.apparatus ? int(*list.apparatus) : -1, int(list.order)};
    auto lists = job.sectionStandings.find(key);
    if (lists == job.sectionStandings.end()) {
        EntryList all = list; // Every category: there can be more sections than a statement takes values.
        all.filter = {.onlyNamed = true};
        lists =
            job.sectionStandings.try_emplace(key, readStandingsPerCategory(job.file, job.state, all)).first;
    }
    const auto found = lists->second.find(*job.subject.CategoriaActual);
    return found == lists->second.end() ? std::vector<Standing>() : std::move(found->second);
}

Table readClassification(Job& job, const EntryFilter& filter, std::optional<Apparatus> apparatus) {
    const Transaction read(job.file, Transaction::Mode::Read);
    EntryList list = paperList(job, filter, rankedBy(job));
    list.apparatus = apparatus;
    std::vector<Standing> standings = standingsOf(job, list);

    const QString& name = job.request.reference;
    Score reference = referenceValue(standings, name);
    if (!name.isEmpty() && !valueOfNamed(standings, name)) { // She may lie beyond the last place.
        list.places.reset();
        reference = referenceValue(readStandings(job.file, job.state, list), name);
    }
    return {withSheets(job, std::move(standings), sheetResults, apparatus), reference, list.order};
}

/// Every entry that has a total, ranked or not.
std::vector<Standing> readAlphabetically(const Job& job, const EntryFilter& filter) {
    const Condition scored = entriesOfKind(filter, job.request.EsConjunts) && Condition{"Total <> ''"};
    std::vector<Standing> standings;
    for (Row& entry : job.file.query("SELECT * FROM gim WHERE " + scored.sql + " ORDER BY Cognoms, RowKey",
                                     scored.params)) {
        const Score total = entry["Total"].toScore().value_or(Score());
        standings.push_back({std::move(entry), {}, total});
    }
    return standings;
}

Table readJudgesScores(Job& job, const EntryFilter& filter) {
    const Transaction read(job.file, Transaction::Mode::Read);
    std::vector<Standing> standings = standingsOf(job, paperList(job, filter, Order::Results));
    const Score leader = referenceValue(standings, {});
    if (job.request.order != 0)
        standings = readAlphabetically(job, filter);
    const auto limit = std::clamp<std::ptrdiff_t>(job.state.NumClassificats, 0, std::ssize(standings));
    standings.erase(standings.begin() + limit, standings.end());
    // The judges' marks may print any field of a sheet.
    return {withSheets(job, std::move(standings), "*"), leader};
}

using LineValue = FieldValue (*)(Job&, const Line&, const QString& code);

void printTable(Job& job, const Table& table, LineValue valueOf, QString (*shortened)(QString)) {
    job.subject.LbNum = std::min(int(table.lines.size()), job.state.NumClassificats);
    if (table.lines.empty())
        return;
    BodyLoop body(job);
    body.beginPage();
    for (const Line& line : table.lines) {
        body.printRow([&](const QString& code) -> FieldValue {
            if (code == u"$Diferencial")
                return differenceText(line.standing.value, table.reference, table.order, u'.');
            FieldValue value = valueOf(job, line, code);
            value.text = shortened(std::move(value.text));
            return value;
        });
    }
}

/// A row that ties with the one above shows no number.
FieldValue placeOf(const Line& line, double markShift) {
    const Place& place = line.standing.place;
    return placeValue(place.tied ? QString() : QString::number(place.number), place, markShift);
}

/// "[2ApaE": the score (T), the rank (R) or a result of the sheet (D, A, E, P) of the apparatus in a slot.
QString slotResult(const Job& job, const Line& line, const QString& code) {
    const std::optional<ApparatusSlot> slot = slotOfCode(job.subject.AparellCapcalera, code);
    if (!slot || code.size() < 6)
        return {};
    const ResultFields& fields = resultFields(slot->apparatus);
    switch (code[5].unicode()) {
    case u'T': return columnText(job, line.entry(), fields.score);
    case u'R': {
        const QString rank = columnText(job, line.entry(), fields.rank);
        return rank.isEmpty() ? rank : u'(' + rank + u')';
    }
    case u'D':
    case u'A':
    case u'E': return line.sheetField(slot->apparatus, QStringLiteral("TOTAL") + code[5]).toText();
    case u'P': return line.sheetField(slot->apparatus, "PANAL").toText();
    default: return {};
    }
}

FieldValue allAroundValue(Job& job, const Line& line, const QString& code) {
    if (code == u"$Classificacio")
        return placeOf(line, 3.5);
    if (code.startsWith(u'['))
        return slotResult(job, line, code);
    if (isPercentageCode(code))
        return percentageValue(job, line.entry().valueOrNull(code));
    if (const std::optional<Apparatus> apparatus = apparatusOfCombinedCode(code))
        return columnText(job, line.entry(), resultFields(apparatus).field(job.request.value));
    return rowValue(job, line.entry(), code);
}

FieldValue apparatusValue(Job& job, const Line& line, const QString& code) {
    static const QHash<QString, QString> sheetFields{
        {"[NotaD", "TOTALD"}, {"[NotaA", "TOTALA"}, {"[NotaE", "TOTALE"}, {"[Penal", "PANAL"}};
    const ResultFields& fields = resultFields(job.subject.apparatus);
    const Row& entry = line.entry();
    if (code == u"$Classificacio")
        return placeOf(line, 5);
    if (code == u"NOTES APARELLS")
        return columnText(job, entry, rankedBy(job) == Order::Points ? fields.points : fields.score);
    if (code == u"NUM NOTES")
        return columnText(job, entry, fields.count);
    if (code == u"PUNTS APARELLS")
        return columnText(job, entry, fields.points);
    if (code == u"NOTES D APARELLS")
        return columnText(job, entry, formats::difficultyCode(job.subject.apparatus));
    if (code == u"% NOTES D APARELLS")
        return percentageValue(job, entry.valueOrNull(formats::percentageCode(job.subject.apparatus)));
    if (code.startsWith(u'['))
        return line.sheetField(job.subject.apparatus, sheetFields.value(code)).toText();
    return rowValue(job, entry, code);
}

/// A field of a score sheet, as short as the many columns of the judges' marks need it.
QString sheetText(const Value& value, const QString& field) {
    const QString stored = value.toText();
    const std::optional<Score> score = value.toScore();
    if (!score || stored == u"0")
        return stored;
    if (field == u"TOTALD1" || field == u"TOTALD2")
        return stored.left(4);
    if (field.startsWith(u"PANAL"))
        return penaltyText(value);
    const bool isMark = field.size() == 2 && juryFromLetter(field[0]);
    return isMark ? score->cut(1).format(1, 1) : stored;
}

/// "$2/E3" is a field of the sheet of the apparatus in a slot, and "$2/Ran" the rank on it.
FieldValue judgesValue(Job& job, const Line& line, const QString& code) {
    const std::optional<ApparatusSlot> slot = slotOfCode(job.subject.AparellCapcalera, code);
    if (slot && formats::kindOfCode(code) == formats::ElementKind::SlotPicture)
        return job.pictures.apparatus(slot->apparatus);
    if (!slot || !code.startsWith(u'$'))
        return rowValue(job, line.entry(), code);
    const QString field = code.mid(3).toUpper();
    if (field == u"RAN")
        return columnText(job, line.entry(), resultFields(slot->apparatus).rank);
    return sheetText(line.sheetField(slot->apparatus, field), field);
}

} // namespace

Order rankedBy(const Job& job) {
    return job.state.ModeConsulta && job.request.order != 0 ? Order::Points : Order::Results;
}

void IMPRMIRCLASINDIVIDUAL(Job& job, const EntryFilter& filter) {
    printTable(job, readClassification(job, filter, std::nullopt), allAroundValue, shortenedTotal);
}

void IMPRIMIRCLASAPARELLS(Job& job, const EntryFilter& filter) {
    for (const Apparatus apparatus : job.request.apparatus) {
        job.subject.apparatus = apparatus;
        if (const Table table = readClassification(job, filter, apparatus); !table.lines.empty())
            printTable(job, table, apparatusValue, shortenedScore);
    }
}

void IMPRIMIRNOTESJUTGESSES(Job& job, const EntryFilter& filter) {
    printTable(job, readJudgesScores(job, filter), judgesValue, shortenedTotal);
}

} // namespace brivol::printing
