/*
 * Draws everything on a page that is not its body: titles, run data, logo, apparatus pictures and
 * the competitions of a consultation. FORMATDOCUMENT() goes through the page elements of the
 * format and sends each to the function for its kind. Texts come first from the run and the dialog
 * and then from the header row of the job. What changes from page to page is taken from the job's
 * subject, which must be set before this runs.
 */
#include "printing/page_header.h"

#include "common/dates.h"
#include "common/text.h"
#include "printing/captions.h"
#include "printing/field_values.h"

namespace brivol::printing {
namespace {

using formats::Element;
using formats::ElementKind;

QString contestName(int Concurs, Language language) {
    const QString contest = text(language, Text::Contest);
    const QString modified = text(language, Text::Modified);
    switch (Concurs) {
    case 1:
    case 2:
    // The numeral is the letter repeated, so 3 gives "III"; 4 needs its own case.
    case 3: return contest + u' ' + QString(Concurs, u'I');
    case 4: return contest + " IV";
    // English puts the adjective before the noun, the other languages after it.
    case 5: return language == Language::English ? modified + u' ' + contest : contest + u' ' + modified;
    case 6: return text(language, Text::CompetitionByCategories);
    default: return {};
    }
}

/// The texts that come from the dialog and the run, by their codes.
QHash<QString, QString> runTexts(const Job& job) {
    const PrintRequest& request = job.request;
    const PageSubject& subject = job.subject;
    const Language language = job.state.Idioma;
    // Built again for each page, as the subject may have changed since the last one.
    QHash<QString, QString> texts{
        {"DATA ACTUAL", formatDate(job.printedAt.date(), job.station.locale())},
        {"HORA ACTUAL", job.station.locale().toString(job.printedAt.time(), QLocale::ShortFormat)},
        {"$nBaixes", Value(subject.nBaixes).toText()},
        {"$Subdivisio", subject.rotation == "0" ? QString() : subject.rotation},
        {"$HCompeticio", subject.HoraInici},
        {"SUBDIVISIO",
         request.subdivision ? subdivisionCaption(request.subdivision, language).toUpper() : QString()},
        {"ORDRE", orderCaptions(request.kind, job.state, request.EsConjunts).value(request.order)},
        {"VALOR", valueCaptions(job.state).value(int(request.value))},
        {"Concurs", contestName(job.Dades.valueOrNull("Concurs").toInt(), language)},
    };
    if (const auto& general = request.general) {
        texts.insert("$LlistatGeneralTitol", general->caption);
        texts.insert("$LlistatGeneralOrdre", general->orderCaption);
        texts.insert("$LlistatGeneralSelec", general->selectionCaption);
        texts.insert("$LlistatGeneralSelecNum", QString::number(general->printedCount(request.onlyChosen)));
    }
    // The summary lines get the codes "1", "2" and so on, in the order in which they come. A
    // format may name more codes than there are lines; those are then looked up as fields of the
    // header row.
    int code = 0;
    for (const QString& line : optionSummary(job.state, subject.LbNum, subject.CategoriaActual))
        texts.insert(QString::number(++code), line);
    return texts;
}

/// The cell of an apparatus picture whose left edge is the element's column.
QRectF cellOf(const Job& job, const Element& element) {
    // The margin is already added here, so callers must not add it again. ColumnaFinal and
    // LiniaFinal serve as width and height.
    return QRectF(element.ColumnaInicial, element.LiniaInicial, element.ColumnaFinal, element.LiniaFinal)
        .translated(job.margin);
}

/// The picture alone, centred on the element's column.
void drawApparatus(Job& job, const Element& element, Apparatus apparatus) {
    // A picture 10 wide at column 100 reaches from 95 to 105.
    job.printer.drawPicture(cellOf(job, element).translated(-element.ColumnaFinal / 2, 0),
                            job.pictures.apparatus(apparatus));
}

/// "5 hoops" or "3 balls 2 ribbons" in figures and pictures, centred on the element's column.
void drawGroupApparatus(Job& job, const Element& element, const ApparatusSlot& slot) {
    // Cells are numbered from the element's column in steps of one picture width, and negative
    // ones lie to its left.
    const auto cell = [&](int index) {
        return cellOf(job, element).translated(index * element.ColumnaFinal, 0);
    };
    const auto drawPair = [&](int firstCell, int count, Apparatus apparatus) {
        job.painter.DIBUIXATEXT235CONJUNTS(count, cell(firstCell));
        job.printer.drawPicture(cell(firstCell + 1), job.pictures.apparatus(apparatus));
    };
    // Two apparatus take four cells, from -2 to 1, and a single one takes two, -1 and 0. With a
    // width of 10 at column 100 that is 80 to 120 or 90 to 110, so both are centred.
    if (slot.second) {
        drawPair(-2, 3, slot.apparatus);
        drawPair(0, 2, *slot.second);
    } else {
        drawPair(-1, 5, slot.apparatus);
    }
}

void drawPrintedApparatus(Job& job, const Element& element) {
    const PageSubject& subject = job.subject;
    // Outside a run by category the name looked up is empty. If no category or no slot is found,
    // the plain picture of the apparatus is drawn without figures.
    const auto category = job.categories.find(subject.CategoriaActual.value_or(QString()));
    const auto ofGroups = job.request.EsConjunts && category != job.categories.end()
                              ? BUSCARAPARELLSCATEGORIAAPARELLS(category->second, subject.apparatus)
                              : std::nullopt;
    if (ofGroups)
        drawGroupApparatus(job, element, *ofGroups);
    else
        drawApparatus(job, element, subject.apparatus);
}

void drawSlot(Job& job, const Element& element) {
    // A code whose slot is not in use draws nothing.
    const std::optional<ApparatusSlot> slot = slotOfCode(job.subject.AparellCapcalera, element.NomCamp);
    if (slot && job.subject.slotsOfGroups)
        drawGroupApparatus(job, element, *slot);
    else if (slot)
        drawApparatus(job, element, slot->apparatus);
}

/// The field of a consultation's competitions that `code` lists; "" for any other code.
QString listedField(const QString& code) {
    static const QHash<QString, QString> fields{
        {"ConsultaCompeticio", "Competicio"}, {"ConsultaLloc", "Lloc"}, {"ConsultaDate", "Data"}};
    // The empty text for an unknown code is also the test by which FORMATDOCUMENT() tells these
    // elements from the others.
    return fields.value(code);
}

void drawCompetitions(Job& job, const Element& element, const TextStyle& style) {
    // A copy of the margin that moves down by one text height after each competition, so that a
    // single element prints a whole column. Outside a consultation there are no competitions and
    // nothing is drawn.
    QPointF origin = job.margin;
    for (const Row& competition : job.competitions) {
        job.painter.draw(element, origin, style, [&](const QString& code) {
            return columnText(job, competition, listedField(code));
        });
        origin.ry() += job.printer.textHeight(fontOf(element, style));
    }
}

} // namespace

void FORMATDOCUMENT(Job& job) {
    job.HiHaImpressio = true;
    const QHash<QString, QString> texts = runTexts(job);
    const FieldValues values = [&](const QString& code) -> FieldValue {
        if (formats::kindOfCode(code) == ElementKind::Logo)
            return job.logo;
        // The run's texts go before the fields of the header row. "Concurs" is in both, and so
        // prints the name of the contest and not its number.
        return texts.contains(code) ? texts[code] : columnText(job, job.Dades, code);
    };

    // Elements are drawn in the order of the format, so a later one lies on top of an earlier one.
    for (const Element& element : job.format.page) {
        const TextStyle style{element.TipusLletre, element.Temany, element.CFont1};
        if (element.kind() == ElementKind::ApparatusPicture)
            drawPrintedApparatus(job, element);
        else if (element.kind() == ElementKind::SlotPicture)
            drawSlot(job, element);
        else if (!listedField(element.NomCamp).isEmpty())
            drawCompetitions(job, element, style);
        else
            job.painter.draw(element, job.margin, style, values);
    }
}

} // namespace brivol::printing
