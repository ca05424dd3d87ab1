/*
 * Lets the user pick, edit, create and delete the scoring criteria kept in the general database.
 * In Criteri, choose() is the one path by which a criterion comes into view: it sets m_chosen,
 * which the grid's hooks consult on each edit and key so that built-in criteria stay unchanged.
 * Points are stored as each cell changes, so OK only settles which criterion the caller gets
 * through the NomCriteri reference and whether it becomes the default. NouCriteri creates a
 * criterion and hands back its name, which Criteri then shows for its points to be typed.
 */
#include "consultations/windows/criteria_window.h"

#include "common/names.h"
#include "common/text.h"
#include "consultations/criteria.h"
#include "ui/controls.h"
#include "ui/line_edit.h"
#include "ui/units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace brivol::consultations {
namespace {

using enum Text;

constexpr int placeColumn = 0;
constexpr int pointsColumn = 1;
/// The longest name that `Puntuacio.Nom` holds.
constexpr int longestName = 255;

/// The place column, which takes no typing, stands apart from the points.
ui::CellStyle placeStyle() {
    return {.foreground = QColor(0, 0, 255), .background = QColor(192, 192, 192), .bold = true};
}

// Lets keyInBuiltIn() pass over a modifier pressed alone, which changes nothing and should not
// beep.
bool isModifierOnly(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return true;
    default: return false;
    }
}

} // namespace

// Sets up the grid and its hooks before the first choose(), which loads rows into it. NomCriteri
// is the caller's own string: ok() and erase() write to it directly.
Criteri::Criteri(ui::Desktop& desktop, QString& NomCriteri)
    : Window(desktop, "Criteri"), NomCriteri(NomCriteri), CbCriteri(new QComboBox),
      SgCriteri(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(text(ScoringCriterion));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CbCriteri->setObjectName("CbCriteri");
    CbCriteri->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CbCriteri->setMinimumContentsLength(24);
    // Qt sends this signal for a choice by the user only, so the index that choose() sets in code
    // does not call it again. When the typed points cannot be stored, the list goes back to the
    // criterion whose rows are still in the grid.
    connect(CbCriteri, &QComboBox::activated, this, [this](int index) {
        // What was typed for the criterion shown is stored before another is shown.
        if (SgCriteri->commitRow())
            choose(index);
        else
            CbCriteri->setCurrentText(m_chosen);
    });

    SgCriteri->setObjectName("SgCriteri");
    const auto width = [this](int twips, const QString& caption) {
        return SgCriteri->widthFitting(ui::pixelsFromTwips(twips), caption);
    };
    // The points take at most nine characters, so the largest value is 999999999, which fits a
    // 32-bit integer.
    SgCriteri->setColumns({{.field = "NumPunt",
                            .caption = text(Position),
                            .kind = ui::CellKind::Integer,
                            .width = width(1350, text(Position)),
                            .alignment = Qt::AlignCenter,
                            .editable = false},
                           {.field = "NumVal",
                            .caption = text(Points),
                            .kind = ui::CellKind::Integer,
                            .width = width(1400, text(Points)),
                            .alignment = Qt::AlignCenter,
                            .maxLength = 9}});
    SgCriteri->setMode(ui::GridMode::Edit);
    SgCriteri->hooks.style = [](int, int column) {
        return column == placeColumn ? placeStyle() : ui::CellStyle();
    };
    // m_chosen is read at each call, not when the hook is set, so the answer follows the criterion
    // shown.
    SgCriteri->hooks.canEdit = [this](int, int) { return !isBuiltIn(m_chosen); };
    SgCriteri->hooks.keyPressed = [this](const QKeyEvent& key) { return keyInBuiltIn(key); };
    SgCriteri->passOver({placeColumn}, pointsColumn);
    // Committing after each cell makes the storeRow hook below run at once, without waiting for
    // the row to be left.
    SgCriteri->hooks.cellChanged = [this](int) { SgCriteri->commitRow(); };
    // True means that the row may be taken as stored. A change without points has nothing to write
    // and passes; otherwise the result tells whether the write succeeded.
    SgCriteri->hooks.storeRow = [this](ui::RowChange& change) {
        const auto points = std::ranges::find(change.fields, QString("NumVal"), &Field::name);
        return points == change.fields.end() ||
               station().attempt([&] { storePoints(station().general(), change.key, points->value); });
    };
    SgCriteri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgCriteri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPushButton* BtAcord = ui::makeButton("BtAcord", text(OkButton), [this] { ok(); });
    QPushButton* BtAnular = ui::makeButton("BtAnular", text(CancelButton));
    connect(BtAnular, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* BtCriteri = ui::makeButton("BtCriteri", text(NewCriterionButton), [this] { create(); });
    BtBorrar = new QPushButton(text(DeleteButton));
    BtBorrar->setObjectName("BtBorrar");
    BtBorrar->setFocusPolicy(Qt::TabFocus);
    // Deleting drops whatever is being typed for the criterion, so it asks for no validation.
    connect(BtBorrar, &QPushButton::clicked, this, &Criteri::erase);
    setEnterButton(BtAcord);
    setEscapeButton(BtAnular);

    auto* layout = new QGridLayout(this);
    layout->addWidget(CbCriteri, 0, 0);
    layout->addWidget(SgCriteri, 1, 0, 5, 1);
    layout->addWidget(BtAcord, 0, 1);
    layout->addWidget(BtAnular, 1, 1);
    layout->addWidget(BtCriteri, 2, 1);
    layout->addWidget(BtBorrar, 3, 1);
    layout->setRowStretch(4, 1);
    layout->setRowMinimumHeight(4, 180);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // If the names cannot be read the list stays empty, and choose() is given -1 further down.
    QStringList names;
    station().attempt([&] { names = criterionNames(station().general()); });
    CbCriteri->addItems(names);
    // The consultation's criterion, else the default, else the first.
    const auto indexOf = [&](const QString& name) {
        const auto found =
            std::ranges::find_if(names, [&](const QString& each) { return sameName(each, name); });
        return found == names.end() ? -1 : int(found - names.begin());
    };
    const QString wanted = !NomCriteri.isEmpty() ? NomCriteri : defaultCriterion(station().settings());
    // A wanted name that is not in the list gives -1, which is raised to 0, so the first criterion
    // is shown instead.
    const int index = wanted.isEmpty() ? 0 : std::max(0, indexOf(wanted));
    choose(names.isEmpty() ? -1 : index);
    if (index == 0)
        BtBorrar->setEnabled(false);

    // The two columns whole, beside their row headers, whose width is fixed: their size hint is not, and a
    // grid narrower than its columns scrolls the positions half away as soon as the points are current.
    int gridWidth = 2 * SgCriteri->frameWidth() + SgCriteri->verticalHeader()->maximumWidth() +
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SgCriteri);
    for (int column = 0; column < SgCriteri->columnCount(); ++column)
        gridWidth += SgCriteri->column(column).width;
    // The points take the room that the list of names above leaves beside the two columns, with their
    // right edge clear of the scroll bar.
    constexpr int clearance = 3;
    // With a list 300 pixels wide and a grid of 250, the room is 300 - 250 - 3 = 47: the points
    // column grows by 47 and the grid by 50, to 300. Without room to spare, both keep their width.
    if (const int room = CbCriteri->sizeHint().width() - gridWidth - clearance; room > 0) {
        SgCriteri->setColumnWidth(pointsColumn, SgCriteri->columnWidth(pointsColumn) + room);
        gridWidth += room + clearance;
    }
    SgCriteri->setMinimumWidth(gridWidth);
}

