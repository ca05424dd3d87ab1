#pragma once

#include "app/file_choice.h"
#include "app/model_copy.h"
#include "ui/window.h"

class QButtonGroup;
class QCheckBox;

namespace brivol::app {

/// What a new competition keeps of its model. The choices stay from one showing to the next.
class Form20 : public ui::Window {
    Q_OBJECT

public:
    explicit Form20(ui::Desktop& desktop);

    /// Offers to keep only the finalists if `model` can have any.
    void setModel(const Model& model);
    CopyOptions options() const;

private:
    QWidget* makeFinalistChoices();

    QCheckBox* ChClas;
    QButtonGroup* OpClas; ///< The ids are the values of Finalists.
    std::vector<std::pair<QCheckBox*, bool CopyOptions::*>> m_ticks;
};

} // namespace brivol::app
