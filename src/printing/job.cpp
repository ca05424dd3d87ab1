#include "printing/job.h"

#include "data/schema.h"
#include "printing/geometry.h"

namespace brivol::printing {
namespace {

bool isGeneral(const PrintRequest& request) {
    return tablesOf(request.kind).family == DocumentFamily::GeneralListing;
}

/// The row whose fields the page header prints: the competition's, or the user's own club for a list of the
/// general database, which needs no open file. A club not yet described prints nothing.
Row headerRow(Database& file, bool general) {
    if (!general)
        return file.onlyRow("Dades");
    if (std::optional<Row> club = file.queryRow("SELECT * FROM " + quoted(ownClubTable) + " ORDER BY RowKey"))
        return std::move(*club);
    return Row(std::make_shared<const Columns>(QStringList(), QString()), {});
}

} // namespace

int GeneralListing::listedCount(bool onlyChosen) const {
    return onlyChosen && chosen > 0 ? chosen : selectedCount.value_or(count);
}

int GeneralListing::printedCount(bool onlyChosen) const {
    // A narrowed list without rows prints nothing, so its header never shows that none.
    const int listed = listedCount(onlyChosen);
    return listed > 0 ? listed : count;
}

Job::Job(Workstation& station, const PrintRequest& request, const formats::Format& format, Printer& printer)
    : station(station), state(station.state()),
      file(isGeneral(request) ? station.general() : station.competition()), request(request), format(format),
      printer(printer),
      margin(request.centred ? CENTRARDOCUMENT(format, printer.printableSize()) : QPointF()),
      printedAt(station.now()), Dades(headerRow(file, isGeneral(request))),
      logo(QImage::fromData(Dades.valueOrNull(isGeneral(request) ? "Fotos" : "1LogoNom").toBytes())),
      competitions(state.ModeConsulta && !isGeneral(request)
                       ? file.query("SELECT * FROM Competicio ORDER BY RowKey")
                       : Rows()),
      categories(isGeneral(request) ? ApparatusByCategory() : readCategoryApparatus(file)),
      pictures(station.folder()) {}

} // namespace brivol::printing
