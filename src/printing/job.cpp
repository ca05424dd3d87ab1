#include "printing/job.h"

#include "printing/geometry.h"

namespace brivol::printing {

Job::Job(Workstation& station, const PrintRequest& request, const formats::Format& format, Printer& printer)
    : station(station), state(station.state()), file(station.competition()), request(request), format(format),
      printer(printer),
      margin(request.centred ? CENTRARDOCUMENT(format, printer.printableSize()) : QPointF()),
      printedAt(station.now()), Dades(file.onlyRow("Dades")),
      logo(QImage::fromData(Dades.valueOrNull("1LogoNom").toBytes())),
      competitions(state.ModeConsulta ? file.query("SELECT * FROM Competicio ORDER BY RowKey") : Rows()),
      categories(readCategoryApparatus(file)), pictures(station.folder()) {}

} // namespace brivol::printing
