/*
 * Builds the fixture month as literal file bytes, either put into the in-memory files or returned
 * as name and contents pairs. The account and transaction texts depend on each other: the second
 * balance of an account is its opening with the transactions posted, so a change to one text needs
 * the matching change in the other.
 */
#include "support/month_fixture.h"

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"

namespace tw::test {

std::string september_1988_account_bytes() {
    std::string bytes;
    // A line's position is its account number, so unnamed accounts need their line too.
    for (int account = 1; account <= 75; ++account) {
        switch (account) {
            case 1:
                bytes += "\"CASH\",50,30\r\n";
                break;
            case 2:
                bytes += "\"SAVINGS\",1000,2200\r\n";
                break;
            case 10:
                bytes += "\"MEDICAL\",150,150\r\n";
                break;
            case 11:
                bytes += "\"CAR\",300,287.66\r\n";
                break;
            case 12:
                // Below account 61 the receiving account goes down: 400 - 45.5 = 354.5.
                bytes += "\"GROCERIES\",400,354.5\r\n";
                break;
            case 13:
                bytes += "\"UTILITIES\",250,167.87\r\n";
                break;
            case 14:
                bytes += "\"GIFTS\",.5,.5\r\n";
                break;
            case 61:
                // Here receiving adds and paying subtracts: 2150 - 45.5 + 1200 - 82.13 - 20 -
                // 12.34 = 3190.03.
                bytes += "\"CHECKING\",2150,3190.03\r\n";
                break;
            case 62:
                bytes += "\"VISA\",-125.4,-125.4\r\n";
                break;
            default:
                bytes += "\"\",0,0\r\n";
                break;
        }
    }
    bytes += "0\r\n";
    return bytes;
}

std::string september_1988_transaction_bytes() {
    // The leading 5 is the number of transaction lines that follow.
    return "5\r\n"
           "45.5,61,12,4277,\"GROCERIES\",3,1041,\" \"\r\n"
           "1200,2,61,4266,\"PAYCHECK\",1,0,\"x\"\r\n"
           "82.13,61,13,4275,\"ELECTRIC BILL\",5,1040,\"x\"\r\n"
           "20,61,1,4270,\"CASH\",0,1039,\"i\"\r\n"
           "12.34,61,11,0,\"\",0,0,\" \"\r\n";
}

void install_september_1988(MemoryFileSystem& files, const std::string& directory) {
    // The directory is joined as it stands, so it must end with its separator.
    files.put(directory + "A09.88", september_1988_account_bytes());
    files.put(directory + "T09.88", september_1988_transaction_bytes());
}

std::vector<std::pair<std::string, std::string>> september_1988_books() {
    ProgramParameters p = default_parameters();
    p.slot(20) = 8192 + 16;  // free-form entry
    return {{"CONTROL", control_bytes(p)},
            {"PAYEES", " 0 \r\n"},
            {"SRHCODES", " 0 \r\n"},
            {"A09.88", september_1988_account_bytes()},
            {"T09.88", september_1988_transaction_bytes()}};
}

}  // namespace tw::test
