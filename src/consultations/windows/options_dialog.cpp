/*
 * Edits a copy of the consultation options and hands it back only on OK, so that leaving by Cancel
 * changes nothing for the caller. Each control writes its own field of m_edited when it is used,
 * and showValues fills the controls from that copy once, at the end of construction. Which
 * controls can be used, how N steps and what the band labels say are worked out by separate rule
 * functions. The ranking box, the percentage box and the N spin bring the enabling up to date, the
 * threshold boxes the labels.
 */
#include "consultations/windows/options_dialog.h"

#include "common/text.h"
#include "consultations/options_rules.h"
#include "masterdata/windows/category_values_window.h"
#include "ui/controls.h"
#include "ui/line_edit.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>

namespace brivol::consultations {
namespace {

using enum Text;

/// N changes only through its spin: a click into the box goes on to the first option.
class SpinOnlyBox : public QObject {
public:
    // The box is the parent, so Qt deletes the filter along with it and the caller need not keep
    // the pointer.
    SpinOnlyBox(QWidget& box, QWidget& next) : QObject(&box), m_next(next) { box.installEventFilter(this); }

protected:
    // Returning false lets the box handle the event as usual; the filter only sends the focus on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            m_next.setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QWidget& m_next;
};

/// Options that exclude each other, on a parent of their own.
QWidget* optionPair(const std::array<QRadioButton*, 2>& options) {
    // Radio buttons exclude each other among those with the same parent. Placed directly in the
    // dialog, both pairs would form one group of four, and choosing a team option would clear the
    // choice of result.
    auto* pair = new QWidget;
    auto* layout = new QVBoxLayout(pair);
    layout->setContentsMargins({});
    for (QRadioButton* option : options)
        layout->addWidget(option);
    return pair;
}

} // namespace

OpConsul::OpConsul(ui::Desktop& desktop, ConsultationOptions& options, int listed)
    : Window(desktop, "OpConsul"), m_options(options), m_edited(options), m_listed(listed) {
    setWindowTitle(withoutAccessKey(text(OptionsMenu)));
    // Without the close button hint the title bar has no close box, so the dialog is left through
    // its row of OK and Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // Besides storing the tick, this has to call showEnabling, because other controls depend on
    // it.
    ChPunts = ui::makeCheckBox("ChPunts", text(RankByPointsOption), [this] {
        m_edited.ChPunts = ChPunts->isChecked();
        showEnabling();
    });
    ChPuntsCate = ui::makeCheckBox("ChPuntsCate", text(CriterionPerCategoryOption),
                                   [this] { m_edited.ChPuntsCate = ChPuntsCate->isChecked(); });
    ChPuntsApa = ui::makeCheckBox("ChPuntsApa", text(CriterionPerApparatusOption),
                                  [this] { m_edited.ChPuntsApa = ChPuntsApa->isChecked(); });

    auto* number = new ui::NumberBox("TxNum", 5);
    number->setReadOnly(true);
    number->setAlignment(Qt::AlignCenter);
    number->setSelectOnFocus(false);
    // Tab passes the box by. A click still gives it the focus, which the filter below sends on.
    number->setFocusPolicy(Qt::ClickFocus);
    TxNum = number;
    // The filter keeps a reference to ChPunts, which therefore has to be created before this
    // point.
    new SpinOnlyBox(*TxNum, *ChPunts);
    QWidget* VsNum = number->withSpinButtons("VsNum", [this](int step) { stepN(step); });

    // Index 1 stands for byApparatus being true; showValues picks the button by the same rule.
    OpNotesPunts[0] = ui::makeOption(ui::indexedName("OpNotesPunts", 0), text(AverageOfFinalScore),
                                     [this] { m_edited.byApparatus = false; });
    OpNotesPunts[1] = ui::makeOption(ui::indexedName("OpNotesPunts", 1), text(AverageOfApparatusScores),
                                     [this] { m_edited.byApparatus = true; });
    // Has no caption yet: the text contains N, so showEnabling sets it and renews it whenever N
    // changes.
    ChExclou = ui::makeCheckBox("ChExclou", {}, [this] { m_edited.ChExclou = ChExclou->isChecked(); });
    ChValor = ui::makeCheckBox("ChValor", text(CountMissingAsZero),
                               [this] { m_edited.ChValor = ChValor->isChecked(); });
    ChDuplicar = ui::makeCheckBox("ChDuplicar", text(DuplicateGymnastWhenDifferent),
                                  [this] { m_edited.ChDuplicar = ChDuplicar->isChecked(); });
    ChMarcar = ui::makeCheckBox("ChMarcar", text(RemoveNonTeamGymnastsFromQuery),
                                [this] { m_edited.ChMarcar = ChMarcar->isChecked(); });
    // Here index 0 is the true case, the reverse of OpNotesPunts. showValues has to follow the
    // same order, or the dialog would open with the wrong team option.
    OpEquips[0] =
        ui::makeOption(ui::indexedName("OpEquips", 0), text(Select) + ' ' + text(Teams) + " (A,B,C...)",
                       [this] { m_edited.subTeams = true; });
    OpEquips[1] = ui::makeOption(ui::indexedName("OpEquips", 1),
                                 text(Select) + ' ' + text(Club) + " / " + text(Institution),
                                 [this] { m_edited.subTeams = false; });
    ChPercent = ui::makeCheckBox("ChPercent", text(CalculateDScorePercentage), [this] {
        m_edited.ChPercent = ChPercent->isChecked();
        showEnabling();
    });
    BtPercent = ui::makeButton("BtPercent", text(DScores), [this] {
        masterdata::OpConCate(this->desktop(), withoutAccessKey(BtPercent->text())).exec();
    });
    ChPerMillor = ui::makeCheckBox("ChPerMillor", text(SelectBestDScore),
                                   [this] { m_edited.ChPerMillor = ChPerMillor->isChecked(); });
    TxPerMin = makeThreshold("TxPerMin", &ConsultationOptions::TxPerMin);
    TxPerMax = makeThreshold("TxPerMax", &ConsultationOptions::TxPerMax);
    LbPerMin = ui::makeLabel("LbPerMin");
    LbPerMax = ui::makeLabel("LbPerMax");
    LbSup = ui::makeLabel("LbSup");
    LbSup->setFrameShape(QFrame::Box);
    LbSup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As large as the boxes above it, which it continues.
    LbSup->setFixedSize(TxPerMax->minimumWidth(), TxPerMax->sizeHint().height());
    LbMes = ui::makeLabel("LbMes");

    auto* layout = new QVBoxLayout(this);
    for (QWidget* box : {ChPunts, ChPuntsCate, ChPuntsApa})
        layout->addWidget(box);
    auto* best = new QHBoxLayout;
    best->addWidget(ui::makeLabel("LbSel", text(Select) + ' ' + text(MasculinePluralPronoun).toLower()));
    best->addWidget(VsNum);
    best->addWidget(ui::makeLabel("LbSel2", text(Best).toLower() + ' ' + text(QueryResults)));
    best->addStretch();
    layout->addLayout(best);
    layout->addWidget(optionPair(OpNotesPunts));
    for (QWidget* box : {ChExclou, ChValor, ChDuplicar, ChMarcar})
        layout->addWidget(box);
    layout->addWidget(optionPair(OpEquips));
    auto* percent = new QHBoxLayout;
    percent->addWidget(ChPercent, 1);
    percent->addWidget(BtPercent);
    layout->addLayout(percent);
    layout->addWidget(ChPerMillor);
    auto* bands = new QGridLayout;
    bands->addWidget(TxPerMin, 0, 0);
    bands->addWidget(LbPerMin, 0, 1);
    bands->addWidget(TxPerMax, 1, 0);
    bands->addWidget(LbPerMax, 1, 1);
    bands->addWidget(LbSup, 2, 0);
    bands->addWidget(LbMes, 2, 1);
    bands->setColumnStretch(1, 1);
    layout->addLayout(bands);
    layout->addLayout(makeOkCancelRow("BtAcord", "BtAnular", [this] { ok(); }));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last, because it touches controls that all have to exist by now.
    showValues();
}

// The pointer to member tells which option the box edits, so that one routine serves both the
// lower and the upper threshold.
ui::LineEdit* OpConsul::makeThreshold(const QString& name, QString ConsultationOptions::*field) {
    auto* box = new ui::LineEdit(name);
    box->setFilter(ui::digitsAnd());
    box->setAlignment(Qt::AlignRight);
    box->setSelectOnFocus(true);
    box->setEnterMovesOn(true);
    box->setWidthInCharacters(5);
    // Runs on the finished entry, not at each key. The text is tidied first, so that the stored
    // option and the labels, which showBands takes from the boxes, both use the corrected value.
    // It returns true in every case, so it refuses no entry.
    box->setValidation([this, box, field] {
        box->setText(thresholdOnLeaving(box->text()));
        m_edited.*field = box->text();
        showBands();
        return true;
    });
    return box;
}

void OpConsul::showValues() {
    ChPunts->setChecked(m_edited.ChPunts);
    ChPuntsCate->setChecked(m_edited.ChPuntsCate);
    ChPuntsApa->setChecked(m_edited.ChPuntsApa);
    TxNum->setText(m_edited.TxNum);
    // Ticking one button is enough; the other one of the pair is cleared by their exclusion.
    OpNotesPunts[m_edited.byApparatus ? 1 : 0]->setChecked(true);
    ChExclou->setChecked(m_edited.ChExclou);
    ChValor->setChecked(m_edited.ChValor);
    ChDuplicar->setChecked(m_edited.ChDuplicar);
    ChMarcar->setChecked(m_edited.ChMarcar);
    OpEquips[m_edited.subTeams ? 0 : 1]->setChecked(true);
    ChPercent->setChecked(m_edited.ChPercent);
    ChPerMillor->setChecked(m_edited.ChPerMillor);
    TxPerMin->setText(m_edited.TxPerMin);
    TxPerMax->setText(m_edited.TxPerMax);
    // These two follow the filling: showBands reads the thresholds from the boxes and would
    // otherwise label the bands from empty text.
    showEnabling();
    showBands();
}

void OpConsul::showEnabling() {
    // Enabling changes no values. A box that is ticked and then disabled stays ticked in m_edited
    // and is handed over on OK as it is.
    const OptionsEnabling enabling = enablingOf(m_edited, m_listed);
    ChPuntsCate->setEnabled(enabling.criterionBoxes);
    ChPuntsApa->setEnabled(enabling.criterionBoxes);
    // The list type is spelled out because the controls are pointers to different classes, from
    // which a bare braced list could not deduce one type.
    for (QWidget* control : std::initializer_list<QWidget*>{TxPerMin, TxPerMax, BtPercent})
        control->setEnabled(enabling.percentControls);
    ChExclou->setEnabled(enabling.ChExclou);
    for (QRadioButton* option : OpNotesPunts)
        option->setEnabled(enabling.resultChoice);
    // Renewed here because stepN calls this method after each change of N.
    ChExclou->setText(excludeCaption(station().state().Idioma, m_edited.TxNum));
}

void OpConsul::showBands() {
    // Takes the texts from the boxes rather than from m_edited, so the boxes have to be filled
    // before the call.
    const BandLabels labels = bandLabels(station().state().Idioma, TxPerMin->text(), TxPerMax->text());
    LbPerMin->setText(labels.LbPerMin);
    LbPerMax->setText(labels.LbPerMax);
    LbSup->setText(labels.LbSup);
    LbMes->setText(labels.LbMes);
}

void OpConsul::stepN(int step) {
    const QString stepped = steppedN(m_edited.TxNum, step, m_listed);
    // The rule gets the number listed as well as the step. If it returns the same text, the step
    // had no effect and nothing needs renewing.
    if (stepped == m_edited.TxNum)
        return;
    m_edited.TxNum = stepped;
    TxNum->setText(stepped);
    // N is part of the exclusion caption, and the enabling rule receives it with the other
    // options.
    showEnabling();
}

void OpConsul::ok() {
    // Copies all options at once, before accept ends the dialog, so that the caller finds them in
    // place when exec returns.
    m_options = m_edited;
    accept();
}

} // namespace brivol::consultations
