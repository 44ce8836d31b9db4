#pragma once
#include <optional>
#include <string>

#include "common/files/transaction.h"
#include "tally/listings/comment_pattern.h"
#include "tally/listings/search_windows.h"

namespace tw {

// A condition given as a text (amount, search code): the text typed and
// the window made from it.
struct WindowCondition {
    std::string typed;
    SearchWindow window;
};

// A search-text condition: the text typed and its pattern.
struct TextCondition {
    std::string typed;
    CommentPattern pattern;
};

// The conditions of the multiple-condition query; an empty one is unset.
// A query with none set passes every transaction.
struct QueryConditions {
    std::optional<WindowCondition> amount;       // amount rule of G
    std::optional<int> first_account;            // 1 to 75
    std::optional<int> second_account;           // 1 to 75
    std::optional<WindowCondition> search_code;  // code rule of R
    std::optional<TextCondition> search_text;    // comment test of S
};

// The five conditions in the order the query asks them (1 to 5).
enum class QueryCondition { Amount = 1, FirstAccount, SecondAccount, SearchCode, SearchText };

// "AMOUNT", "FIRST  ACCOUNT", "SECOND ACCOUNT", "SEARCH CODE", "SEARCH TEXT".
const char* query_condition_name(QueryCondition c);

// The value of a set condition as the query screen shows it: an account in
// the screen number form (" 61 "), the amount, code or text typed with a
// blank before it; "" for an unset condition.
std::string query_condition_value(const QueryConditions& q, QueryCondition c);

// Sets the amount, code or text condition from the text typed.
void set_amount_condition(QueryConditions& q, const std::string& typed);
void set_code_condition(QueryConditions& q, const std::string& typed);
void set_text_condition(QueryConditions& q, const std::string& typed);
// Unsets a condition.
void unset_condition(QueryConditions& q, QueryCondition c);

// Whether a transaction meets every set condition. The tests run in the
// order first account, second account, amount, search code, search text,
// and the first that fails decides.
bool query_passes(const QueryConditions& q, const Transaction& r);

}  // namespace tw
