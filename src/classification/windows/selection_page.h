#pragma once

#include "classification/selection.h"
#include "classification/windows/option_page.h"
#include "ui/line_edit.h"

class QLabel;

namespace brivol::classification {

/// The places shown, the category and the club.
class SelectionPage : public OptionPage {
    Q_OBJECT

public:
    explicit SelectionPage(ui::Desktop& desktop);

    /// Shows the shared selection among `categories` and the open file's clubs. A shared category or club
    /// that the file does not have goes back to "(All)". Throws DatabaseError.
    void load(const QStringList& categories);

    const Selection& selection() const { return m_selection; }
    const EntryFilter& filter() const { return m_filter; }
    /// The shared number while the box is empty or 0.
    int places() const;
    /// Shows places() in the box.
    void settlePlaces();

private:
    void choose();
    void count(const Selection& selection);
    void warnOfEmptySelection();
    void display();

    QLabel* m_total;
    ui::NumberBox* m_places;
    QComboBox* m_categories;
    QComboBox* m_clubs;
    Selection m_selection;
    EntryFilter m_filter;
    int m_count = 0; ///< The entries that the filter selects.
};

} // namespace brivol::classification
