/*
 * Turns the bytes of CONTROL into a ProgramParameters and back. The items are read strictly in
 * file order, so the reader and control_bytes must keep the same sequence. Defaults are not part
 * of parsing: a caller that needs usable limits and colours calls apply_control_defaults
 * afterwards.
 */
#include "common/files/program_parameters.h"

#include "common/files/item_stream.h"

namespace tw {

ProgramParameters parse_control(std::string_view bytes, int slots_to_read) {
    ProgramParameters p;
    parse_control_into(p, bytes, slots_to_read);
    return p;
}

void parse_control_into(ProgramParameters& p, std::string_view bytes, int slots_to_read) {
    ItemReader in(bytes, kControlFile, Where::ReadControl);
    std::string first = in.text();
    // A newer file opens with a text starting with V, as control_bytes writes it; in an old one
    // the text already read is the account file's name.
    if (!first.empty() && first[0] == 'V') {
        p.version = in.text();
        p.data_directory = in.text();
        long long count = in.whole_number();
        // Clamping keeps the count within slots 1 to 40: -3 becomes 0 and 55 becomes 40.
        p.slot_count = count < 0 ? 0 : (count > 40 ? 40 : static_cast<int>(count));
        p.account_file = in.text();
    } else {
        p.old_layout = true;
        p.slot_count = 30;
        p.account_file = first;
    }
    p.transaction_file = in.text();
    p.foreground = in.integer16();
    p.background = in.integer16();
    int wanted = slots_to_read < 0 ? p.slot_count : slots_to_read;
    if (slots_to_read >= 0) p.slot_count = slots_to_read;
    for (int n = 1; n <= wanted && n <= 40; ++n) {
        if (in.at_end()) break;  // a short file: the other slots stay 0
        p.slots[n] = in.integer16();
    }
}

void apply_control_defaults(ProgramParameters& p) {
    if (p.slot(22) == 0) p.slot(22) = 124;
    // A limit below 1 would leave a table without room: it takes the
    // default as 0 does.
    if (p.slot(28) <= 0) p.slot(28) = 320;
    if (p.slot(29) <= 0) p.slot(29) = 300;
    if (p.slot(30) <= 0) p.slot(30) = 300;
    // Colours outside the 16 text and 8 background colours wrap round.
    p.foreground = ((p.foreground % 16) + 16) % 16;
    // A negative remainder stays negative in C++, hence the added 8: -3 gives -3, then 5, then 5.
    p.background = ((p.background % 8) + 8) % 8;
}

std::string control_bytes(const ProgramParameters& p, std::string_view version) {
    ItemWriter out;
    out.text("Version ")
        .text(version)
        .text(p.data_directory)
        .number(p.slot_count)
        .text(p.account_file)
        .text(p.transaction_file)
        .number(p.foreground)
        .number(p.background)
        .end_line();
    for (int n = 1; n <= p.slot_count && n <= 40; ++n) out.number(p.slots[n]).end_line();
    return out.bytes();
}

}  // namespace tw
