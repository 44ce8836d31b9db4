#pragma once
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
