#include "app/core/SpeedTable.h"

#include "app/core/PathTable.h"
#include "platform/Files.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace {

// The white-space separated words of the file, one at a time.
class Words {
public:
    explicit Words(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next() {
        const auto begin = rest_.find_first_not_of(kBlanks);
        if (begin == std::string_view::npos)
            return std::nullopt;
        rest_.remove_prefix(begin);
        const auto word = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(word.size());
        return word;
    }

private:
    static constexpr std::string_view kBlanks = " \t\r\n\v\f";
    std::string_view rest_;
};

// A whole word as a number ("+12", "-3", "1.5e3"); anything else, or no word, gives nothing.
template <typename Number> std::optional<Number> readNumber(Words& words) {
    auto word = words.next();
    if (!word)
        return std::nullopt;
    if (word->size() > 1 && word->front() == '+' && word->at(1) != '-')
        word->remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    if (error != std::errc() || end != word->data() + word->size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

SpeedTable readRows(std::string_view text) {
    Words words(text);
    const auto n = readNumber<int>(words);
    if (!n || *n < 0)
        return {};
    SpeedTable table;
    // Grown row by row: a huge count in a short file must not allocate its rows in advance.
    for (long long i = 0; i <= *n; ++i) {
        const auto flow = readNumber<float>(words);
        const auto speed = readNumber<float>(words);
        if (!flow || !speed)
            return {};
        table.rows.push_back({*flow, *speed});
    }
    return table;
}

// m when 1 <= m <= n and rows 1..m ascend strictly in flow; otherwise 0.
int usableRowCount(const SpeedTable& table) {
    const auto& rows = table.rows;
    if (rows.empty())
        return 0;
    // Checked as a float first: truncating a huge or not-a-number value to int is undefined.
    const float first = rows[0].flow;
    if (!(first >= 1.0f && first < static_cast<float>(rows.size())))
        return 0;
    const int m = static_cast<int>(first);
    for (int i = 1; i < m; ++i)
        if (!(rows[size_t(i)].flow < rows[size_t(i) + 1].flow))
            return 0;
    return m;
}

} // namespace

std::optional<SpeedTable> readSpeedTable(const QString& path) {
    QByteArray content;
    if (path.isEmpty() ||
        platform::readFileStart(path, kDataFileReadLimit, content) != platform::SmallFile::Read)
        return std::nullopt;
    return readRows(std::string_view(content.constData(), size_t(content.size())));
}

float InterpolateSpeed(const SpeedTable& table, float flow) {
    const int m = usableRowCount(table);
    if (m == 0)
        return -1.0f;
    const auto& rows = table.rows;
    if (flow <= rows[1].flow)
        return rows[1].speed;
    if (flow == rows[size_t(m)].flow)
        return rows[size_t(m)].speed;
    float speed = -1.0f;
    // No early exit: at an inner breakpoint the later of the two bracketing pairs gives the value.
    for (size_t i = 1; i < size_t(m); ++i) {
        const SpeedRow& low = rows[i];
        const SpeedRow& high = rows[i + 1];
        if (low.flow <= flow && flow <= high.flow) {
            const double span = std::fabs(static_cast<double>(high.flow) - low.flow);
            const auto w1 =
                static_cast<float>(std::fabs(static_cast<double>(flow) - low.flow) / span);
            const auto w2 =
                static_cast<float>(std::fabs(static_cast<double>(high.flow) - flow) / span);
            speed = static_cast<float>(static_cast<double>(w1) * high.speed +
                                       static_cast<double>(w2) * low.speed);
        }
    }
    return speed;
}
