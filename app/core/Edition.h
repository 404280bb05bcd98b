#pragma once
// Which edition this program is. Set once by each program's entry before any window exists.

enum class Edition { Chinese, English };

Edition edition();
void setEdition(Edition value);
inline bool isEnglish() {
    return edition() == Edition::English;
}
