/*
 * Builds the tab that edits the list pane's layout and moves its values between the widgets, a
 * form and the store. `m_form` keeps the form last shown or saved, and with it two values that
 * form() reads from no widget: whether the list is one of teams, and the background colour. fill()
 * brings stored rows in through showForm(); form() gathers the widgets into a copy of `m_form`,
 * which saveAndApply() stores before it writes the settings and emits applied(). The constructor
 * shows the settings alone, so the rows wait for fill().
 */
#include "scoreboard/windows/list_layout_tab.h"

#include "common/text.h"
#include "scoreboard/layout_editing.h"
#include "scoreboard/windows/layout_grid.h"
#include "scoreboard/windows/list_format_grid.h"
#include "scoreboard/windows/panel_look.h"
#include "ui/controls.h"
#include "ui/line_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>

namespace brivol::scoreboard {
namespace {

// In the form that colourOf() reads, red in the lowest byte and green in the next: 32768 is
// 0x8000, a green of 128, and 255 is full red.
constexpr int green = 32768, red = 255;

} // namespace

ListLayoutTab::ListLayoutTab(Workstation& station, bool teams, QWidget* parent)
    : QWidget(parent), m_station(station), m_form{.teams = teams} {
    const auto t = [&](Text id) { return station.text(id); };
    auto* layout = new QGridLayout(this);

    // The heading elements, and under their captions the free text, beside its row.
    m_SgLlistat = new LayoutGrid(station.prompts(), station.locale(), listElementGridTable());
    m_SgLlistat->setObjectName("SgLlistat");
    m_TxPrede = new ui::LineEdit("TxPrede", freeTextLength);
    m_TxPrede->setSelectOnFocus(true);
    m_SgLlistat->fitRows(7);
    auto* headings = new RowCaptions(*m_SgLlistat, "LbObjecLL",
                                     {"Logo " + t(Text::Apparatus), "1 Sub/Rot", "2 Sub/Rot",
                                      t(Text::CategoryCaption), t(Text::LineElement), t(Text::Competition)});
    headings->add(m_TxPrede);
    layout->addWidget(headings, 0, 0, Qt::AlignTop);
    layout->addWidget(m_SgLlistat, 0, 1);

    // The list body, the initials and the flags.
    m_SgLlistat2 = new LayoutGrid(station.prompts(), station.locale(), listFormatGridTable());
    m_SgLlistat2->setObjectName("SgLlistat2");
    QStringList formatRows{t(Text::Listing).toUpper()};
    if (!teams)
        formatRows << t(Text::Initials) + ' ' + t(Text::Federation);
    formatRows << t(Text::Flags);
    m_SgLlistat2->fitRows(m_form.teams ? 2 : 3);
    layout->addWidget(new RowCaptions(*m_SgLlistat2, "LbObjecLL2", formatRows), 1, 0, Qt::AlignTop);
    layout->addWidget(m_SgLlistat2, 1, 1);
    // The button is made further down: the lambda reads the member when a colour is chosen, not
    // here.
    for (LayoutGrid* grid : {m_SgLlistat, m_SgLlistat2})
        connect(grid, &LayoutGrid::colourChosen, this, [this] { m_BtAplicarLlist->setFocus(); });

    // The widths of the list's columns, in per cent, with their sum.
    auto* widths = new QGridLayout;
    const Text captions[] = {Text::Ranking, Text::Name, Text::Team, Text::Results};
    for (int box = 0; box < 4; ++box) {
        m_LbAmpla[box] = ui::makeLabel(ui::indexedName("LbAmpla", box), t(captions[box]));
        m_TxPercent[box] = new ui::LineEdit(ui::indexedName("TxPercent", box), 3);
        m_TxPercent[box]->setFilter(ui::digitsAnd(), &station.prompts());
        m_TxPercent[box]->setSelectOnFocus(true);
        m_TxPercent[box]->setWidthInCharacters(3);
        m_LbPer[box] = ui::makeLabel(ui::indexedName("LbPer", box), "%");
        // percentChanged() writes to `m_sum` and `m_percent` and reads the other boxes, so no box
        // may be given a text before all of these exist.
        connect(m_TxPercent[box], &QLineEdit::textChanged, this, [this, box] { percentChanged(box); });
        widths->addWidget(m_TxPercent[box], 1, 2 * box);
        widths->addWidget(m_LbPer[box], 1, 2 * box + 1);
    }
    // A list of teams has no club column: the team's name and the result stand one place to the left.
    const std::vector<int> shownCaptions = teams ? std::vector{0, 2, 3} : std::vector{0, 1, 2, 3};
    for (int place = 0; place < int(shownCaptions.size()); ++place)
        widths->addWidget(m_LbAmpla[shownCaptions[place]], 0, 2 * place, 1, 2);
    // The unused caption still goes into the layout, which gives it a parent to own it. Box 1 now
    // stands under the team's caption and box 2 under the result's; box 3 is hidden and left out
    // of the sum.
    if (teams) {
        widths->addWidget(m_LbAmpla[1], 0, 2, 1, 2);
        m_LbAmpla[1]->hide();
        m_TxPercent[3]->hide();
        m_LbPer[3]->hide();
    }
    m_sum = ui::makeLabel("Label1(4)", "0");
    m_percent = ui::makeLabel("Label1(0)", "%");
    // Each box takes two columns, itself and its per cent sign: the equals sign goes to column 6
    // for teams, where the hidden box 3 takes no room, and to column 8 otherwise.
    const int after = 2 * (teams ? 3 : 4);
    widths->addWidget(ui::makeLabel("Label3", "="), 1, after);
    widths->addWidget(m_sum, 1, after + 1);
    widths->addWidget(m_percent, 1, after + 2);
    widths->setColumnStretch(after + 3, 1);
    layout->addLayout(widths, 2, 1);

    // The pane's background, the paging and its switches, and the tab's Save and Apply.
    auto* settings = new QGridLayout;
    m_SpCFontLl = new BackgroundSwatch("SpCFontLl", station.prompts(), *m_SgLlistat);
    connect(m_SpCFontLl, &BackgroundSwatch::colourChosen, this, [this] {
        // form() does not ask the swatch for its colour, so a choice that is not noted here would
        // not be saved.
        m_form.SpCFontLl = m_SpCFontLl->colour();
        m_BtAplicarLlist->setFocus();
    });
    QLabel* background = ui::makeLabel("LbFonsLl", t(Text::BackgroundColour));
    m_TxPan = new QComboBox;
    m_TxPan->setObjectName("TxPan");
    connect(m_TxPan, &QComboBox::activated, this, [this] { m_BtAplicarLlist->setFocus(); });
    QLabel* paging = ui::makeLabel("LbPan", "s. " + t(Text::PagingInterval));
    m_ChSiCat = ui::makeCheckBox("ChSiCat", t(Text::GoOnToNextCategory));
    m_ChCentrar = ui::makeCheckBox("ChCentrar", t(Text::CentreList));
    m_BtAplicarLlist =
        ui::makeButton("BtAplicarLlist", t(Text::Save) + " &" + t(Text::And) + ' ' + t(Text::Apply),
                       [this] { saveAndApply(); });
    settings->addWidget(m_SpCFontLl, 0, 0);
    settings->addWidget(background, 0, 1);
    settings->addWidget(m_TxPan, 1, 0);
    settings->addWidget(paging, 1, 1);
    settings->addWidget(m_ChSiCat, 2, 0, 1, 2);
    settings->addWidget(m_ChCentrar, 3, 0, 1, 2);
    settings->setColumnStretch(2, 1);
    settings->addWidget(m_BtAplicarLlist, 3, 3);
    layout->addLayout(settings, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(2, 1);

    showSettings(readListSettings(station.settings()));
    // No box has changed yet, so the sum has neither its value nor its colour until this call.
    percentChanged(0);
}

// The rows go into a copy that starts from what the tab holds, so a value that they do not set
// stays. When the read throws, showForm() is not reached.
void ListLayoutTab::fill() {
    ListLayoutForm form = this->form();
    fillListForm(form, readLayout(m_station.folder(), m_station.access(), LayoutTable::Llistats));
    showForm(form);
}

// Each width that changes runs percentChanged(), which adds up new and old texts until the last
// box is set; the final change leaves the right sum.
void ListLayoutTab::showForm(const ListLayoutForm& form) {
    m_form = form;
    m_SgLlistat->load(elementGridRows(form.SgLlistat));
    m_SgLlistat2->load(formatGridRows(form.SgLlistat2));
    m_TxPrede->setText(form.TxPrede);
    for (int box = 0; box < 4; ++box)
        m_TxPercent[box]->setText(form.TxPercent[box]);
    m_SpCFontLl->setColour(form.SpCFontLl);
}

ListLayoutForm ListLayoutTab::form() {
    ListLayoutForm form = m_form;
    // A row still being typed has to be committed before records() is read, which is why form() is
    // not const.
    for (LayoutGrid* grid : {m_SgLlistat, m_SgLlistat2})
        grid->commitRow();
    form.SgLlistat = elementLayoutRows(m_SgLlistat->records());
    form.SgLlistat2 = listFormatRows(m_SgLlistat2->records());
    form.TxPrede = m_TxPrede->text();
    for (int box = 0; box < 4; ++box)
        form.TxPercent[box] = m_TxPercent[box]->text();
    return form;
}

ListSettings ListLayoutTab::settings() const {
    // Read from the text of the choice, not its index, since a stored time can shift the indexes;
    // without a choice it is 0.
    return {.TxPan = m_TxPan->currentText().toInt(),
            .ChSiCat = m_ChSiCat->isChecked(),
            .ChCentrar = m_ChCentrar->isChecked()};
}

void ListLayoutTab::showSettings(const ListSettings& settings) {
    // Up to ten seconds one by one, then by fives; a stored time that they lack is added in its place.
    const TimeChoices paging =
        withStored(secondsChoices(1, 10, 1) + secondsChoices(15, 60, 5), QString::number(settings.TxPan));
    m_TxPan->clear();
    m_TxPan->addItems(paging.choices);
    // Setting the index in code does not emit activated(), so the focus stays where it is. A
    // stored 12, for example, stands between 10 and 15.
    m_TxPan->setCurrentIndex(paging.shown);
    m_ChSiCat->setChecked(settings.ChSiCat);
    m_ChCentrar->setChecked(settings.ChCentrar);
}

bool ListLayoutTab::saveAndApply() {
    ListLayoutForm typed = form();
    const ListSettings values = settings();
    LayoutRows stored;
    if (!m_station.attempt([&] {
            Database store = openLayoutStore(m_station.folder(), m_station.access());
            stored = saveListLayout(store, typed);
        }))
        return false;
    // The settings only once the rows are stored, so that a failure leaves both as they were.
    writeListSettings(m_station.settings(), values);
    // From here on the saved form is the one that form() starts from, and it is in place before
    // applied() reaches its receivers.
    m_form = typed;
    m_TxPrede->setText(typed.TxPrede);
    emit applied(stored);
    return true;
}

// The switches keep their state, and whatever else was typed is saved too, even without a ratio.
// When the save fails, the built-in values stay in the tab unsaved.
bool ListLayoutTab::restoreBuiltIn(std::optional<Ratio> ratio) {
    if (ratio) {
        ListLayoutForm form = this->form();
        putBuiltInList(form, *ratio);
        showForm(form);
    }
    ListSettings values = settings();
    values.TxPan = builtInPaging;
    showSettings(values);
    return saveAndApply();
}

void ListLayoutTab::percentChanged(int box) {
    int sum = 0;
    // Widths of 10, 40, 30 and 20 give 100 and turn green. For teams the same boxes give 80, in
    // red, because the fourth does not count.
    for (int each = 0; each < (m_form.teams ? 3 : 4); ++each)
        sum += m_TxPercent[each]->text().toInt();
    m_sum->setText(QString::number(sum));
    QPalette palette = m_sum->palette();
    palette.setColor(QPalette::WindowText, colourOf(sum == 100 ? green : red));
    m_sum->setPalette(palette);
    m_percent->setPalette(palette);
    // An emptied box already counted as 0 in the sum. Setting the text runs this method once more
    // through textChanged, and that call finds the box filled and goes no further.
    if (m_TxPercent[box]->text().isEmpty())
        m_TxPercent[box]->setText("0");
}

} // namespace brivol::scoreboard
