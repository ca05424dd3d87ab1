/*
 * Builds the tab on which a classification is set up for printing and turns its controls into a
 * PrintRequest. The constructor creates the widgets; load() must follow, because it fills the
 * subdivision list and applies the preset. Each choose() leads to documentChosen(), which enables,
 * resets and refills the controls for that document, so values to be kept are set after it.
 * m_groups switches captions, formats and orders between individuals and groups, and m_categories
 * holds the categories that become the sections of the request.
 */
#include "printing/windows/classifications_tab.h"

#include "common/names.h"
#include "common/text.h"
#include "printing/captions.h"
#include "printing/choices.h"
#include "ui/icons.h"
#include "ui/tool_bar.h"

#include <QComboBox>
#include <QFormLayout>

namespace brivol::printing {
namespace {

constexpr std::array kinds{DocumentKind::Individual, DocumentKind::Aparells, DocumentKind::Equips,
                           DocumentKind::Jutgesses};
constexpr int groupsButton = 1;

void refill(QComboBox& list, const QStringList& items) {
    list.clear();
    list.addItems(items);
}

/// Chooses the item at `index`, or the first when there is no such item.
void chooseItem(QComboBox& list, int index) {
    // findText() and a preset converted to an index can both give -1, which ends here as item 0.
    // With three items, 2 stays 2 while 3 and -1 become 0.
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : 0);
}

} // namespace

