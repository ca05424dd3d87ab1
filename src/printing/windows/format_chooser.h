#pragma once

#include "data/workstation.h"
#include "formats/windows/designer_window.h"

#include <QWidget>

class QComboBox;

namespace brivol::printing {

/// The formats of one kind of document, and the button that edits them. Choosing one makes it the default.
class FormatChooser : public QWidget {
    Q_OBJECT

public:
    /// The controls are named "SdFormat" and "BtFormat", followed by `suffix`.
    FormatChooser(Workstation& station, const QString& suffix);

    /// The print-format store, open from its first use until the dialog closes. Throws DatabaseError.
    Database& store();

    /// Lists the formats of `kind` and shows their default, or else the first. Throws DatabaseError, and is
    /// then empty.
    void offer(DocumentKind kind, formats::Audience audience);
    DocumentKind kind() const { return m_kind; }
    /// The number of the format that is shown; 0 when there is none.
    int chosen() const;
    /// Makes that format the default of its kind. A failure loses only a convenience, and is not reported.
    void makeDefault();
    /// Opens the designer on the formats that are offered, and lists them again when it closes. The last two
    /// parameters are those of formats::DesignContext. Throws DatabaseError.
    void edit(ui::Desktop& desktop, const QString& listingName, const formats::PageSizes& printableSize);

signals:
    /// The button has been pressed.
    void editRequested();

private:
    Workstation& m_station;
    std::optional<Database> m_store;
    DocumentKind m_kind = DocumentKind::Individual;
    formats::Audience m_audience = formats::Audience::Competition;
    QComboBox* const SdFormat;
};

/// A drop-down list that stays narrow however long its items are.
QComboBox* makeList(const QString& name, const QStringList& items = {});

/// "Select format of impression :", which heads a FormatChooser.
QString formatHeading(Language language);

} // namespace brivol::printing
