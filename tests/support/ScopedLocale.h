#pragma once
// A user's locale for the lifetime of the object: the C library's, which Qt takes from the
// environment at start, and Qt's default.
#include <QLocale>
#include <QString>
#include <clocale>
#include <string>

class ScopedLocale {
public:
    // name as the environment gives it, e.g. "de_DE.UTF-8"
    explicit ScopedLocale(const char* name)
        : previousC_(std::setlocale(LC_ALL, nullptr)),
          installed_(std::setlocale(LC_ALL, name) != nullptr) {
        QLocale::setDefault(QLocale(QString(name).section('.', 0, 0)));
    }
    ~ScopedLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        QLocale::setDefault(previousQt_);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // Whether the C library knows the locale (scripts/setup generates the ones tests use).
    bool installed() const { return installed_; }

private:
    std::string previousC_;
    QLocale previousQt_;
    bool installed_;
};

// The users' locales that locale tests try: none, the two editions' own and a comma-decimal one.
inline constexpr const char* kUserLocales[] = {"C.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8",
                                               "de_DE.UTF-8"};
