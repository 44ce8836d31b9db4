#!/usr/bin/env python3
"""Writes EDATA220, the text resource of the three programs.

EDATA220 is a file of fixed 80-byte records, numbered from 1; the first 70
bytes of each record are one line of text (the rest is blank padding and a
line end, so the file also reads as plain text). Edit the texts here and run
this script to rebuild the file.
"""
import os

RECORD_TEXT = 70
RECORDS = {}


def put(first, lines, width=RECORD_TEXT):
    for i, line in enumerate(lines):
        if len(line.rstrip()) > width:
            raise SystemExit(f"record {first + i} is longer than {width}: {line!r}")
        if first + i in RECORDS:
            raise SystemExit(f"record {first + i} is given twice")
        RECORDS[first + i] = line


QUERY_WIDTH = 63  # records 34-39 are shown from column 18: 63 columns fit


# 1-13: instructions before reconciling a bank statement (checkbook analysis).
put(1, [
    "RECONCILING A BANK STATEMENT",
    "",
    "Choose the bank account (61 to 75) and the months the statement",
    "covers. TALLYWISE starts from the account's balance at the start of",
    "the first month and goes through its transactions month by month.",
    "Transactions already marked cleared are counted at once. For each",
    "other one you see the transaction and the cleared total so far:",
    "answer Y (or Enter) when it is on the statement, N when it is not",
    "there yet, Q to stop. The answers are saved in the month's files.",
    "At the end TALLYWISE shows the balance of the cleared transactions.",
    "Add the statement's service charges (as negative amounts) and any",
    "interest as adjustments: the last balance should then equal the",
    "ending balance of the statement. Enter alone ends the adjustments.",
])
# 15-22: instructions before verifying the checkbook arithmetic.
put(15, [
    "VERIFYING THE CHECKBOOK ARITHMETIC",
    "",
    "Choose the bank account (61 to 75) and the months to go through.",
    "Every transaction of the account is shown with the running balance",
    "after it, starting from the balance at the start of the first month.",
    "Compare each balance with the one written in your check register.",
    "Press Enter or Y to go on, N or Q to stop; nothing is changed. At",
    "the end, adjustments (service charges, interest) can be added.",
])
# 24-28: shown before the standard-transaction editor opens a list.
put(24, [
    "STANDARD TRANSACTIONS are those that repeat month after month: rent,",
    "loan payments, budget transfers. Command B at the accounting screen",
    "offers every entry of a list for entry into the month. Edit the list",
    "with I (insert), E (edit), D (delete) and T (display). The number",
    "field holds the number of a payee (0 for none). Q or X saves it.",
])
# 34-39: instructions of the multiple-condition query (row 3, column 18).
put(34, [
    "Set any of the five conditions below. A transaction is listed",
    "only when it meets every condition that is set. Enter keeps a",
    "value, | removes the condition, \\ starts the search, Esc quits.",
    "AMOUNT 25.00 finds exactly 25.00; 12* finds 120.00 to 129.99.",
    "SEARCH CODE 12* finds the codes 120 to 129. SEARCH TEXT finds",
    "a part of the comment; with ? (any letter) only its beginning.",
], width=QUERY_WIDTH)

# 41-43: title of the opening notice (yellow on blue).
put(41, [
    "                    T A L L Y W I S E".ljust(RECORD_TEXT),
    "            Household accounts and checkbook  -  version 2.200".ljust(RECORD_TEXT),
    "",
])
# 44-60: body of the opening notice (bright white on blue).
put(44, [
    "TALLYWISE keeps your household accounts month by month: 60 asset",
    "accounts (cash, savings and spending categories that you name) and 15",
    "bank accounts, of which those set up with SETUP CHECK FORMAT are",
    "checking accounts that TALLYWISE can print checks from.",
    "",
    "Every transaction moves an amount from one account to another. Enter",
    "transactions with I at the accounting screen, list them with T, F, G",
    "or J, search them with S or O, and save with U, Q or X. At the end of",
    "a month, M closes it and carries the balances into the next month.",
    "",
    "Function keys work almost everywhere: F4 lists them, F3 shows the",
    "calendar, F6 changes the screen colours, F7 sends listings to the",
    "printer or a report file, and F5 leaves for the command shell.",
    "",
    "Keep copies of your files: each month is a pair of files (A and T,",
    "the month and the year) in the data directory; CONTROL, the lists",
    "and the check layouts are in the directory TALLYWISE runs from.",
])
# 61-62: foot of the opening notice (yellow on blue).
put(61, [
    "",
    "                    Make it a good day!",
])

# 66-72: shown before the jump to the command shell (F5, then D or S).
put(66, [
    "LEAVING TALLYWISE FOR THE COMMAND SHELL",
    "",
    "The month open at the accounting screen has been saved; a list being",
    "edited is saved only when you leave its editor. TALLYWISE waits for",
    "you: type  exit  at the shell prompt to come back where you left it.",
    "Do not start TALLYWISE again from this shell, and leave its data",
    "files alone while it waits.",
])
# 73-82: shown instead when the directory is not restored (F5, then W).
put(73, [
    "LEAVING TALLYWISE FOR THE COMMAND SHELL",
    "",
    "The month open at the accounting screen has been saved; a list being",
    "edited is saved only when you leave its editor. TALLYWISE waits for",
    "you: type  exit  at the shell prompt to come back where you left it.",
    "",
    "This time TALLYWISE does not select its remembered drive and",
    "directory again when you come back.",
    "Do not start TALLYWISE again from this shell, and leave its data",
    "files alone while it waits.",
])


def main():
    last = max(RECORDS)
    out = bytearray()
    for n in range(1, last + 1):
        text = RECORDS.get(n, "").ljust(RECORD_TEXT)
        out += text.encode("cp437") + b" " * 8 + b"\r\n"
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "EDATA220")
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
