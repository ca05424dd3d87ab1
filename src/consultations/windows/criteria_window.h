#pragma once

#include "ui/grid/grid.h"
#include "ui/window.h"

class QComboBox;
class QPushButton;

namespace brivol::ui {
class LineEdit;
class NumberBox;
} // namespace brivol::ui

namespace brivol::consultations {

/// The scoring criteria: chooses the consultation's, which it writes into `NomCriteri` on OK, and the stored
/// default; shows and stores the points of each place as they are typed; creates and deletes criteria. The
/// built-in one can be neither changed nor deleted. It is modal; its close box cancels.
class Criteri : public ui::Window {
    Q_OBJECT

public:
    Criteri(ui::Desktop& desktop, QString& NomCriteri);

    ui::Grid& grid() const { return *SgCriteri; }
    /// The criterion shown, "" when there is none.
    QString chosen() const { return m_chosen; }

protected:
    bool mayClose() override;

private:
    void choose(int index);
    void ok();
    void erase();
    void create();
    bool keyInBuiltIn(const QKeyEvent& key);

    QString& NomCriteri;
    QString m_chosen;
    QComboBox* CbCriteri;
    ui::Grid* SgCriteri;
    QPushButton* BtBorrar;
};

/// A new criterion: its name and its number of places, 1 to 999, each with empty points. It is modal;
/// created() gives the name once OK has created it.
class NouCriteri : public ui::Window {
    Q_OBJECT

public:
    explicit NouCriteri(ui::Desktop& desktop);

    /// The name of the criterion created, "" when none was.
    QString created() const { return m_created; }

private:
    void step(int step);
    void ok();

    QString m_created;
    ui::NumberBox* TxSub;
    ui::LineEdit* TxNom;
};

} // namespace brivol::consultations
