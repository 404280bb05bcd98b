#pragma once
// Code page 950 (Big5 as Windows has it): every 8-bit file of the program is in it, in both
// editions.
#include <QByteArray>
#include <QString>

namespace platform::cp950 {

// True when every character of the text has a code page 950 form.
bool canEncode(const QString& text);
// Length of the text in code page 950 bytes (two for a double-byte character).
int byteLength(const QString& text);
// Characters without a code page 950 form become "?".
QByteArray encode(const QString& text);
// Bytes that are no code page 950 character become U+FFFD.
QString decode(QByteArrayView bytes);

} // namespace platform::cp950
