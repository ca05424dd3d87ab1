#pragma once

#include "ui/grid/grid.h"
#include "ui/window.h"

namespace brivol::classification {

/// Chooses the contest of each category. Every choice is stored at once, and only its own button closes it.
class Concurso : public ui::Window {
    Q_OBJECT

public:
    enum class Outcome {
        NoneChosen,
        Declined, ///< Some categories were left without a contest, so all have lost theirs.
        Complete,
    };

    /// `names` are those of contests 1 to 5.
    Concurso(ui::Desktop& desktop, QStringList names);

    Outcome outcome() const { return m_outcome.value_or(Outcome::NoneChosen); }
    /// Some category has been given another contest.
    bool hasChangedContests() const { return m_changed; }

protected:
    bool mayClose() override { return m_outcome.has_value(); }

private:
    void setUpGrid();
    bool store(const std::vector<RowKey>& rows, const QString& name);
    void clearChosen();
    void finish();
    bool wantsToComplete(const QStringList& categories);

    QStringList m_names;
    ui::Grid* m_grid;
    std::optional<Outcome> m_outcome;
    bool m_changed = false;
};

} // namespace brivol::classification
