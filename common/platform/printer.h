#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The printer: plain text, line ends, form feeds and raw control codes.
// Output between begin() and end() is one job.
class Printer {
  public:
    virtual ~Printer() = default;
    virtual void begin() = 0;
    virtual void write(std::string_view bytes) = 0;
    virtual void end() = 0;
    // What the job begun last is, when the program knows it: "check-1041",
    // "test-check", "overlay", "data-sheet", "listing". A printer that
    // names its jobs (the PDF printer) uses it; the others ignore it.
    virtual void name_job(std::string_view /*kind*/) {}
    // A line for the user about the job ended last (codes a PDF could not
    // show), or nothing; taking it clears it.
    virtual std::string take_message() { return {}; }

    // Told when the printer keeps the program waiting (a printer command
    // that does not take the job yet, or has not ended): true and what it
    // waits for as the wait begins, false when it is over. A program shows
    // it; empty for none.
    std::function<void(bool waiting, const std::string& what)> on_wait;
};

// Begins a job of the given kind, sends its bytes and ends it.
void print_job(Printer& printer, std::string_view kind, std::string_view bytes);

// A printer for tests: keeps every byte printed and the kind of each job.
class RecordingPrinter : public Printer {
  public:
    void begin() override {
        ++jobs_;
        kinds_.emplace_back();
    }
    void write(std::string_view bytes) override { output_ += bytes; }
    void end() override {}
    void name_job(std::string_view kind) override {
        if (!kinds_.empty()) kinds_.back() = kind;
    }
    const std::string& output() const { return output_; }
    int jobs() const { return jobs_; }
    // The kind named for each job, in order ("" for a job not named).
    const std::vector<std::string>& kinds() const { return kinds_; }
    void clear() { output_.clear(); }

  private:
    std::string output_;
    int jobs_ = 0;
    std::vector<std::string> kinds_;
};

}  // namespace tw
