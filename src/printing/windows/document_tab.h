#pragma once

#include "printing/request.h"
#include "printing/windows/format_chooser.h"
#include "ui/desktop.h"

class QRadioButton;

namespace brivol::printing {

/// The tab of the print dialog on which a document, its options and its format are chosen.
class DocumentTab : public QWidget {
    Q_OBJECT

public:
    virtual QString title() const = 0;
    /// Fills the tab for its first document. Throws DatabaseError.
    virtual void load() = 0;
    /// The dialog has become active.
    virtual void activated() { m_formats->makeDefault(); }
    /// What is chosen, for one centred copy. Printing in sections is switched off when there are none.
    virtual PrintRequest request() = 0;
    /// A print run has counted `gymnasts`.
    virtual void showCount(int /*gymnasts*/) {}

    FormatChooser& formats() const { return *m_formats; }

signals:
    /// A picker has been closed, and the user is ready to print.
    void picked();

protected:
    /// `formatSuffix` names the controls of the FormatChooser, which the subclass lays out.
    DocumentTab(ui::Desktop& desktop, const QString& formatSuffix);

    Workstation& station() const { return m_desktop.station(); }
    const GIM11& state() const { return station().state(); }
    QString text(Text id) const { return station().text(id); }

    /// One option for each of `kinds`, named `name` and its index, in a column.
    QLayout* makeOptions(const QString& name, std::span<const DocumentKind> kinds);
    QRadioButton& optionOf(DocumentKind kind) const { return *m_options.at(kind); }
    /// Chooses a document and lists its formats. Throws DatabaseError.
    void choose(DocumentKind kind);
    /// Sets the other controls for the document just chosen. Throws DatabaseError.
    virtual void documentChosen() = 0;
    /// The members of a request that every tab has.
    PrintRequest basicRequest(int order) const;

    ui::Desktop& m_desktop;
    DocumentKind m_kind = DocumentKind::Individual;
    bool m_groups; ///< `EsConjunts`

private:
    FormatChooser* m_formats;
    std::map<DocumentKind, QRadioButton*> m_options;
};

} // namespace brivol::printing
