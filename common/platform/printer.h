#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tw {

// The printer: plain text, line ends, form feeds and raw control codes.
// Output between begin() and end() is one job.
class Printer {
  public:
    virtual ~Printer() = default;
    virtual void begin() = 0;
    virtual void write(std::string_view bytes) = 0;
    virtual void end() = 0;

    // Told when the printer keeps the program waiting (a printer command
    // that does not take the job yet, or has not ended): true and what it
    // waits for as the wait begins, false when it is over. A program shows
    // it; empty for none.
    std::function<void(bool waiting, const std::string& what)> on_wait;
};

// A printer for tests: keeps every byte printed.
class RecordingPrinter : public Printer {
  public:
    void begin() override { ++jobs_; }
    void write(std::string_view bytes) override { output_ += bytes; }
    void end() override {}
    const std::string& output() const { return output_; }
    int jobs() const { return jobs_; }
    void clear() { output_.clear(); }

  private:
    std::string output_;
    int jobs_ = 0;
};

}  // namespace tw
