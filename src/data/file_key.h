#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace brivol {

/// The key of the encrypted file at `path` for `password`, as the engine takes it ready-made ("x'…'"): the
/// file format's derivation, PBKDF2 with HMAC-SHA1 over 64,000 rounds into 32 bytes, salted by the file's
/// first 16 bytes. The engine would derive it at the first read, holding the file's shared lock meanwhile,
/// so that no other computer could commit for as long (tens of milliseconds, far more on a loaded
/// computer), and again at every opening. Here it is derived before the file is opened and kept for the
/// process by salt and password, which alone make it. Nothing when the file holds no salt yet.
std::optional<QByteArray> fileKey(const QString& path, const QString& password);

/// Forgets the keys kept so far, or that of the file at `path`, as a new process starts without them: for
/// measuring a first opening.
void forgetFileKeys();
void forgetFileKey(const QString& path, const QString& password);

} // namespace brivol
