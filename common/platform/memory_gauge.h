#pragma once

namespace tw {

// Free working memory, in bytes.
class MemoryGauge {
  public:
    virtual ~MemoryGauge() = default;
    virtual long long free_bytes() = 0;
};

// The host's available memory.
class SystemMemoryGauge : public MemoryGauge {
  public:
    long long free_bytes() override;
};

class FixedMemoryGauge : public MemoryGauge {
  public:
    explicit FixedMemoryGauge(long long bytes = 123456) : bytes_(bytes) {}
    long long free_bytes() override { return bytes_; }

  private:
    long long bytes_;
};

}  // namespace tw
