/*
 * Prepares what the score pane shows and picks the sheet it shows. lookUp() loads the sheets of
 * one number and chooses a start, from which walkServed() moves on past apparatus that are not
 * served; stepPassage() instead asks the database for the neighbouring sheet in the passage order.
 * From the chosen sheet come the score texts, the entry's federation and rank, and the apparatus
 * pictures. The navigation mode is passed by reference and can be changed by the walk, so callers
 * must carry it from one call to the next.
 */
#include "scoreboard/score_pane.h"

#include "common/text.h"
#include "data/category_apparatus.h"

namespace brivol::scoreboard {
namespace {

// Gives an empty text both for nothing stored and for a value that is no score, and "0" without
// decimals for zero. With two decimals, 9.567 is cut to 9.56.
QString scoreText(const Value& stored, int decimals) {
    if (stored.isEmpty())
        return {};
    const std::optional<Score> score = stored.toScore();
    if (!score)
        return {};
    if (score->isZero())
        return QStringLiteral("0");
    // Marks shown with fewer decimals are cut, never rounded up.
    return score->cut(decimals).format(1, decimals);
}

// `SenseAcces` holds true for an apparatus that is not served, hence the negation.
bool served(const PerApparatus<bool>& SenseAcces, Apparatus apparatus) {
    return !SenseAcces[apparatus];
}

bool servesAll(const PerApparatus<bool>& SenseAcces) {
    return std::ranges::none_of(SenseAcces, std::identity());
}

// Returns an index, or -1 when no sheet matches; the callers raise -1 to 0 and so fall back on the
// first sheet.
int firstWhere(const Rows& sheets, const char* field, int value) {
    const auto found =
        std::ranges::find_if(sheets, [&](const Row& sheet) { return sheet[field].toOptionalInt() == value; });
    return found == sheets.end() ? -1 : int(found - sheets.begin());
}

} // namespace

ScoreTexts scoreTexts(const Row& sheet, const QString& rank) {
    ScoreTexts texts;
    texts.LbPunts = scoreText(sheet.valueOrNull("TOTAL"), 3);
    texts.LbExe = scoreText(sheet.valueOrNull("TOTALD"), 3);
    // The partial marks and the time appear only beside an execution text. A stored zero reads
    // "0", which is not empty, so it still lets them through.
    if (!texts.LbExe.isEmpty()) {
        texts.LbJut = scoreText(sheet.valueOrNull("TOTALA"), 2);
        texts.LbEle = scoreText(sheet.valueOrNull("TOTALE"), 2);
        texts.LbSalt = sheet.valueOrNull("TEMPS").toText().trimmed();
    }
    if (const QString penalty = sheet.valueOrNull("PANAL").toText().trimmed(); !penalty.isEmpty())
        texts.LbPenal = u'-' + penalty;
    // A rank is shown only with a total: rank "2" becomes "(2)", and without a total it stays
    // blank.
    if (!texts.LbPunts.isEmpty() && !rank.trimmed().isEmpty())
        texts.LbRan = u'(' + rank.trimmed() + u')';
    texts.LbEquip = sheet.valueOrNull("Club").toText();
    return texts;
}

ShownEntry readShownEntry(Database& competition, const Row& sheet) {
    ShownEntry shown;
    const std::optional<Apparatus> apparatus = apparatusFromNumber(sheet["Aparell"].toInt());
    // Without an entry of that number, the federation and rank stay empty, but a group's
    // composition is still read below.
    if (const std::optional<Row> entry =
            competition.queryRow("SELECT * FROM gim WHERE Dorsal = ?", {sheet["Num"].toInt()})) {
        shown.Fed = entry->valueOrNull("Fed").toText().trimmed();
        if (apparatus)
            shown.rank = entry->valueOrNull(namesOf(*apparatus).rankField).toText();
    }
    if (apparatus && sheet["Conjunt"].toBool())
        shown.composition = groupComposition(competition, sheet["Categoria"].toText(), *apparatus);
    return shown;
}

std::optional<int> groupComposition(Database& competition, const QString& Categoria, Apparatus apparatus) {
    const ApparatusByCategory categories = readCategoryApparatus(competition);
    const auto found = categories.find(Categoria);
    return found == categories.end() ? std::nullopt : found->second.groups[apparatus];
}

// An individual gets one picture. A group with a single apparatus gets a 5 before it; one with two
// gets a 3 before the sheet's own apparatus and a 2 before the second. Only the sheet's own
// apparatus is marked `ofBox`.
std::vector<PictureSlot> apparatusSlots(Apparatus apparatus, std::optional<int> composition) {
    if (!composition)
        return {{.apparatus = apparatus, .ofBox = true}};
    const std::optional<Apparatus> second = secondApparatus(apparatus, *composition);
    if (!second)
        return {{.digit = 5}, {.apparatus = apparatus, .column = 1, .ofBox = true}};
    return {{.digit = 3},
            {.apparatus = apparatus, .column = 1, .ofBox = true},
            {.digit = 2, .column = 2},
            {.apparatus = second, .column = 3}};
}

bool sheetsPending(Database& competition) {
    return competition.queryValue("SELECT COUNT(*) FROM Rot WHERE Control = 0").toInt() > 0;
}

bool PendingSheets::read(Database& competition) {
    // The version is read before the count, so a change made between the two is noticed by the
    // next call. It is stored only after the count succeeds, so a failed query is repeated.
    const FileVersion version = fileVersion(competition);
    if (m_seen != version) {
        m_pending = sheetsPending(competition);
        m_seen = version;
    }
    return m_pending;
}

// Returns the row to show, wrapping round the sheets. When all apparatus are served, the start is
// kept whatever the mode.
int walkServed(const Rows& sheets, int start, const PerApparatus<bool>& SenseAcces, NavigationMode& mode) {
    if (sheets.empty() || servesAll(SenseAcces))
        return start;
    PerApparatus<bool> passed;
    int row = start;
    constexpr int bound = 16;
    for (int examined = 0; examined < bound; ++examined) {
        const Row& sheet = sheets.at(row);
        const std::optional<Apparatus> apparatus = apparatusFromNumber(sheet["Aparell"].toInt());
        if (!apparatus)
            return row;
        if (served(SenseAcces, *apparatus)) {
            const bool validated = sheet["Control"].toInt() == 1;
            // In Show mode, the first validated sheet of each served apparatus is passed over, and
            // the walk stops at an unvalidated one or at an apparatus already passed. With two
            // validated sheets of different served apparatus, starting at 0, it passes 0 and 1 and
            // stops back at 0.
            if (mode != NavigationMode::Show || passed[*apparatus] || !validated)
                return row;
            passed[*apparatus] = true;
        }
        // The row does not advance after the sixteenth look, so the row returned is the last one
        // examined. With 3 sheets from row 0, fifteen steps end on row 0 again.
        if (examined + 1 < bound)
            row = (row + 1) % int(sheets.size());
    }
    mode = NavigationMode::Bound;
    return row;
}

std::optional<SheetChoice> lookUp(Database& competition, const LookUp& request,
                                  const PerApparatus<bool>& SenseAcces, NavigationMode& mode) {
    SheetChoice choice;
    choice.sheets = competition.query(
        "SELECT * FROM Rot WHERE Num = ? AND Aparell < 7 ORDER BY OrdrePas, RowKey", {request.Num});
    if (choice.sheets.empty())
        return std::nullopt;
    // A requested apparatus is taken directly, without a walk, even when it is not served.
    if (request.Aparell) {
        choice.current = std::max(0, firstWhere(choice.sheets, "Aparell", *request.Aparell));
        return choice;
    }
    choice.current =
        request.OrdrePas ? std::max(0, firstWhere(choice.sheets, "OrdrePas", *request.OrdrePas)) : 0;
    // Once a walk has ended in Bound, look-ups made with that mode stay on their starting sheet.
    if (mode != NavigationMode::Bound)
        choice.current = walkServed(choice.sheets, choice.current, SenseAcces, mode);
    return choice;
}

std::optional<Row> stepPassage(Database& competition, int OrdrePas, std::optional<RowKey> sheet,
                               Direction direction, const PerApparatus<bool>& SenseAcces) {
    QStringList served;
    for (const Apparatus apparatus : allApparatus) {
        if (!SenseAcces[apparatus])
            served << QString::number(int(apparatus));
    }
    // With nothing served, the `IN` list below would be empty, and there is no sheet to step to.
    if (served.isEmpty())
        return std::nullopt;
    // Comparing the pair steps through sheets that share an `OrdrePas`: from order 12, key 40, the
    // next may be order 12, key 41, before order 13. Without a key, the step skips the rest of
    // order 12. Descending order makes the nearest earlier sheet come first.
    const bool next = direction == Direction::Next;
    // A sheet that is not in the order any more steps from where it stood.
    const QString sql = QString("SELECT * FROM Rot WHERE Aparell IN (%1) AND %2 %3 %4 "
                                "ORDER BY OrdrePas %5, RowKey %5 LIMIT 1")
                            .arg(served.join(','), sheet ? "(OrdrePas, RowKey)" : "OrdrePas",
                                 next ? ">" : "<", sheet ? "(?, ?)" : "?", next ? "ASC" : "DESC");
    return sheet ? competition.queryRow(sql, {OrdrePas, *sheet}) : competition.queryRow(sql, {OrdrePas});
}

// Returns the two captions in display order. Once no sheet is pending they are the words for the
// final classification, which English puts the other way round.
RoundCaptions roundCaptions(Language language, int subdivision, int rotation, bool pending) {
    if (!pending) {
        const QString classification = text(language, Text::Classification).toUpper();
        const QString final = text(language, Text::Final).toUpper();
        if (language == Language::English)
            return {final, classification};
        return {classification, final};
    }
    const QString rotationSuffix = text(language, Text::RotationSuffix);
    if (subdivision == 0) {
        constexpr Text ordinals[] = {Text::First, Text::Second,  Text::Third,  Text::Fourth, Text::Fifth,
                                     Text::Sixth, Text::Seventh, Text::Eighth, Text::Ninth};
        // Guards the array of nine: any other rotation gives an empty first caption.
        const QString ordinal =
            rotation >= 1 && rotation <= 9 ? text(language, ordinals[rotation - 1]).toUpper() : QString();
        // The suffix is written to follow a number, as below; after an ordinal word its first two
        // characters are dropped.
        return {ordinal, rotation != 0 ? std::optional(rotationSuffix.mid(2)) : std::nullopt};
    }
    return {QString::number(subdivision) + text(language, Text::SubdivisionSuffix),
            rotation != 0 ? std::optional(QString::number(rotation) + rotationSuffix) : std::nullopt};
}

} // namespace brivol::scoreboard
