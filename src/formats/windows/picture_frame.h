#pragma once

#include "formats/windows/designer_window.h"

#include <QGroupBox>

class QLabel;

namespace brivol::formats {

/// The element editor's frame for a picture: its preview and, for a picture file, the choice of that file.
class PictureFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit PictureFrame(const DesignContext& context);

    /// Shows the file of `element`, the logo, or the six apparatus. Hides itself for any other kind.
    void load(const Element& element, ElementKind kind);

    /// Both are empty while no file is chosen, and when the stored one is no longer there.
    const QString& path() const { return m_path; }
    const QString& fileName() const { return m_fileName; }

private:
    void browse();
    void setFile(const QString& path, const QString& fileName);
    void showApparatus();

    const DesignContext& m_context;
    Workstation& m_station;
    QString m_path;
    QString m_fileName;
    QPushButton* BtImatge;
    QLabel* LbImatge;
    QLabel* ImImatge;
    QWidget* FrImatgeCombi;
};

} // namespace brivol::formats
