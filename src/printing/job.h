#pragma once

#include "classification/standings.h"
#include "data/workstation.h"
#include "printing/apparatus_slots.h"
#include "printing/element_painter.h"
#include "printing/request.h"

namespace brivol::printing {

/// What the pages being printed are about. A document sets it before it begins a page, whose header shows it.
struct PageSubject {
    std::optional<QString> CategoriaActual; ///< While printing one category after another.
    ApparatusSlots AparellCapcalera;
    bool slotsOfGroups = false; ///< The slots are drawn with the number of each apparatus.
    Apparatus apparatus = Apparatus::Corda;
    QString rotation;
    QString HoraInici;
    int LbNum = 0;              ///< The places, or the entries, that are printed.
    std::optional<int> nBaixes; ///< The entries in a list of gymnasts or of withdrawals.
};

/// One print run: what its documents, its page header and its body loop share.
struct Job {
    /// Reads what every page needs of the open file. `format` has a descriptor. Throws DatabaseError.
    Job(Workstation& station, const PrintRequest& request, const formats::Format& format, Printer& printer);

    QString text(Text id) const { return station.text(id); }

    const Workstation& station;
    const GIM11& state;
    Database& file;
    const PrintRequest& request;
    const formats::Format& format;
    Printer& printer;

    const QPointF margin; ///< The centring offsets, added to every position.
    const QDateTime printedAt;
    const Row Dades;
    const QImage logo;
    const Rows competitions; ///< Those that a consultation gathers.
    const ApparatusByCategory categories;

    formats::Pictures pictures;
    ElementPainter painter{printer, pictures};
    PageSubject subject;
    bool HiHaImpressio = false; ///< A page has been begun.
    /// The lists of a classification printed one category after another, read once for all of its sections:
    /// by the apparatus (-1 for the all-around) and the order.
    std::map<std::pair<int, int>, classification::StandingsByCategory> sectionStandings;
    /// The same for a listing: its rows by the value of the field that makes the sections.
    std::optional<std::map<QString, Rows, NameLess>> sectionRows;
};

} // namespace brivol::printing
