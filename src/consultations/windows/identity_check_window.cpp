/*
 * Lists the gymnasts' entries of a consultation's work file in an editable grid and stores each
 * correction, if asked also in the source competition. An edited cell passes checkCell, which
 * plans the write to the source, and then store, which writes the work file first and the source
 * after it; m_writeBack and m_codeCorrection carry the plan from one to the other. The search, the
 * exclusion switch, the refresh and the closing check commit the row being edited before they go
 * on. The group colours follow the codes, so they are worked out again after a read and after a
 * stored code change.
 */
#include "consultations/windows/identity_check_window.h"

#include "common/text.h"
#include "data/schema.h"
#include "ui/controls.h"
#include "ui/cursors.h"
#include "ui/units.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

namespace brivol::consultations {

namespace {

const QColor markedBackground(255, 224, 192);
const QColor groupText(0, 0, 128);
// In pixels. The height alone is fixed here; fitGrid adds up the width from the columns.
constexpr int gridHeight = 420;

// CheckColumn values are used directly as grid column numbers, so the column list in setUpGrid has
// to keep the order of the enumerators.
int at(CheckColumn column) {
    return int(column);
}

/// Gives a button the width of the widest of its captions, so that the buttons beside it stay where they
/// are when it changes.
void holdWidthFor(QPushButton& button, const QStringList& otherCaptions) {
    // A size hint holds for the caption the button has at that moment, so each caption is put in
    // to be measured and the first one is restored afterwards.
    const QString caption = button.text();
    int widest = button.sizeHint().width();
    for (const QString& other : otherCaptions) {
        button.setText(other);
        widest = std::max(widest, button.sizeHint().width());
    }
    button.setText(caption);
    button.setMinimumWidth(widest);
}

// Relies on the enumerators from Cognoms to Fed being adjacent: name, code, birth date, category,
// club and federation. Exclou lies before them, so excluding a row stays in the work file.
bool writesBack(CheckColumn column) {
    return column >= CheckColumn::Cognoms && column <= CheckColumn::Fed;
}

} // namespace

ConsulControl::ConsulControl(ui::Desktop& desktop, Database& work, const Listing& listing,
                             const ConsultationOptions& options)
    : Window(desktop, "ConsulControl"), m_work(work), m_listing(listing), m_options(options),
      SgGim(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(text(Text::Correct) + ' ' + text(Text::Query));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setUpGrid();

    BtControl = ui::makeButton("BtControl", text(Text::Correct), [this] { BuscarErrors(); });
    // Wide enough for the count that the search shows.
    holdWidthFor(*BtControl, {text(Text::Correct) + " 88888/88888"});
    BtExclou = ui::makeButton("BtExclou", text(Text::ExcludeAll), [this] { excludeAll(); });
    holdWidthFor(*BtExclou, {text(Text::ExcludeNone)});
    BtRefreah = ui::makeButton("BtRefreah", text(Text::Refresh), [this] { refresh(); });
    BtSortir = ui::makeButton("BtSortir", text(Text::Continue), [this] { accept(); });
    ChDades = ui::makeCheckBox("ChDades", text(Text::Modify) + ' ' + text(Text::Competitions),
                               [this] { modifyClicked(); });
    setEnterButton(BtSortir);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtControl);
    buttons->addWidget(BtExclou);
    buttons->addWidget(BtRefreah);
    buttons->addSpacing(12);
    buttons->addWidget(ChDades);
    buttons->addStretch(1);
    buttons->addWidget(BtSortir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SgGim, 1);
    layout->addLayout(buttons);
    // The window takes its size from its contents and cannot be resized, so the size that fitGrid
    // gives the grid decides that of the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes before the first read, so that the rows are listed with the codes given here. The
    // result is kept because checkCell has to tell a provisional code from one that the source may
    // know.
    station().attempt([&] { m_provisional = giveProvisionalCodes(m_work); });
    read(false);
    fitGrid();
}

