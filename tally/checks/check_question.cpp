/*
 * Asks a yes-or-no question at a fixed place on the screen and repeats it until the key is one it
 * knows. Both answers leave through one helper, which tidies the rows below when extra text was
 * shown there.
 */
#include "tally/checks/check_question.h"

#include <string>

#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kQuestionRow = 13;
constexpr int kQuestionColumn = 10;
constexpr int kCreditColumn = 13;
constexpr const char* kCreditText = "TALLYWISE WRITES YOUR CHECKS, IN FIGURES AND IN WORDS.";

}  // namespace

bool ask_check_question(Tally& t, bool assign) {
    Console& c = t.console;
    const char default_answer = t.params.slot(25) == 1 ? 'N' : 'Y';
    c.service.clear_window(0, kQuestionRow, 1, kQuestionRow + 2);
    // The program's own line goes with the answer, so that nothing of it
    // stands beside the texts printed next on its rows.
    bool credit_shown = false;
    auto answered = [&](bool yes) {
        if (credit_shown) c.service.clear_window(0, kQuestionRow + 1, 1, kQuestionRow + 2);
        return yes;
    };
    for (;;) {
        c.screen.blank(kQuestionRow, 1, 80);
        c.locate(kQuestionRow, kQuestionColumn);
        c.print(std::string("DO YOU WANT TO ") + (assign ? "ASSIGN A PAYEE" : "PRINT A CHECK") +
                "  [" + default_answer + "]");
        c.single_key();
        // Enter is turned into the default letter, so it goes through the same tests as a typed
        // answer.
        const std::string a = c.answer.empty() ? std::string(1, default_answer) : c.answer;
        if (a == "Y" || a == "y") return answered(true);
        if (a == "N" || a == "n") return answered(false);
        // Only the small letter matches; a capital C, like other unknown keys, just redraws the
        // question.
        if (a == "c") {
            credit_shown = true;
            c.new_line();
            c.tab(kCreditColumn);
            c.print(kCreditText);
        }
    }
}

}  // namespace tw
