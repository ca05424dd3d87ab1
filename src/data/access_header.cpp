#include "data/access_header.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <cstring>

namespace brivol {
namespace {

constexpr qsizetype versionOffset = 0x14;
constexpr qsizetype maskedFrom = 0x18;
constexpr qsizetype encodingKeyOffset = 0x3e;
constexpr qsizetype passwordOffset = 0x42;
constexpr qsizetype createdOffset = 0x72;
constexpr qsizetype pageStart = maskedFrom + 128;

/// The engine hides part of the page under RC4 with a fixed key; applying it again shows it.
void applyPageMask(QByteArray& page, int version) {
    constexpr std::array<quint8, 4> key{0xC7, 0xDA, 0x39, 0x6B};
    std::array<quint8, 256> state{};
    for (int i = 0; i < 256; ++i)
        state[size_t(i)] = quint8(i);
    for (size_t i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xff;
        std::swap(state[i], state[j]);
    }
    const qsizetype length = version == 0 ? 126 : 128;
    for (qsizetype n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + state[size_t(i)]) & 0xff;
        std::swap(state[size_t(i)], state[size_t(j)]);
        page[maskedFrom + n] =
            char(quint8(page[maskedFrom + n]) ^ state[(state[size_t(i)] + state[size_t(j)]) & 0xff]);
    }
}

/// From Jet 4 on, the password is also masked with the whole days of the creation date.
std::array<quint8, 4> dateMask(const QByteArray& page) {
    double created = 0;
    std::memcpy(&created, page.constData() + createdOffset, sizeof created);
    created = qFromLittleEndian(created);
    std::array<quint8, 4> mask{};
    qToLittleEndian(qint32(created), mask.data());
    return mask;
}

qsizetype passwordLength(int version) {
    return version == 0 ? 20 : 40;
}

void applyPasswordMask(QByteArray& page, int version) {
    if (version == 0)
        return;
    const std::array<quint8, 4> mask = dateMask(page);
    for (qsizetype i = 0; i < passwordLength(version); ++i)
        page[passwordOffset + i] = char(quint8(page[passwordOffset + i]) ^ mask[size_t(i % 4)]);
}

} // namespace

std::optional<AccessHeader> accessHeaderOf(const QByteArray& start) {
    if (start.size() < pageStart || start.mid(0, 4) != QByteArray("\0\1\0\0", 4))
        return std::nullopt;
    const QByteArray format = start.mid(4, 16);
    if (format != QByteArray("Standard Jet DB\0", 16) && format != QByteArray("Standard ACE DB\0", 16))
        return std::nullopt;

    AccessHeader header{quint8(start[versionOffset]), false};
    QByteArray page = start.left(pageStart);
    applyPageMask(page, header.version);
    applyPasswordMask(page, header.version);
    const QByteArray password = page.mid(passwordOffset, passwordLength(header.version));
    header.hasPassword = password.count('\0') != password.size();
    header.encoded = qFromLittleEndian<quint32>(page.constData() + encodingKeyOffset) != 0;
    if (header.version == 0) {
        const qsizetype end = password.indexOf('\0');
        header.password = QString::fromLatin1(end < 0 ? password : password.left(end));
    } else {
        QString text(password.size() / 2, QChar());
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(password.constData() + 2 * i));
        const qsizetype end = text.indexOf(QChar());
        header.password = end < 0 ? text : text.left(end);
    }
    return header;
}

std::optional<AccessHeader> readAccessHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    return accessHeaderOf(file.read(pageStart));
}

void maskAccessHeader(QByteArray& page, int version) {
    // The date is not masked yet, so the password takes its mask from it, as it will be read.
    applyPasswordMask(page, version);
    applyPageMask(page, version);
}

} // namespace brivol
