/*
 * Takes a print request from its format to the finished job. printDocument reads the format and
 * sets up the Job, printCopies goes through the copies and sections, and printSection picks the
 * function for the kind of document. The Job carries the shared state between them, such as the
 * header's subject and the cached rows and standings. A database error other than a lock waits
 * until the remaining sections have been tried, while printer errors and cancelling leave the
 * loops at once and are handled in printDocument.
 */
#include "printing/print_run.h"

#include "common/text.h"
#include "formats/format_store.h"
#include "printing/choices.h"
#include "printing/classifications.h"
#include "printing/general_listings.h"
#include "printing/listings.h"
#include "printing/passage.h"

namespace brivol::printing {
namespace {

bool isClassification(const PrintRequest& request) {
    return tablesOf(request.kind).family == DocumentFamily::Classification;
}

/// The header's apparatus: those of the category being printed, or of all that `filter` takes.
void fillSlots(Job& job, const EntryFilter& filter) {
    PageSubject& subject = job.subject;
    // A team classification is treated as one of individuals, even when EsConjunts is set.
    const bool Conjunt = job.request.EsConjunts && job.request.kind != DocumentKind::Equips;
    const Condition selected = entriesOfKind(filter, Conjunt);
    const QStringList categories =
        subject.CategoriaActual
            ? filter.categories
            : job.file.queryTexts("SELECT DISTINCT Categoria FROM gim WHERE " + selected.sql + " ORDER BY 1",
                                  selected.params);
    subject.AparellCapcalera = BUSCARAPARELLCATEGORIES(job.categories, categories, Conjunt);
    subject.slotsOfGroups = Conjunt;
}

void printClassification(Job& job, const std::optional<QString>& category) {
    // A category alone selects: the club of the classification options does not apply to it.
    const EntryFilter filter = category ? EntryFilter::ofCategory(*category) : job.state.FiltreGimnastes;
    // fillSlots() reads CategoriaActual to choose between the filter's categories and a query, so
    // it has to be set first.
    job.subject.CategoriaActual = category;
    fillSlots(job, filter);
    switch (job.request.kind) {
    case DocumentKind::Individual: return IMPRMIRCLASINDIVIDUAL(job, filter);
    case DocumentKind::Aparells: return IMPRIMIRCLASAPARELLS(job, filter);
    case DocumentKind::Equips: return IMPRIMIRCLASEQUIPS(job, filter);
    default:
        return job.state.ModeConsulta ? IMPRIMIRCOMPETICIONSCONSULTES(job, filter)
                                      : IMPRIMIRNOTESJUTGESSES(job, filter);
    }
}

void printSection(Job& job, const std::optional<QString>& section) {
    if (isClassification(job.request))
        return printClassification(job, section);
    // The general listings need no open file, so they have to leave before fillSlots(), which
    // queries job.file.
    if (job.request.general)
        return IMPRIMIRLLISTATGENERAL(job);
    fillSlots(job, {});
    switch (job.request.kind) {
    case DocumentKind::LlistatPas: return IMPRIMIRORDREDEPAS(job);
    case DocumentKind::LlistatPaper: return IMPRIMIRACTESDEPUNTUACIO(job);
    default: return printListing(job, section);
    }
}

std::vector<std::optional<QString>> sectionsOf(const PrintRequest& request) {
    // No list means a single pass without a section, which prints the document in one piece. An
    // empty list gives no pass at all.
    if (!request.sections)
        return {std::nullopt};
    return {request.sections->begin(), request.sections->end()};
}

/// Returns the first failure of the file, if any.
std::optional<DatabaseError> printCopies(Job& job) {
    std::optional<DatabaseError> failure;
    // A count of 0 or less still prints one copy.
    for (int copy = 0; copy < std::max(job.request.copies, 1); ++copy) {
        // Each copy prints what the file holds as it begins.
        job.sectionStandings.clear();
        job.sectionRows.reset();
        for (const std::optional<QString>& section : sectionsOf(job.request)) {
            try {
                printSection(job, section);
            } catch (const DatabaseError& error) {
                // Each further section would keep the user waiting for the same lock.
                if (error.kind() == DatabaseError::Kind::Locked)
                    return error;
                // Keeps the first error, so the user is told once however many sections or copies
                // fail. After the early return for a lock, the pages already drawn are still sent
                // by endJob() in printDocument.
                failure = failure.value_or(error);
            }
        }
        // Where copies are kept apart, each is sent as its own job. Otherwise they stay open until
        // printDocument ends the job.
        if (!job.printer.joinsCopies())
            job.printer.endJob();
    }
    return failure;
}

} // namespace

int printDocument(Workstation& station, Database& store, const PrintRequest& request, Printer& printer) {
    // This count is also what the caller gets when the format is missing or printing fails.
    int gymnasts = isClassification(request) ? station.state().NumClassificats : request.entries.rowCount;
    try {
        bool printed = false;
        const std::optional<formats::Format> format =
            formats::readFormat(store, request.kind, request.formatId);
        if (format && format->descriptor) {
            // The orientation may change only between jobs, so it is set before anything is drawn.
            printer.setOrientation(format->header.orientation());
            Job job(station, request, *format, printer);
            job.subject.LbNum = gymnasts;
            const std::optional<DatabaseError> failure = printCopies(job);
            // Comes before the failure is thrown, so that the sections that could be printed still
            // reach the printer. It sends nothing if the last copy has already been sent.
            printer.endJob();
            if (failure)
                throw DatabaseError(*failure);
            printed = job.HiHaImpressio;
            // IMPRIMIRCLASEQUIPS sets LbNum anew for each section, so after several sections it
            // would hold the count of the last one only.
            if (!request.sections)
                gymnasts = job.subject.LbNum;
        }
        if (!printed && isClassification(request))
            station.prompts().show({station.text(Text::Control), station.text(Text::NoClassificationsToPrint),
                                    Severity::Information});
    } catch (const DatabaseError& error) {
        station.report(error);
    } catch (const PrinterError& error) {
        station.prompts().show(
            {station.text(Text::PrinterControlTitle), QString::fromUtf8(error.what()), Severity::Critical});
    } catch (const PrintCancelled&) {
        qInfo("printing cancelled");
    }
    return gymnasts;
}

} // namespace brivol::printing
