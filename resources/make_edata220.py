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


def put(first, lines):
    for i, line in enumerate(lines):
        if len(line) > RECORD_TEXT:
            raise SystemExit(f"record {first + i} is longer than {RECORD_TEXT}: {line!r}")
        RECORDS[first + i] = line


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
    "Keep a copy of your data directory: every month is a pair of files",
    "(A and T followed by the month and year), next to CONTROL and the",
    "payee, search-code and standard-transaction lists.",
])
# 61-62: foot of the opening notice (yellow on blue).
put(61, [
    "",
    "                    Make it a good day!",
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
