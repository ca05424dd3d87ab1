/*
 * Lets the user choose what a new competition takes over from its model. Each tick box is stored
 * with a pointer to the `CopyOptions` member it stands for, so the same list sets the initial
 * ticks and later collects the answers. `setModel` adjusts only the qualifying box, and `options`
 * can be read at any time.
 */
#include "app/windows/copy_options_dialog.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QButtonGroup>

namespace brivol::app {

Form20::Form20(ui::Desktop& desktop)
    : Window(desktop, "Form20"), ChClas(ui::makeCheckBox("ChClas", text(Text::Qualify) + " :")),
      OpClas(new QButtonGroup(this)) {
    setWindowTitle(withoutAccessKey(text(Text::OptionsMenu)));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(ChClas);
    layout->addWidget(makeFinalistChoices());

    const std::tuple<const char*, Text, bool CopyOptions::*> kept[] = {
        {"ChResul", Text::CopyResultsOption, &CopyOptions::results},
        {"ChJutges", Text::CopyJudgesOption, &CopyOptions::judges},
        {"ChEntrena", Text::CopyCoachesOption, &CopyOptions::coaches},
        {"ChRotacio", Text::CopyPassageOrderOption, &CopyOptions::orderOfPassage},
        {"ChGrup", Text::CopyGroupsOption, &CopyOptions::groups},
    };
    for (const auto& [name, caption, option] : kept) {
        m_ticks.emplace_back(ui::makeCheckBox(name, text(caption)), option);
        layout->addWidget(m_ticks.back().first);
    }
    // The defaults of `CopyOptions` decide the first ticks. This must follow both places that fill
    // `m_ticks`, since `ChReser` was already added with the finalist choices.
    const CopyOptions initial;
    for (const auto& [tick, option] : m_ticks)
        tick->setChecked(initial.*option);

    QPushButton* BtAceptar = ui::makeButton("BtAceptar", text(Text::OkButton), [this] { accept(); });
    setEnterButton(BtAceptar);
    layout->addLayout(ui::makeButtonRow({BtAceptar}));
}

QWidget* Form20::makeFinalistChoices() {
    const QString qualified = text(Text::GymnastsQualifiedForContest);
    const QStringList captions{text(Text::AllQualifiedGymnasts), qualified + " - II", qualified + " - III",
                               qualified + " - IV", text(Text::EnsembleCompetition)};
    auto* choices = new QWidget;
    auto* layout = new QVBoxLayout(choices);
    layout->setContentsMargins(24, 0, 12, 12);
    for (int index = 0; index < captions.size(); ++index) {
        QRadioButton* option = ui::makeOption(ui::indexedName("OpClas", index), captions[index]);
        // The id is the enumerator's value, so the captions must stand in the order of
        // `Finalists`, without gaps: index 1, the II choice, becomes the value after `All`.
        OpClas->addButton(option, int(Finalists::All) + index);
        layout->addWidget(option);
    }
    OpClas->button(int(Finalists::AllAround))->setChecked(true);
    m_ticks.emplace_back(ui::makeCheckBox("ChReser", text(Text::IncludeReserves)), &CopyOptions::reserves);
    layout->addWidget(m_ticks.back().first);

    // `toggled` fires only on a change, so the disabled state that matches the unticked `ChClas`
    // has to be set by hand here.
    choices->setEnabled(false);
    connect(ChClas, &QCheckBox::toggled, choices, &QWidget::setEnabled);
    return choices;
}

void Form20::setModel(const Model& model) {
    ChClas->setEnabled(model.canQualify);
    // A change of the tick also enables or disables the finalist choices through `toggled`; the
    // selected one is kept.
    ChClas->setChecked(model.Qualificacio);
}

CopyOptions Form20::options() const {
    CopyOptions options;
    // Without the tick, `finalists` keeps its default, whichever radio button is selected.
    if (ChClas->isChecked())
        options.finalists = Finalists(OpClas->checkedId());
    for (const auto& [tick, option] : m_ticks)
        options.*option = tick->isChecked();
    return options;
}

} // namespace brivol::app
