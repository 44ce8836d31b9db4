#pragma once
#include "common/console/key.h"
#include "common/console/screen.h"

namespace tw {

// What the programs need of a terminal: show the screen, read keys, beep,
// and hand the terminal to another program for a while.
//
// Ctrl-L never reaches the programs: at any wait for a key it redraws the
// whole screen (a terminal written over by another program comes back).
class Terminal {
  public:
    virtual ~Terminal() = default;
    // Bring the terminal up to date with the screen (changed cells only).
    virtual void show(const Screen& screen) = 0;
    // Wait for one key.
    virtual Key read_key() = 0;
    // True when a key is waiting (never blocks).
    virtual bool key_waiting() = 0;
    // Throw away keys typed ahead.
    virtual void discard_typeahead() = 0;
    virtual void beep() = 0;
    // Give the terminal to a shell, and take it back (the next show redraws
    // everything).
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // True when the screen shows no colours (NO_COLOR is set): the
    // programs then work as with a monochrome display adapter.
    virtual bool monochrome() const { return false; }
};

}  // namespace tw
