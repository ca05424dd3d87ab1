/*
 * Carries what the tabs of the print dialog share: the document options, the formats and the
 * common part of a request. choose() leads from a document to its formats and then to
 * documentChosen(), where the subclass sets the rest.
 */
#include "printing/windows/document_tab.h"

#include "printing/captions.h"
#include "ui/controls.h"

namespace brivol::printing {

// state() and station() go through m_desktop, so that member has to stay declared before m_groups
// and m_formats.
DocumentTab::DocumentTab(ui::Desktop& desktop, const QString& formatSuffix)
    : m_desktop(desktop), m_groups(state().Composicio == Composition::Groups),
      m_formats(new FormatChooser(station(), formatSuffix)) {}

QLayout* DocumentTab::makeOptions(const QString& name, std::span<const DocumentKind> kinds) {
    auto* column = new QVBoxLayout;
    for (const DocumentKind kind : kinds) {
        QRadioButton* option =
            ui::makeOption(ui::indexedName(name, column->count()), documentCaption(kind, state(), m_groups),
                           [this, kind] { station().attempt([&] { choose(kind); }); });
        m_options[kind] = option;
        column->addWidget(option);
    }
    return column;
}

void DocumentTab::choose(DocumentKind kind) {
    m_kind = kind;
    optionOf(kind).setChecked(true);
    // The formats come first: when they fail there is none to print with, whatever the other controls hold.
    m_formats->offer(kind, formats::audienceOf(kind, state().ModeConsulta, m_groups));
    documentChosen();
}

// An empty order list has index -1, which becomes 0.
PrintRequest DocumentTab::basicRequest(int order) const {
    return {
        .kind = m_kind, .formatId = m_formats->chosen(), .order = std::max(order, 0), .EsConjunts = m_groups};
}

} // namespace brivol::printing
