#include "formats/pictures.h"

#include "common/pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace brivol::formats {
namespace {

QString fileNameOf(Apparatus apparatus) {
    return namesOf(apparatus).scoreField + ".bmp";
}

QImage read(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage ownPicture(Apparatus apparatus) {
    constexpr int pixels = 384; // Over 300 to the inch, up to a width of 3 cm.
    QImage picture(pixels, pixels, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(picturePath(apparatus)).render(&painter);
    painter.end();
    return picture;
}

} // namespace

Pictures::Pictures(const ProgramFolder& folder) : m_folder(folder.dir()) {
    // Names are matched in any case, and a typed code is only ever looked up among them.
    const auto list = [](const QString& flags, QHash<QString, QString>& paths) {
        for (const QFileInfo& flag : QDir(flags).entryInfoList({"*.bmp"}, QDir::Files))
            paths.insert(flag.completeBaseName().toUpper(), flag.absoluteFilePath());
    };
    list(folder.flags() + "/Country", m_territoryPaths);
    list(folder.flags(), m_federationPaths);
    // A federation's flag replaces a territory's of the same name.
    m_flagPaths = m_territoryPaths;
    m_flagPaths.insert(m_federationPaths);
}

QImage Pictures::file(const QString& path) {
    auto decoded = m_decoded.constFind(path);
    if (decoded == m_decoded.cend())
        decoded = m_decoded.insert(path, load(path));
    return *decoded;
}

QImage Pictures::apparatus(Apparatus apparatus) {
    return file(fileNameOf(apparatus));
}

QImage Pictures::BUSCARBANDERES(const QString& Fed) {
    return file(m_flagPaths.value(Fed.toUpper()));
}

QImage Pictures::load(const QString& path) const {
    if (const QFileInfo found(m_folder, path); found.isFile())
        return read(found.absoluteFilePath());
    for (const Apparatus apparatus : allApparatus) {
        if (path.compare(fileNameOf(apparatus), Qt::CaseInsensitive) != 0)
            continue;
        // The user's own picture of an apparatus may be named in other capitals: its name filter ignores
        // case.
        const QStringList own = m_folder.entryList({fileNameOf(apparatus)}, QDir::Files);
        return own.isEmpty() ? ownPicture(apparatus) : read(m_folder.filePath(own.first()));
    }
    return {};
}

} // namespace brivol::formats
