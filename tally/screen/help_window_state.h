#pragma once
#include <string>
#include <vector>

namespace tw {

// The help window of a command screen: nine of the screen's help lines at
// rows 15 to 23, from column 2, scrolled one line at a time with F10
// (forward) and F9 (back).
struct HelpWindow {
    std::vector<std::string> lines;  // the help lines, 80 columns each
    int first = 1;                   // first and last help line shown
    int last = 9;
    bool stale = false;   // a command has run since the lines were shown
    bool hidden = false;  // switched off by H: stays stale after each command
    bool shown = false;   // the window belongs to the screen now running
    // The lines H of the other screens has put aside (blank lines shown in
    // their place), or nothing.
    std::vector<std::string> set_aside;
};

}  // namespace tw
