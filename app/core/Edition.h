#pragma once
// Which edition this program is. Set once by each program's entry before any window exists.

enum class Edition { Chinese, English };

Edition edition();
void setEdition(Edition value);
inline bool isEnglish() {
    return edition() == Edition::English;
}

// The current edition's instance of a table: every table of texts or features declares its two
// instances as chinese() and english().
template <class Table> const Table& forEdition() {
    return isEnglish() ? Table::english() : Table::chinese();
}
