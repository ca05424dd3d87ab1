/*
 * Replaces one value of a chosen field by another throughout a master list. `chooseField` adapts
 * the controls to the field, offering lists for fields with fixed choices and text boxes for the
 * others. `substitute` reads the pair of values, counts the records that hold the old one, asks
 * for confirmation and then writes. The position in `CbCamp` is also the index into `m_fields`,
 * and both methods rely on that through `field`.
 */
#include "masterdata/windows/substitution_window.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopeGuard>

namespace brivol::masterdata {

using enum Text;

namespace {

QLineEdit* makeBox(const QString& name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

QComboBox* makeList(const QString& name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setMinimumContentsLength(20);
    return list;
}

} // namespace

CateSubs::CateSubs(ui::Desktop& desktop, SubstitutedList list, const QString& caption, QStringList entries)
    : Window(desktop, "CateSubs"), m_list(list), m_fields(substitutedFields(list)),
      CbCamp(makeList("CbCamp")), CbCate1(makeList("CbCate1")), CbCate2(makeList("CbCate2")),
      TxOriginal(makeBox("TxOriginal")), TxCanvi(makeBox("TxCanvi")), Lb1(ui::makeLabel("Lb1")),
      Lb2(ui::makeLabel("Lb2")),
      BtSortir(ui::makeButton("BtSortir", text(CloseButton), [this] { close(); })) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Keeps the captions and the fields in step: with 3 fields, 5 entries are cut to the first 3,
    // and 2 are padded with an empty one. Without this an index in the list could lie beyond
    // `m_fields`.
    entries.resize(qsizetype(m_fields.size()));
    CbCamp->addItems(entries);
    connect(CbCamp, &QComboBox::activated, this, &CateSubs::chooseField);

    auto* values = new QGridLayout;
    values->addWidget(Lb1, 0, 0);
    values->addWidget(Lb2, 0, 2);
    // The list and the text box share a cell, here and in column 2; `chooseField` shows one of the
    // two.
    values->addWidget(CbCate1, 1, 0);
    values->addWidget(TxOriginal, 1, 0);
    values->addWidget(ui::makeLabel("LbPer", text(For)), 1, 1);
    values->addWidget(CbCate2, 1, 2);
    values->addWidget(TxCanvi, 1, 2);
    const QString substituteText = text(Substitute);
    QPushButton* BtControl = ui::makeButton("BtControl", '&' + substituteText, [this] { substitute(); });
    values->addWidget(BtControl, 2, 2, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeLabel("LbCamp", text(SelectFieldToModify), CbCamp));
    layout->addWidget(CbCamp);
    layout->addWidget(ui::makeGroup("FrControl", {}, values));
    layout->addLayout(ui::makeButtonRow({BtSortir}));
    CbCamp->setCurrentIndex(0);
    // Called by hand because `activated` is not emitted when the index is set from code.
    chooseField();
}

void CateSubs::activated() {
    CbCamp->setFocus();
}

// With nothing selected the index is -1 and the first field is taken, so `m_fields` must hold at
// least one.
const SubstitutedField& CateSubs::field() const {
    return m_fields.at(std::max(0, CbCamp->currentIndex()));
}

void CateSubs::chooseField() {
    const SubstitutedField& chosen = field();
    const QString entry = CbCamp->currentText();
    Lb1->setText(entry + ' ' + text(Original));
    Lb2->setText(entry);
    CbCate1->setVisible(chosen.choice);
    CbCate2->setVisible(chosen.choice);
    TxOriginal->setVisible(!chosen.choice);
    TxCanvi->setVisible(!chosen.choice);
    if (!chosen.choice)
        return;
    // Emptied before the attempt, so that a failed read does not leave the values of the previous
    // field on offer.
    CbCate1->clear();
    CbCate2->clear();
    station().attempt([&] {
        Database& general = station().general();
        CbCate1->addItems(valuesInUse(general, m_list, chosen.field));
        CbCate2->addItems(valuesOffered(general, m_list, chosen.field, text(NonePlaceholder)));
    });
}

// Each early return leaves the data as it was; writing is reached only after the count and the
// confirmations.
void CateSubs::substitute() {
    const SubstitutedField& chosen = field();
    const QString entry = CbCamp->currentText();
    const QString old = chosen.choice ? CbCate1->currentText() : TxOriginal->text();
    const QString now = chosen.choice ? CbCate2->currentText() : TxCanvi->text();
    // The focus ends on the way out, whatever happens.
    const auto leave = qScopeGuard([this] { BtSortir->setFocus(); });
    // An empty original is refused for typed fields only; in a choice field it can be an entry of
    // the list.
    if (old == now || (!chosen.choice && old.isEmpty()))
        return;
    const QString title = text(Control) + ' ' + text(Substitute) + ' ' + entry;
    int count = 0;
    if (!station().attempt([&] { count = countHolding(station().general(), m_list, chosen.field, old); }))
        return;
    Prompts& prompts = station().prompts();
    // The capitals are for the message alone; counting and substituting use `old` as it was read.
    const QString withName = ' ' + entry + ' ' + text(WithTheName) + ' ' + old.toUpper();
    if (count == 0) {
        prompts.show({title, text(ThereAreNonePrefix) + withName + '.', Severity::Information});
        return;
    }
    const QString question = text(ThereAre) + ' ' + QString::number(count) + withName + "\r\n" +
                             text(ConfirmSubstitutePrefix) + ' ' + entry + '.';
    if (prompts.show({title, question, Severity::Question, Buttons::YesNo, Answer::No}) != Answer::Yes)
        return;
    // Replacing by an empty text erases the value in each record found, so it takes a second
    // confirmation.
    if (!chosen.choice && now.isEmpty()) {
        // The article has to agree with the field's name, and the postal code is the one treated
        // as masculine.
        const bool masculine = chosen.field.compare("codipostal", Qt::CaseInsensitive) == 0;
        const QString emptied = text(masculine ? MasculineArticle : FeminineArticle) + ' ' + entry + ' ' +
                                text(SubstituteIsEmptySuffix) + "\r\n" + text(ConfirmModifyPrefix) + " ?.";
        if (prompts.show({title, emptied, Severity::Question, Buttons::YesNo, Answer::No}) != Answer::Yes)
            return;
    }
    // The namespace is spelled out because the member function of the same name hides the free
    // one. One success sets the flag, and a later failure does not take it back.
    if (station().attempt(
            [&] { masterdata::substitute(station().general(), m_list, chosen.field, old, now); }))
        m_substituted = true;
    // The old value may no longer be in use and the new one may now be, so both lists are read
    // again.
    if (chosen.choice)
        chooseField();
}

} // namespace brivol::masterdata
