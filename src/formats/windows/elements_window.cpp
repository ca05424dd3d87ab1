/*
 * Shows the elements of a format in two lists and runs the commands on the tab that is shown. The
 * store is the source of truth: after each change load() reads the whole format again into
 * m_format and refills both lists, selecting by key since row numbers may shift. The settings of
 * the body live in their own panel, which load() leaves alone; showBody() overwrites them and
 * saveBody() stores them.
 */
#include "formats/windows/elements_window.h"

#include "common/text.h"
#include "formats/format_editing.h"
#include "formats/measures.h"
#include "formats/windows/align_dialog.h"
#include "formats/windows/body_panel.h"
#include "formats/windows/command_list.h"
#include "formats/windows/copy_dialog.h"
#include "formats/windows/element_editor.h"
#include "ui/cursors.h"
#include "ui/icons.h"

#include <QTabBar>
#include <QTabWidget>

namespace brivol::formats {
namespace {

// Position of the copy button on the toolbar, by which tabChanged() finds it again.
constexpr int copyButton = 6;

} // namespace

FormatAcces::FormatAcces(const DesignContext& context, int Id)
    : DesignerWindow(context, "FormatAcces"), m_id(Id), m_commands(new CommandBar), TbFormat(new QTabWidget),
      m_body(new BodyPanel(station())) {
    const ui::BusyCursor busy;
    addCommands();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_commands);
    layout->addWidget(TbFormat);
    TbFormat->setObjectName("TbFormat");
    // The page has to be the first tab, as section() takes index 0 for it.
    TbFormat->addTab(makeTab(Section::Page), u'&' + text(Text::DocumentFormat));
    TbFormat->addTab(makeTab(Section::Body), u'&' + text(Text::DocumentBody));
    connect(TbFormat, &QTabWidget::currentChanged, this, &FormatAcces::tabChanged);
    connect(m_body, &BodyPanel::colourChosen, this, &FormatAcces::saveBody);
    resize(940, 600);

    // The lists must exist by now, and the body and the title are taken from the format read here.
    // No row has been chosen yet, so the key is 0.
    load(0);
    showBody();
    setWindowTitle(m_format.header.Nom);
}

void FormatAcces::addCommands() {
    const auto ofElement = [this](Text word) { return text(word) + u' ' + text(Text::Partition); };
    m_commands->addCommand(1, "document-new", ofElement(Text::NewFeminine), u'A', [this] { AFEGIR(); });
    m_commands->addCommand(2, "document-edit", ofElement(Text::Modify), u'M', [this] { MODIFICAR(); });
    m_commands->addCommand(3, "edit-delete", ofElement(Text::Delete), u'E', [this] { BORRAR(); });
    m_commands->addCommand(5, "transform-move", ofElement(Text::Align), u'L', [this] { ALINIAR(); });
    // Added as a plain button, so no letter runs it.
    m_commands->addButton(copyButton, ui::icon("edit-copy"), text(Text::CopyOf),
                          [this] { copyFromAnother(); });
    m_commands->addCommand(8, "application-exit", text(Text::Close), u'S', [this] { SORTIR(); });
}

QWidget* FormatAcces::makeTab(Section section) {
    const bool isPage = section == Section::Page;
    std::vector<ui::GridColumn> columns{
        {.caption = text(Text::Name), .width = isPage ? 260 : 350},
        {.caption = text(Text::Line), .width = 65, .alignment = Qt::AlignRight},
        {.caption = text(Text::Column), .width = 70, .alignment = Qt::AlignRight},
        {.caption = text(Text::Type), .width = 260}};
    // Only elements of the page have a font of their own to show; those of the body take the
    // body's.
    if (isPage) {
        columns.push_back({.caption = text(Text::Font), .width = 120});
        columns.push_back({.caption = text(Text::Size), .width = 65, .alignment = Qt::AlignRight});
    }
    m_lists[int(section)] = new CommandList(station(), isPage ? "SgFormat" : "SgCos", std::move(columns),
                                            *m_commands, [this] { MODIFICAR(); });
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(m_lists[int(section)], 1);
    if (!isPage)
        layout->addWidget(m_body);
    return tab;
}

void FormatAcces::activated() {
    list().setFocus();
}

bool FormatAcces::mayClose() {
    // The first failure finds the flag false, returns that to refuse, and sets it. At the next
    // failure the old value is true, so the window closes without storing the settings.
    return saveBody() || std::exchange(m_closingRefused, true);
}

void FormatAcces::keyPressEvent(QKeyEvent* event) {
    // With the focus on the tabs, letters run commands from here. The lists pass their letters on
    // themselves, and in other controls a letter is ordinary input.
    if (focusWidget() != TbFormat->tabBar())
        DesignerWindow::keyPressEvent(event);
    else
        m_commands->runTyped(*event);
}

