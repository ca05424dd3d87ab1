#pragma once

#include "entries/windows/staff/list_window.h"

namespace brivol::entries {

/// The judges of the competition and their seats. A change of seat is stored at once. Closing counts the
/// judges into the shared state again, and asks the organizer to show the scores afresh.
class Form14 : public ListWindow {
public:
    explicit Form14(ui::Desktop& desktop);

    int exec() override;

private:
    Rows readRows() override;
    std::vector<RowKey> deleteRows(const std::vector<RowKey>& keys) override;
    void closing() override;

    ui::GridChoices apparatusChoices() const;
    ui::GridChoices functionChoices() const;
    ui::CellStyle styleOf(int row) const;

    bool onKey(const QKeyEvent& key);
    bool onSeatKey(const QKeyEvent& key);
    void fillFromCode(int code);
    void chooseApparatus(std::optional<int> NumAparell);
    void chooseFunction(std::optional<Jury> jury);
    void changeSeat(const std::function<std::optional<Message>(RowKey)>& change);
    void showSeats();
    void sortList();
    void draw();
};

} // namespace brivol::entries
