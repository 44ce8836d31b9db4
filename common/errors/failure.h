#pragma once
#include <stdexcept>
#include <string>

namespace tw {

// The kinds of failure the error trap tells apart.
enum class FailureKind {
    FileNotFound,
    WriteProtected,
    Overflow,
    PastEnd,
    InvalidArgument,
    Other,
};

// Stable failure numbers shown in "ERROR n IN LINE m" (the classic BASIC
// run-time error numbers).
int failure_number(FailureKind kind);

// Stable location numbers of the operations that can fail; shown as the
// "line" of the error message. New operations get new numbers; numbers are
// never reused.
enum class Where : int {
    Unknown = 0,
    ReadControl = 100,
    WriteControl = 110,
    CommitSave = 120,
    WriteRecovery = 130,
    ReadRecovery = 140,
    ReadHelpText = 150,
    BooksLock = 160,
    ReadPayees = 200,
    WritePayees = 210,
    ReadSearchCodes = 220,
    WriteSearchCodes = 230,
    ReadAccounts = 300,
    WriteAccounts = 310,
    ReadTransactions = 320,
    WriteTransactions = 330,
    ReadStandardList = 340,
    WriteStandardList = 350,
    RewriteStandardList = 360,
    ReadCheckLayout = 400,
    WriteCheckLayout = 410,
    Printer = 500,
    ReportFile = 510,
    Shell = 600,
    StartProgram = 610,
    ReadStatementFile = 740,
    ReadImportRecords = 750,
    WriteImport = 760,
};

// A failure of a file operation or a number conversion. The error trap
// decides, by kind and place, whether the program goes on or ends.
class ProgramFailure : public std::runtime_error {
  public:
    ProgramFailure(FailureKind kind, Where where, const std::string& detail)
        : std::runtime_error(detail), kind_(kind), where_(where) {}
    FailureKind kind() const { return kind_; }
    Where where() const { return where_; }
    int number() const { return failure_number(kind_); }
    int location() const { return static_cast<int>(where_); }

  private:
    FailureKind kind_;
    Where where_;
};

// Thrown to end the program: unwinds to main, which restores the terminal
// and exits with the code.
struct ProgramEnd {
    int exit_code = 0;
};

// Thrown where the program waits for a key after the terminal hung up or
// the program was asked to end (SIGHUP, SIGTERM): a program that keeps
// unsaved work writes it aside first; any other just ends, as for
// ProgramEnd, with 128 + the signal number.
struct TerminationRequested : ProgramEnd {
    explicit TerminationRequested(int sig) : ProgramEnd{128 + sig}, signal(sig) {}
    int signal;
};

}  // namespace tw
