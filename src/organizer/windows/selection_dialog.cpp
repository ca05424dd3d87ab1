/*
 * Lets the user pick a field, an operator and a value, and stores them as the criterion in the
 * station's shared state. showField() drives the form: it rebuilds the operators for the chosen
 * field and swaps the listed value for the typed one. The constructor calls it once and each
 * change of field calls it again. select() and the remove button both end in apply(), which stores
 * the criterion and accepts the dialog. Going to another program rejects it instead, and then at
 * most the operator is kept.
 */
#include "organizer/windows/selection_dialog.h"

#include "common/names.h"
#include "common/text.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QGridLayout>

namespace brivol::organizer {
namespace {

using Kind = CriterionField::Kind;

constexpr int valueLength = 10;
constexpr int valueWidth = 220;

QComboBox* makeList(const QString& name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    return list;
}

/// Whether the value of the last criterion is worth offering for a field of this kind.
bool suits(const QString& value, Kind kind) {
    // The test below reads the third character, so shorter texts are turned down first.
    // "12/05/2001" suits a date because of its slash, while "12.50" and "9.50" suit a number, with
    // a point and a digit in that place.
    if (value.size() < 3)
        return false;
    return kind == Kind::Date ? value[2] == u'/' : value[2] == u'.' || value[2].isDigit();
}

} // namespace

// There must be at least one field: showField() reads the chosen one before the constructor ends,
// and at() throws for the index -1 of an empty list.
Form9::Form9(ui::Desktop& desktop, std::vector<CriterionField> fields)
    : Window(desktop, "Form9"), m_fields(std::move(fields)), m_field(makeList("CbCamp")),
      m_operator(makeList("CbOpera")), m_listedValue(makeList("CbCate")),
      m_typedValue(new ui::LineEdit("TxResultat", valueLength)) {
    setWindowTitle(withoutAccessKey(text(Text::SelectByCriterionCommand)));
    activateOnReturnFromOtherPrograms();
    addControls();

    m_typedValue->setSelectOnFocus(true);
    m_typedValue->setConversion([](QChar typed) { return typed == u',' ? QChar(u'.') : typed; });
    m_typedValue->setFilter(ui::digitsAnd("./"), &station().prompts());
    // Rewrites what criterionValue() can convert and lets the rest stand. The answer is true
    // either way, so a text that gives no value is refused later, by select().
    m_typedValue->setValidation([this] {
        if (const std::optional<QString> value = criterionValue(chosenField().kind, m_typedValue->text()))
            m_typedValue->setText(*value);
        return true;
    });

    const Criterion& last = station().state().Criteri;
    // The first item added to an empty combo box becomes current by itself, so a stored field that
    // is not offered leaves the first one chosen.
    for (const CriterionField& field : m_fields) {
        m_field->addItem(field.label);
        if (field.field == last.CampCriteri)
            m_field->setCurrentIndex(m_field->count() - 1);
    }
    m_field->setMaxVisibleItems(m_field->count());
    // Connected after the loop, so that filling the list does not run showField(), but before the
    // first call, because listValues() may move to another field and relies on this signal.
    connect(m_field, &QComboBox::currentIndexChanged, this, &Form9::showField);
    showField();
    // Has to follow showField(), which fills the operators. A stored operator beyond those of the
    // field is passed over, and the one that showField() chose stays.
    if (int(last.OperadorCriteri) < m_operator->count())
        m_operator->setCurrentIndex(int(last.OperadorCriteri));
}

void Form9::addControls() {
    m_valueLabel = ui::makeLabel("LbValor", '&' + text(Text::CriterionValue), m_typedValue);
    auto* criterion = new QGridLayout;
    criterion->addWidget(ui::makeLabel("LbCamp", withAccessKey(text(Text::Column), 4), m_field), 0, 0);
    criterion->addWidget(ui::makeLabel("LbOpera", '&' + text(Text::Operator), m_operator), 0, 1);
    criterion->addWidget(m_valueLabel, 0, 2);
    criterion->addWidget(m_field, 1, 0);
    criterion->addWidget(m_operator, 1, 1);
    // Both value controls share this cell, and showField() leaves one of them visible.
    criterion->addWidget(m_listedValue, 1, 2);
    criterion->addWidget(m_typedValue, 1, 2);
    criterion->setColumnMinimumWidth(2, valueWidth);

    auto* buttons = new QHBoxLayout;
    // An empty criterion is what removes the selection.
    buttons->addWidget(
        ui::makeButton("BtDessel", '&' + text(Text::RemoveSelectionShort), [this] { apply({}); }));
    buttons->addLayout(makeOkCancelRow("BtAcord", "BtAnular", [this] { select(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(criterion);
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons);
}

const CriterionField& Form9::chosenField() const {
    return m_fields.at(m_field->currentIndex());
}

// The position is the code itself, because showField() adds the signs from code 0 upwards without
// gaps.
Comparison Form9::chosenOperator() const {
    return Comparison(m_operator->currentIndex());
}

void Form9::showField() {
    const CriterionField& field = chosenField();
    // Read before clear(), which drops the index to -1. The maximum covers the first call, when
    // the list is still empty.
    const int previous = std::max(0, m_operator->currentIndex());
    m_operator->clear();
    for (int code = 0; code <= int(field.ordered ? Comparison::AtMost : Comparison::Different); ++code)
        m_operator->addItem(signOf(Comparison(code)));
    // Keeps the operator across a change of field when the new list reaches that far. Index 4 in a
    // list of two entries, for example, falls back to 0.
    m_operator->setCurrentIndex(previous < m_operator->count() ? previous : 0);

    const bool listed = field.kind == Kind::Listed;
    m_listedValue->setVisible(listed);
    m_typedValue->setVisible(!listed);
    // Besides serving the access key, the buddy tells select() which value control is to get the
    // focus.
    m_valueLabel->setBuddy(listed ? static_cast<QWidget*>(m_listedValue) : m_typedValue);
    const QString& last = station().state().Criteri.ValorCriteri;
    m_typedValue->setText(suits(last, field.kind) ? last : QString());
    if (listed)
        listValues();
}

// Offers the values found for the field and preselects the one of the last criterion. If there are
// none, it explains why and moves on to another field.
void Form9::listValues() {
    const QString field = chosenField().field;
    QStringList values;
    const bool read = station().attempt(
        [&] { values = listedValues(station().competition(), field, station().state().Idioma); });
    m_listedValue->clear();
    m_listedValue->addItems(values);
    for (int index = 0; index < values.size(); ++index) {
        if (sameName(values[index], station().state().Criteri.ValorCriteri))
            m_listedValue->setCurrentIndex(index);
    }
    // After a failed read the list is empty too, but that says nothing about the competition, so
    // the field stays.
    if (!read || !values.isEmpty())
        return;

    // The numbers are positions in m_fields, so they depend on the order in which the constructor
    // received the fields.
    const auto [message, nextField] = field == "Categoria" ? std::pair{Text::NoCategoryInListing, 2}
                                      : field == "Club"    ? std::pair{Text::NoTeamInListing, 3}
                                                           : std::pair{Text::NoGroupDefined, 4};
    refuse(message);
    // Runs showField() again before it returns, so code placed after it would already deal with
    // the new field.
    m_field->setCurrentIndex(nextField);
}

void Form9::refuse(Text message) {
    station().prompts().show(
        {.title = text(Text::SelectionControlTitle), .text = text(message), .severity = Severity::Critical});
}

// A typed text that cannot be converted becomes an empty value here, and is refused just like a
// field left blank.
void Form9::select() {
    const CriterionField& field = chosenField();
    const QString value = field.kind == Kind::Listed
                              ? m_listedValue->currentText()
                              : criterionValue(field.kind, m_typedValue->text()).value_or(QString());
    if (!value.isEmpty()) {
        apply({field.field, chosenOperator(), value});
        return;
    }
    refuse(Text::NoValueToSelect);
    m_valueLabel->buddy()->setFocus();
}

void Form9::apply(const Criterion& criterion) {
    station().state().Criteri = criterion;
    station().state().RefrescarSeleccio = true;
    accept();
}

void Form9::deactivated() {
    if (!isVisible())
        return;
    // The operator is kept if the stored criterion is about the same field; otherwise it would be
    // joined to a field that it was not chosen for.
    if (Criterion& criterion = station().state().Criteri; criterion.CampCriteri == chosenField().field)
        criterion.OperadorCriteri = chosenOperator();
    reject();
}

} // namespace brivol::organizer
