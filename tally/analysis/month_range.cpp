/*
 * Asks at the console for a first and last month and supplies the month arithmetic that goes with
 * it. Each answer is repeated until it passes its check, a typed year is then widened to four
 * digits, and the finished pair is compared. A pair in the wrong order discards both answers and
 * starts again.
 */
#include "tally/analysis/month_range.h"

#include <string>

#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kQuestionColumn = 26;

// One answer with its default in square brackets; `acceptable` false asks again.
int ask_with_default(Tally& t, const std::string& prompt, int default_value, int max_length,
                     bool (*acceptable)(int)) {
    Console& c = t.console;
    for (;;) {
        c.new_line();
        c.tab(kQuestionColumn);
        c.print(prompt + "  [" + std::to_string(default_value) + "]");
        c.max_length = max_length;
        c.integer_input();
        // Enter returns the default without running the check, so the caller must offer a usable
        // one.
        if (c.answer.empty()) return default_value;
        if (acceptable(c.int_value)) return c.int_value;
    }
}

MonthYear ask_month_and_year(Tally& t, const char* word) {
    const std::string w = word;
    const int working_month = t.loaded_month;
    int default_year = t.loaded_year;
    MonthYear m;
    m.month = ask_with_default(t, "ENTER THE " + w + " MONTH NUMBER", working_month, 2,
                               [](int v) { return v >= 1 && v <= 12; });
    // With working month 3 of 2024, answering 11 offers 2023, while 2 or 3 offers 2024.
    if (working_month < m.month) --default_year;
    // The check widens only its own copy, so the number returned is still as typed and has to be
    // widened here.
    m.year = typed_year(ask_with_default(t, "ENTER THE " + w + " YEAR", default_year, 4,
                                         [](int v) { return is_range_year(v); }));
    return m;
}

}  // namespace

MonthYear next_month(MonthYear m) {
    return m.month >= 12 ? MonthYear{1, m.year + 1} : MonthYear{m.month + 1, m.year};
}

bool month_before(MonthYear a, MonthYear b) {
    return a.year < b.year || (a.year == b.year && a.month < b.month);
}

int typed_year(int year) {
    // Negative numbers and those from 100 up pass unchanged, so is_range_year turns down -5 or
    // 150.
    if (year < 0 || year >= 100) return year;
    return year_of_two_digits(year);
}

bool is_range_year(int year) {
    const int y = typed_year(year);
    return y >= kFirstRangeYear && y <= kLastRangeYear;
}

MonthRange ask_month_range(Tally& t) {
    Console& c = t.console;
    for (;;) {
        MonthRange r;
        r.start = ask_month_and_year(t, "START");
        r.final = ask_month_and_year(t, "FINAL");
        // Equal months pass, giving a range of one month.
        if (!month_before(r.final, r.start)) return r;
        c.new_line();
        c.tab(c.message_column);
        c.print_line("START DATE MUST BE BEFORE FINAL DATE");
    }
}

}  // namespace tw
