/*
 * Tests the cp950 conversions, which turn QString text into code-page bytes and back. Encodable
 * text must survive a round trip, and byteLength must match the size of the encoded bytes.
 * Characters the code page lacks become one '?' each, and byte sequences it can't read become
 * U+FFFD while decoding goes on. A final test runs the same conversions on several threads at
 * once.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace platform;

namespace {

struct Encodable {
    QString text;
    QByteArray bytes;
};

// Every entry can be encoded, so this table serves both directions. The thread test reuses it. The
// empty pair checks that empty input gives empty output both ways.
const Encodable kEncodable[] = {
    {"", ""},
    {"Lane 3: 1530 pcu/h", "Lane 3: 1530 pcu/h"},
    {"標楷體", "\xBC\xD0\xB7\xA2\xC5\xE9"},
    {"＜≦～、：", "\xA1\xD5\xA1\xD8\xA1\xE3\xA1\x42\xA1\x47"},
    {"N＜2車道", "N\xA1\xD5\x32\xA8\xAE\xB9\x44"},
    {"€", "\xA3\xE1"},
};

TEST(CodePage, EncodableTextsRoundTripWithTheirByteLength) {
    for (const auto& c : kEncodable) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_TRUE(cp950::canEncode(c.text));
        EXPECT_EQ(cp950::encode(c.text), c.bytes);
        // byteLength is checked against the encoded size for every entry, so the two can never
        // disagree.
        EXPECT_EQ(cp950::byteLength(c.text), c.bytes.size());
        EXPECT_EQ(cp950::decode(c.bytes), c.text);
    }
}

TEST(CodePage, UnencodableCharactersBecomeOneQuestionMarkEach) {
    const Encodable cases[] = {
        {"a😀b", "a?b"},
        {"速\U00020000度", "\xB3\x74?\xAB\xD7"},
        {QString(QChar(0xD800)) + "x", "?x"}, // a lone surrogate
    };
    // A character outside the code page yields exactly one '?'. This holds for a surrogate pair
    // and for a lone surrogate alike, so byteLength counts one byte for it, not one per UTF-16
    // unit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_FALSE(cp950::canEncode(c.text));
        EXPECT_EQ(cp950::encode(c.text), c.bytes);
        EXPECT_EQ(cp950::byteLength(c.text), c.bytes.size());
    }
}

TEST(CodePage, InvalidBytesBecomeReplacementCharactersAndTheRestSurvives) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ab\xA4", "ab\uFFFD"}, // lead byte cut off at the end
        {"\xA4 1", "\uFFFD 1"}, // lead byte before an ASCII byte
        {"\xA3\xE2"
         "A",
         "\uFFFDA"},                  // unassigned pair
        {"\xFF\xA4\xA4", "\uFFFD中"}, // never a lead byte
        {"\xA4\xA4\xA4\xA4\xA4", "中中\uFFFD"},
    };
    // After each bad sequence decoding resumes at the next byte. With five equal bytes, two pairs
    // decode and the fifth, a lead byte with nothing after it, becomes one replacement character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(cp950::decode(c.bytes), c.text);
    }
}

TEST(CodePage, ThreadsConvertIndependently) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    // Each thread counts mismatches in its own slot, so no counter is shared. Every slot must stay
    // zero after 2000 passes over the table.
    for (int& failed : failures)
        threads.emplace_back([&failed] {
            for (int i = 0; i < 2000; ++i)
                for (const auto& c : kEncodable)
                    failed += cp950::encode(c.text) != c.bytes || cp950::decode(c.bytes) != c.text;
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace
