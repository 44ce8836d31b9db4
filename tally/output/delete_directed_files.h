#pragma once

namespace tw {

struct Tally;

// Main-menu selection 7, DELETE DIRECTED FILES: asks which report file to
// delete ("1" ACTLIST, "2" 123.PRN), deletes it and says so, and asks again
// until the answer is empty.
void delete_directed_files(Tally& t);

}  // namespace tw