// Never holds the window open: points that cannot be stored are given up.
bool Criteri::mayClose() {
    // Points are stored as they are typed; one that cannot be taken is dropped.
    if (!SgCriteri->commitRow())
        SgCriteri->cancelRow();
    return true;
}

// An index of -1 means no criterion: m_chosen is emptied, the grid loads no rows and deletion is
// disabled. A failed read empties the grid too, but m_chosen still names the criterion.
void Criteri::choose(int index) {
    CbCriteri->setCurrentIndex(index);
    m_chosen = index < 0 ? QString() : CbCriteri->itemText(index);
    Rows rows;
    if (!m_chosen.isEmpty())
        station().attempt([&] { rows = criterionRows(station().general(), m_chosen); });
    SgCriteri->load(rows);
    // Typing then goes to the points, as the place column cannot be edited.
    SgCriteri->moveToColumn(pointsColumn);
    BtBorrar->setEnabled(!m_chosen.isEmpty() && !isBuiltIn(m_chosen));
}

// Only acts on a built-in criterion. Tab and Backtab get through so that the keyboard can still
// leave the grid; a key that is neither one of these nor a lone modifier beeps and gives true.
bool Criteri::keyInBuiltIn(const QKeyEvent& key) {
    if (!isBuiltIn(m_chosen) || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
        isModifierOnly(key))
        return false;
    station().prompts().beep();
    return true;
}

// The caller gets the criterion shown whatever the answer about the default. With none shown,
// NomCriteri keeps its value.
void Criteri::ok() {
    if (!m_chosen.isEmpty()) {
        Settings& settings = station().settings();
        const QString stored = defaultCriterion(settings);
        // The first criterion accepted becomes the default without a question; later only a
        // different one brings the question up.
        if (stored.isEmpty()) {
            setDefaultCriterion(settings, m_chosen);
        } else if (!sameName(stored, m_chosen)) {
            const Answer answer =
                station().prompts().show({.title = text(ScoringCriterion),
                                          .text = text(SetCriterionPrefix) + ' ' + m_chosen.toUpper() + ' ' +
                                                  text(AsDefaultQuestionSuffix),
                                          .severity = Severity::Question,
                                          .buttons = Buttons::YesNo});
            if (answer == Answer::Yes)
                setDefaultCriterion(settings, m_chosen);
        }
        NomCriteri = m_chosen;
    }
    accept();
}

