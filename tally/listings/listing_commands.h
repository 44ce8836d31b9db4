#pragma once
// The accounting commands that list and search the month's transactions.
#include "tally/listings/account_search.h"        // F
#include "tally/listings/amount_search.h"         // G
#include "tally/listings/check_number_search.h"   // J
#include "tally/listings/code_search.h"           // R
#include "tally/listings/comment_search.h"        // S
#include "tally/listings/condition_query.h"       // O
#include "tally/listings/display_transactions.h"  // T
#include "tally/listings/skip_line_or_page.h"     // Y
#include "tally/listings/transaction_count.h"     // L
