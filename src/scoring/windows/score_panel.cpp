/*
 * A grid of boxes edits one copy of a sheet's marks, m_marks, and shows the results worked out
 * from it. Each box is tied to one field of that copy. Validating a box puts its text into the
 * field in stored form, runs the formula of its part, if it has one, together with the final
 * score, and shows the results again. showMarks() loads a sheet, and finishTyping() has to run
 * before the marks are taken, because text still being typed is not in them yet.
 */
#include "scoring/windows/score_panel.h"

#include "common/text.h"
#include "scoring/acceptance.h"
#include "ui/controls.h"

#include <QGridLayout>

namespace brivol::scoring {
namespace {

using Kind = MarkBox::Kind;

// Every box takes two columns of the layout, the first for its caption.
constexpr int resultColumn = 2 * seatsPerJury;
// A box fills two columns, so the steps of 2 and 3 leave one empty column before the penalties and
// one before the total; the constructor gives both a minimum width.
constexpr int penaltyColumn = resultColumn + 2;
constexpr int totalColumn = penaltyColumn + 3;
constexpr int progressColumn = totalColumn + 2;
constexpr int judgeBoxCount = int(allJuries.size()) * seatsPerJury;

} // namespace

ScorePanel::ScorePanel(Workstation& station, const OrganizerOptions& options)
    : DeskStrip("FrNotes"), m_station(station), m_options(options), m_LbSub(ui::makeLabel("LbSub")),
      m_LbPortemRot(ui::makeLabel("LbPortemRot")) {
    auto* grid = new QGridLayout(surface());
    // The juries must come first: makeResult() takes its width from the first box, and showMarks()
    // finds the judges' boxes by their index from 0. The total must be placed last, because
    // m_boxes.back() is taken to be it.
    for (const Jury jury : allJuries)
        addJury(*grid, jury);
    addPenalties(*grid);
    addTimeAndTotal(*grid);

    for (QLabel* line : {m_LbSub, m_LbPortemRot}) {
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    enlarge(*m_LbSub, 1.1);
    grid->addWidget(m_LbSub, 0, progressColumn, 2, 1);
    grid->addWidget(m_LbPortemRot, 2, progressColumn);
    grid->setColumnStretch(progressColumn, 1);
    for (const int gap : {penaltyColumn - 1, totalColumn - 1})
        grid->setColumnMinimumWidth(gap, 10);
}

void ScorePanel::addJury(QGridLayout& grid, Jury jury) {
    const int row = int(jury) - 1;
    const QString letter = letterOf(jury);
    for (int seat = 0; seat < seatsPerJury; ++seat) {
        const QString caption = (seat == 0 ? "&" : "") + letter + " - " + QString::number(seat + 1);
        auto* box = new MarkBox(Kind::Decimal, ui::indexedName("Tx" + letter, seat),
                                ui::indexedName("Lb" + letter, seat), caption, m_station.prompts());
        // The validation and m_fieldOfBox keep this field's address, so m_marks is only ever
        // assigned to, and its fields stay where they are.
        QString& field = m_marks.judges[jury][seat];
        box->setValidation([this, box, jury, &field] { return validateJudge(*box, jury, field); });
        place(grid, box, row, 2 * seat, field);
    }
    grid.addWidget(makeResult(row, m_marks.results[jury]), row, resultColumn);
}

void ScorePanel::addPenalties(QGridLayout& grid) {
    constexpr std::array<const char*, penaltyCount> captions{"&P - L", "P - T", "P - O"};
    for (int index = 0; index < penaltyCount; ++index) {
        auto* box = new MarkBox(Kind::Decimal, ui::indexedName("TxPenal", index),
                                ui::indexedName("LbPen", index), captions[index], m_station.prompts());
        QString& field = m_marks.penalties[index];
        box->setValidation([this, box, &field] {
            return validate(*box, field, completedPenalty(box->text()),
                            [this] { SumaResultatNotaPanal(m_marks); });
        });
        place(grid, box, index, penaltyColumn, field);
    }
    auto* sum = ui::makeLabel("LbPen", "P");
    enlarge(*sum, 1);
    grid.addWidget(sum, 0, totalColumn, Qt::AlignRight);
    grid.addWidget(makeResult(int(allJuries.size()), m_marks.PANAL), 0, totalColumn + 1);
}

void ScorePanel::addTimeAndTotal(QGridLayout& grid) {
    Prompts& prompts = m_station.prompts();
    auto* time = new MarkBox(Kind::Time, "TxTemps", "LbTemps", u'&' + m_station.text(Text::Timer), prompts);
    // The time has no part in the score, so it passes an empty formula and validate() leaves the
    // results and m_scoreRefused alone.
    time->setValidation(
        [this, time] { return validate(*time, m_marks.TEMPS, completedTime(time->text()), {}); });
    place(grid, time, 1, totalColumn, m_marks.TEMPS);

    auto* total = new MarkBox(Kind::Total, "TxNota", "LbTotal", m_station.text(Text::Total), prompts);
    QPalette tinted;
    tinted.setColor(QPalette::Base, 0xFFF6C8);
    total->setPalette(tinted);
    place(grid, total, 2, totalColumn, m_marks.TOTAL);
}

void ScorePanel::place(QGridLayout& grid, MarkBox* box, int row, int column, QString& field) {
    grid.addWidget(box->label(), row, column);
    grid.addWidget(box, row, column + 1);
    m_boxes.push_back(box);
    m_fieldOfBox[box] = &field;
    // Unlike textChanged, textEdited is not emitted by setText(), so showing a sheet does not
    // count as a change.
    connect(box, &QLineEdit::textEdited, this, [this] { m_NotaPendent = true; });
    connect(box, &DeskBox::deskKeyPressed, this, [this, box](DeskKey key) { onKey(*box, key); });
    connect(box, &MarkBox::typedWhileLocked, this, [this] { refuseProtectedScore(m_station); });
}

QLabel* ScorePanel::makeResult(int index, QString& field) {
    QLabel* result = ui::makeLabel(ui::indexedName("LbNE", index));
    result->setFrameShape(QFrame::StyledPanel);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->setForegroundRole(QPalette::Highlight);
    enlarge(*result, 1.3);
    result->setFixedWidth(m_boxes.front()->width());
    m_fieldOfResult[result] = &field;
    return result;
}

void ScorePanel::showMarks(const Marks& marks, const PerJury<int>& judges) {
    m_marks = marks;
    m_NotaPendent = false;
    for (const auto& [box, field] : m_fieldOfBox) {
        // The visit that is under way was to the previous sheet.
        box->dropPending();
        box->showText(*field);
    }
    // Boxes lie jury by jury, so the quotient gives the jury and the remainder the seat. With 2
    // judges in a jury, its seats 0 and 1 are shown and the others hidden.
    for (int index = 0; index < judgeBoxCount; ++index)
        m_boxes[index]->setShown(index % seatsPerJury < judges.values[index / seatsPerJury]);
    showResults();
}

void ScorePanel::showResults() {
    for (const auto& [result, field] : m_fieldOfResult)
        result->setText(*field);
    m_boxes.back()->showText(m_marks.TOTAL);
}

void ScorePanel::showProgress(const PassageProgress& progress) {
    m_LbSub->setText(progress.subdivision);
    m_LbPortemRot->setText(progress.missing);
}

void ScorePanel::setLocked(bool locked) {
    for (MarkBox* box : m_boxes)
        box->setLocked(locked);
}

// Turns the text into a mark, from a deduction when the options ask for it, and lets validate()
// store it and add up the jury. Jury D is never entered as deductions, and an empty box is not
// converted.
bool ScorePanel::validateJudge(MarkBox& box, Jury jury, QString& field) {
    const bool isDeduction = jury != Jury::D && m_options.ConvertDeduccio && !box.text().isEmpty();
    // A mark that has not been typed again is no deduction any more.
    if (isDeduction && !box.isModified())
        return true;
    const std::optional<QString> mark =
        isDeduction ? markAfterDeduction(box.text()) : NormalitzarNota(box.text());
    if (!mark)
        refuseHighScore();
    return validate(box, field, mark, [this, jury] {
        if (jury == Jury::D)
            SumarResultatNotaD(m_marks);
        else
            SumaResultatNota(m_marks, jury,
                             jury == Jury::A ? m_options.SumarNotesArtistic : m_options.SumarNotesExecucio);
    });
}

// Stores the text, works out what depends on it and shows both. A refused text, which comes as no
// value, empties the field and the box. The result tells only whether the text was accepted; a
// refused final score is passed on through m_scoreRefused.
bool ScorePanel::validate(MarkBox& box, QString& field, const std::optional<QString>& stored,
                          const Formula& formula) {
    if (box.isReadOnly())
        return true;
    // The copy is taken before the field and the results change, both to restore them and to see
    // whether the total has moved.
    const Marks before = m_marks;
    field = stored.value_or(QString());
    if (formula) {
        formula();
        m_scoreRefused = !CalcularNotaFinal(m_marks);
    }
    // A sheet may hold a score without the marks that gave it. Passing through its boxes must not erase it.
    if (!m_NotaPendent && m_marks.TOTAL.isEmpty() && !before.TOTAL.isEmpty())
        m_marks = before;
    // This comes after the restoring above, so that a total put back is no change, and before
    // setText(), after which the field and the box would always agree. A text that is merely
    // rewritten in its stored form does count as a change.
    m_NotaPendent = m_NotaPendent || m_marks.TOTAL != before.TOTAL || field != box.text();

    box.setText(field);
    if (box.hasFocus())
        box.selectAll();
    showResults();
    if (formula && m_scoreRefused)
        refuseHighScore();
    return stored.has_value();
}

bool ScorePanel::finishTyping() {
    // The flag outlives the validation that set it, so it is cleared to count only refusals met in
    // this call. It is read after all_of(), which may set it, and which stops at the first box
    // refused.
    m_scoreRefused = false;
    return std::ranges::all_of(m_boxes, &MarkBox::validatePending) && !m_scoreRefused;
}

void ScorePanel::TORNARATXNOTES() {
    // Penalties, time and total are left out of the search, as are the seats that showMarks() has
    // hidden.
    const auto judges = std::span(m_boxes).first(judgeBoxCount);
    const auto empty =
        std::ranges::find_if(judges, [](MarkBox* box) { return !box->isHidden() && box->text().isEmpty(); });
    (empty == judges.end() ? m_boxes.front() : *empty)->startTyping();
}

void ScorePanel::onKey(MarkBox& box, DeskKey key) {
    if (key != DeskKey::Enter) {
        emit deskKeyPressed(key);
    } else if (&box == m_boxes.back()) {
        emit deskKeyPressed(DeskKey::Accept);
    } else if (box.validatePending()) {
        // A refused text keeps the focus where it is. The search for the next box always finds
        // one, since showMarks() hides only judges' boxes and the total stands at the end.
        const auto next = std::find_if_not(std::ranges::find(m_boxes, &box) + 1, m_boxes.end(),
                                           std::mem_fn(&QWidget::isHidden));
        (*next)->startTyping();
    }
}

// Serves both for a single mark that is refused and for a final score that is too high.
void ScorePanel::refuseHighScore() {
    Prompts& prompts = m_station.prompts();
    prompts.beep();
    prompts.beep();
    // The text ends in "10", and the limit is 100.
    prompts.show({m_station.text(Text::DataCheckTitle), m_station.text(Text::ScoreAboveTen) + "0.",
                  Severity::Critical});
}

} // namespace brivol::scoring