ClassificationsTab::ClassificationsTab(ui::Desktop& desktop, classification::PrintPreset preset)
    : DocumentTab(desktop, ""), m_preset(std::move(preset)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(makeDocumentGroup(), 0, 0);
    grid->addWidget(makeSummaryGroup(), 0, 1);
    grid->addWidget(makePresentationGroup(), 1, 0, 1, 2);
    grid->addWidget(ui::makeLabel("LbFormat", formatHeading(state().Idioma), &formats()), 2, 0, 1, 2);
    grid->addWidget(&formats(), 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

QString ClassificationsTab::title() const {
    return text(state().ModeConsulta ? Text::Query : Text::Classification);
}

QWidget* ClassificationsTab::makeDocumentGroup() {
    LbClas = ui::makeLabel("LbClas");
    QFont larger = LbClas->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    larger.setBold(true);
    LbClas->setFont(larger);
    TbClas = new ui::ToolBar("TbClas");
    TbClas
        ->addButton(groupsButton, ui::icon("group"), {},
                    [this] { station().attempt([this] { TbClas_ButtonClick(); }); })
        ->setEnabled(state().Composicio == Composition::Both);
    auto* heading = new QHBoxLayout;
    heading->addWidget(LbClas, 1);
    heading->addWidget(TbClas);

    auto* column = new QVBoxLayout;
    column->addLayout(heading);
    column->addLayout(makeOptions("OpClas", kinds));

    auto* boxes = new QGridLayout;
    for (const Apparatus apparatus : allApparatus) {
        // Apparatus values count from 1, the boxes from 0, three to a row: value 5 gives index 4,
        // which is row 1, column 1.
        const int index = int(apparatus) - 1;
        ChAparell[apparatus] =
            ui::makeCheckBox(ui::indexedName("ChAparell", index), text(namesOf(apparatus).name));
        ChAparell[apparatus]->setIcon(ui::apparatusIcon(apparatus));
        boxes->addWidget(ChAparell[apparatus], index / 3, index % 3);
    }
    column->addSpacing(6);
    column->addLayout(boxes);
    return ui::makeGroup("FrClas", title(), column);
}

QWidget* ClassificationsTab::makeSummaryGroup() {
    auto* column = new QVBoxLayout;
    for (const char* name : {"LbCate", "LbClub", "LbNum", "LbMGim", "LbPorta", "LbMNota"}) {
        QLabel* line = m_summary.emplace_back(ui::makeLabel(name));
        line->setWordWrap(true);
        column->addWidget(line);
    }

    ChCate = ui::makeCheckBox(
        "ChCate", text(Text::Classification) + u' ' + text(Text::For) + u' ' + text(Text::Category), [this] {
            // The picker opens only if the categories could be read and the box is now ticked;
            // unticking just empties m_categories.
            if (station().attempt([this] { setPerCategory(ChCate->isChecked()); }) && ChCate->isChecked())
                pickCategories();
        });
    ChCate->setCursor(Qt::PointingHandCursor);
    BtCate = ui::makeButton("BtCate", u'&' + text(Text::Select), [this] { pickCategories(); });
    auto* perCategory = new QHBoxLayout;
    perCategory->addWidget(ChCate);
    perCategory->addStretch();
    perCategory->addWidget(BtCate);
    column->addStretch();
    column->addLayout(perCategory);
    return ui::makeGroup(
        "FrOp", withoutAccessKey(text(Text::OptionsMenu)) + u' ' + text(Text::Of) + u' ' + title(), column);
}

QWidget* ClassificationsTab::makePresentationGroup() {
    auto* form = new QFormLayout;
    const auto add = [&](const QString& name, const QString& caption) {
        QComboBox* list = makeList("Cb" + name);
        m_labels[list] = ui::makeLabel("Lb" + name, caption);
        form->addRow(m_labels[list], list);
        return list;
    };
    CbSub = add("Sub", text(Text::Subdivision));
    CbValor = add("Valor", text(Text::ApparatusValueShownAs) + " :");
    CbDif = add("Dif", withoutAccessKey(text(Text::DifferentialCommand)));
    CbOrdre = add("Ordre", text(Text::OrderListing) + " :");
    CbValor->addItems(valueCaptions(state()));
    return ui::makeGroup("FrPres",
                         withoutAccessKey(text(Text::OptionsMenu)) + u' ' + text(Text::Of) + u' ' +
                             text(Text::Presentation),
                         form);
}

void ClassificationsTab::load() {
    // Groups stay on if the state already asks for them; the preset can only add them. This comes
    // before showMode() and choose(), which both read m_groups.
    m_groups = m_groups || m_preset.Conjunt;
    showMode();
    refillPlaceLimit(station().competition(), station().state());

    // Without subdivisions the list gets one item that has no data. Otherwise 0 goes first:
    // subdivisions 1 and 2 are listed as 0, 1, 2, each carrying its number as item data. Items are
    // appended without clearing CbSub, so load() is to run once per tab.
    std::vector<int> subdivisions = BUSCARSUBROT(station().competition(), state());
    if (subdivisions.empty())
        CbSub->addItem(subdivisionCaption(std::nullopt, state().Idioma));
    else
        subdivisions.insert(subdivisions.begin(), 0);
    for (const int subdivision : subdivisions)
        CbSub->addItem(subdivisionCaption(subdivision, state().Idioma), subdivision);

    setPerCategory(m_groups || state().RanquinPerCategoria);
    applyPreset();
}

void ClassificationsTab::applyPreset() {
    // choose() comes first because documentChosen() refills the lists and resets the boxes, which
    // would wipe out what is set below.
    choose(m_preset.kind);
    if (m_preset.apparatus) {
        for (const Apparatus apparatus : allApparatus)
            ChAparell[apparatus]->setChecked(apparatus == m_preset.apparatus);
    }
    if (CbValor->isEnabled())
        chooseItem(*CbValor, int(m_preset.value));
    // The preset's orders count from 1, so order 2 selects index 1; 0 becomes -1 and falls back to
    // the first item.
    chooseItem(*CbOrdre, int(m_preset.order) - 1);
    chooseItem(*CbDif, CbDif->findText(m_preset.reference));
}

void ClassificationsTab::activated() {
    PRESENTAROPCIONSALFORMULARI();
    DocumentTab::activated();
}

void ClassificationsTab::documentChosen() {
    const bool byApparatus = m_kind == DocumentKind::Aparells;
    const bool judges = m_kind == DocumentKind::Jutgesses;
    // A disabled list goes back to its first item, so that request() does not pass on a choice
    // made for an earlier document.
    const auto enable = [this](QComboBox* list, bool enabled) {
        list->setEnabled(enabled);
        m_labels[list]->setEnabled(enabled);
        if (!enabled)
            chooseItem(*list, 0);
    };
    enable(CbValor, !byApparatus && !judges);
    enable(CbDif, !judges);
    enable(CbSub, !judges && !state().ModeConsulta);
    for (QCheckBox* box : ChAparell) {
        box->setEnabled(byApparatus);
        box->setChecked(byApparatus);
    }
    refill(*CbOrdre, orderCaptions(m_kind, state(), m_groups));
    // Item 0 stands for no named reference: request() sets reference only for an index above 0.
    refill(*CbDif, {text(Text::AccordingToClassification)});
    CbDif->addItems(referenceNames(station().competition(), state(), m_kind, m_groups));
}

// For Individual and Aparells the whole choice is made again, since formats, orders and references
// are looked up with m_groups. For Jutgesses only the caption of the first order changes. Turning
// groups on also forces printing per category, as showMode() has disabled the box, and the picker
// opens so that the categories can be narrowed down.
void ClassificationsTab::TbClas_ButtonClick() {
    m_groups = !m_groups;
    showMode();
    if (m_kind == DocumentKind::Individual || m_kind == DocumentKind::Aparells)
        choose(m_kind);
    else if (m_kind == DocumentKind::Jutgesses)
        CbOrdre->setItemText(0, LbClas->text());
    if (m_groups && !ChCate->isChecked()) {
        setPerCategory(true);
        pickCategories();
    }
}

void ClassificationsTab::showMode() {
    LbClas->setText(documentCaption(DocumentKind::Individual, state(), m_groups));
    optionOf(DocumentKind::Individual).setText(LbClas->text());
    TbClas->setTip(groupsButton,
                   text(Text::Classification) + u' ' + text(m_groups ? Text::Individual : Text::Ensembles));
    ChCate->setEnabled(!m_groups);
}

// Rebuilds the choices each time, so earlier ticks are lost. They are emptied before the lookup:
// if that throws, none remain, and request() then switches printing per category off.
void ClassificationsTab::setPerCategory(bool on) {
    ChCate->setChecked(on);
    BtCate->setEnabled(on);
    m_categories = {};
    if (on)
        m_categories = Choices(categoriesOf(station().competition()));
}

void ClassificationsTab::pickCategories() {
    ImCate(m_desktop, ImCate::Use::Categories, ChCate->text(), text(Text::Categories), m_categories).exec();
    emit picked();
}

// Only removes ticks, and none when CategoriaSeleccio is empty. With entries A, B and C and a
// filter of B, A and C are cleared while B keeps the tick it had.
void ClassificationsTab::PRESENTAROPCIONSALFORMULARI() {
    showCount(state().NumClassificats);
    if (!state().CategoriaSeleccio)
        return;
    // The options may name a category group, and the filter then holds its categories.
    std::set<QString, NameLess> wanted(state().FiltreGimnastes.categories.begin(),
                                       state().FiltreGimnastes.categories.end());
    wanted.insert(*state().CategoriaSeleccio);
    for (int index = 0; index < m_categories.entries.size(); ++index) {
        if (!wanted.contains(m_categories.entries[index]))
            m_categories.chosen[index] = false;
    }
}

// Lines and labels are matched by position. at() throws if there are more lines than labels;
// labels beyond the last line keep their old text.
void ClassificationsTab::showCount(int gymnasts) {
    const QStringList lines = optionSummary(state(), gymnasts);
    for (int line = 0; line < lines.size(); ++line)
        m_summary.at(line)->setText(lines[line]);
}

PrintRequest ClassificationsTab::request() {
    if (m_categories.entries.isEmpty())
        setPerCategory(false);

    PrintRequest request = basicRequest(CbOrdre->currentIndex());
    if (ChCate->isChecked())
        request.sections = m_categories.chosenEntries();
    request.value = classification::ShownValue(CbValor->currentIndex());
    if (CbDif->currentIndex() > 0)
        request.reference = CbDif->currentText();
    std::ranges::copy_if(allApparatus, std::back_inserter(request.apparatus),
                         [this](Apparatus apparatus) { return ChAparell[apparatus]->isChecked(); });
    // The single item of a competition without subdivisions has no data, and subdivision is then
    // left unset; 0 is a real value and is passed on.
    if (const QVariant subdivision = CbSub->currentData(); subdivision.isValid())
        request.subdivision = subdivision.toInt();
    return request;
}

} // namespace brivol::printing
