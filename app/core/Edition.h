#pragma once
// Which edition this program is. Set once by each program's entry before any window exists.

enum class Edition { Chinese, English };

Edition edition();
void setEdition(Edition value);
inline bool isEnglish() {
    return edition() == Edition::English;
}

// An edition's instance of a table, by default the current edition's: every table of texts or
// features declares its two instances as chinese() and english().
template <class Table> const Table& forEdition(Edition of) {
    return of == Edition::English ? Table::english() : Table::chinese();
}
template <class Table> const Table& forEdition() {
    return forEdition<Table>(edition());
}