void Criteri::erase() {
    const QString name = m_chosen;
    if (name.isEmpty() || isBuiltIn(name))
        return;
    const Answer answer =
        station().prompts().show({.title = text(DeleteCheckTitle),
                                  .text = text(DeleteCriterionQuestion) + ' ' + name.toUpper() + " ? .",
                                  .severity = Severity::Question,
                                  .buttons = Buttons::YesNo});
    if (answer != Answer::Yes)
        return;
    // The list is changed only after the deletion has succeeded, so the two stay in step.
    if (!station().attempt([&] { deleteCriterion(station().general(), name); }))
        return;
    if (sameName(NomCriteri, name))
        NomCriteri.clear();
    // Read before the removal, because removing the current entry makes the combo box pick another
    // by itself. Deleting entry 3 then shows entry 2, and deleting entry 0 shows the new entry 0.
    const int index = CbCriteri->currentIndex();
    CbCriteri->removeItem(index);
    // The entry before it, or the new first when the first went.
    choose(CbCriteri->count() == 0 ? -1 : std::max(0, index - 1));
    // The caller's criterion moves to the one now shown if it was the deleted one, or if none was
    // set. This is written at once and stays even when the window is then cancelled.
    if (NomCriteri.isEmpty())
        NomCriteri = m_chosen;
}

void Criteri::create() {
    NouCriteri dialog(desktop());
    dialog.exec();
    // Empty when the dialog was closed without creating a criterion.
    if (dialog.created().isEmpty())
        return;
    // At the end, unsorted, until the window is opened again.
    CbCriteri->addItem(dialog.created());
    choose(CbCriteri->count() - 1);
    // Its points are what is typed next.
    SgCriteri->setFocus();
}

NouCriteri::NouCriteri(ui::Desktop& desktop)
    : Window(desktop, "NouCriteri"), TxSub(new ui::NumberBox("TxSub", 3, &station().prompts())),
      TxNom(new ui::LineEdit("TxNom", longestName)) {
    setWindowTitle(text(NewCriterionTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    TxSub->setAlignment(Qt::AlignCenter);
    TxSub->setText("1");
    // An emptied box or a lone 0 turns into 1, selected so that the next digit replaces it: typing
    // 5 gives 5, not 15. Setting the text sends this signal again, but "1" fails the test, so it
    // goes no deeper.
    connect(TxSub, &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (typed.isEmpty() || typed == u"0") {
            TxSub->setText("1");
            TxSub->selectAll();
        }
    });
    QWidget* SpSub = TxSub->withSpinButtons("SpSub", [this](int delta) { step(delta); });
    TxNom->setFilter(ui::allBut("'"));
    TxNom->setSelectOnFocus(true);
    TxNom->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ui::makeLabel("LbSub", text(ScoringPositionsLabel), TxSub), 0, 0);
    layout->addWidget(SpSub, 0, 1, Qt::AlignLeft);
    layout->addWidget(ui::makeLabel("LbNom", text(CriterionNameLabel), TxNom), 1, 0);
    layout->addWidget(TxNom, 1, 1);
    layout->addLayout(makeOkCancelRow("BtAcord", "BtAnular", [this] { ok(); }), 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void NouCriteri::step(int delta) {
    TxSub->setValue(steppedPlaces(TxSub->value(), delta));
}

// Checks the name before anything is written. A refusal or a failed database call returns without
// closing, so the user can correct the name or try again.
void NouCriteri::ok() {
    const int places = TxSub->value();
    const QString name = TxNom->text();
    // Nothing to create: the dialog closes with m_created still empty, and the criteria window
    // then leaves its list alone.
    if (places == 0 || name.isEmpty()) {
        accept();
        return;
    }
    const auto refuse = [this](Text message) {
        station().prompts().show(
            {.title = text(NameCheckTitle), .text = text(message), .severity = Severity::Critical});
        TxNom->setFocus();
    };
    if (isReservedName(name)) {
        // A reserved name is cleared, whereas a name already taken is left in the box to be
        // altered.
        TxNom->clear();
        refuse(BrivolNameReserved);
        return;
    }
    bool taken = false;
    // A failed look-up stops here, since `taken` would still be false and the name would pass for
    // a free one.
    if (!station().attempt([&] { taken = criterionExists(station().general(), name); }))
        return;
    if (taken) {
        refuse(CriterionNameTaken);
        return;
    }
    if (!station().attempt([&] { createCriterion(station().general(), name, places); }))
        return;
    // Set only once the criterion has been stored, so a name handed back stands for one that can
    // be loaded.
    m_created = name;
    accept();
}

} // namespace brivol::consultations
