#pragma once

#include <QLabel>

namespace brivol::ui {

/// A framed picture, stretched to its fixed size.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    PictureBox(const QString& name, QSize size);

    /// The picture as a database stores it: the bytes of an image file. Empty for none.
    const QByteArray& stored() const { return m_stored; }
    void setStored(const QByteArray& bytes);
    /// False also when the stored bytes are no picture.
    bool hasPicture() const { return !pixmap().isNull(); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { emit doubleClicked(); }

private:
    QByteArray m_stored;
};

/// The picture file at `path` as a database stores it: a PNG, no larger than printing needs, since the row
/// that holds it is read often. Empty when the file is not a picture that can be read.
QByteArray loadPicture(const QString& path);

} // namespace brivol::ui
