/*
 * Reads and prints the plain listings of a competition. sourceOf() says which table and rows a
 * listing has and listingOrders() how they can be sorted; readListing() joins the two into one
 * query, and printListing() runs the rows through a body loop. When a listing is printed in
 * sections, the first call reads all of them into the job and later calls take their share from
 * there. Judges can also be printed as a panel, where all of them fill the seats of one row.
 */
#include "printing/listings.h"

#include "common/text.h"
#include "printing/body_loop.h"
#include "printing/field_values.h"

namespace brivol::printing {
namespace {

using formats::Element;
using formats::ElementKind;

// The table may be a subquery, and it needs a RowKey because readListing() sorts by it last. The
// values for the condition's placeholders travel with it.
struct Source {
    QString table;
    Condition condition;
};

Source sourceOf(DocumentKind kind, Language language) {
    switch (kind) {
    case DocumentKind::LlistatEquip:
        // Each pair of club and federation is listed once, under the lowest RowKey of its
        // gymnasts. The condition "1" lets every row through.
        return {"(SELECT Club, Fed, min(RowKey) AS RowKey FROM gim GROUP BY Club, Fed)", {"1"}};
    case DocumentKind::LlistatEntrena: return {"Entrenador", {"Entrenador <> ''"}};
    case DocumentKind::LlistatJut: return {"Jutges", {"Nom <> ''"}};
    case DocumentKind::LlistatGrup:
        return {"Grups", {"Grup <> '' AND Grup <> ?", {text(language, Text::NonePlaceholder)}}};
    case DocumentKind::LlistatPenal: return {"PenEquip", {"Club <> ''"}};
    case DocumentKind::LlistatBaixes: return {"Baixes", {"Cognoms <> ''"}};
    default: return {"gim", {"Cognoms <> ''"}};
    }
}

/// The rows of a section, which come from one reading of every section of the copy being printed.
Rows readListing(Job& job, const std::optional<QString>& section) {
    // The request holds the position of the order in the list for its kind, and at() throws if
    // there is no such position.
    const ListingOrder order = listingOrders(job.request.kind, job.state.Idioma).at(job.request.order);
    const Source source = sourceOf(job.request.kind, job.state.Idioma);
    const auto read = [&] {
        // RowKey comes last so that rows with equal keys print in the same order each time.
        return job.file.query(QString("SELECT * FROM %1 WHERE %2 ORDER BY %3, RowKey")
                                  .arg(source.table, source.condition.sql, order.keys),
                              source.condition.params);
    };
    if (!section || order.sectionField.isEmpty())
        return read();
    if (!job.sectionRows) {
        // The order begins with the section's field, so each section's rows come together.
        auto& sections = job.sectionRows.emplace();
        for (Row& row : read()) {
            // A row without a value belongs to no section, which matches sectionValues(), where
            // NULL is left out too.
            if (const Value& value = row[order.sectionField]; !value.isNull())
                sections[value.toText()].push_back(std::move(row));
        }
    }
    const auto found = job.sectionRows->find(*section);
    // The rows are moved out, so a section can be asked for only once in a job. An unknown section
    // gives no rows.
    return found == job.sectionRows->end() ? Rows() : std::move(found->second);
}

/// An entry is known by her licence, or by her name when she has none. Licences need not be numbers.
void keepSelected(Rows& entries, const std::vector<OrganizerList::Entry>& selected) {
    QSet<QString> names;
    QSet<QString> licences;
    for (const auto& [Cognoms, Licencia] : selected) {
        names << Cognoms;
        licences << Licencia;
    }
    std::erase_if(entries, [&](const Row& entry) {
        const QString licence = entry["Licencia"].toText();
        const QString trimmed = licence.trimmed();
        // A licence that is blank or "0" counts as none. Anyone else is matched by licence alone,
        // so the same name with another licence is dropped.
        return trimmed.isEmpty() || trimmed == u"0" ? !names.contains(entry["Cognoms"].toText())
                                                    : !licences.contains(licence);
    });
}

/// "$1D-1Nom": an apparatus, a seat, and the field to print of the judge who has that seat.
bool isSeatCode(const QString& code) {
    return code.startsWith(u'$') && code != u"$Flags";
}

FieldValue judgeValue(Job& job, const Row& judge, const QString& code) {
    if (!isSeatCode(code))
        return rowValue(job, judge, code);
    // In "$1D-1Nom" the character at 1 is the apparatus "1", the three from 2 are the seat "D-1",
    // and the rest from 5 is the field "Nom". For a judge of another seat the cell gets an empty
    // text.
    const bool seated =
        code.mid(1, 1) == judge["NumAparell"].toText() && code.mid(2, 3) == judge["NumJut"].toText();
    return seated ? columnText(job, judge, code.mid(5)) : QString();
}

/// Every judge is printed on the page's first row, each in the cells of her seat.
void printPanel(Job& job, BodyLoop& body, const Rows& judges) {
    // Backgrounds are opaque, so what is the same for every judge is drawn first, and once a page.
    Elements fixed;
    Elements fields;
    for (const Element& element : job.format.body)
        (element.kind() == ElementKind::Field || element.kind() == ElementKind::Flag ? fields : fixed)
            .push_back(element);

    const double height = body.metrics().AlcadaFila;
    for (const Row& judge : judges) {
        const FieldValues values = [&](const QString& code) { return judgeValue(job, judge, code); };
        const bool first = &judge == &judges.front();
        // The row has to be added before `first` is tested: the other way round, the first judge
        // would skip addLeadingRow(). The band and the fixed elements are drawn for the first
        // judge, and again whenever addRow() returns true.
        if ((first ? body.addLeadingRow(height) : body.addRow(height)) || first) {
            body.drawBand(height);
            body.draw(fixed, values);
        }
        body.draw(fields, values);
        // Takes back the row just added, so that the next judge is drawn over the same one.
        body.countRows(-1);
    }
}

} // namespace

// The positions in these lists are what a request stores as its order, and they differ by kind: 1
// is the date of birth for gymnasts but the club for withdrawals. Moving an entry changes what a
// stored number means.
std::vector<ListingOrder> listingOrders(DocumentKind kind, Language language) {
    const auto say = [&](Text id) { return text(language, id); };
    const ListingOrder name{say(Text::Name), "Cognoms, Club"};
    // An order with a section field must also sort by that field first, as here with "Club".
    const ListingOrder club{say(Text::Team), "Club, Categoria, Cognoms", "Club"};
    const ListingOrder category{say(Text::Category), "Categoria, Club, Cognoms", "Categoria"};
    // Sorted as numbers, 9 comes before 10; as text it would come after.
    const ListingOrder number{say(Text::Number), "CAST(Dorsal AS INTEGER), Cognoms"};
    const ListingOrder group{say(Text::Group), "Grup, Cognoms", "Grup"};

    switch (kind) {
    case DocumentKind::LlistatGim:
        return {name,     {say(Text::BirthDate), "Dataneix, Cognoms"},
                club,     {say(Text::Code), "Licencia, Cognoms"},
                category, number,
                group};
    case DocumentKind::LlistatBaixes: return {name, club, category, number, group};
    case DocumentKind::LlistatEquip:
        return {{say(Text::Team), "Club, Fed"}, {say(Text::Federation), "Fed, Club"}};
    case DocumentKind::LlistatEntrena:
        return {{say(Text::Name), "Entrenador, Equip"},
                {say(Text::Team), "Equip, Entrenador"},
                {say(Text::Code), "Licencia, Entrenador"},
                {say(Text::Federation), "Federacio, Entrenador"}};
    case DocumentKind::LlistatJut:
        return {{say(Text::Name), "Nom, NumAparell"},
                {say(Text::Apparatuses), "NumAparell, NumJut, Nom"},
                {say(Text::Initials) + u' ' + (say(Text::Position) + u' ' + say(Text::Judges)).toLower(),
                 "NumJut, NumAparell, Nom"},
                {say(Text::Team), "Club, Nom"}};
    case DocumentKind::LlistatGrup: return {{say(Text::Group), "Grup"}};
    case DocumentKind::LlistatPenal:
        return {{say(Text::CodePrefix) + u' ' + say(Text::Penalty).toLower(), "NumPen, Club"},
                {say(Text::Team), "Club, NumPen"}};
    default: return {{say(Text::OrderOfPassage), "OrdrePas"}};
    }
}

// The order must have a section field, since its name goes straight into the query. Only the
// orders of gymnasts and withdrawals have one, hence the two tables. The values are not filtered
// by Cognoms as the listing is, so a value may turn out to have no rows, and its section then
// prints nothing.
QStringList sectionValues(Database& competition, DocumentKind kind, const ListingOrder& order) {
    return competition.queryTexts(
        QString("SELECT %1 FROM %2 WHERE %1 IS NOT NULL GROUP BY %1 ORDER BY %1")
            .arg(order.sectionField, kind == DocumentKind::LlistatBaixes ? "Baixes" : "gim"));
}

void printListing(Job& job, const std::optional<QString>& section) {
    const DocumentKind kind = job.request.kind;
    Rows rows = readListing(job, section);
    if (rows.empty())
        return;
    // The counts go into the subject before beginPage(), because the page header prints them.
    if (kind == DocumentKind::LlistatGim || kind == DocumentKind::LlistatBaixes)
        job.subject.nBaixes = int(rows.size());
    if (const auto& selected = job.request.entries.selected;
        kind == DocumentKind::LlistatGim && !selected.empty()) {
        job.subject.nBaixes = job.subject.LbNum = int(selected.size());
        keepSelected(rows, selected);
    }

    BodyLoop body(job);
    body.beginPage();
    // One seat code anywhere in the body turns the whole listing into a panel; otherwise judges
    // are printed one to a row.
    if (kind == DocumentKind::LlistatJut &&
        std::ranges::any_of(job.format.body, isSeatCode, &Element::NomCamp))
        return printPanel(job, body, rows);
    for (const Row& row : rows) {
        body.printRow([&](const QString& code) -> FieldValue {
            // Answered here and not in rowValue(), because the field is a yes or no that prints as
            // a phrase in the user's language.
            if (code == u"$NoEquip")
                return row.valueOrNull("NoEquip").toBool() ? job.text(Text::NoTeam) : QString();
            return rowValue(job, row, code);
        });
    }
}

} // namespace brivol::printing
