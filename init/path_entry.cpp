/*
 * Asks for the data path and turns the reply into a new path, no change or an error. The rules
 * work on the text alone, without console or disk, and path_entry applies their result to the
 * parameters in memory; saving them is left to the caller.
 */
#include "init/path_entry.h"

namespace tw {

namespace {

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

PathReply interpret_path_reply(std::string_view reply) {
    using Kind = PathReply::Kind;
    if (reply.empty()) return {Kind::Unchanged, {}};
    // Compared before the single-character rule, which would reject it because it is not a letter.
    if (reply == "0") return {Kind::NewPath, {}};
    const std::size_t first = reply.find_first_not_of(' ');
    if (first == std::string_view::npos) return {Kind::Unchanged, {}};
    const std::size_t last = reply.find_last_not_of(' ');
    std::string path(reply.substr(first, last - first + 1));
    for (char& c : path) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (path.size() == 1) {
        if (!is_letter(path[0])) return {Kind::Erroneous, {}};
        return {Kind::NewPath, path + ":"};
    }
    // At least two characters are left here, so index 1 exists; index 2 is read only after size 2
    // has returned. "b:\acct" becomes "B:\ACCT\".
    if (path[1] == ':') {
        if (path.size() == 2) return {Kind::NewPath, path};
        if (!is_separator(path[2])) return {Kind::Erroneous, {}};
    }
    if (!is_separator(path.back())) path += '\\';
    return {Kind::NewPath, path};
}

PathEntry path_entry(Initializer& in, int column) {
    Console& c = in.console;
    std::string& path = in.params.data_directory;
    PathEntry entry;
    c.tab(column);
    c.print("ENTER THE NEW PATH (0 = NO PATH)  [" + (path.empty() ? "NO PATH" : path) + "]");
    // Taken before the input, which may move the cursor.
    entry.prompt_row = c.screen.row();
    c.line_input();
    const PathReply reply = interpret_path_reply(c.answer);
    switch (reply.kind) {
        case PathReply::Kind::Unchanged:
            entry.result = PathEntry::Result::Unchanged;
            break;
        case PathReply::Kind::NewPath:
            // path refers to the parameters, so this replaces the data path in memory.
            path = reply.path;
            entry.result = PathEntry::Result::Changed;
            break;
        case PathReply::Kind::Erroneous:
            c.tab(column);
            c.print("ERRONEOUS PATH .  .  .");
            press_any_key_at(c, 23, 40);
            entry.result = PathEntry::Result::Erroneous;
            break;
    }
    return entry;
}

}  // namespace tw