void ConsulControl::setUpGrid() {
    SgGim->setObjectName("SgGim");
    const auto width = [this](int twips, const QString& caption) {
        return SgGim->widthFitting(ui::pixelsFromTwips(twips), caption);
    };
    // Only English has room for the whole caption.
    const QString birth = station().state().Idioma == Language::English
                              ? text(Text::BirthDate)
                              : text(Text::BirthDate).left(10) + '.';
    // The names and the teams widen for the longest of them, up to half as much again.
    const auto widened = [&](int twips, Text caption, const QString& field) {
        // Stays empty if the query fails; the width then rests on the caption and the base width.
        QString longest;
        Workstation::attemptQuietly([&] { longest = longestText(m_work, field); });
        // For the names, 2410 twips may grow to 2410 * 3 / 2 = 3615. The outer max comes last, so
        // a caption that needs more than this limit still gets its width.
        return std::max(width(twips, text(caption)),
                        std::min(width(twips, longest), ui::pixelsFromTwips(twips * 3 / 2)));
    };
    std::vector<ui::GridColumn> columns{
        {.field = "Competicio",
         .caption = text(Text::Competition),
         .width = width(2000, text(Text::Competition)),
         .editable = false},
        {.field = "Exclou",
         .kind = ui::CellKind::Check,
         .width = ui::pixelsFromTwips(500),
         .alignment = Qt::AlignCenter},
        {.field = "Cognoms",
         .caption = text(Text::GymnastName),
         .width = widened(2410, Text::GymnastName, "Cognoms"),
         .maxLength = entryNameSize},
        {.field = "Licencia",
         .caption = text(Text::Code),
         .kind = ui::CellKind::Integer,
         .width = width(750, text(Text::Code)),
         .alignment = Qt::AlignRight},
        {.field = "Dataneix", .caption = birth, .kind = ui::CellKind::Date, .width = width(1000, birth)},
        {.field = "Categoria",
         .caption = text(Text::Category),
         .width = width(1300, text(Text::Category)),
         .maxLength = 255},
        {.field = "Club",
         .caption = text(Text::Team),
         .width = widened(1700, Text::Team, "Club"),
         .maxLength = 255},
        {.field = "Fed",
         .caption = text(Text::Federation),
         .width = width(850, text(Text::Federation)),
         .maxLength = 255},
        {.field = "Id_Compe", .kind = ui::CellKind::Integer, .editable = false, .visible = false},
    };
    SgGim->setColumns(std::move(columns));
    // Hidden but needed: checkCell reads from it which competition a row came from, and fitGrid
    // stops its sum at this column.
    SgGim->setColumnHidden(at(CheckColumn::Id_Compe), true);
    SgGim->setMode(ui::GridMode::Edit);

    SgGim->hooks.style = [this](int row, int column) { return style(row, column); };
    // The competition is only shown: the cursor goes on to the name.
    SgGim->passOver({at(CheckColumn::Competicio)}, at(CheckColumn::Cognoms));
    SgGim->hooks.checkCell = [this](int column, const Value& old) { return checkCell(column, old); };
    // Each cell is stored as it is corrected.
    SgGim->hooks.cellChanged = [this](int) { SgGim->commitRow(); };
    SgGim->hooks.storeRow = [this](ui::RowChange& change) { return store(change); };
    // Room for every column and for the scroll bar that a long list needs, so that none scrolls sideways.
    SgGim->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ConsulControl::fitGrid() {
    // The frame width counts one side, hence twice. The scroll bar is measured by its size hint,
    // which does not depend on the bar having been laid out.
    int shown = SgGim->verticalHeader()->minimumWidth() + SgGim->verticalScrollBar()->sizeHint().width() +
                2 * SgGim->frameWidth();
    for (int column = 0; column < at(CheckColumn::Id_Compe); ++column)
        shown += SgGim->columnWidth(column);
    SgGim->setFixedSize(shown, gridHeight);
}

// If reading fails, the grid keeps its rows and their marks. Otherwise the marks are made anew,
// since they go by row position and a fresh list may be ordered differently.
void ConsulControl::read(bool again) {
    Rows rows;
    if (!station().attempt([&] { rows = readCheckRows(m_work); }))
        return;
    if (again)
        SgGim->reload(rows);
    else
        SgGim->load(rows);
    markGroups();
}

void ConsulControl::markGroups() {
    // A row whose code differs from the one before it begins a group, and the groups take turns.
    const int count = SgGim->recordCount();
    // One entry for each row, all unmarked, before the loop fills them by index.
    m_marked.assign(count, false);
    bool marked = false;
    Value previous;
    for (int row = 0; row < count; ++row) {
        const Value code = SgGim->value(row, at(CheckColumn::Licencia));
        // Codes 5, 5, 8, 5 give marked, marked, plain, marked: only the row directly above counts,
        // so a code that returns further down begins a new group. Row 0 is tested separately
        // because an empty first code would equal the empty previous value and begin no group.
        if (row == 0 || code.orNull() != previous.orNull())
            marked = !marked;
        m_marked[row] = marked;
        previous = code;
    }
    // The colours are not stored in the cells; style reads them from m_marked, so the grid has to
    // ask again.
    SgGim->restyle();
}

ui::CellStyle ConsulControl::style(int row, int column) const {
    // The range test covers rows for which m_marked has no entry, such as before markGroups has
    // first run; they count as unmarked.
    const bool marked = row >= 0 && row < int(m_marked.size()) && m_marked[row];
    if (column == at(CheckColumn::Competicio))
        return {.foreground = groupText, .background = marked ? markedBackground : QColor()};
    return {.background = marked ? markedBackground : QColor()};
}

void ConsulControl::activated() {
    SgGim->setFocus();
    SgGim->moveToColumn(at(CheckColumn::Cognoms));
}

bool ConsulControl::mayClose() {
    // The close box checks as Continue does: rows left without a code would all become one gymnast.
    if (!SgGim->commitRow())
        return false;
    bool uncoded = false;
    // When the query itself fails, closing is allowed, so that an unreadable work file does not
    // hold the modal window open.
    if (!station().attempt([&] { uncoded = someRowLacksCode(m_work); }))
        return true;
    if (!uncoded)
        return true;
    station().prompts().show({.title = text(Text::CodeCheckTitle),
                              .text = text(Text::GymnastsWithoutCode),
                              .severity = Severity::Warning});
    SgGim->setFocus();
    return false;
}

bool ConsulControl::checkCell(int column, const Value& old) {
    // Both belong to a single cell. A plan left from a cell that was refused or never stored would
    // otherwise go out with this one.
    m_writeBack.reset();
    m_codeCorrection.reset();
    const auto corrected = CheckColumn(column);
    const int row = SgGim->currentRow();
    const RowKey key = SgGim->key(row);
    const Value now = SgGim->cell(column);
    // When the code itself is being corrected, this is already the new code, the same as now.
    const Value code = SgGim->cell(at(CheckColumn::Licencia));
    // The search works with names and codes, so it is told of a new name along with the old one.
    if (corrected == CheckColumn::Cognoms)
        m_search.renamed(code, old.toText(), now.toText());
    const auto known = m_sourceCodes.find(key);
    // Finds the code under which the source holds the gymnast. Say a code was changed from 120 to
    // 345 in the query alone: m_sourceCodes has 120, and a later club correction looks for 120,
    // not 345. Without such an entry, a code correction goes by the old value and other columns by
    // the code in the row.
    const Value keyCode = known != m_sourceCodes.end()         ? known->second
                          : corrected == CheckColumn::Licencia ? old
                                                               : code;
    // Noted even if nothing will go to the source: store then remembers the code that the source
    // still has.
    if (corrected == CheckColumn::Licencia)
        m_codeCorrection = CodeCorrection{key, keyCode};
    // The warning comes last because it may ask the user, which is needless for a column that is
    // not written back. Cancelling it does not refuse the correction, which is then kept in the
    // work file alone.
    if (!ChDades->isChecked() || !writesBack(corrected) || !warnedOfWriting(corrected))
        return true;

    const Value Id_Compe = SgGim->cell(at(CheckColumn::Id_Compe));
    WriteBackPlan plan;
    // If planning fails, the cell is accepted with no write planned, and a code correction stays
    // marked as not written.
    if (!station().attempt([&] {
            plan = planWriteBack(m_listing, station().access(), m_options, Id_Compe, corrected, keyCode,
                                 m_provisional.involves(key, keyCode), now);
        }))
        return true;
    // The one case in which the cell is refused: the new code already belongs to someone in that
    // competition.
    if (plan.codeTaken) {
        station().prompts().show({.title = text(Text::CodeCheckTitle),
                                  .text = text(Text::GymnastWithCodePrefix) + ' ' + now.toText() + ' ' +
                                          text(Text::AlreadyInCompetitionSuffix) + ' ' +
                                          SgGim->text(row, at(CheckColumn::Competicio)),
                                  .severity = Severity::Critical});
        return false;
    }
    if (plan.notWritten)
        tellNotWritten(Id_Compe, *plan.notWritten, keyCode, plan.sourcePath);
    // Only planned here. The source is written by store, after the work file has taken the
    // correction.
    m_writeBack = std::move(plan.write);
    if (m_codeCorrection)
        m_codeCorrection->written = m_writeBack.has_value();
    return true;
}

// Asks up to two questions, each until it is answered with OK; refresh and a click on the box make
// both due again. The first club correction, for example, brings the general warning and then the
// one on classifications. Cancelling either unticks the box, so later corrections stay in the
// query.
bool ConsulControl::warnedOfWriting(CheckColumn column) {
    const auto warn = [this](Text warning) {
        const Answer answer =
            station().prompts().show({.title = text(Text::ModifyControlTitle),
                                      .text = text(warning) + "\t\n\n" + text(Text::MessageShownOnce),
                                      .severity = Severity::Warning,
                                      .buttons = Buttons::OkCancel,
                                      .defaultAnswer = Answer::Cancel});
        if (answer != Answer::Ok)
            ChDades->setChecked(false);
        return answer == Answer::Ok;
    };
    if (!AvisModificar) {
        if (!warn(Text::CorrectionModifiesCompetitions))
            return false;
        // Set only after OK, so a cancelled warning appears again at the next attempt.
        AvisModificar = true;
    }
    if ((column == CheckColumn::Categoria || column == CheckColumn::Club) && !AvisCategoriaEquip) {
        if (!warn(Text::ChangeAltersClassifications))
            return false;
        AvisCategoriaEquip = true;
    }
    return true;
}

void ConsulControl::tellNotWritten(const Value& Id_Compe, NotWritten reason, const Value& code,
                                   const QString& path) {
    // insert reports whether the competition is new to the set, so each one is told of once,
    // whatever the reason of a later refusal. Refresh does not clear the set.
    if (!m_toldNotWritten.insert(Id_Compe.toInt64()).second)
        return;
    const QString competition = SgGim->text(SgGim->currentRow(), at(CheckColumn::Competicio));
    QString why;
    switch (reason) {
    case NotWritten::NoFile: why = text(Text::SourceCompetitionNotFound).arg(competition, path); break;
    case NotWritten::ProvisionalCode: why = text(Text::GymnastWithoutOwnCode).arg(competition); break;
    case NotWritten::EmptyCode: why = text(Text::CodeNotEmptiedInSource).arg(competition); break;
    case NotWritten::Consultation: why = text(Text::SourceIsAQuery).arg(competition); break;
    case NotWritten::NoEntry: why = text(Text::SourceHasNoSuchCode).arg(competition, code.toText()); break;
    }
    station().prompts().show({.title = text(Text::ModifyControlTitle),
                              .text = why + ' ' + text(Text::CorrectionKeptInQuery),
                              .severity = Severity::Warning});
}

bool ConsulControl::store(ui::RowChange& change) {
    // Takes both plans out of the members at once, so that they serve this store only, even if it
    // fails below.
    std::optional<WriteBack> writeBack = std::exchange(m_writeBack, std::nullopt);
    std::optional<CodeCorrection> codeCorrection = std::exchange(m_codeCorrection, std::nullopt);
    const bool stored = station().attempt([&] {
        Transaction write(m_work);
        m_work.update("Notes", change.key, change.fields);
        write.commit();
    });
    // The source is left untouched when the work file could not be written.
    if (!stored)
        return false;
    // A failure here does not undo the store: the work file keeps the correction, and written
    // stays false so that the code is dealt with as unwritten below.
    const bool written =
        writeBack && station().attempt([&] { GravarBaseDades(*writeBack, station().decimalSeparator()); });
    // The noted correction counts only for the row it was made in.
    if (codeCorrection && codeCorrection->row == change.key) {
        // If 120 became 345 in the source too, the row's own code finds the entry again and the
        // note goes. If the write was not planned or failed, 120 is remembered; try_emplace leaves
        // an earlier note alone, so after a further change to 350 it is still 120.
        if (codeCorrection->written && written)
            m_sourceCodes.erase(change.key);
        else
            m_sourceCodes.try_emplace(change.key, codeCorrection->sourceCode);
    }
    // Groups depend on the code alone, so other corrections need no new marks.
    if (std::ranges::any_of(change.fields, [](const Field& field) { return field.name == "Licencia"; }))
        markGroups();
    return true;
}

void ConsulControl::BuscarErrors() {
    // The search reads the grid, so the cell being edited has to be settled first.
    if (!SgGim->commitRow())
        return;
    IdentitySearch::Stop stop;
    {
        // Lives only in this block, so the messages below appear with the normal cursor.
        ui::BusyCursor busy;
        stop = m_search.press(SgGim->recordCount(),
                              [this](int row, CheckColumn column) { return SgGim->value(row, at(column)); });
        if (stop.finished) {
            BtControl->setText(text(Text::Correct));
            read(true);
        } else if (stop.row) {
            // Rows count from 0 and the caption from 1: a stop at row 41 of 300 shows 42/300. The
            // constructor has reserved the width for this.
            BtControl->setText(
                QString("%1 %2/%3").arg(text(Text::Correct)).arg(*stop.row + 1).arg(SgGim->recordCount()));
        }
    }
    if (stop.finished) {
        station().prompts().show(
            {.text = text(Text::CompetitionsCorrected) + '.', .severity = Severity::Information});
        SgGim->moveToColumn(at(CheckColumn::Cognoms));
        return;
    }
    // The cursor moves before the messages, so the row in question is already current while they
    // are read. A stop without a row stays in the current one.
    SgGim->moveTo(stop.row.value_or(SgGim->currentRow()), at(stop.column));
    for (const QString& name : stop.otherNames)
        station().prompts().show({.title = text(Text::NameCheckTitle),
                                  .text = text(Text::CodeNumberPrefix) + ' ' + stop.code.toText() + ' ' +
                                          text(Text::BelongsToGymnast) + ' ' + name.toUpper() + '.',
                                  .severity = Severity::Critical});
}

void ConsulControl::excludeAll() {
    if (!SgGim->commitRow())
        return;
    // The flag says what the button offers now. The first press excludes everything and turns the
    // offer to Exclude none; the next press passes false and turns it back.
    const bool exclude = m_offersExcludeAll;
    if (!station().attempt([&] { excludeEveryResult(m_work, exclude); }))
        return;
    // Reached only on success, so after a failure the button still offers the same action.
    m_offersExcludeAll = !exclude;
    BtExclou->setText(text(m_offersExcludeAll ? Text::ExcludeAll : Text::ExcludeNone));
    refresh();
}

void ConsulControl::refresh() {
    if (!SgGim->commitRow())
        return;
    read(true);
    // The search and the warnings begin afresh, but m_sourceCodes is kept: rereading the work file
    // does not change the codes that the sources hold.
    m_search.reset();
    AvisModificar = false;
    AvisCategoriaEquip = false;
    BtControl->setText(text(Text::Correct));
    SgGim->moveToColumn(at(CheckColumn::Cognoms));
}

void ConsulControl::modifyClicked() {
    AvisModificar = false;
    AvisCategoriaEquip = false;
    SgGim->setFocus();
}

} // namespace brivol::consultations
