/*
 * Builds a competition name from the numbered items of a stored format. nameFormatItems writes
 * each item as a number and a label, codeOf reads the number back, and composeName adds the
 * matching part of the person's name. Where the words alone do not settle a surname, the ask
 * callback chooses, and its answer is kept in the PersonName passed in. fittedName puts the listed
 * name in place of a result that is empty or too long.
 */
#include "masterdata/competition_names.h"

#include "common/text.h"

namespace brivol::masterdata {
namespace {

constexpr int mostCandidates = 101;

// The values are the positions in nameFormatItems counted from 1, so the two lists must stay in
// step. The marks follow there as 12 to 18 and need no name here.
enum Code {
    FullName = 1,
    Name = 2,
    NameLower = 3,
    NameUpper = 4,
    FirstSurname = 5,
    FirstSurnameLower = 6,
    FirstSurnameUpper = 7,
    SecondSurname = 8,
    SecondSurnameLower = 9,
    SecondSurnameUpper = 10,
    Blank = 11,
};

int codeOf(const QString& item) {
    return item.left(2).trimmed().toInt();
}

/// The surname that `Cognom1` gives, asking when it holds several candidates that the stored choice is not.
QString surname(PersonName& person, bool first, const SurnameQuestion& ask, Composing composing) {
    const QString& words = person.Cognom1;
    const qsizetype blank = words.indexOf(u' ');
    if (blank < 0)
        return words;
    // Two words need no question: "Font Vila" gives Font as the first surname and Vila as the
    // second.
    if (words.indexOf(u' ', blank + 1) < 0)
        return first ? words.left(blank) : words.mid(blank + 1);
    const QStringList candidates = surnameCandidates(words, first);
    // A reference, so the answer stays in the person and a later item for the same surname need
    // not ask again; an import asks each time.
    QString& stored = first ? person.BuscarCognom : person.BuscarCognom2;
    if (composing == Composing::Import || !candidates.contains(stored))
        stored = ask(first, candidates);
    return stored;
}

} // namespace

QStringList readNameFormat(Database& general) {
    return general.queryTexts("SELECT [Format] FROM FormatCognoms ORDER BY RowKey");
}

Rows nameFormatRows(Database& general) {
    return general.query("SELECT RowKey, [Format] FROM FormatCognoms ORDER BY RowKey");
}

void clearNameFormat(Database& general) {
    general.execute("DELETE FROM FormatCognoms");
}

QStringList nameFormatItems(Language language) {
    using enum Text;
    const Text labels[] = {NameAndLastNames,        Name,           NameLowerCase,
                           NameUpperCase,           FirstLastName,  FirstLastNameLowerCase,
                           FirstLastNameUpperCase,  SecondLastName, SecondLastNameLowerCase,
                           SecondLastNameUpperCase, BlankSpace};
    QStringList items;
    for (const Text label : labels)
        items << QString("%1 - ").arg(items.size() + 1, 2) + text(language, label);
    for (const QChar mark : QStringView(u",;-_():"))
        items << QString("%1 - ").arg(items.size() + 1, 2) + mark;
    return items;
}

QStringList surnameCandidates(const QString& Cognom1, bool first) {
    QStringList candidates;
    // Each blank is a possible split: "De Font Vila" gives De and De Font as first surnames, Font
    // Vila and Vila as second ones.
    for (qsizetype blank = Cognom1.indexOf(u' '); blank >= 0 && candidates.size() < mostCandidates;
         blank = Cognom1.indexOf(u' ', blank + 1))
        candidates << (first ? Cognom1.left(blank) : Cognom1.mid(blank + 1));
    return candidates.size() < 2 ? QStringList() : candidates;
}

QString composeName(const QStringList& format, PersonName& person, const SurnameQuestion& ask,
                    Composing composing) {
    if (format.isEmpty() || codeOf(format.front()) == FullName)
        return person.listed;
    const auto surnameOf = [&](bool first) { return surname(person, first, ask, composing); };
    QString name;
    for (const QString& item : format) {
        const int code = codeOf(item);
        // On import, blanks and marks are skipped until some text has been added, so an empty Nom
        // leaves no separator at the start.
        if (composing == Composing::Import && (code >= Blank || code < FullName) && name.isEmpty())
            continue;
        switch (code) {
        case FullName: name += person.listed; break;
        case Name: name += person.Nom; break;
        case NameLower: name += person.Nom.toLower(); break;
        case NameUpper: name += person.Nom.toUpper(); break;
        case FirstSurname: name += surnameOf(true); break;
        case FirstSurnameLower: name += surnameOf(true).toLower(); break;
        case FirstSurnameUpper: name += surnameOf(true).toUpper(); break;
        case SecondSurname: name += surnameOf(false); break;
        case SecondSurnameLower: name += surnameOf(false).toLower(); break;
        case SecondSurnameUpper: name += surnameOf(false).toUpper(); break;
        case Blank: name += u' '; break;
        // In "12 - ," the mark stands at index 5, after a number padded to two places and the
        // three characters of the dash.
        default: name += item.mid(5);
        }
    }
    return name;
}

// A composed name that is too long is replaced rather than cut; only the listed name is shortened
// to the limit.
QString fittedName(const QString& composed, const QString& listed) {
    return composed.isEmpty() || composed.size() > competitionNameSize ? listed.left(competitionNameSize)
                                                                       : composed;
}

} // namespace brivol::masterdata