void FormatAcces::MODIFICAR() {
    // An element without a title is not opened. Enter and a double click in the lists come here
    // too.
    if (const std::optional<Element> element = selected(); element && !element->Titol.isEmpty())
        edit(element);
}

void FormatAcces::BORRAR() {
    const std::optional<Element> element = selected();
    if (!element || !confirmDeletion(text(Text::DeleteCheckTitle), Text::FeminineArticle, Text::Partition,
                                     element->Titol))
        return;
    // Taken before the deletion, as load() rebuilds the rows. Deleting the fourth row thus selects
    // the one that was third.
    const RowKey previous = list().key(list().currentRow() - 1);
    station().attempt([&] {
        removeElement(m_context.store, m_context.kind, section(), element->IdAuto);
        load(previous);
    });
}

void FormatAcces::ALINIAR() {
    // The settings must be stored first, because showBody() below replaces the panel's contents
    // with what the store has.
    if (!saveBody())
        return;
    station().attempt([this] {
        FormatAliniar dialog(m_context, m_id, section());
        // The lists follow each move while the dialog is still open. This has its own attempt(),
        // since an exception must not pass out of a slot through Qt.
        connect(&dialog, &FormatAliniar::moved, this, [this] {
            station().attempt([this] {
                load(list().currentKey());
                showBody();
            });
        });
        dialog.exec();
    });
}

void FormatAcces::copyFromAnother() {
    if (FormatCopiar(m_context, m_id).exec() == Accepted)
        station().attempt([this] { load(list().currentKey()); });
}

void FormatAcces::edit(const std::optional<Element>& element) {
    // The editor gets the body as the panel has it now, even if not stored yet, so its sample
    // matches the screen.
    FormatPartida editor(m_context, {m_format.header, m_body->entered(), section(), element}, m_colours);
    if (editor.exec() == Accepted)
        station().attempt([&] { load(editor.storedKey()); });
}

Section FormatAcces::section() const {
    return TbFormat->currentIndex() == 0 ? Section::Page : Section::Body;
}

std::optional<Element> FormatAcces::selected() const {
    const std::vector<Element>& elements = m_format.elements(section());
    // A key that is in none of the section's elements, as in an empty list, gives nothing.
    const auto found = std::ranges::find(elements, list().currentKey(), &Element::IdAuto);
    return found == elements.end() ? std::nullopt : std::optional(*found);
}

void FormatAcces::tabChanged() {
    // Copies go to the page, so the button is off while the body is shown.
    m_commands->button(copyButton)->setEnabled(section() == Section::Page);
    list().setFocus();
}

void FormatAcces::load(RowKey key) {
    m_format = requireFormat(m_context.store, m_context.kind, m_id);
    // Only the tab in view goes to `key`; the hidden one stays on its own current element.
    for (const Section each : {Section::Page, Section::Body})
        showElements(each, each == section() ? key : m_lists[int(each)]->currentKey());
}

void FormatAcces::showElements(Section section, RowKey key) {
    const QChar separator = station().decimalSeparator();
    CommandList& grid = *m_lists[int(section)];
    std::vector<ui::GridRow> rows;
    for (const Element& element : m_format.elements(section)) {
        // Elements of the page without a title are left out of the list, though they remain in
        // m_format.
        if (section == Section::Page && element.Titol.isEmpty())
            continue;
        // A size of 0 is shown as an empty cell.
        const QString size = element.Temany > 0 ? QString::number(element.Temany) : QString();
        rows.push_back(
            {element.IdAuto,
             {element.Titol, measureText(element.LiniaInicial, separator),
              measureText(element.ColumnaInicial, separator), element.Tipus, element.TipusLletre, size}});
        // Six cells are filled above, but the list of the body has four columns, so its rows lose
        // the font and the size.
        rows.back().cells.resize(grid.columnCount());
    }
    grid.showRows(std::move(rows), key);
}

void FormatAcces::showBody() {
    // A format without a descriptor shows default settings, disabled so that they cannot be
    // edited.
    m_body->load(m_format.descriptor.value_or(BodyDescriptor()));
    m_body->setEnabled(m_format.descriptor.has_value());
}

bool FormatAcces::saveBody() {
    // Input still being typed has to be settled before isChanged() is asked. With nothing changed
    // the result is true and the store is not touched.
    validatePendingInput();
    return !m_body->isChanged() || station().attempt([this] {
        const BodyDescriptor body = m_body->entered();
        updateDescriptor(m_context.store, m_context.kind, body);
        // Loads the stored values back, so that later changes are compared with them.
        m_body->load(body);
    });
}

} // namespace brivol::formats
