/*
 * Shows stored image bytes in a fixed frame and converts picture files into such bytes.
 */
#include "ui/picture_box.h"

#include <QBuffer>
#include <QImageReader>

namespace brivol::ui {

PictureBox::PictureBox(const QString& name, QSize size) {
    setObjectName(name);
    setFixedSize(size);
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setScaledContents(true);
}

void PictureBox::setStored(const QByteArray& bytes) {
    m_stored = bytes;
    // Bytes that hold no image stay in m_stored but give a null pixmap.
    setPixmap(bytes.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage::fromData(bytes)));
}

QByteArray loadPicture(const QString& path) {
    constexpr int longestSide = 800;
    QImageReader reader(path);
    // The file's bytes, not its extension, decide the format.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // Only shrinks: 1600 x 1200 becomes 800 x 600, while 640 x 480 stays.
    if (std::max(picture.width(), picture.height()) > longestSide)
        picture = picture.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QBuffer encoded;
    return picture.save(&encoded, "PNG") ? encoded.data() : QByteArray();
}

} // namespace brivol::ui
