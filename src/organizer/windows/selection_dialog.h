#pragma once

#include "organizer/selection.h"
#include "ui/line_edit.h"
#include "ui/window.h"

class QComboBox;
class QLabel;

namespace brivol::organizer {

/// Sets or removes the criterion of the shared state. Going to another program closes it.
class Form9 : public ui::Window {
public:
    /// `fields` are offeredFields().
    Form9(ui::Desktop& desktop, std::vector<CriterionField> fields);

protected:
    void deactivated() override;

private:
    void addControls();
    const CriterionField& chosenField() const;
    Comparison chosenOperator() const;
    void showField();
    void listValues();
    void refuse(Text message);
    void select();
    void apply(const Criterion& criterion);

    std::vector<CriterionField> m_fields;
    QComboBox* m_field;
    QComboBox* m_operator;
    QComboBox* m_listedValue;
    ui::LineEdit* m_typedValue;
    QLabel* m_valueLabel = nullptr;
};

} // namespace brivol::organizer
