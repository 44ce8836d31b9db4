#pragma once
#include <string>
#include <string_view>

#include "init/initializer.h"

namespace tw {

// What a reply to the path question makes of the data path.
struct PathReply {
    enum class Kind { Unchanged, NewPath, Erroneous } kind = Kind::Unchanged;
    std::string path;  // the new path (NewPath); "" is no path
    bool operator==(const PathReply&) const = default;
};

// The rules of a path reply: empty or blanks keep the path, "0" is no path,
// a letter is a drive ("b" gives B:), "X:" stays, "X:\..." and any other
// reply get a closing backslash; letters become capitals. A single
// character that is not a letter, and a drive followed by anything but a
// separator ("B:ACCT"), are erroneous. A slash counts as a separator as a
// backslash does, so host paths ("/home/me/books") work as they are typed.
PathReply interpret_path_reply(std::string_view reply);

struct PathEntry {
    enum class Result { Unchanged, Changed, Erroneous } result = Result::Unchanged;
    int prompt_row = 1;
};

// The path question at the prompt column: "ENTER THE NEW PATH (0 = NO
// PATH)  [" and the path, or "NO PATH", then "]". An erroneous reply shows
// "ERRONEOUS PATH .  .  ." and waits for a key; the path stays as it was.
PathEntry path_entry(Initializer& in, int column);

}  // namespace tw
