/*
 * Gives tests of the designer's windows a format store with known contents and a context to open
 * those windows on. Elements are built by one helper and stored by the constructor; the reading
 * methods fetch them from the store again, so a test sees what was really saved and not what a
 * window shows.
 */
#pragma once

#include "data/stores.h"
#include "formats/format_editing.h"
#include "formats/windows/designer_window.h"
#include "support/windows/window_test.h"

namespace brivol::formats {

// The title serves as label and as text. For a text LiniaFinal is the width; for a frame it is the
// height and ColumnaFinal the width, so the frame below covers 10 to 160 across and 30 to 230
// down.
inline Element placedElement(const QString& code, const QString& title, double top, double left,
                             double LiniaFinal = 0, double ColumnaFinal = 0) {
    return {.NomCamp = code,
            .Tipus = title,
            .Titol = title,
            .LiniaInicial = top,
            .ColumnaInicial = left,
            .LiniaFinal = LiniaFinal,
            .ColumnaFinal = ColumnaFinal};
}

/// A store with three formats of the team classification: the built-in 9, the default 10, and 12 for
/// consultations. The page is 200 x 280 mm.
class DesignerTest : public test::WindowTest {
protected:
    static constexpr DocumentKind kind = DocumentKind::Equips;

    DesignerTest() {
        const std::vector page{placedElement("TEXT", "Title", 10, 20, 100),
                               placedElement("REQUADRE", "Frame", 30, 10, 200, 150)};
        for (const FormatHeader& header : {FormatHeader{9, "Stock", "Horizontal"},
                                           {10, "Mine", "Vertical", true},
                                           {12, "Season", "Vertical", false, Audience::Consultation}})
            addFormat(store, kind,
                      {header,
                       BodyDescriptor{.LiniaInicial = 20, .ColumnaInicial = 15, .TotalLinies = 30},
                       page,
                       {placedElement("Club", "Team", 0, 5, 40)}});
    }

    Format stored(int Id = 10) { return requireFormat(store, kind, Id); }

    QStringList titles(Section section = Section::Page) {
        const Format format = stored();
        QStringList texts;
        for (const Element& element : format.elements(section))
            texts << element.Titol;
        return texts;
    }

    // Set up before the constructor's body adds formats, and before `context`, which takes it. The
    // callback adds nothing to a newly made store.
    Database store = [this] {
        generateMissingFormatStores(pc.station.folder(), pc.station.access(), Language::English,
                                    [](Database&, Language) {});
        return pc.station.open(pc.station.folder().formatStore());
    }();
    // The page size is fixed for both orientations, so results do not depend on a printer.
    DesignContext context{
        desktop, store, kind, Audience::Competition, {}, [](Orientation) {
                              return QSizeF(200, 280); }};
};

} // namespace brivol::formats
