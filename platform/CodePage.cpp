#include "platform/CodePage.h"

#include <bit>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>

namespace platform::cp950 {
namespace {

constexpr const char* utf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
constexpr const char* utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// An iconv descriptor may not be shared between threads, so each thread keeps its own pair.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts what it can; on a failure returns errno with `in` at the offending input.
    int run(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
        if (iconv(cd_, const_cast<char**>(&in), &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            return 0;
        return errno;
    }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter& encoder() {
    thread_local Converter converter("CP950", utf32);
    return converter;
}

Converter& decoder() {
    thread_local Converter converter(utf16, "CP950");
    return converter;
}

// Converts to code page 950; returns false at the first unencodable character unless
// `replace` is set, in which case that character becomes "?".
bool toCp950(const QString& text, QByteArray& result, bool replace) {
    const std::u32string points = text.toStdU32String();
    // A character takes at most two bytes, its replacement one.
    result.resize(qsizetype(points.size()) * 2);
    const char* in = reinterpret_cast<const char*>(points.data());
    size_t inLeft = points.size() * sizeof(char32_t);
    char* out = result.data();
    size_t outLeft = size_t(result.size());
    Converter& converter = encoder();
    converter.reset();
    while (converter.run(in, inLeft, out, outLeft) != 0) {
        if (!replace)
            return false;
        *out++ = '?';
        --outLeft;
        in += sizeof(char32_t);
        inLeft -= sizeof(char32_t);
    }
    result.truncate(out - result.data());
    return true;
}

} // namespace

bool canEncode(const QString& text) {
    QByteArray bytes;
    return toCp950(text, bytes, false);
}

int byteLength(const QString& text) {
    return int(encode(text).size());
}

QByteArray encode(const QString& text) {
    QByteArray bytes;
    toCp950(text, bytes, true);
    return bytes;
}

QString decode(QByteArrayView bytes) {
    // A byte yields at most one UTF-16 unit, and so does a replaced byte.
    std::u16string units(size_t(bytes.size()), u'\0');
    const char* in = bytes.constData();
    size_t inLeft = size_t(bytes.size());
    char* const begin = reinterpret_cast<char*>(units.data());
    char* out = begin;
    size_t outLeft = units.size() * sizeof(char16_t);
    Converter& converter = decoder();
    converter.reset();
    while (int error = converter.run(in, inLeft, out, outLeft)) {
        units[size_t(out - begin) / sizeof(char16_t)] = u'\uFFFD';
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        // A bad pair is skipped whole, but an ASCII byte after a lead byte is kept (as browsers
        // do), and a lead byte cut off at the end goes alone.
        const auto lead = static_cast<unsigned char>(in[0]);
        const bool pair = error == EILSEQ && inLeft > 1 && lead >= 0x81 && lead <= 0xFE &&
                          static_cast<unsigned char>(in[1]) >= 0x80;
        const size_t skip = pair ? 2 : 1;
        in += skip;
        inLeft -= skip;
    }
    units.resize(size_t(out - begin) / sizeof(char16_t));
    return QString::fromStdU16String(units);
}

} // namespace platform::cp950
