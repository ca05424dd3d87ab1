// The tables of the unprotected copy: which are kept, which of their columns go, and what the others are
// called, from catalogue texts of the request's language.

#include "common/apparatus.h"
#include "common/text.h"
#include "data/database.h"
#include "data/schema.h"
#include "exporting/access_copy.h"

#include <algorithm>

namespace brivol::exporting {
namespace {

using enum Text;

/// One word of a new name; the words are joined by "_".
struct Word {
    enum class Form {
        Plain,
        Underscored,    ///< Its blanks become "_".
        WithoutFirst,   ///< Without its first character, the access-key mark of a menu caption.
        Literal,        ///< `literal` as it stands.
        OfTheApparatus, ///< The text of the apparatus of the column.
    };
    // Read only by the Plain, Underscored and WithoutFirst forms; a literal or apparatus word
    // leaves it at its zero value, which nameOf never looks up.
    Text text{};
    Form form = Form::Plain;
    const char* literal = nullptr;

    // Left implicit so that the rule tables can write a name as a bare list of texts, such as
    // {Total, Gymnast}.
    Word(Text plain) : text(plain) {}
    Word(Text id, Form how) : text(id), form(how) {}
    // Explicit, so a fixed word stands out in the rules as Word("Num"). Only the pointer is kept,
    // so the characters must outlive the word, as a string literal does.
    explicit Word(const char* word) : form(Form::Literal), literal(word) {}
    // A default-made word is not an empty one: it stands for the apparatus, and nameOf can resolve
    // it only when it is given one.
    Word() : form(Form::OfTheApparatus) {}
};
using Words = std::vector<Word>;

const Word apparatusWord{};
// A plain word keeps the blanks inside its text, so a phrase of several words needs this form to
// become a name without blanks.
Word underscored(Text id) {
    return {id, Word::Form::Underscored};
}

/// The text of each apparatus in a name, in the order of allApparatus.
constexpr std::array apparatusTexts{Rope, HoopHeading, Ball, Clubs, Ribbon, FreeHands};

// Looks up each word in `language` and joins the results: {Clubs, Word("1")} gives the text of
// Clubs followed by "_1". `apparatus` must be set whenever `name` holds an apparatusWord, because
// it is dereferenced unchecked; expanded() passes it just for columns with "%1". An empty `name`
// gives an empty string, so callers test for that first.
QString nameOf(const Words& name, Language language, std::optional<Text> apparatus = {}) {
    QStringList words;
    for (const Word& word : name) {
        switch (word.form) {
        case Word::Form::Plain: words << text(language, word.text); break;
        case Word::Form::Underscored: words << text(language, word.text).replace(u' ', u'_'); break;
        case Word::Form::WithoutFirst: words << text(language, word.text).mid(1); break;
        case Word::Form::Literal: words << QString::fromLatin1(word.literal); break;
        case Word::Form::OfTheApparatus: words << text(language, *apparatus); break;
        }
    }
    return words.join(u'_');
}

/// A column that gets a new name and, when `placed`, the next position of its table.
struct Renamed {
    QString column; ///< With "%1" for each apparatus's suffix, as "Ran%1", whose name has an apparatusWord.
    Words name;
    bool placed = true;
};

// What the copy does with one table of the file. The rules fill it by position, so a new member
// belongs at the end, with a default, or each rule below must change with it.
struct TableRule {
    QString table;
    Words name;              ///< Empty: the table keeps its name.
    std::vector<Box> keptBy; ///< The table is kept when one of these is ticked; always when there is none.
    // The list holding just "*" leaves out the whole table, as kept() compares the complete list.
    // Beside other names "*" would be taken as an ordinary column name.
    QStringList dropped;     ///< Its columns that the copy leaves out.
    // The order of these entries is the order of the placed columns in the copy; for the others it
    // has no effect.
    std::vector<Renamed> columns;
    /// Positions before the first placed column, which the first columns that are not placed take.
    int unplacedFirst = 0;
    bool flags = false; ///< The table gets the four flags of the export.
};

// Gives a column a new name without a place in the rule's order: it stays among the unplaced
// columns, in the order of the file.
Renamed fixed(const QString& column, Words name) {
    return {column, std::move(name), false};
}

const Words initialsOfFederation{Initials, Federation};

/// The first columns of an entry and of a withdrawn one, in this order, then `more`.
std::vector<Renamed> personColumns(std::vector<Renamed> more = {}) {
    std::vector<Renamed> columns{{"Licencia", {Code}},
                                 {"Cognoms", {Gymnast}},
                                 {"Categoria", {Category}},
                                 {"Dataneix", {BirthDate}},
                                 {"Club", {Team}},
                                 {"Fed", initialsOfFederation},
                                 {"NoEquip", {NoColumnPrefix, Participating, Team}},
                                 {"Dorsal", {Number}},
                                 {"Grup", {Group}}};
    // The additions follow the nine shared columns, so for "gim" the positions 0 to 8 are those of
    // the person and "Corda" takes 9.
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// Rules for the tables of a competition, looked up by table name, so their own order does not
// matter. A table without a rule here is still copied, under its own name and with all its columns
// but the row key; leaving one out takes a "*" rule or unticked boxes.
std::vector<TableRule> competitionRules() {
    return {
        {"Concurs", {}, {}, {"*"}},
        {"Grups", {}, {}, {"*"}},
        {"PenEquip", {}, {}, {"*"}},
        {"Entrenador",
         {Coaches},
         {Box::Coaches},
         {"Licencia"},
         {fixed("Entrenador", {Coach}), fixed("Equip", {Team}), fixed("Federacio", {Federation}),
          fixed("Fed", initialsOfFederation)}},
        {"Jutges",
         {Judges},
         {Box::Judges},
         {"SiNoRes", "TipusCom"},
         {fixed("Nom", {Judge}), fixed("NumJut", {Category}), fixed("Aparell", {Apparatuses}),
          fixed("NumAparell", {Word("Num"), Apparatuses}), fixed("Club", {Team}),
          fixed("Fed", initialsOfFederation)}},
        {"Rot",
         {underscored(OrderOfPassage)},
         {Box::Passage},
         {"Control", "CTCEXE", "CTCEXE2", "HEscalfament", "HCompeticio"},
         {{"OrdrePas", {underscored(OrderOfPassage)}},
          {"Subdivisio", {Subdivision}},
          {"Rotacio", {Rotation}},
          {"Aparell", {Apparatus}},
          {"Num", {StartNumber}},
          {"Nom", {Gymnast}},
          {"Club", {Team}},
          {"Categoria", {Category}},
          {"Grup", {Group}}}},
        {"Horari",
         {Schedule},
         {Box::Schedule},
         {},
         {fixed("Subdivisio", {Subdivision}), fixed("Rotacio", {Rotation}),
          fixed("HE", {underscored(WarmUpSchedule)}), fixed("HC", {underscored(CompetitionSchedule)})}},
        {"Baixes",
         {Word(WithdrawalsMenu, Word::Form::WithoutFirst)},
         {Box::Withdrawals},
         {},
         personColumns()},
        {"gim",
         {Classification},
         {Box::Gymnasts, Box::Individual, Box::Teams, Box::Apparatus},
         {},
         personColumns({{"Corda", {Rope}},
                        {"Aro", {HoopHeading}},
                        {"Pilota", {Ball}},
                        {"Masses", {Clubs, Word("1")}},
                        {"Salt2", {Clubs, Word("2")}},
                        {"TotalSalt", {Total, Clubs}},
                        {"Cinta", {Ribbon}},
                        {"Mans", {FreeHands}},
                        {"Total", {Total, Gymnast}},
                        {"Ran%1", {Ranking, apparatusWord}},
                        {"RanTot", {Ranking, Total}},
                        {"Equip%1", {Team, apparatusWord}},
                        {"EquipTot", {Gymnast, Total, Team}},
                        {"EquipTotal", {SubtotalColumnPrefix, Team}},
                        {"PenEquip", {Penalty, Team}},
                        {"ClasMillor", {Total, Team}}})},
        {"Dades",
         {Competition},
         {},
         {"Concurs", "NumGm", "NumNt", "Compe", "TipusRot", "NumPar", "1LogoNom", "Model", "Versio",
          "RanquinCat"},
         {fixed("Titol", {Competition}), fixed("Lloc", {PlaceColumn}), fixed("Data", {DatesColumn})},
         0,
         true},
    };
}

// Rules for the tables of a consultation. None names a box, so the ticks do not decide which
// tables are copied here; they show only in the flags of "Dades". Every entry of "Notes" is fixed,
// which keeps that table in the order of the file, while "Gim" is rearranged.
std::vector<TableRule> consultationRules() {
    return {
        {"Concurs", {}, {}, {"*"}},
        {"Vincles", {}, {}, {"*"}},
        {"Dades",
         {Query},
         {},
         {"Concurs", "NumGm", "NumNt", "NumPar", "NomAcumulat", "PathAcumulat", "1LogoNom", "Model", "Versio",
          "SiPuntsCate", "SiPuntsApa", "Criteri", "RanquinCat", "OpNotes", "ChExclou", "ChValor", "TxNum",
          "Duplicar", "MarcarExcloses"},
         {fixed("Titol", {Query}), fixed("SiNoPunts", {YesColumnPrefix, Points})},
         0,
         true},
        {"Competicio",
         {Competitions},
         {},
         {"Path"},
         {fixed("Competicio", {Competition}), fixed("Lloc", {PlaceColumn}), fixed("Data", {DatesColumn}),
          fixed("Id_Compe", {Word("Id"), Competition})}},
        {"Notes",
         {Results, Competitions},
         {},
         {"Dataneix", "Categoria", "Club", "Fed"},
         {fixed("Competicio", {Competition}),
          fixed("Cognoms", {Gymnast}),
          fixed("Concurs", {Contest}),
          fixed("Corda", {Rope}),
          fixed("Aro", {HoopHeading}),
          fixed("Pilota", {Ball}),
          fixed("Salt", {Clubs}),
          fixed("Cinta", {Ribbon}),
          fixed("Mans", {FreeHands}),
          fixed("Total", {Total}),
          fixed("Punt%1", {Points, apparatusWord}),
          fixed("PuntTot", {Points, Total}),
          fixed("Ran%1", {Ranking, apparatusWord}),
          fixed("RanTot", {Ranking, Total}),
          fixed("Licencia", {Code}),
          fixed("Id_Compe", {Word("Id"), Competition}),
          fixed("SiNoNota%1", {Sum, Value, apparatusWord}),
          fixed("SiNoNotaTotal", {Sum, Value, Total}),
          fixed("SiNoPunts%1", {Sum, Points, apparatusWord}),
          fixed("SiNoPuntsTotal", {Sum, Points, Total}),
          fixed("Exclou", {ExcludeColumnPrefix, ResultColumnSuffix})}},
        {"Gim",
         {Classification},
         {},
         {"Dataneix", "EquipTotal", "PenEquip"},
         {fixed("Cognoms", {Gymnast}),
          {"Licencia", {Code}},
          {"Categoria", {Category}},
          {"Club", {Team}},
          {"Fed", initialsOfFederation},
          {"Corda", {Rope}},
          {"Aro", {HoopHeading}},
          {"Pilota", {Ball}},
          {"Masses", {Clubs}},
          {"Cinta", {Ribbon}},
          {"Mans", {FreeHands}},
          {"Total", {Total}},
          {"Ran%1", {Ranking, apparatusWord}},
          {"RanTot", {Ranking, Total}},
          {"Equip%1", {Team, apparatusWord}},
          {"EquipTot", {Gymnast, Total, Team}},
          {"ClasMillor", {Total, Team}},
          {"NumCom", {Word("Num"), Competitions}},
          {"Num%1", {Word("Num"), apparatusWord}},
          {"Punt%1", {Points, apparatusWord}},
          {"PuntTot", {Points, Total}},
          {"PuntEquip%1", {Points, Team, apparatusWord}},
          {"PuntEquipTot", {Points, Gymnast, Team}},
          {"PuntEquipTotal", {Points, Team, Total}}},
         // The name takes the first position, which no column is given.
         1},
    };
}

/// One entry of `rule.columns` for each apparatus where its column names one.
std::vector<std::pair<QString, Renamed>> expanded(const TableRule& rule, Language language) {
    // Pairs each finished name with its entry. The index in this list later serves as the column's
    // position, so entries must be added in the order of the rule.
    std::vector<std::pair<QString, Renamed>> columns;
    for (const Renamed& column : rule.columns) {
        if (!column.column.contains("%1")) {
            columns.emplace_back(nameOf(column.name, language), column);
            continue;
        }
        // One index runs through allApparatus and apparatusTexts, which must therefore agree in
        // length and order, or a column would get the name of another apparatus. With six
        // apparatus, "Ran%1" of the competition's "gim" takes positions 18 to 23 and "RanTot" 24.
        for (size_t index = 0; index < allApparatus.size(); ++index) {
            // The copy keeps `placed` and gets the real column name, so that copiedTable can
            // compare it with the file's columns.
            Renamed one = column;
            one.column = column.column.arg(namesOf(allApparatus[index]).suffix);
            columns.emplace_back(nameOf(column.name, language, apparatusTexts[index]), one);
        }
    }
    return columns;
}

// The "*" test comes first, because such a rule has no boxes and would otherwise count as always
// kept. One ticked box is enough: "gim" stays when only Teams is ticked.
bool kept(const TableRule& rule, const ExportRequest& request) {
    if (rule.dropped == QStringList{"*"})
        return false;
    return rule.keptBy.empty() ||
           std::ranges::any_of(rule.keptBy, [&](Box box) { return request.ticked(box); });
}

/// What a reader is told a column holds: what the program stores in it, or else what the file declares.
QString kindOf(const schema::FileSchema& known, const QString& table, const QString& column,
               const QString& declared) {
    // The program's own schema goes before the declaration in the file, which counts only for
    // columns that the schema does not know.
    if (const schema::FieldSchema* field = schema::findField(known, table, column))
        return field->kind;
    // Only the first word counts, in any case: "integer not null" gives INTEGER, while
    // "varchar(20)", "INT" or an empty declaration falls through to TEXT.
    const QString type = declared.section(u' ', 0, 0).toUpper();
    for (const char* kind : {"INTEGER", "REAL", "BLOB"}) {
        if (type == QLatin1String(kind))
            return type;
    }
    return "TEXT";
}

// These columns have no source column in the file, hence the empty first member; each carries its
// value itself, 1 or 0. The last one follows ChCat, which is not among the boxes.
std::vector<CopiedColumn> flagColumns(const ExportRequest& request) {
    const auto flag = [&](const Words& name, bool ticked) {
        return CopiedColumn{{}, nameOf(name, request.Idioma), "INTEGER", ticked ? 1 : 0};
    };
    return {flag({YesColumnPrefix, Individual}, request.ticked(Box::Individual)),
            flag({YesColumnPrefix, Teams}, request.ticked(Box::Teams)),
            flag({YesColumnPrefix, Apparatuses}, request.ticked(Box::Apparatus)),
            flag({Classification, For, Category}, request.ChCat)};
}

// Sorts the table's columns into two groups and joins them: the first `unplacedFirst` unplaced
// ones, the placed ones in the order of the rule, the remaining unplaced ones, then the flags.
// Without a rule every column is unplaced, so the table keeps its name and order.
CopiedTable copiedTable(Database& file, const schema::FileSchema& known, const QString& table,
                        const TableRule* rule, const ExportRequest& request) {
    CopiedTable copied{table, table, {}};
    if (rule && !rule->name.empty())
        copied.name = nameOf(rule->name, request.Idioma);
    const auto renames = rule ? expanded(*rule, request.Idioma) : std::vector<std::pair<QString, Renamed>>{};

    std::vector<CopiedColumn> placed;
    std::vector<CopiedColumn> unplaced;
    std::vector<std::pair<size_t, CopiedColumn>> placedByRule;
    // SQLite lists the columns in their order in the table, which is the order the unplaced ones
    // keep. A column that a rule names but the table lacks never turns up here, so it leaves no
    // gap.
    for (const Row& field : file.query("PRAGMA table_info(" + quoted(table) + ")")) {
        const QString source = field["name"].toText();
        // The row key is left out of every table, with or without a rule. Names are compared
        // without regard to case, as SQLite does.
        if (source.compare(rowKeyField, Qt::CaseInsensitive) == 0 ||
            (rule && rule->dropped.contains(source, Qt::CaseInsensitive)))
            continue;
        // The kind is looked up under the old names of table and column, since the schema does not
        // know the translated ones.
        CopiedColumn column{source, source, kindOf(known, table, source, field["type"].toText()), {}};
        const auto rename = std::ranges::find_if(renames, [&](const auto& entry) {
            return entry.second.column.compare(source, Qt::CaseInsensitive) == 0;
        });
        // A column that the rule does not mention is still copied, under its own name.
        if (rename == renames.end()) {
            unplaced.push_back(column);
            continue;
        }
        column.name = rename->first;
        if (rename->second.placed)
            placedByRule.emplace_back(size_t(rename - renames.begin()), column);
        else
            unplaced.push_back(column);
    }
    // The columns were collected in the order of the file; sorting by their index in `renames`
    // puts them in that of the rule.
    std::ranges::sort(placedByRule, {}, &std::pair<size_t, CopiedColumn>::first);

    // Limited to the columns there are, so that the iterators below stay in range. For "Gim" it is
    // 1: the first unplaced column of the file leads, which is "Cognoms" if no other unplaced one
    // stands before it.
    const size_t first = std::min(size_t(rule ? rule->unplacedFirst : 0), unplaced.size());
    copied.columns.assign(unplaced.begin(), unplaced.begin() + qsizetype(first));
    for (auto& [position, column] : placedByRule)
        copied.columns.push_back(std::move(column));
    copied.columns.insert(copied.columns.end(), unplaced.begin() + qsizetype(first), unplaced.end());
    if (rule && rule->flags) {
        const std::vector<CopiedColumn> flags = flagColumns(request);
        copied.columns.insert(copied.columns.end(), flags.begin(), flags.end());
    }
    return copied;
}

} // namespace

// Goes through the tables that the file really has, in the order file.tables() gives them, so a
// rule for an absent table has no effect.
std::vector<CopiedTable> copiedTables(Database& file, const ExportRequest& request) {
    // Rules and schema must be chosen by the same mode, as kindOf looks up in the one the columns
    // that the other renames.
    const std::vector<TableRule> rules = request.ModeConsulta ? consultationRules() : competitionRules();
    const schema::FileSchema known =
        request.ModeConsulta ? schema::consultationTables() : schema::competitionTables();
    std::vector<CopiedTable> tables;
    for (const QString& table : file.tables()) {
        const auto rule = std::ranges::find_if(
            rules, [&](const TableRule& one) { return one.table.compare(table, Qt::CaseInsensitive) == 0; });
        // Points into `rules`, which stays unchanged until the loop is over. Null means that no
        // rule exists, and then the boxes are not asked.
        const TableRule* found = rule == rules.end() ? nullptr : &*rule;
        if (found && !kept(*found, request))
            continue;
        tables.push_back(copiedTable(file, known, table, found, request));
    }
    return tables;
}

} // namespace brivol::exporting
