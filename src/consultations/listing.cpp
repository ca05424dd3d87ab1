/*
 * Recognises files that a consultation already lists, classifies a newly chosen one and loads a
 * saved list. Both look-ups compare paths through identityOf(), by way of listedAt().
 * examineChosenFile() goes by the model in the `Dades` row, while readSavedListing() joins the
 * stored competitions with the exclusions found in `Notes`.
 */
#include "consultations/listing.h"

#include "common/text.h"
#include "data/open_file.h"

#include <QDir>
#include <QFileInfo>

namespace brivol::consultations {
namespace {

/// The same file under another spelling of its path gives the same identity; one that is not there keeps
/// its path as given.
QString identityOf(const QString& path) {
    const QFileInfo file(path);
    // Qt returns an empty canonical path for a file that does not exist, hence the cleaned
    // absolute path, which still resolves "." and ".." in the text.
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

} // namespace

bool isListed(const Listing& listing, const QString& path) {
    return listedAt(listing, path).has_value();
}

std::optional<std::size_t> listedAt(const Listing& listing, const QString& path) {
    const QString wanted = identityOf(path);
    for (std::size_t at = 0; at < listing.size(); ++at) {
        if (identityOf(listing[at].path) == wanted)
            return at;
    }
    return std::nullopt;
}

ChosenFile examineChosenFile(Database& file) {
    const Row Dades = file.onlyRow("Dades");
    const QString model = Dades["Model"].toText();
    // A model of another discipline is settled first and leaves without a title.
    if (const std::optional<Text> other = otherDisciplineOf(model))
        return {ChosenFile::Kind::Competition, {}, other};
    if (model == "ARIT" || model == "CRIT") {
        const auto kind = model == "CRIT" ? ChosenFile::Kind::Consultation : ChosenFile::Kind::Competition;
        return {kind, Dades["Titol"].toText()};
    }
    return {};
}

SavedListing readSavedListing(Database& consultation) {
    constexpr int mostCompetitions = 9999;
    // One read transaction makes the row, the list and the exclusions come from the same state of
    // the file.
    const Transaction read(consultation, Transaction::Mode::Read);
    SavedListing saved{consultation.onlyRow("Dades"), {}};
    const Rows competitions = consultation.query(
        "SELECT Competicio, Path, Id_Compe FROM Competicio ORDER BY RowKey LIMIT ?", {mostCompetitions});
    const QStringList excluded = consultation.queryTexts(
        "SELECT DISTINCT Id_Compe FROM Notes WHERE Exclou <> 0 AND Id_Compe IS NOT NULL");
    for (const Row& competition : competitions) {
        const Value& id = competition["Id_Compe"];
        saved.competitions.push_back({competition["Competicio"].toText(), competition["Path"].toText(),
                                      excluded.contains(id.toText()), id.toOptionalInt()});
    }
    return saved;
}

} // namespace brivol::consultations
