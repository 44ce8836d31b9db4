#pragma once
#include <array>
#include <functional>

namespace tw {

// The function keys F1-F10: a handler each, and whether it is enabled.
// A key press is taken while the line input waits for a key; a key that
// has no handler or is disabled is ignored.
class FunctionKeys {
  public:
    using Handler = std::function<void()>;
    void bind(int n, Handler handler) { keys_.at(n - 1).handler = std::move(handler); }
    void enable(int n, bool on = true) { keys_.at(n - 1).enabled = on; }
    void disable(int n) { enable(n, false); }
    void enable_range(int first, int last, bool on = true) {
        for (int n = first; n <= last; ++n) enable(n, on);
    }
    void disable_all() { enable_range(1, 10, false); }
    bool enabled(int n) const { return keys_.at(n - 1).enabled; }
    bool bound(int n) const { return static_cast<bool>(keys_.at(n - 1).handler); }
    // Which of the ten keys are enabled, to be put back as they were with
    // enable_keys after a handler changed them.
    std::array<bool, 10> enabled_keys() const {
        std::array<bool, 10> on{};
        for (int n = 1; n <= 10; ++n) on[static_cast<std::size_t>(n - 1)] = enabled(n);
        return on;
    }
    void enable_keys(const std::array<bool, 10>& on) {
        for (int n = 1; n <= 10; ++n) enable(n, on[static_cast<std::size_t>(n - 1)]);
    }
    // A press of key n (0: no function key) would run a handler now.
    bool live(int n) const { return n >= 1 && n <= 10 && enabled(n) && bound(n); }
    // Runs the handler when the key is bound and enabled; false otherwise.
    bool press(int n) {
        auto& k = keys_.at(n - 1);
        if (!k.enabled || !k.handler) return false;
        Handler h = k.handler;  // the handler may rebind keys
        h();
        return true;
    }

  private:
    struct Binding {
        Handler handler;
        bool enabled = false;
    };
    std::array<Binding, 10> keys_{};
};

}  // namespace tw
