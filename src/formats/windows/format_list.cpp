/*
 * Shows the formats of one kind in a grid and carries out commands on the selected one. m_formats
 * keeps the headers in the order of the grid's rows, so a row number indexes both, and load()
 * refills the two together after a change to the store. Commands that alter a format first pass
 * selectedOwn(), which turns built-in formats away, and do their work inside station().attempt().
 * When the window closes, mayClose() settles which format formatToPrint() reports.
 */
#include "formats/windows/format_list.h"

#include "common/text.h"
#include "formats/format_editing.h"
#include "formats/windows/command_list.h"
#include "formats/windows/elements_window.h"
#include "formats/windows/header_dialog.h"
#include "ui/cursors.h"

namespace brivol::formats {
namespace {

QString numberAndName(const FormatHeader& format) {
    return QString::number(format.Id) + "  " + format.Nom.toUpper();
}

} // namespace

FormatLlistat::FormatLlistat(const DesignContext& context, int shown)
    : DesignerWindow(context, "FormatLlistat"), m_toPrint(shown) {
    // Lives until the constructor ends, so it also covers the reading of the list by load() in the
    // last line.
    const ui::BusyCursor busy;
    setWindowTitle(text(Text::PrintFormats) + " : " + kindName(true));
    const auto ofFormat = [this](Text word) { return text(word) + u' ' + text(Text::Format); };
    auto* commands = new CommandBar;
    commands->addCommand(1, "document-new", ofFormat(Text::NewMasculine), u'A', [this] { AFEGIR(); });
    commands->addCommand(2, "document-edit", ofFormat(Text::Modify), u'M', [this] { MODIFICAR(); });
    commands->addCommand(3, "edit-delete", ofFormat(Text::Delete), u'E', [this] { BORRAR(); });
    commands->addCommand(5, "view-list-details", text(Text::PartitionAccess), u'P', [this] { ACCES(); });
    commands->addCommand(7, "application-exit", text(Text::Close), u'S', [this] { SORTIR(); });
    SgFormat = new CommandList(station(), "SgFormat",
                               {{.caption = ofFormat(Text::NumberShort), .alignment = Qt::AlignRight},
                                {.caption = text(Text::Format), .width = 470},
                                {.caption = text(Text::PagePosition), .width = 120}},
                               *commands, [this] { ACCES(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commands);
    layout->addWidget(SgFormat);
    resize(770, 380);
    load(shown);
}

void FormatLlistat::activated() {
    SgFormat->setFocus();
}

bool FormatLlistat::mayClose() {
    const std::optional<FormatHeader> format = selected();
    // There is nothing to ask when no row is selected or when the selected format is already the
    // one to print.
    if (!format || format->Id == m_toPrint)
        return true;
    const QString question = text(Text::SetFormatPrefix) + u' ' + numberAndName(*format) + u' ' +
                             text(Text::AsDefaultFormatSuffix) + " ?";
    // Once the default format has been deleted, the selected one is taken without a question,
    // because the first operand is true and the prompt is never reached. A No leaves m_toPrint as
    // it was, and the window closes either way.
    if (ShaEsborratelPredetrminat || station().prompts().show({messageTitle(), question, Severity::Question,
                                                               Buttons::YesNo}) == Answer::Yes)
        m_toPrint = format->Id;
    return true;
}

void FormatLlistat::keyReleaseEvent(QKeyEvent* event) {
    // The whole key combination is compared, so Ctrl+Shift+Q goes to the base class. Passing
    // selected() instead of selectedOwn() is what lets a built-in format through here.
    if (event->keyCombination() == (Qt::SHIFT | Qt::Key_Q) && focusWidget() == SgFormat)
        openElements(selected());
    else
        DesignerWindow::keyReleaseEvent(event);
}

void FormatLlistat::AFEGIR() {
    editHeader(std::nullopt);
}

void FormatLlistat::MODIFICAR() {
    if (const std::optional<FormatHeader> format = selectedOwn(Text::CannotModifyFormatPrefix))
        editHeader(format);
}

void FormatLlistat::BORRAR() {
    const std::optional<FormatHeader> format = selectedOwn(Text::CannotEraseFormatPrefix);
    if (!format || !confirmDeletion(messageTitle(), Text::MasculineArticle, Text::Format,
                                    QString::number(format->Id) + u' ' + format->Nom))
        return;
    // If the removal throws, neither the flag nor the list changes. The flag is combined with |=
    // so that deleting an ordinary format later does not forget that the default one went earlier.
    // The 0 asks load() for no particular format, which leaves the first one selected.
    station().attempt([&] {
        removeFormat(m_context.store, m_context.kind, format->Id);
        ShaEsborratelPredetrminat |= format->Predeterminat;
        load(0);
    });
}

void FormatLlistat::ACCES() {
    openElements(selectedOwn(Text::CannotAccessFormatPrefix));
}

void FormatLlistat::load(int Id) {
    m_formats = listedFormats(m_context.store, m_context.kind, m_context.audience);
    std::vector<ui::GridRow> rows;
    for (const FormatHeader& format : m_formats)
        rows.push_back({format.Id, {format.Id, format.Nom, format.PosicioPaper}});
    // The Id given first in each row is the key by which the grid finds the row to go to.
    SgFormat->showRows(std::move(rows), Id);
}

std::optional<FormatHeader> FormatLlistat::selected() const {
    const int row = SgFormat->currentRow();
    // A negative row means that nothing is selected. The index is valid only while m_formats and
    // the grid come from the same load().
    return row < 0 ? std::nullopt : std::optional(m_formats.at(row));
}

std::optional<FormatHeader> FormatLlistat::selectedOwn(Text refusal) const {
    std::optional<FormatHeader> format = selected();
    // An empty selection is returned as it is, without a message. Callers see std::nullopt both
    // for that and for a refused built-in format, and do nothing in either case.
    if (!format || !format->isBuiltIn())
        return format;
    refuse(text(refusal) + u' ' + numberAndName(*format) + ". " + text(Text::IsSystemFormat) + u'.');
    return std::nullopt;
}

void FormatLlistat::editHeader(const std::optional<FormatHeader>& format) {
    station().attempt([&] {
        FormatAlta dialog(m_context, format);
        // The number is asked of the dialog while it still exists, so that the reloaded list lands
        // on the format just added or modified.
        if (dialog.exec() == Accepted)
            load(dialog.number());
    });
}

void FormatLlistat::openElements(const std::optional<FormatHeader>& format) {
    if (format)
        station().attempt([&] { FormatAcces(m_context, format->Id).exec(); });
}

} // namespace brivol::formats
